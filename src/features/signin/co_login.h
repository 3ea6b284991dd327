// The login form.
#pragma once

#include "features/signin/form_screen.h"

namespace kelvaro::signin {

class LoginScreen : public FormScreen {
public:
    LoginScreen(Stage& stage, Game& game);

private:
    void login();
    void showRefusal(const ServerReply& reply);

    // Must stay declared before the two fields: members are initialised in this order, and
    // addField needs the finished card.
    Group& card_;
    TextField& name_;
    TextField& pwd_;
};

} // namespace kelvaro::signin
