/*
 * Draws a titled panel and in it one line per division, with its number, a coloured bar and its
 * share as text. The rows come ready worked out; this code only turns a relative length into a
 * width and picks the look. The player's own division takes a different frame, picture and text
 * colour.
 */
#include "features/stats/divisions_page.h"

#include "features/stats/page_parts.h"
#include "ui/game.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"
#include "ui/kit/titled_panel.h"

namespace kelvaro::stats {
namespace {

enum class Whose { Others, Own };

// Divisions 1 and 2 are green, 3 to 5 yellow, 6 to 8 orange, and 9 and beyond red.
const char* barPicture(int division)
{
    if (division <= 5)
        return division <= 2 ? "images/stats/div_bar_green.png" : "images/stats/div_bar_yellow.png";
    return division <= 8 ? "images/stats/div_bar_orange.png" : "images/stats/div_bar_red.png";
}

void fillRow(Group& line, const Game& game, const DivisionRow& row, Whose whose)
{
    const bool isOwn = whose == Whose::Own;
    const LayoutFrame box =
        pageFrame(game, isOwn ? "img_case_num_div_divisions_user" : "img_case_num_div_divisions");
    line.add<Image>(isOwn ? "images/stats/div2.png" : "images/stats/div.png", box).anchor = anchors::left;
    line.add<Label>(std::to_string(row.division), pageFrame(game, "lb_div_divisions"),
                    LabelStyle{.color = isOwn ? palette::navy : palette::white});

    const LayoutFrame bar = pageFrame(game, "div_bar_color_divisions");
    auto& share = line.add<Text>(row.share, TextStyle{.size = box.font, .align = TextAlign::Right});
    // The text is made before the bar because its width sets the shortest bar. Say maxW is 200,
    // the margin 5 and the text 40 wide: a row length of 0.1 would give 20, so the bar becomes 50,
    // while a length of 1 gives the full 200.
    const double length =
        std::min(box["maxW"], std::max(row.length * box["maxW"], share.size().w + 2 * bar["left"]));
    sliceImage::newImage(line, barPicture(row.division), sliceImage::cutsOf(bar),
                         {box["xNextElement"], bar.y, length, bar["newH"]})
        .anchor = anchors::left;
    share.moveTo({box["xNextElement"] + length - bar["left"], bar.y});
    // The bar was added after the text and would otherwise cover it.
    share.toFront();
}

} // namespace

DivisionsPage::DivisionsPage(Stage& stage, const Game& game, const std::vector<DivisionRow>& rows,
                             int ownDivision)
    : Group(stage, pageFrame(game, "grp_4").position())
{
    const LayoutFrame panel = pageFrame(game, "img_bg_white_divisions");
    add<TitledPanel>(game.layout, Box{panel.x, panel.y, panel.w, panel["newH"]},
                     game.texts.string("PLAYERS_BY_DIVISION"));
    const LayoutFrame lines = pageFrame(game, "bar_divisions");
    for (const DivisionRow& row : rows) {
        // Placed by division number, not by position in the list: the top division lies at the
        // start, the next one margin lower.
        auto& line =
            add<Group>(Point{lines.x, lines["start"] + (row.division - topDivision) * lines["margin"]});
        fillRow(line, game, row, row.division == ownDivision ? Whose::Own : Whose::Others);
    }
}

} // namespace kelvaro::stats
