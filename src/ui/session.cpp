/*
 * Starts and ends the signed-in player's session. The stored token is what connects it:
 * connectSession copies it to both clients, and logout clears it from them and from the store. The
 * order within logout matters, since the early steps still need the profile that forgetPlayer
 * removes.
 */
#include "ui/session.h"

#include "engine/core/clock.h"
#include "ui/game.h"
#include "ui/modal/popup.h"
#include "ui/pager/captures.h"
#include "ui/screen/hooks.h"

namespace kelvaro {
namespace {

/// Longer ago than a channel can be rejoined.
constexpr std::chrono::seconds forgottenCloseAge{20};

void deletePlayerFiles(Game& game, const UserProfile& profile)
{
    game.avatars.deleteKeptDrawing(profile.avatar);
    game.avatars.deleteKeptPictures();
    game.LAM.clean();
    Captures::deleteAllDuels(game.device.files);
    game.device.files.remove({Folder::Temporary, ""});
}

void hidePopups(Game& game)
{
    for (DisplayObject* child : game.layers.modal.children()) {
        if (auto* popup = dynamic_cast<Popup*>(child))
            popup->hide("close");
    }
}

void forgetPlayer(Game& game)
{
    game.server.currentUserToken.clear();
    game.PHManager.currentUserToken.clear();
    // The channel's name holds the token, and the next player must not rejoin it.
    game.PHManager.channel_name.clear();
    const auto now = std::chrono::floor<std::chrono::seconds>(game.clock.now());
    // Back-dates the last close: a sign-out at 12:00:30 is recorded as 12:00:10 with no channel
    // name, so the next session finds nothing recent enough to rejoin.
    game.store.setObjectForKey(keys::last_close, LastCloseRecord{now - forgottenCloseAge, ""});

    game.store.removeObjectForKey(keys::usk);
    game.store.removeObjectForKey(keys::profil);
    game.store.removeObjectForKey(keys::facebook_token);
    game.store.removeObjectForKey(keys::friends);
    game.store.removeObjectForKey(keys::friends_stats);
    game.store.synchronize();
}

} // namespace

bool hasSessionToken(const Game& game)
{
    return !game.store.valueForKey(keys::usk).empty();
}

void connectSession(Game& game)
{
    // Both clients need the token before connect() is called.
    game.server.currentUserToken = game.PHManager.currentUserToken = game.store.valueForKey(keys::usk);
    game.PHManager.connect();
}

void closePresenceForGood(Game& game)
{
    game.PHManager.disconnect();
    // With no close to come, the mark would stay and excuse the next session's first loss.
    if (game.PHManager.getState() == PHPusher::State::Closing)
        game.store.setObjectForKey(keys::last_close_was_wanted, true);
}

void closeNativeAlert(Game& game)
{
    // The callback is taken out before it runs, so a second call finds nothing to close.
    if (const Callback close = std::exchange(game.NATIVE_SHOWALERT, {}))
        close();
}

void logout(Game& game)
{
    // A copy, made first: the avatar's files and the social logout below depend on it after the
    // stored profile may be gone.
    const UserProfile profile = game.store.valueForKey(keys::profil);
    game.server.unlinkDevice();
    if (game.challengeQueue != nullptr)
        game.challengeQueue->handleSignOut();
    deletePlayerFiles(game, profile);
    // Only hidden screens go; the current one lives on until the caller changes screen.
    game.screens.removeHidden();
    game.option_view.remove();
    game.AB_module.changeUser(std::nullopt);
    // A player without a password is logged out here even if no facebookId is stored. One with a
    // password and no link keeps the social login.
    if ((profile.facebookId || !profile.hasPassword) && game.social.status() == FBManager::Status::Connected)
        game.social.logout();
    forgetPlayer(game);
    hidePopups(game);
    closePresenceForGood(game);
    game.lostConnection.hide();
}

} // namespace kelvaro
