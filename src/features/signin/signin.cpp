/*
 * Ties each of the four sign-in screen names to its class, so that a gotoScene call with one of
 * these names has a screen to show.
 */
#include "features/signin/signin.h"

#include "features/signin/co_connection.h"
#include "features/signin/co_create_account.h"
#include "features/signin/co_forget_password.h"
#include "features/signin/co_login.h"

namespace kelvaro::signin {

void defineScreens(Screens& table)
{
    table.define<WelcomeScreen>(screens::co_connection);
    table.define<SignUpScreen>(screens::co_create_account);
    table.define<LoginScreen>(screens::co_login);
    table.define<PasswordReminderScreen>(screens::co_forget_password);
}

} // namespace kelvaro::signin
