// The account, the profile and avatar editors, question suggestions and the tablet's side menu.
#pragma once

namespace kelvaro {
class Screens;
}

namespace kelvaro::account {

void defineScreens(Screens& table);

} // namespace kelvaro::account
