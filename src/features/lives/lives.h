// x
#pragma once

namespace kelvaro {
class Screens;
}

namespace kelvaro::lives {

void defineScreens(Screens& table);

} // namespace kelvaro::lives
