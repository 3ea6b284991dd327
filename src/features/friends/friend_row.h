// One friend in a list: their face in a ring that shows their presence, their name, and a button or a tick
// box.
#pragma once

#include "engine/widgets/button.h"
#include "rules/profile.h"

namespace kelvaro {
struct Game;
class Label;
class RoundAvatar;
} // namespace kelvaro

namespace kelvaro::friends {

/// In `edit` the rows offer a challenge; in `remove`, a tick box.
enum class ListMode { edit, remove };

/// Its origin is its centre.
class FriendRow : public Group {
public:
    struct Actions {
        std::function<void(const FriendRecord&)> onChallenge;
        Callback onTicked;
    };

    FriendRow(Stage& stage, Game& game, FriendRecord player, ListMode mode, const Actions& actions);

    const FriendRecord& player() const { return player_; }
    bool isTicked() const { return tick_ && tick_->isVisible; }

    /// A change seen live has sharper colours than the state in which a friend was found.
    void changeState(PresenceState state);
    /// Leaving `remove` clears the tick.
    void switchMode(ListMode mode);
    /// The face is loaded only once the row is near the view, and given up if the row moves away first.
    void loadFace();
    void giveUpFace();
    void showSeparator(bool shown) { separator_.isVisible = shown; }

private:
    struct PresenceLook;

    void addTickBox(const Callback& onTicked);
    void showPresence(const PresenceLook& look);

    Game& game_;
    FriendRecord player_;
    ListMode mode_;
    Image& border_;
    Label& username_;
    Label& lb_state_;
    Button& button_;
    DisplayObject& separator_;
    Ref<RoundAvatar> face_;
    /// A friend from the social network has none: only that network removes them.
    Ref<Button> checkbox_;
    Ref<DisplayObject> tick_;
};

} // namespace kelvaro::friends
