/*
 * Builds the e-mail and password form and turns a press of its login button into a session. The
 * input is checked on the device first; only then does the busy overlay go up and the server get
 * asked. A reply with a token goes on to completeSignIn, and an error goes to showRefusal.
 */
#include "features/signin/co_login.h"

#include "rules/text.h"

namespace kelvaro::signin {

LoginScreen::LoginScreen(Stage& stage, Game& game)
    : FormScreen(stage, game, screens::co_login, screens::co_connection),
      card_(addCard("images/login/connexion.png", "grp_tf", "img_bg_text_fields")),
      name_(addField(card_, "tf_username", InputOptions::Kind::Email, text("USERNAME"))),
      pwd_(addField(card_, "tf_password", InputOptions::Kind::Password, text("PASSWORD")))
{
    addButton("images/login/green.png", "bt_login", text("LOGIN"), [this] { login(); });
    addButton("images/login/bleu.png", "bt_forget_password", text("FORGOT_PASSWORD"),
              [&game] { game.screens.gotoScene(screens::co_forget_password, slideLeft(slideTime)); });
    addBackLink("bt_no_account_yet", text("NO_ACCOUNT"));
}

void LoginScreen::login()
{
    if (refuses(checkLogin(name_.text(), pwd_.text())))
        return;
    game.waitScreen.appear();
    // The name is trimmed, but the password goes out exactly as typed, so a space at either end of
    // it counts.
    game.server.login(visit(), trim(name_.text()), pwd_.text(), [this](const Reply<SessionReply>& reply) {
        if (reply.isError)
            showRefusal(reply);
        else
            completeSignIn(reply.body.token, Way::email,
                           [this] { leaveFor(screens::home2, game.screens.forward()); });
    });
}

void LoginScreen::showRefusal(const ServerReply& reply)
{
    // The overlay raised in login has to come down here, because completeSignIn, which otherwise
    // removes it, isn't reached after an error.
    game.waitScreen.disappear();
    if (reply.error().code == errorCodes::authenticationFailed)
        game.alerts.showAlert(text("ERROR"), text("AV_DESCRIPTION_AUTH_FAILED"));
    else
        showFailure(reply);
}

} // namespace kelvaro::signin
