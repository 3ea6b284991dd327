/*
 * Lays three full-size pictures over each other and clips each to its share of the games, all
 * within the constructor. The grey part goes in first and spans the whole bar, so it shows
 * wherever the others leave room.
 */
#include "features/friends/head_to_head_bar.h"

#include "ui/kit/slice_image.h"

#include <algorithm>

namespace kelvaro::friends {

HeadToHeadBar::HeadToHeadBar(Stage& stage, const LayoutFrame& frame, const FriendStatsEntry& record,
                             const std::string& pictureStem)
    : Group(stage, frame.position())
{
    resize({frame["bar_w"], frame["bar_h"]});
    const sliceImage::Cuts cuts{{frame["srcW"], frame["srcH"]},
                                {frame["left"], frame["top"], frame["right"], frame["bottom"]}};
    const auto addPart = [&](const char* colour, double fromShare, double toShare) {
        auto& part = add<Group>();
        part.id = colour;
        // Shares run from 0 to 1 but the group is centred: on a bar 200 wide, 0 to 0.25 becomes
        // -100 to -50.
        part.clip = Rect{(fromShare - 0.5) * width, -height / 2, (toShare - 0.5) * width, height / 2};
        sliceImage::newImage(part, pictureStem + colour + ".png", cuts, {0, 0, width, height});
    };

    const double wins = std::max(record.w, 0);
    const double losses = std::max(record.l, 0);
    // Three wins, a draw and a loss make 5: green covers 0 to 0.6, red 0.8 to 1. With no games
    // neither division is reached.
    const double games = wins + std::max(record.d, 0) + losses;
    addPart("gray", 0, 1);
    if (wins > 0)
        addPart("green", 0, wins / games);
    if (losses > 0)
        addPart("red", 1 - losses / games, 1);
}

} // namespace kelvaro::friends
