/*
 * Builds the totals page as two panels inside a vertical scroller. The constructor fills the upper
 * panel at once from the stored totals, with ring gauges and record lines, and gives the lower one
 * only its title and separators. StatsScreen calls showCategories when the server's reply is in,
 * and that adds the category rows. Repeated items take their places from numbered layout keys, so
 * each loop index is turned into a key by numbered.
 */
#include "features/stats/totals_page.h"

#include "engine/widgets/scroll_view.h"
#include "features/stats/page_parts.h"
#include "ui/category_names.h"
#include "ui/game.h"
#include "ui/kit/custom_text.h"
#include "ui/kit/gauge.h"
#include "ui/kit/palette.h"
#include "ui/kit/titled_panel.h"

namespace kelvaro::stats {
namespace {

const std::string pictures = "images/stats/v2/";

std::string numbered(const char* key, std::size_t index)
{
    // Indices count from 0 and layout keys from 1: "x" with index 0 gives "x1".
    return key + std::to_string(index + 1);
}

std::string iconOf(Category category)
{
    // Category::flags has no case of its own and shares the default picture with any value not
    // listed.
    switch (category) {
    case Category::inversedFlags: return pictures + "icon_cat_flags_inverse.png";
    case Category::capitals: return pictures + "icon_cat_capitales.png";
    case Category::localization: return pictures + "icon_cat_localisation.png";
    case Category::photos: return pictures + "icon_cat_images.png";
    default: return pictures + "icon_cat_flags.png";
    }
}

Color colorOf(const CategoryRow& row)
{
    // Tested first, so that a category never played is not coloured as a poor result.
    if (row.playedDuels == 0)
        return palette::white;
    // Each limit belongs to the band above it: 75 gets the first green, 74 and 50 the second, 49
    // and 25 the lighter red, and 24 the last colour.
    if (row.successRate >= 50)
        return row.successRate >= 75 ? Color{0, 1, 0.2} : Color{0.4, 0.9, 0.15};
    return row.successRate >= 25 ? Color{1, 0.25, 0.25} : Color{1, 0, 0.2};
}

} // namespace

TotalsPage::TotalsPage(Stage& stage, Game& game, SwipePager& pager, const UserStatistics& totals)
    : Group(stage), game_(game)
{
    Group& content = addPageScroller(*this, pager, pageFrame(game, "sv_1")).content();

    auto& block = content.add<TitledPanel>(game.layout, pageFrame(game, "grp_bloc1"),
                                           game.texts.string("PLAYED_GAMES", {totals.nbGames}));
    addRings(block, totals);
    addRecords(block, totals);

    categories_ = content.add<TitledPanel>(game.layout, pageFrame(game, "grp_bloc2"),
                                           game.texts.string("CATEGORIES_PERFORMANCES"));
    const LayoutFrame separators = pageFrame(game, "separators_2");
    // Separators stand between rows, hence one fewer than the categories: five categories would
    // take y1 to y4. Adding 1 to i, rather than subtracting from the unsigned size, avoids
    // wrapping round if the list were empty.
    for (std::size_t i = 0; i + 1 < allCategories.size(); ++i)
        addSeparator(*categories_, separators, separators[numbered("y", i)]);
}

void TotalsPage::addRings(Group& block, const UserStatistics& totals) const
{
    struct Ring {
        std::string label;
        std::string colour;
        int count;
    };
    // The colour is part of the gauge's file names, not only a description. A negative number of
    // losses is shown as 0.
    const std::array<Ring, 3> rings{{{game_.texts.string("VICTORIES"), "green", totals.nbWins},
                                     {game_.texts.string("LOSSES"), "red", std::max(0, totals.nbLosses())},
                                     {game_.texts.string("DRAWS"), "blue", totals.nbDraws}}};
    const LayoutFrame frame = pageFrame(game_, "gauges");
    double countSize = frame["count_fontsize"];
    double labelSize = frame["fontsize"];
    // Each result is the starting size for the next text, so the three rings end up sharing one
    // count size and one label size. Labels may be wider than their ring, up to 1.4 times its
    // width.
    for (const Ring& ring : rings) {
        countSize = customText::fontSize(stage(), std::to_string(ring.count), frame["lb_w"], countSize, 2);
        labelSize = customText::fontSize(stage(), ring.label, 1.4 * frame.w, labelSize, 2);
    }

    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Ring& ring = rings[i];
        const Point centre{frame[numbered("x", i)], frame.y};
        block.add<Image>(pictures + "bg_circle_graph.png", frame.at(centre));
        // A ring with nothing to show keeps its bare background circle, and no gauge is ever
        // started with a whole of zero.
        if (ring.count > 0 && totals.nbGames > 0) {
            const std::string stem = pictures + "circle_graph_" + ring.colour;
            auto& gauge = block.add<Gauge>(
                centre, frame.w / 2, GaugeLook{stem + ".png", stem + "_half.png", stem + "_quarter.png", -1});
            // The gauge serves as a still picture here: it is started with the number of games as
            // its whole, halted, and then set to the ring's count. With 10 wins in 40 games it
            // stands at 10 out of 40.
            gauge.start(totals.nbGames);
            gauge.stop();
            gauge.setPosition(ring.count);
        }
        block.add<Text>(std::to_string(ring.count), TextStyle{.size = countSize}, centre);
        block.add<Text>(ring.label, TextStyle{.size = labelSize, .color = palette::quiet},
                        centre + Point{0, frame["title_offset"]});
    }
}

