// A titled column of friends, those most played with first, which takes live changes one at a time.
#pragma once

#include "features/friends/friend_row.h"
#include "services/layout.h"

#include <deque>

namespace kelvaro::friends {

/// Its origin is the middle of its top edge, and `height` is its height once its rows have stopped moving.
/// It lists a friend only once, and never a record without a name.
class FriendList : public Group {
public:
    struct Options {
        /// With "title_h" and the rows' height "step_h".
        LayoutFrame frame;
        std::string title;
        std::string empty;
        /// An event has added or removed a row, and so perhaps changed `height`.
        Callback grow_callback;
        std::function<void(const FriendRecord&)> challenge_callback;
        /// A row has been ticked or unticked, or a ticked one has gone.
        Callback check_callback;
    };

    struct Event {
        enum class Type { add, change, minus };

        Type type;
        FriendRecord player;
    };

    static constexpr Millis slideTime = 150ms;

    FriendList(Stage& stage, Game& game, Options options);

    /// Replaces the rows at once, and drops the events that wait.
    void fill(std::vector<FriendRecord> friends);
    /// Applies the event now, or 200 ms after the one before it.
    void update(Event event);
    /// Takes out, one event each, those who are listed or about to be but are not among `friends`.
    void keepOnly(const FriendMap& friends);
    /// What the friend's row will show once the events that wait have been applied; nothing without a row.
    std::optional<PresenceState> comingStateOf(UserId friendId) const;

    /// Loads the faces in and around that stretch of the list's parent. Call it again when anything has
    /// moved.
    void loadFacesNear(double top, double bottom);

    void switchMode(ListMode mode);
    std::vector<FriendRecord> getCheckedFriends() const;

private:
    void takeTurn();
    void insertRow(const FriendRecord& player);
    void removeRow(UserId friendId);
    FriendRow& createRow(std::size_t index, FriendRecord player);
    FriendRow* findRow(UserId friendId) const;
    double centreOfRow(std::size_t index) const;
    void arrange(Millis time);

    Game& game_;
    Options options_;
    double row_h_;
    Group& infosGrp_;
    DisplayObject& myEmpty_;
    std::vector<FriendRow*> rows_;
    ListMode mode_ = ListMode::edit;
    std::deque<Event> queue_;
    Task turn_;
};

} // namespace kelvaro::friends
