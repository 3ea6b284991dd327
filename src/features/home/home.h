// The home screen, with the season and the hearts.
#pragma once

namespace kelvaro {
class Screens;
}

namespace kelvaro::home {

void defineScreens(Screens& table);

} // namespace kelvaro::home
