// The inbox: lives received, friends to send one to, and friends who ask for help, in one list.
#pragma once

#include "features/lives/inbox_actions.h"
#include "ui/modal/popup.h"

namespace kelvaro {
class TableView;
}

namespace kelvaro::lives {

/// What a "messages" entry does: opens the inbox or, without a social account, the offer to link one.
void openMessages(Game& game);

class MOAcceptMessages : public Popup {
public:
    MOAcceptMessages(Stage& stage, Game& game, PopupListener listener = {});

private:
    enum class RowType { subtitle_lives, SEND_LIFE, SENDABLE, spacer, subtitle_help, ASK_HELP };
    struct Row {
        RowType row_type;
        /// In its own list.
        std::size_t position = 0;
    };
    struct Entry {
        std::string picture;
        std::string name;
        std::string text;
        std::string action;
        Callback onAction;
    };

    void onHide(const HideReason& reason) override;

    void load();
    void handleListArrived();
    void insertRows();
    void fillRow(Group& row, const Row& what);
    void addHeading(Group& row, const File& icon, std::string_view iconFrame, const std::string& text);
    void addEntry(Group& row, const Entry& entry);

    /// The action of a row's button, which takes that entry out of its list and answers it alone.
    template <class Item>
    Callback answerOne(std::vector<Item> Messages::*list, std::size_t position);
    void acceptAll();

    const LayoutFrame frames_;
    Messages invitations_;
    /// The server's and the social network's.
    int awaitedLists_ = 2;
    std::vector<Row> rows_;
    Ref<TableView> tb_;
};

} // namespace kelvaro::lives
