/*
 * Stacks the won duel's results, a dim layer, the season bar, the carousel's card and the next
 * button, in that order, which decides what stays bright. Taps on the dim layer or the button ask
 * the carousel for the next page. The page, the dots, the button and the season bar's markers are
 * then updated in one place, `arriveAt`, when the carousel settles, so swipes and taps have the
 * same effect.
 */
#include "features/tutorial/end_screen.h"

#include "features/duel/board/question_card.h"
#include "features/duel/progress_bar2.h"
#include "features/duel/results/result_bar.h"
#include "features/duel/results/result_ribbon.h"
#include "features/duel/results/section_title.h"
#include "features/tutorial/carousel.h"
#include "features/tutorial/step_parts.h"
#include "ui/kit/buttons.h"
#include "ui/pager/page_dots.h"

namespace kelvaro::tutorial {
namespace {

constexpr Backdrop backdrop{"images/tuto/tuto_bg2.png", "images/tuto/tuto_bg2_568h.png"};

constexpr int division = 7;
constexpr int pointsBefore = 10;
constexpr int pointsAfter = 13;
constexpr Millis pointsTime = 300ms;

constexpr Millis buttonFadeTime = 150ms;
constexpr Millis markerTime = 150ms;
constexpr double enlargedMarker = 1.2;

} // namespace

EndScreen::EndScreen(Stage& stage, Game& game, std::string finalLabel, StepNote note, Callback onLeave)
    : Group(stage), game_(game), finalLabel_(std::move(finalLabel)), note_(std::move(note)),
      onLeave_(std::move(onLeave))
{
    const LayoutFrame step = stepFrames(game, "step3");
    addResults(step);
    addOverlay(*this, [this] { turnPage(); });
    // Added after the overlay, so that it is not dimmed. It takes the same shift as the section
    // title above it, which lies in a shifted group under the overlay.
    progressBar2_ =
        add<duel::SeasonBar>(game, resultsFrame("grp_progressbar").position() + step.sub("shift").position());
    progressBar2_->update(division, pointsBefore);
    addPopup(step);
    addButton();
}

// Called from outside once the screen has slid in, so that the player sees the bar grow from 10 to
// 13 points.
void EndScreen::addWinningPoints()
{
    progressBar2_->update(division, pointsAfter, pointsTime);
}

LayoutFrame EndScreen::resultsFrame(std::string_view name) const
{
    return game_.layout.getFrame(name, screens::stats_end_game.name);
}

void EndScreen::addResults(const LayoutFrame& step)
{
    addBackdrop(*this, game_, backdrop);
    add<duel::ResultRibbon>(game_.layout, resultsFrame("grp_ribbon").position(),
                            game_.texts.string("YOU_WIN"));
    auto& titles = add<Group>(step.sub("shift").position());
    titles.add<duel::SectionTitle>(resultsFrame("separator1"), game_.texts.string("SEPARATOR_PROGRESS"));
    add<duel::SectionTitle>(step.sub("questions"), game_.texts.string("SEPARATOR_SCREENSHOTS"));
    add<duel::QuestionCard>(game_, step.sub("capture")).show(Category::flags, "ca");
}

void EndScreen::addPopup(const LayoutFrame& step)
{
    Group& card = addCard(*this, step, step.sub("popup").position());
    carousel_ = card.add<Carousel>(game_, step);
    carousel_->onPageSettled = [this](int page) { arriveAt(page); };
    const LayoutFrame balls = step.sub("balls");
    dots_ = card.add<PageDots>(
        balls, balls["step"], Carousel::pages,
        DotPictures{"images/tuto/scroll_circle_active.png", "images/tuto/scroll_circle_inactive.png"});
}

void EndScreen::addButton()
{
    grp_button_ = add<duel::ResultBar>(game_);
    bt_next_ = grp_button_->addNext([this] { onNextButton(); });
    grp_button_->alpha = 0;
    grp_button_->animate({.time = buttonFadeTime, .alpha = 1});
}

// Counts from the page last settled on: two quick taps on page 0 both ask for page 1. On the last
// page it does nothing.
void EndScreen::turnPage()
{
    if (pos_ + 1 < Carousel::pages)
        carousel_->goToPage(pos_ + 1);
}

void EndScreen::arriveAt(int page)
{
    pos_ = page;
    dots_->updateDots(page);
    // Swiping back brings the same note again; `TutorialScreen` drops the repeats.
    if (page == Carousel::promotion)
        note_("tutorial:step3");
    // The page is tested first, so the flag is set only on the last page, and the exchange lets
    // the block run a single time. A second visit to the page keeps the button already swapped.
    if (page == Carousel::relegation && !std::exchange(hasSeenLastPage_, true)) {
        note_("tutorial:step4");
        bt_next_.remove();
        bt_next_ = customButton::create(*grp_button_, "images/home/btn_start.png", resultsFrame("bt_next"),
                                        finalLabel_, [this] { onNextButton(); });
    }
    // Both markers are animated on every arrival, so the one just left shrinks back to 1 while the
    // current one grows to 1.2.
    progressBar2_->promotion().animate(
        {.time = markerTime, .scale = page == Carousel::promotion ? enlargedMarker : 1});
    progressBar2_->relegation().animate(
        {.time = markerTime, .scale = page == Carousel::relegation ? enlargedMarker : 1});
}

// The flag is never cleared, so after a swipe back from the last page the button still leaves, as
// its label says.
void EndScreen::onNextButton()
{
    game_.sounds.PlayClicButtonSound();
    if (hasSeenLastPage_)
        onLeave_();
    else
        turnPage();
}

} // namespace kelvaro::tutorial
