// The base of every popup in which the player ticks social friends in a list that can be searched.
#pragma once

#include "engine/device/native_ui.h"
#include "features/lives/friend_selection.h"
#include "ui/modal/popup.h"

namespace kelvaro {
class CheckBox;
class Label;
class TableView;
class TextField;
} // namespace kelvaro

namespace kelvaro::lives {

struct PickerLook {
    /// The field's own, or a text that gives way as soon as the field has the focus.
    enum class Placeholder { Native, Separate };

    std::string_view MOName;
    std::string_view kind;
    std::string title;
    /// Shaped like "invite_friends".
    LayoutFrame frames;
    Placeholder placeholder = Placeholder::Separate;
    /// Stands for the request in every row, unless it is empty.
    File rowIcon;
    /// Logged for each dialog that sent this picker's requests.
    std::string_view sentEvent;
    /// Says why the list is empty while the social session is up.
    std::string_view emptyText = "FRIEND_PICKER_EMPTY";
    /// Says why it is empty while there is no social session, above the button that makes one.
    std::string_view unlinkedText = "DESCRIPTION_CONNECTION_FACEBOOK";
};

/// A derived picker adds its buttons, and hands `loadFriends` the request for its friends, which passes
/// `listReceiver()` as the callback.
class FriendPicker : public Popup {
protected:
    FriendPicker(Stage& stage, Game& game, PickerLook look, PopupListener listener = {});

    const LayoutFrame& frames() const { return look_.frames; }
    std::string_view sentEvent() const { return look_.sentEvent; }
    const FriendSelection& selection() const { return selection_; }

    /// Makes the request now, and again once the player has connected from the empty list.
    void loadFriends(Callback request);
    std::function<void(const SocialFriends&)> listReceiver();
    /// Stops the spinner and fills the list afresh, with everyone selected. A list that could not be had
    /// says so when it is empty.
    void updateTableViewWithFriends(std::vector<SocialFriend> friends, bool failed = false);
    /// The same with the friends that it has, and the search emptied.
    void refreshTableView();

    /// Clicks, hides the picker and invites the selected friends to play.
    void inviteToPlay();

    virtual void onSelectionChanged() {}

private:
    void onHide(const HideReason& reason) override;

    void addSearchField();
    void addSelectAll();
    void handleInput(InputPhase phase);
    void insertRows();
    void fillRow(Group& row, std::size_t index);
    void toggle(std::size_t index);
    void updateCheckboxes();
    void updateLabelNumberSelected();
    /// Tells why nobody is listed, and offers a social session when there is none.
    void showEmptyState();

    const PickerLook look_;
    FriendSelection selection_;
    bool hasFriends_ = false;
    bool listFailed_ = false;
    Callback request_;
    Ref<Group> emptyState_;
    Ref<TextField> searchField_;
    Ref<Label> placeholder_;
    Ref<CheckBox> cb_select_all_;
    Ref<Label> num_;
    Ref<TableView> tb_;
    /// By row; those of rows out of view are empty.
    std::vector<Ref<CheckBox>> checkboxes_;
};

} // namespace kelvaro::lives
