/*
 * Sends account changes to the server and brings the stored profile into line once they succeed.
 * Each send function pairs a request with a keep step, and whileBusy wraps both: it raises the
 * wait overlay, then on the reply lowers it, stores, reports and refreshes the side menu. Requests
 * run on the game's lifetime while done is guarded by its owner, so a reply can still be stored
 * after the screen that asked has gone.
 */
#include "features/account/account_requests.h"

#include "services/keys.h"
#include "services/stored_profile.h"
#include "ui/game.h"
#include "ui/screen/hooks.h"

namespace kelvaro::account {
namespace {

constexpr std::chrono::seconds statusPause = 10s;

EpochSeconds now(const Game& game)
{
    return std::chrono::floor<std::chrono::seconds>(game.clock.now());
}

/// Raises the overlay, and gives the handler of the reply that lowers it and passes a success to `keep`.
template <class Keep>
auto whileBusy(Game& game, Scope& owner, OnStatus done, Keep keep)
{
    game.waitScreen.appear();
    // The token is noted at sending, so a reply that arrives after a change of user touches
    // neither the new user's profile nor the caller.
    return [&game, session = game.server.currentUserToken, done = owner.guard(std::move(done)),
            keep](const auto& reply) {
        // Comes before the token check, or a dropped reply would leave the overlay up.
        game.waitScreen.disappear();
        if (game.server.currentUserToken != session)
            return;
        if (!reply.isError)
            keep(reply);
        // Runs for errors too, and after keep, so a caller that reads the store finds the new
        // values.
        done(reply);
        if (game.option_view)
            game.option_view->updateOptionGroup();
    };
}

void resetStatistics(UserProfile& profile)
{
    const UserStatistics old = profile.statistics;
    // Fields not named here fall back to their defaults.
    profile.statistics = {.lastGameAt = old.lastGameAt,
                          .bestDivision = old.bestDivision,
                          .rank = old.rank,
                          .unknown = old.unknown};
    profile.nbHelpNeeded = 0;
    profile.unblockedIn = 0ms;
    profile.games.clear();
}

} // namespace

void sendProfile(Game& game, Scope& owner, const ProfileUpdate& changes, OnStatus done)
{
    const auto keep = [&game](const Reply<UserProfile>& reply) { storeProfileReply(game.store, reply.body); };
    game.server.updateProfile(game.lifetime, changes, whileBusy(game, owner, std::move(done), keep));
}

void sendAvatar(Game& game, Scope& owner, const std::string& avatar, OnStatus done)
{
    const auto keep = [&game](const Reply<UserProfile>& reply) {
        // The old drawing is looked up by the stored avatar, so this must come before the reply
        // overwrites it.
        game.avatars.deleteKeptDrawing(game.store.valueForKey(keys::profil).avatar);
        game.LAM.clean();
        storeProfileReply(game.store, reply.body);
    };
    game.server.changeAvatar(game.lifetime, avatar, whileBusy(game, owner, std::move(done), keep));
}

void sendUnlink(Game& game, Scope& owner, OnStatus done)
{
    const auto keep = [&game](const Reply<UserProfile>& reply) {
        storeProfileReply(game.store, reply.body);
        if (!reply.body.facebookId)
            game.social.logout();
    };
    game.server.unlinkFacebook(game.lifetime, whileBusy(game, owner, std::move(done), keep));
}

void sendStatisticsReset(Game& game, Scope& owner, OnStatus done)
{
    const auto keep = [&game](const ServerReply&) {
        // This reply carries no profile, so the stored one is changed by hand.
        resetStatistics(*game.store.getOrCreate(keys::profil));
        game.store.synchronize();
    };
    game.server.resetAccount(game.lifetime, whileBusy(game, owner, std::move(done), keep));
}

void sendOnlineState(Game& game, Scope& owner, PresenceState state, OnStatus done)
{
    const auto keep = [&game, state](const ServerReply&) {
        game.store.getOrCreate(keys::profil)->state = state;
        // Only a successful change is stamped, so a failed one can be tried again at once.
        game.store.setObjectForKey(keys::last_status_switch, now(game));
        game.store.synchronize();
    };
    game.server.changeDefaultStatus(game.lifetime, state, whileBusy(game, owner, std::move(done), keep));
}

bool appearsOnline(const Game& game)
{
    return game.store.valueForKey(keys::profil).state != PresenceState::busy;
}

bool refusesStatusSpam(Game& game)
{
    const auto last = game.store.getObjectForKey(keys::last_status_switch);
    // A time to come means that the clock was put back, which must not lock the switch.
    const bool isTooSoon = last && *last <= now(game) && *last > now(game) - statusPause;
    if (isTooSoon)
        game.alerts.showAlert("", game.texts.string("NO_STATUS_SPAM_WARNING"));
    return isTooSoon;
}

void showNetworkError(Game& game, const ServerReply& reply)
{
    game.alerts.showAlert(game.texts.string("NETWORK_ERROR", {reply.status}),
                          game.texts.string("ERROR_CONNECTION"));
}

} // namespace kelvaro::account
