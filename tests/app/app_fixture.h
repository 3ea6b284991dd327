// A real application whose screens and invitation queue are stand-ins that note what is asked of them.
#pragma once

#include "rig/world/stand_in_screen.h"
#include "rig/world/world.h"
#include "ui/screen/hooks.h"

#include <gtest/gtest.h>

namespace kelvaro::rig {

using Calls = std::vector<std::string>;

// Writes each noted call as a short text in order of arrival, so that a test can compare the whole
// list at once.
class NotingScreen : public StandInScreen, public HeartsHooks, public FriendListHooks {
public:
    using StandInScreen::StandInScreen;

    Calls calls;

    void handleBack() override { calls.emplace_back("back"); }
    void handleLostConnexion() override { calls.emplace_back("lost"); }
    void handleResumeConnexion() override { calls.emplace_back("found"); }
    void handlePopupEvent(PopupChange change) override
    {
        calls.emplace_back(change == PopupChange::show ? "show" : "hide");
    }
    void abandon() override { calls.emplace_back("abandon"); }
    void saveHearts() override { calls.emplace_back("saveHearts"); }
    // Left without a note, so a refresh does not show up in the lists that tests compare exactly.
    void refreshHearts() override {}
    // The removed friends come first in the note: losing one friend and gaining none reads
    // "friends -1 +0".
    void handleUpdateEvent(const std::vector<FriendRecord>& removed,
                           const std::vector<FriendRecord>& added) override
    {
        calls.push_back("friends -" + std::to_string(removed.size()) + " +" + std::to_string(added.size()));
    }
};

class NotingDuel : public NotingScreen, public DuelHooks {
public:
    using NotingScreen::NotingScreen;

    void pauseGame() override { calls.emplace_back("pause"); }
    void surrender() override { calls.emplace_back("surrender"); }
    // Only player_left is told apart; every other reason is noted as "finished".
    void gameFinished(EndReason reason) override
    {
        calls.emplace_back(reason == EndReason::player_left ? "player_left" : "finished");
    }
    void opponentLeft(const DuelVerdict& verdict) override
    {
        calls.emplace_back(verdict.counts == true ? "left, counts" : "left");
    }
};

struct NotingQueue : Invitations {
    Calls calls;

    void addInvit(const ChallengeId& request, const Challenger& from) override
    {
        calls.push_back("add " + request.text() + " " + from.username);
    }
    // Not noted, so tests that expect an empty or exact list are not disturbed by a mere check of
    // the queue.
    void checkInvit() override {}
    void handleRequestCancelled(const ChallengeCancelled& cancelled) override
    {
        calls.emplace_back("cancelled " + std::string(wireName(cancelled.reason)));
    }
    void handleAppSuspend() override { calls.emplace_back("suspend"); }
    void handleSignOut() override { calls.emplace_back("signOut"); }
    void acceptFromNotification(const ChallengeRequest& request) override
    {
        calls.push_back("accept " + std::to_string(request.user.id));
    }
    void handleGameCreated(const GameCreated& duel) override { calls.push_back("created " + duel.id.text()); }
};

class AppTest : public testing::Test {
protected:
    Player& launch(Player& player)
    {
        Game& game = player.build();
        for (const ScreenName name : std::initializer_list<ScreenName>{
                 screens::tutorial, screens::home2, screens::home_friends, screens::tr_choose,
                 screens::ma_account, screens::search_oponent, screens::waiting_opponent})
            game.screens.define<NotingScreen>(name);
        game.screens.define<NotingDuel>(screens::game);
        game.screens.define<NotingDuel>(screens::game_friends);
        game.challengeQueue = &queue;
        return player.start();
    }

    /// On the home screen, once the first report on the network is in.
    Player& atHome(const PlayerOptions& options = {})
    {
        // The calls noted while starting are thrown away, so a test sees only what it causes
        // itself.
        Player& player = launch(world.returning("Camille", options)).expectScreen(screens::home2).wait(2s);
        takeCalls(player);
        return player;
    }

    // Goes straight to the screen manager, without a button or the navigation bar, so it also
    // reaches screens that the current one has no way to.
    static Player& open(Player& player, ScreenName screen)
    {
        return player.run([screen](Game& game) { game.screens.gotoScene(screen); });
    }

    /// What the current screen has been asked since the last look.
    static Calls takeCalls(const Player& player)
    {
        return std::exchange(player.game().screens.currentAs<NotingScreen>()->calls, {});
    }

    // Declared before the world because members are destroyed in reverse order: the games hold a
    // plain pointer to this queue, which therefore outlives them.
    NotingQueue queue;
    World world{{.server = {.durable = true}}};
};

inline const DeviceOptions android{.device = "android"};
inline constexpr const char* lostConnection = "LOST_CONNECTION_WARNNIG";

} // namespace kelvaro::rig
