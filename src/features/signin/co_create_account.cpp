#include "features/signin/co_create_account.h"

#include "rules/avatar_model.h"
#include "rules/text.h"

namespace kelvaro::signin {

using Kind = InputOptions::Kind;

SignUpScreen::SignUpScreen(Stage& stage, Game& game)
    : FormScreen(stage, game, screens::co_create_account, screens::co_connection),
      card_(addCard("images/login/signup.png", "grp_tf", "img_bg_tf")),
      name_(addField(card_, "tf_username", Kind::Email, text("USERNAME"))),
      pwd_(addField(card_, "tf_password", Kind::Password, text("PASSWORD"))),
      mail_(addField(card_, "tf_email", Kind::Email, text("OPTIONAL_MAIL")))
{
    addButton("images/login/green.png", "bt_signup", text("SIGN_UP"), [this] { signUp(); });
    addBackLink("bt_already_account", text("ALREADY_ACCOUNT"));
}

void SignUpScreen::signUp()
{
    if (refuses(checkSignUp(name_.text(), pwd_.text(), mail_.text())))
        return;
    const auto onReply = [this](const Reply<SessionReply>& reply) {
        if (reply.isError)
            showRefusal(reply);
        else
            completeSignIn(reply.body.token, Way::email,
                           [this] { leaveFor(screens::home2, slideLeft(slideTime)); });
    };
    const std::string avatar = AvatarModel::getRandomAvatar(game.random, {AvatarElements::free}).code;
    game.waitScreen.appear();
    game.server.signUp(visit(), mail_.text(), trim(name_.text()), pwd_.text(), avatar, onReply);
}

void SignUpScreen::showRefusal(const ServerReply& reply)
{
    constexpr int badRequest = 400;
    game.waitScreen.disappear();
    const ApiError error = reply.error();
    if (reply.status != badRequest || error.code != errorCodes::validationFailed) {
        showFailure(reply);
        return;
    }
    const FieldError first = error.errors.empty() ? FieldError{} : error.errors.front();
    if (first.message == fieldMessages::nameTakenAtSignUp)
        game.alerts.showAlert(
            "", text("AV_DESCRIPTION_VALIDATION_FAILED_USERNAME_TAKEN", {'"' + first.value + '"'}));
    else if (first.message == fieldMessages::emailUsed)
        game.alerts.showAlert("", text("EMAIL_ALREADY_USED"));
    else
        game.alerts.showAlert(text("AV_TITLE_VALIDATION_FAILED"), text("AV_DESCRIPTION_VALIDATION_FAILED"));
}

} // namespace kelvaro::signin
