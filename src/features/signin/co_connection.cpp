#include "features/signin/co_connection.h"

#include "ui/kit/buttons.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/screen/navigation_bar.h"

namespace kelvaro::signin {
namespace {

/// What is added to a button moves with its label, which sinks while it is pressed.
Group& addFace(Button& button)
{
    auto& face = button.add<Group>();
    button.onPressed = [&button, &face, restingY = button.label().y,
                        sinkLabel = button.onPressed](bool pressed) {
        sinkLabel(pressed);
        face.y = button.label().y - restingY;
    };
    return face;
}

} // namespace

WelcomeScreen::WelcomeScreen(Stage& stage, Game& game) : SignInScreen(stage, game, screens::co_connection)
{
    addSocialButton();
    addCreateAccountButton();
    addLink(getFrame("bt_login_now"), text("ALREADY_SIGNED"), [this] { openForm(screens::co_login); });
}

void WelcomeScreen::addSocialButton()
{
    Group& face = addWideButton("images/login/bleufb.png", getFrame("bt_fb_connection"),
                                text("CONNECTION_FACEBOOK"), [this] {
                                    game.sounds.PlayClicButtonSound();
                                    askSocialNetwork();
                                });
    face.add<Image>("images/login/fb.png", getFrame("img_fb_icon"));
    face.add<Label>(text("CONNECTION_FACEBOOK_INFO"), getFrame("lb_warning_fb"),
                    LabelStyle{.align = TextAlign::Left});
}

void WelcomeScreen::addCreateAccountButton()
{
    Group& face = addWideButton("images/login/green.png", getFrame("bt_create_account"),
                                text("CONNECTION_CLASSIC"), [this] {
                                    game.sounds.PlayClicButtonSound();
                                    openForm(screens::co_create_account);
                                });
    face.add<Image>("images/login/user.png", getFrame("img_ca_icon"));
}

Group& WelcomeScreen::addWideButton(const File& picture, const LayoutFrame& frame, const std::string& label,
                                    Callback onRelease)
{
    Button& button = customButton::create(*this, {.imageName = picture,
                                                  .cuts = sliceImage::cutsOf(frame),
                                                  .minWidth = frame["newW"],
                                                  .maxWidth = frame["newW"],
                                                  .text = label,
                                                  .fontSize = frame.font,
                                                  .minMargin = frame["margin"],
                                                  .labelColorOver = palette::white,
                                                  .labelOffset = frame.sub("label").position(),
                                                  .labelAlign = TextAlign::Left,
                                                  .newH = frame["newH"],
                                                  .position = frame.position(),
                                                  .onRelease = std::move(onRelease)});
    return addFace(button);
}

void WelcomeScreen::willShow()
{
    SignInScreen::willShow();
    isAskingSocialNetwork_ = false;
    // The logo stands still between the sign-in screens, but arrives with the first of them.
    if (comesFromOutside())
        insert(*game.CONNECT_LOGO, 0);
    if (game.screens.isPrevious(screens::tutorial))
        showTutorialBlock();
}

void WelcomeScreen::didShow()
{
    if (game.CONNECT_LOGO)
        game.layers.backdrop.insert(*game.CONNECT_LOGO);
    if (game.navigation_bar) {
        game.navigation_bar->changeActive(NavigationBar::Tab::Home);
        game.navigation_bar->resetFriends();
    }
    // Sign-out spares the screen on display, which still shows the player who has left.
    if (comesFromOutside())
        game.screens.removeHidden();
}

bool WelcomeScreen::comesFromOutside() const
{
    return !game.screens.previous().name.starts_with(screens::signInPrefix);
}

void WelcomeScreen::showTutorialBlock()
{
    const LayoutFrame frames = getFrame("tuto");
    auto& block = add<Group>();
    block.add<Rectangle>(area(), palette::black.withAlpha(0.5));
    auto& card = block.add<Group>(frames.position());
    sliceImage::newImage(card, "images/tuto/tuto_block.png", frames.sub("bg"));
    card.add<Image>("images/tuto/globe.png", frames.sub("globe"));
    card.add<Label>(text("TUTO_STEP_4"), frames.sub("txt"),
                    LabelStyle{.color = palette::ink, .fit = Fit::Block, .minSize = 2});
    tutorialBlock_ = block;
}

void WelcomeScreen::openForm(ScreenName form)
{
    tutorialBlock_.remove();
    game.screens.gotoScene(form, slideLeft(slideTime));
}

void WelcomeScreen::askSocialNetwork()
{
    tutorialBlock_.remove();
    if (std::exchange(isAskingSocialNetwork_, true))
        return;
    const auto onAnswer = [this](const std::optional<std::string>& socialToken) {
        isAskingSocialNetwork_ = false;
        if (socialToken)
            signInWith(*socialToken);
        else
            // Such as a server without the social network's stand-in: the player would be left guessing.
            game.device.native.showAlert(
                {.message = text("MESSAGE_FACEBOOK_CONNECTION_ERROR"), .buttons = {text("OK")}});
    };
    game.social.login(visit(), onAnswer, {}, [this] { isAskingSocialNetwork_ = false; });
}

void WelcomeScreen::signInWith(const std::string& socialToken)
{
    game.waitScreen.appear();
    game.server.loginWithFacebook(visit(), socialToken, [this](const Reply<SessionReply>& reply) {
        if (!reply.isError) {
            completeSignIn(reply.body.token, Way::facebook,
                           [this] { game.screens.gotoScene(screens::home2, slideLeft(slideTime)); });
            return;
        }
        game.waitScreen.disappear();
        game.social.logout();
        showFailure(reply);
    });
}

} // namespace kelvaro::signin
