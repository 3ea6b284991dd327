/*
 * Picks the first screen of a run. `run` prepares the files and the loading picture, then takes
 * one of three ways: the tutorial, the sign-in screen, or a stored session that waits for its
 * profile event. Each way ends in `finish`, which cancels what still listens in `waiting_`, starts
 * analytics and takes down the picture and the wait screen.
 */
#include "app/launch.h"

#include "app/version_file.h"
#include "engine/display/shapes.h"
#include "rules/events.h"
#include "ui/game.h"
#include "ui/session.h"

namespace kelvaro {

Launch::Launch(Game& game) : game_(game), waiting_(game.device.loop) {}

void Launch::run()
{
    game_.places.download();
    updateVersionFile(game_.device.files);
    showLoadingBackground();
    game_.waitScreen.appear();

    if (!game_.store.getObjectForKey(keys::tutorial)) {
        // Saved first, so that a run which ends during the tutorial does not bring it back.
        game_.store.setObjectForKey(keys::tutorial, true);
        game_.store.synchronize();
        game_.screens.gotoScene(screens::tutorial);
        finish();
    } else if (!hasSessionToken(game_) || !game_.store.getObjectForKey(keys::profil)) {
        game_.screens.gotoScene(screens::co_connection);
        finish();
    } else {
        restoreSession();
    }
}

void Launch::showLoadingBackground()
{
    const char* picture = game_.deviceClass.isTallPhone ? "images/choose_mode/bg_home3modes_568h.png"
                                                        : "images/choose_mode/bg_home3modes.png";
    background_ = game_.layers.backdrop.add<Image>(picture, game_.layout.getFrame("background", "loading"));
}

void Launch::restoreSession()
{
    Observer& observer = game_.PHManager.observer;
    profileWait_ = observer.addObs(waiting_, events::userInfo, [this](const UserProfile& profile) {
        // A second profile must not enter again while the social login is pending. The listener
        // for a refused token stays on until `finish`.
        profileWait_.cancel();
        game_.PHManager.resetPingCheck();
        enterWithProfile(profile.facebookId.has_value());
    });
    // The server refuses the token. The picture stays behind its alert until the sign-in screen replaces it.
    observer.addObs(waiting_, events::clientDisconnected, [this](NoData) {
        // The exchange leaves `background_` empty, so `finish` does not remove the picture just
        // handed over.
        game_.CONNECT_BACKGROUND = std::exchange(background_, {});
        finish();
    });
    // Connects last, when both listeners are in place to hear the answer.
    connectSession(game_);
}

void Launch::enterWithProfile(bool isLinked)
{
    const auto goHome = [this] {
        game_.screens.gotoScene(screens::home2);
        finish();
    };
    if (isLinked)
        game_.social.login(waiting_, [goHome](const auto& /*token*/) { goHome(); });
    else
        goHome();
}

void Launch::finish()
{
    waiting_.cancel();
    game_.analytics.start();
    background_.remove();
    game_.waitScreen.disappear();
}

} // namespace kelvaro
