// One simulated person: what they do with their game when playing, when fooling about and when heading home.
#pragma once

#include "rig/world/world.h"

namespace kelvaro::rig {

/// No step waits for anything, so several actors can take turns.
class Actor {
public:
    Actor(World& world, Player& player, Random& random) : player(player), world_(world), random_(random) {}

    Player& player;

    /// One thing that a player who wants duels would do now.
    void play();
    /// One thing that nobody would plan: a stray tap, a drag, some typing, the back key, a suspend or a
    /// restart.
    void fool();
    /// One step towards an undisturbed home screen, finishing any duel on the way.
    void headHome();

    /// Starts or resumes the game if it is not running.
    void wake();
    bool isAwake() const { return player.isRunning() && !player.phone.isSuspended; }
    /// On the home screen, connected, with nothing above it.
    bool isAtHome() const;
    bool isOn(ScreenName screen) const { return isAwake() && player.game().screens.isCurrent(screen); }

    /// Taps the first of these that can be tapped.
    bool tapAny(std::initializer_list<std::string_view> names);

private:
    bool answerDialogs();
    bool answerQuestion();
    bool signIn();
    void tapRandomControl();
    void typeSomething();
    Point randomPoint();

    World& world_;
    Random& random_;
    int signInAttempts_ = 0;
};

} // namespace kelvaro::rig
