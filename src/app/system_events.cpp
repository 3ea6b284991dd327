#include "app/system_events.h"

#include "engine/core/clock.h"
#include "ui/screen/hooks.h"
#include "ui/screen/screen.h"
#include "ui/session.h"

namespace kelvaro {
namespace {

void leaveInterruptedPlay(Screens& table)
{
    if (auto* duel = table.currentAs<DuelHooks>()) {
        duel->pauseGame();
        duel->surrender();
    } else if (table.isCurrent(screens::search_oponent)) {
        table.gotoScene(screens::home2, slideLeft(0ms));
    } else if (table.isCurrent(screens::waiting_opponent)) {
        table.gotoScene(screens::home_friends, slideRight(0ms));
    }
}

} // namespace

void handleSuspend(Game& game)
{
    if (auto* hearts = game.screens.find<HeartsHooks>(screens::home2))
        hearts->saveHearts();
    if (game.challengeQueue != nullptr)
        game.challengeQueue->handleAppSuspend();
    if (game.PHGameManager.isConnected())
        game.PHGameManager.send(events::pauseApp, {game.store.valueForKey(keys::profil).username});
    game.PHManager.disconnect();
    game.PHGameManager.disconnect();
    game.store.removeObjectForKey(keys::opponent_confrontation);
    game.store.synchronize();
    game.AB_module.endSession();
}

void handleResume(Game& game)
{
    closeNativeAlert(game);
    game.AB_module.startSessionTimer(ABManager::sessionLength);
    leaveInterruptedPlay(game.screens);
    // The default handler stores the profile that the new connection brings.
    if (game.screens.current() != nullptr && !game.screens.isOnSignInScreen() && hasSessionToken(game)) {
        connectSession(game);
        game.PHManager.resetPingCheck();
    }
    const auto now = std::chrono::floor<std::chrono::seconds>(game.clock.now()).time_since_epoch();
    game.random.seed(game.random.next() ^ static_cast<std::uint64_t>(now.count()));
}

void handleExit(Game& game)
{
    closePresenceForGood(game);
    game.PHGameManager.disconnect();
    // A phone always suspends the game first, but a desktop window can be closed straight away, and what the
    // store holds in memory alone, such as whom lives were sent to today, would be lost.
    game.store.synchronize();
}

} // namespace kelvaro
