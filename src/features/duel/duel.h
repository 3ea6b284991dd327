// The random duel: matchmaking, the six rounds and the results.
#pragma once

namespace kelvaro {
class Screens;
}

namespace kelvaro::duel {

void defineScreens(Screens& table);

} // namespace kelvaro::duel
