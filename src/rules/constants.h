// The numbers that define the game: seasons, lives, rounds and the ladder of divisions.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace kelvaro {

inline constexpr std::string_view APP_VERSION = "2.0.0";

inline constexpr int GAMES_IN_SEASON = 10;
inline constexpr int GAME_MAX_POINTS = 140;
inline constexpr int PTS_GAME_WIN = 3;
inline constexpr int PTS_GAME_DRAW = 1;
inline constexpr int PTS_GAME_LOSE = 0;
inline constexpr std::chrono::seconds TIME_ROUND{10};
inline constexpr int questionsPerDuel = 6;

inline constexpr int NB_MAX_LIVES = 3;
inline constexpr int NB_MAX_LIVES_PREMIUM = 5;
/// The value of `nbLives` while lives are unlimited.
inline constexpr int unlimitedLives = -1;

inline constexpr int NB_DIVISONS = 10;
inline constexpr int topDivision = 1;
inline constexpr int bottomDivision = NB_DIVISONS;

/// The season points that matter in one division.
struct DivisionValues {
    std::optional<int> relegate;  ///< What a player must still be able to reach to stay; none at the bottom.
    std::optional<int> promotion; ///< What promotes; none at the top.
    int maxPoints = 0;            ///< The end of the season bar's scale.
};

/// A division outside the ladder counts as the nearest one, here and in every table by division.
const DivisionValues& DIV_VALUES(int division);

/// The position of a division in a table that starts with the top one.
constexpr std::size_t divisionRow(int division)
{
    if (division < topDivision)
        return 0;
    return static_cast<std::size_t>((division < bottomDivision ? division : bottomDivision) - topDivision);
}

} // namespace kelvaro
