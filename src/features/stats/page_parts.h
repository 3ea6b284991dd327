// What the statistics pages are all built from.
#pragma once

#include "services/layout.h"

#include <string>

namespace kelvaro {
class Group;
class ScrollView;
class SwipePager;
struct Game;
} // namespace kelvaro

namespace kelvaro::stats {

/// A frame of the statistics screen's section.
LayoutFrame pageFrame(const Game& game, std::string_view name);

/// A vertical scroll view from its top left corner, whose sideways swipes turn the pages. It shares the
/// pager's onMoved.
ScrollView& addPageScroller(Group& parent, SwipePager& pager, const LayoutFrame& frame);

void addSeparator(Group& parent, const LayoutFrame& frame, double y);

/// A heading over a quieter line, left-aligned and centred together on the parent's origin line.
struct TwoLines {
    Box place;
    double headingFont = 0;
    double detailFont = 0;
    double gap = 0;
};
void addTwoLines(Group& parent, const TwoLines& lines, const std::string& heading, const std::string& detail);

} // namespace kelvaro::stats
