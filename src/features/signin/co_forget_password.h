// The form that asks for a password reminder by e-mail.
#pragma once

#include "features/signin/form_screen.h"

namespace kelvaro::signin {

class PasswordReminderScreen : public FormScreen {
public:
    PasswordReminderScreen(Stage& stage, Game& game);

private:
    void askForReminder();
    void showOutcome(const ServerReply& reply);

    TextField& mail_;
};

} // namespace kelvaro::signin
