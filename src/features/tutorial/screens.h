// The scripted first duel.
#pragma once

namespace kelvaro {
class Screens;
}

namespace kelvaro::tutorial {

void defineScreens(Screens& table);

} // namespace kelvaro::tutorial
