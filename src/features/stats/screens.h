// Statistics, leaderboards and the gallery of a past duel.
#pragma once

namespace kelvaro {
class Screens;
}

namespace kelvaro::stats {

void defineScreens(Screens& table);

} // namespace kelvaro::stats
