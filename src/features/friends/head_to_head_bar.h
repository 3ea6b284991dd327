// A record against one friend as a bar: green wins from the left, red losses from the right, grey between.
#pragma once

#include "engine/display/group.h"
#include "rules/profile.h"
#include "services/layout.h"

namespace kelvaro::friends {

class HeadToHeadBar : public Group {
public:
    /// Centred on the frame's x and y. The frame also gives "bar_w" and "bar_h", the size that the pictures
    /// count as ("srcW", "srcH") and their cut lines. The pictures are `pictureStem` plus "gray.png",
    /// "green.png" and "red.png".
    HeadToHeadBar(Stage& stage, const LayoutFrame& frame, const FriendStatsEntry& record,
                  const std::string& pictureStem = "images/stats_friends/mini_stats_bar_");
};

} // namespace kelvaro::friends
