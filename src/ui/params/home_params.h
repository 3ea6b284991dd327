// What the home screen is told on arrival.
#pragma once

namespace kelvaro {

struct HomeParams {
    /// The duel just played ended a season.
    bool newSeason = false;
    bool showAd = false;
    /// Matchmaking was refused for want of lives.
    bool no_more_lives = false;
};

} // namespace kelvaro
