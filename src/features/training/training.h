// Playing alone, by category and difficulty.
#pragma once

namespace kelvaro {
class Screens;
}

namespace kelvaro::training {

void defineScreens(Screens& table);

} // namespace kelvaro::training
