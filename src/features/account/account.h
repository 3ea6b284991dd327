// The account, the profile and avatar editors, question suggestions and the tablet's side menu.
#pragma once

namespace kelvaro {
class Screens;
struct Game;
} // namespace kelvaro

namespace kelvaro::account {

void defineScreens(Screens& table);

/// Puts a new side menu in the place of any old one.
void rebuildSideMenu(Game& game);

} // namespace kelvaro::account
