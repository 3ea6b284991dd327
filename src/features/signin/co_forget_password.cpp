#include "features/signin/co_forget_password.h"

#include "ui/kit/label.h"

namespace kelvaro::signin {

PasswordReminderScreen::PasswordReminderScreen(Stage& stage, Game& game)
    : FormScreen(stage, game, screens::co_forget_password, screens::co_login),
      mail_(addField(addCard("images/login/field.png", "grp_tf_email", "img_bg_tf_email"), "tf_email",
                     InputOptions::Kind::Email, text("ENTER_YOUR_EMAIL")))
{
    add<Label>(text("TYPE_EMAIL"), getFrame("txt_message"), LabelStyle{.fit = Fit::Block});
    addButton("images/login/green.png", "bt_reset", text("RESET_PASSWORD"), [this] { askForReminder(); });
    addBackLink("bt_know_password", text("KNOW_PASSWORD"));
}

void PasswordReminderScreen::askForReminder()
{
    if (refuses(checkPasswordReminder(mail_.text())))
        return;
    game.waitScreen.appear();
    game.server.forgetPassword(visit(), mail_.text(),
                               [this](const ServerReply& reply) { showOutcome(reply); });
}

void PasswordReminderScreen::showOutcome(const ServerReply& reply)
{
    constexpr int notFound = 404;
    game.waitScreen.disappear();
    if (!reply.isError)
        game.alerts.showAlert(
            visit(), {.message = text("ALERT_SENT_MAIL"), .onClosed = [this](int) { handleBack(); }});
    else if (reply.status == notFound)
        game.alerts.showAlert("", text("ALERT_UNKNOWN_MAIL"));
    else
        game.alerts.showAlert("", text("ERROR") + " " + std::to_string(reply.status));
}

} // namespace kelvaro::signin