void TotalsPage::addRecords(Group& block, const UserStatistics& totals) const
{
    // Only the total score is held at 0 or above; the other two are shown as stored.
    const std::array<std::pair<const char*, int>, 3> records{{{"TOTAL_SCORE", std::max(0, totals.totalScore)},
                                                              {"BEST_DIVISION", totals.bestDivision},
                                                              {"BEST_SCORE", totals.highScore}}};
    const LayoutFrame frame = pageFrame(game_, "labels1");
    const LayoutFrame separators = pageFrame(game_, "separators_1");
    const double size = frame["fontsize"];
    for (std::size_t i = 0; i < records.size(); ++i) {
        const double line = frame[numbered("y", i)];
        addSeparator(block, separators, separators[numbered("y", i)]);
        // The name and its value are placed at opposite offsets, -x and x, and aligned outwards,
        // so they mirror each other about the block's origin.
        block.add<Label>(game_.texts.string(records[i].first), Box{-frame.x, line, frame.w},
                         LabelStyle{.size = size, .align = TextAlign::Left});
        block.add<Text>(std::to_string(records[i].second),
                        TextStyle{.size = size, .color = palette::amber, .align = TextAlign::Right},
                        Point{frame.x, line});
    }
}

void TotalsPage::showCategories(const std::vector<CategoryRow>& rows)
{
    const LayoutFrame slots = pageFrame(game_, "row");
    // Rows are matched to slots by index alone, so their order in the vector is their order on the
    // page, and the layout needs a y key for each. Every call adds new groups without taking old
    // ones away; StatsScreen therefore calls this once per page.
    for (std::size_t i = 0; i < rows.size(); ++i)
        addCategory(categories_->add<Group>(Point{0, slots[numbered("y", i)]}), rows[i]);
}

void TotalsPage::addCategory(Group& slot, const CategoryRow& row) const
{
    const LayoutFrame frame = pageFrame(game_, "row");
    const LayoutFrame words = frame.sub("text");
    const LayoutFrame ratio = frame.sub("ratio");
    slot.add<Image>(iconOf(row.category), frame.sub("icons"));
    addTwoLines(slot, {words, words["title_fs"], words["descri_fs"], words["margin"]},
                categoryName(game_.texts, row.category),
                game_.texts.string("PLAYED_GAMES", {row.playedDuels}));
    // An unplayed category reads "--%" in white, which tells it apart from a played one with a
    // success rate of 0.
    slot.add<Text>((row.playedDuels > 0 ? std::to_string(row.successRate) : "--") + '%',
                   TextStyle{.size = ratio["fontsize"], .color = colorOf(row), .align = TextAlign::Right},
                   ratio.position());
}

} // namespace kelvaro::stats
