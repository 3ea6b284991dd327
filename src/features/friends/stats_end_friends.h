// The results of a friend duel, from which either player can ask for a rematch.
#pragma once

#include "ui/params/friend_duel_result_params.h"
#include "ui/screen/hooks.h"
#include "ui/screen/screen.h"

namespace kelvaro::duel {
class ResultBar;
}

namespace kelvaro::friends {

/// The invitation queue hands it the opponent's challenges, including one that came before it was shown.
class FriendResultsScreen : public Screen, public RematchHooks {
public:
    FriendResultsScreen(Stage& stage, Game& game);

    void handleBack() override;
    bool takeRematchRequest(const ChallengeId& request, const Challenger& from) override;

private:
    void willShow() override;
    void didShow() override;

    void addHeadToHead(Group& content);
    void addButtons();
    void askForRematch();
    /// Forgets the opponent's request, and closes its popup, once the server says that it has ended.
    void handleRequestEnded(const ChallengeCancelled& ended);
    /// Declines any rematch, shares the win if the box is ticked, and returns to the friends.
    void leave();

    const FriendDuelResultParams duel_;
    Ref<duel::ResultBar> bottomBar_;
    /// The opponent's request, while they are waiting for an answer.
    std::optional<ChallengeId> rematchID_;
    /// The player has asked, so a request from the opponent needs no answer.
    bool forbidden_popup_ = false;
    bool isLeaving_ = false;
};

} // namespace kelvaro::friends
