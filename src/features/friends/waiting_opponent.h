// The lobby of a friend duel: waits for the friend, then for the duel's channel, then spins the wheel.
#pragma once

#include "features/duel/pre_duel_screen.h"
#include "rules/events.h"
#include "ui/params/lobby_params.h"

namespace kelvaro::friends {

class Hourglass;

class LobbyScreen : public duel::PreDuelScreen {
public:
    LobbyScreen(Stage& stage, Game& game);

    void handleLostConnexion() override;
    void handleResumeConnexion() override;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void leave() override;
    void handleFailure(Failure failure) override;

    bool hasFriend() const { return params_.player2.id != 0; }
    void handleCancelled(CancelReason reason);
    void scheduleProcess(Millis delay);
    void launchGameProcess();
    void reveal();
    void waitOrSpin();

    void createHourglass();
    void runHourglass();
    void stopHourglass();

    std::optional<FriendStatsEntry> headToHead() const;
    /// The panels show no country.
    duel::Contestant player(const std::string& country) const;
    duel::Contestant opponent(const std::string& country) const;

    LobbyParams params_;
    Ref<Group> wait_grp_;
    Ref<Hourglass> hourglass_;
    bool opponentFound_ = false;
    bool animationsPaused_ = false;
    /// From the launch until the duel's channel is joined.
    Task joinDeadline_;
};

} // namespace kelvaro::friends
