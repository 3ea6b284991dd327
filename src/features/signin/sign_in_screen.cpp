/*
 * Puts up the backdrop that the sign-in screens share, and finishes a sign-in once a token is at
 * hand. Finishing is a chain: store the token, connect, wait for the profile, join the social
 * session if the player needs it, then drop the overlay and call back.
 */
#include "features/signin/sign_in_screen.h"

#include "rules/events.h"
#include "ui/kit/buttons.h"
#include "ui/kit/palette.h"
#include "ui/session.h"

namespace kelvaro::signin {

SignInScreen::SignInScreen(Stage& stage, Game& game, ScreenName name)
    : Screen(stage, game, name, Placement::Whole)
{
}

void SignInScreen::willShow()
{
    // The logo stands for the whole backdrop: while it exists, moving between these screens
    // rebuilds nothing.
    if (game.CONNECT_LOGO)
        return;
    Group& layer = game.layers.backdrop;
    const char* picture = game.deviceClass.isTallPhone ? backdrops::home.tall : backdrops::home.base;
    game.CONNECT_BACKGROUND.remove();
    game.CONNECT_BACKGROUND = layer.add<Image>(picture, stage().box());
    game.CONNECT_LOGO = layer.add<Image>("images/logo.png", logoFrame());
}

LayoutFrame SignInScreen::logoFrame() const
{
    return getFrame("img_logo", screens::co_connection);
}

void SignInScreen::addLink(const LayoutFrame& frame, const std::string& label, Callback onRelease)
{
    addTextButton(*this, frame, label, std::move(onRelease), palette::white, palette::ink);
}

void SignInScreen::completeSignIn(const std::string& token, Way way, Callback onProfile)
{
    game.store.setObjectForKey(keys::usk, token);
    game.store.synchronize();
    if (!game.store.valueForKey(keys::already_launched))
        game.analytics.designEvent(way == Way::facebook ? "firstLogin:facebook" : "firstLogin:email");
    const auto arrive = [this, onProfile = std::move(onProfile)](const UserProfile& profile) {
        // Later profiles raise the same event, and must not send the player through the entry
        // again.
        profileWait_.cancel();
        game.PHManager.resetPingCheck();
        // Holds its own copy of the callback, because the social login may answer after arrive has
        // returned.
        const auto enter = [this, onProfile] {
            game.waitScreen.disappear();
            onProfile();
        };
        // A linked player who came by password needs the social session that start-up would have made.
        if (profile.facebookId && game.social.status() != FBManager::Status::Connected)
            game.social.login(visit(), [enter](const auto& /*token*/) { enter(); });
        else
            enter();
    };
    // Subscribed before connecting, so that the profile which the connection brings can't arrive
    // unheard.
    profileWait_ = game.PHManager.observer.addObs(visit(), events::userInfo, arrive);
    connectSession(game);
}

void SignInScreen::showFailure(const ServerReply& reply)
{
    game.alerts.showAlert(text("ERROR"), text(reply.statusTextKey()));
}

} // namespace kelvaro::signin
