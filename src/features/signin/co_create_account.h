// The sign-up form.
#pragma once

#include "features/signin/form_screen.h"

namespace kelvaro::signin {

class SignUpScreen : public FormScreen {
public:
    SignUpScreen(Stage& stage, Game& game);

private:
    void signUp();
    void showRefusal(const ServerReply& reply);

    Group& card_;
    TextField& name_;
    TextField& pwd_;
    TextField& mail_;
};

} // namespace kelvaro::signin
