/*
 * Reaches and fills the statistics pages through the same taps, swipes and accounts as other
 * tests, with fixed waits for the pages to settle.
 */
#include "rig/world/stats_scenes.h"

namespace kelvaro::rig {

Player& openStats(Player& player)
{
    return player.tap("images/home_friends/icn_stats2.png").expectScreen(screens::stats).wait(100ms);
}

Player& turnPage(Player& player, Turn turn)
{
    const Point middle = player.game().stage.centre();
    // Onwards drags from 80 right of the centre to 80 left of it; Back swaps the ends.
    const Point half{turn == Turn::Onwards ? 80.0 : -80.0, 0};
    return player.drag(middle + half, middle - half).wait(600ms);
}

void fillLadder(World& world, const Player& player, int count)
{
    constexpr std::array names{"marco_", "Linnea", "Amadou", "jonas_b", "sofia_r", "GlobeTrotter"};
    for (int i = 0; i < count; ++i) {
        // The number keeps names apart when the six repeat: 0 gives marco_80 and 6 gives marco_86.
        const std::string name = names[static_cast<std::size_t>(i) % names.size()] + std::to_string(80 + i);
        world.makeAccount(name, {.edit = [i](UserProfile& profile) {
                              profile.statistics.totalScore = 12'000 / (1 + i) + 37 * i;
                              // Whole division makes 0, 1, 2 and 3 land in divisions 1, 2, 2 and
                              // 3, up to the bottom one.
                              profile.statistics.division = std::min(bottomDivision, 1 + i * 3 / 5 + i % 2);
                          }});
        if (i % 3 == 0)
            world.befriend(player.token, name);
    }
}

} // namespace kelvaro::rig
