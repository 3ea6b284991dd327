#include "features/lives/social_link.h"

#include "engine/device/native_ui.h"
#include "services/stored_profile.h"
#include "ui/game.h"

namespace kelvaro::lives {
namespace {

constexpr int forbidden = 403;
constexpr Millis channelPoll = 50ms;
constexpr Millis channelPatience = 30s;

/// One run of the flow, kept alive by whichever callback it is waiting for.
class LinkAttempt : public std::enable_shared_from_this<LinkAttempt> {
public:
    LinkAttempt(Game& game, Scope& owner, SocialLink link)
        : game_(game), owner_(owner.lifetime()), link_(std::move(link)),
          session_(game.server.currentUserToken)
    {
    }

    void start()
    {
        if (link_.overlay == SocialLink::Overlay::FromLogin)
            game_.waitScreen.appear();
        const auto onAnswer = [self = shared_from_this()](const auto& token) {
            if (token)
                self->handleLogin(*token);
            else
                self->handleFailedLogin();
        };
        game_.social.login(game_.lifetime, onAnswer, {},
                           [self = shared_from_this()] { self->finish(self->link_.onFailed); });
    }

private:
    void handleLogin(const std::string& token)
    {
        fbToken_ = token;
        if (link_.overlay == SocialLink::Overlay::FromRequest)
            game_.waitScreen.appear();
        if (link_.afterReconnection && !game_.PHManager.isConnected())
            waitForChannel(game_.clock.running() + channelPatience);
        else
            send();
    }

    void handleFailedLogin()
    {
        if (link_.failures == SocialLink::Failures::AlertAndLogOut)
            game_.social.logout();
        if (link_.failures != SocialLink::Failures::ByStatus)
            showDeviceAlert(game_.texts.string("MESSAGE_FACEBOOK_CONNECTION_ERROR"));
        finish(link_.onFailed);
    }

    // Polled, because nothing announces the end of the owner, which must lower the overlay too.
    void waitForChannel(Millis deadline)
    {
        if (owner_.expired())
            finish({});
        else if (game_.PHManager.isConnected())
            game_.lifetime.after(link_.afterReconnection.value_or(0ms),
                                 [self = shared_from_this()] { self->send(); });
        else if (game_.clock.running() >= deadline)
            finish(link_.onFailed);
        else
            game_.lifetime.after(channelPoll,
                                 [self = shared_from_this(), deadline] { self->waitForChannel(deadline); });
    }

    void send()
    {
        game_.server.linkFacebook(game_.lifetime, {fbToken_}, [self = shared_from_this()](const auto& reply) {
            self->handleReply(reply);
        });
    }

    void handleReply(const Reply<UserProfile>& reply)
    {
        // A profile must not come back into the store of a player who has signed out meanwhile.
        if (game_.server.currentUserToken != session_) {
            finish({});
        } else if (reply.isError) {
            explainRefusal(reply);
            finish(link_.onFailed);
        } else {
            storeProfileReply(game_.store, reply.body);
            game_.analytics.designEvent("profile:facebook:link:" + std::string(link_.source));
            finish(link_.onLinked);
        }
    }

    void explainRefusal(const ServerReply& reply)
    {
        if (reply.status == forbidden && reply.error().code == errorCodes::facebookAccountAlreadyUsed) {
            game_.alerts.showAlert(game_.texts.string("ERROR_TITLE"),
                                   game_.texts.string("ERROR_FACEBOOK_USED"));
        } else if (link_.failures == SocialLink::Failures::ByStatus) {
            showStatusAlert(game_, reply);
        } else {
            game_.social.logout();
            showDeviceAlert(game_.texts.string("MESSAGE_FACEBOOK_LINK_ERROR"));
        }
    }

    void showDeviceAlert(std::string message)
    {
        game_.device.native.showAlert({.message = std::move(message), .buttons = {game_.texts.string("OK")}});
    }

    void finish(const Callback& outcome)
    {
        game_.waitScreen.disappear();
        if (outcome && !owner_.expired())
            outcome();
    }

    Game& game_;
    Lifetime owner_;
    SocialLink link_;
    std::string session_;
    std::string fbToken_;
};

} // namespace

void linkSocialAccount(Game& game, Scope& owner, SocialLink link)
{
    std::make_shared<LinkAttempt>(game, owner, std::move(link))->start();
}

void showStatusAlert(Game& game, const ServerReply& reply)
{
    game.alerts.showAlert(game.texts.string("ERROR"), game.texts.string(reply.statusTextKey()));
}

} // namespace kelvaro::lives
