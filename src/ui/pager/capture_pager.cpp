/*
 * Builds a page for each round that has a capture: a shadow, the masked picture and a report
 * button. Pages follow one another without gaps, so a page's index can differ from its round;
 * rounds_ holds the round for each index. The base starts with no pages and learns their number
 * once the loop has counted them.
 */
#include "ui/pager/capture_pager.h"

#include "ui/game.h"
#include "ui/kit/buttons.h"
#include "ui/kit/custom_text.h"
#include "ui/pager/page_dots.h"

#include <cmath>

namespace kelvaro {
namespace {

constexpr double captureShare = 0.75;
/// How much larger than the capture its mask and its shadow are drawn.
constexpr double maskMargin = 6;
constexpr Size shadowMargin{80, 120};
constexpr double smallestLabel = 5;
constexpr double disabledAlpha = 0.5;

LayoutFrame frameOf(const Game& game, std::string_view name)
{
    return game.layout.getFrame(name, screens::stats_end_game.name);
}

// Keeps the caller's x and width, moves the top edge down by the frame's y and takes the frame's
// height.
Box pagerBox(const Game& game, const Box& box)
{
    const LayoutFrame frame = frameOf(game, "scroll_view_mp");
    return {box.x, box.y + frame.y, box.w, frame.h};
}

void disable(Button& button)
{
    button.setEnabled(false);
    button.alpha = disabledAlpha;
}

} // namespace

CapturePager::CapturePager(Stage& stage, Game& game, const Box& box, const Captures& captures, int rounds,
                           const std::vector<QuestionRef>& questions)
    : SwipePager(stage, pagerBox(game, box), 0), game_(game)
{
    for (int round = 1; round <= rounds; ++round) {
        if (!stage.picture(captures.round(round)))
            continue;
        // The size of rounds_ is the number of pages built so far, so it must be read before this
        // round is pushed. With a width of 300 the third page is centred at 2.5 * 300 = 750, even
        // if it shows round 5.
        auto& page = content().add<Group>(Point{(static_cast<double>(rounds_.size()) + 0.5) * width, 0});
        const auto index = static_cast<std::size_t>(round - 1);
        addCapture(page, captures.round(round));
        // The list of questions may be shorter than the rounds; null then leaves the button
        // disabled.
        addReportButton(page, index < questions.size() ? &questions[index] : nullptr);
        rounds_.push_back(round);
    }
    setPageCount(static_cast<int>(rounds_.size()));
}

PageDots& CapturePager::createDots(Group& parent, const LayoutFrame& frame)
{
    auto& dots = parent.add<PageDots>(frame.at({frame["xStart"], frame.y}), frame["xStep"], pageCount());
    // The dots belong to another parent and may go before the pager does, so the handler is tied
    // to their scope.
    onPageChosen = dots.scope().guard([&dots](int ind) { dots.updateDots(ind); });
    return dots;
}

void CapturePager::addCapture(Group& page, const File& capture) const
{
    const double middle = frameOf(game_, "scroll_view_mp").get("screenY", height / 2);
    const Size size{std::round(captureShare * stage().size().w), std::round(captureShare * stage().size().h)};
    // Added before the capture, so that it lies behind it.
    sliceImage::newImage(page, "images/game_stats/shadow.png", sliceImage::cutsOf(frameOf(game_, "shadow")),
                         {0, middle, size.w + shadowMargin.w, size.h + shadowMargin.h});
    page.add<Image>(capture, Box{0, middle, size.w, size.h})
        .setMask("images/game_stats/screenshot_mask.png", {size.w + maskMargin, size.h + maskMargin});
}

void CapturePager::addReportButton(Group& page, const QuestionRef* question)
{
    const LayoutFrame frame = frameOf(game_, "report_button");
    const std::string text = game_.texts.string("REPORT_ERROR");
    Button& button = addPictureButton(page,
                                      {"images/game_about/btn_actions_screenshot.png",
                                       "images/game_about/btn_actions_screenshot_hover.png"},
                                      frame, text, {});
    Text& label = button.label();
    // The size comes first, because the icon's place below is worked out from the label's final
    // width.
    label.style.size = customText::fontSize(stage(), text, frame["label_w"], frame.font, smallestLabel);
    // Label and icon are centred as one block. With a label of 100, an icon of 20 and a margin of
    // 10, the label sits at 15 and the icon at -55, so the block runs from -65 to 65.
    label.x = (frame["icon_w"] + frame["margin"]) / 2;
    button.add<Image>(
        "images/game_about/icn_report_error.png",
        Box{-(label.size().w + frame["margin"]) / 2, label.y, frame["icon_w"], frame["icon_h"]});
    if (!question)
        return disable(button);
    // Copies the id, since the pointer leads into the caller's list, which may be gone by the time
    // of the press. Disabling the button first keeps a second press from reporting again.
    button.onRelease = [this, &button, id = question->id] {
        disable(button);
        game_.server.reportQuestion(id);
        game_.alerts.showAlert(game_.texts.string("REPORT_TITLE"), game_.texts.string("REPORT_DESCRIPTION"));
    };
}

} // namespace kelvaro
