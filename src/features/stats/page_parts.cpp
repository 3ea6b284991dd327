/*
 * Supplies the pieces the statistics pages are put together from: layout lookups in the screen's
 * own section, a scroller that leaves sideways swipes to the pager, and small captions and
 * separators.
 */
#include "features/stats/page_parts.h"

#include "ui/game.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/pager/swipe_pager.h"

namespace kelvaro::stats {

LayoutFrame pageFrame(const Game& game, std::string_view name)
{
    return game.layout.getFrame(name, screens::stats.name);
}

ScrollView& addPageScroller(Group& parent, SwipePager& pager, const LayoutFrame& frame)
{
    auto& view = parent.add<ScrollView>(
        frame, ScrollOptions{.anchor = anchors::topLeft, .marginAfter = frame["padding"]});
    pager.takeSwipesFrom(view);
    // Takes the handler as it stands now, so the pager's onMoved has to be set before a page is
    // built.
    view.onMoved = pager.onMoved;
    return view;
}

void addSeparator(Group& parent, const LayoutFrame& frame, double y)
{
    parent.add<Image>("images/home3/separator.png", frame.at({0, y}));
}

void addTwoLines(Group& parent, const TwoLines& lines, const std::string& heading, const std::string& detail)
{
    auto& first = parent.add<Label>(heading, lines.place,
                                    LabelStyle{.size = lines.headingFont, .align = TextAlign::Left});
    auto& second = parent.add<Label>(
        detail, lines.place,
        LabelStyle{.size = lines.detailFont, .color = palette::quiet, .align = TextAlign::Left});
    // Each line moves by half of the other's height and half the gap. Heights of 20 and 12 with a
    // gap of 4 put the heading at -8 and the detail at 12, so together they span -18 to 18.
    first.y -= (second.size().h + lines.gap) / 2;
    second.y += (first.size().h + lines.gap) / 2;
}

} // namespace kelvaro::stats
