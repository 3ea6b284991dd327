/*
 * Runs the tutorial as two groups in turn: the mock duel, then its results, each reporting back
 * through callbacks. Whether a previous screen exists decides the rest: when the game starts, the
 * last button's label, where leaving leads, and whether steps are sent to the analytics.
 */
#include "features/tutorial/tutorial.h"

#include "features/tutorial/end_screen.h"
#include "features/tutorial/mock_duel.h"

namespace kelvaro::tutorial {
namespace {

constexpr Millis duelExitTime = 250ms;
constexpr double duelExitX = -320;
constexpr Millis endEntryTime = 200ms;
constexpr Millis pauseBeforePoints = 500ms;

} // namespace

TutorialScreen::TutorialScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::tutorial, Placement::Whole), previous_(game.screens.previous().name)
{
}

// A replay starts here, so that the board is already there while the screen comes in. The first
// launch waits for `didShow`.
void TutorialScreen::willShow()
{
    if (!isReplay())
        return;
    setTransiting(true);
    isClosed = false;
    if (!game.deviceClass.IS_IPAD)
        slideIn();
    startTutorial();
}

void TutorialScreen::didShow()
{
    setTransiting(false);
    if (!isReplay())
        startTutorial();
}

// Clears what an earlier run left, so that a replay begins again from the welcome.
void TutorialScreen::startTutorial()
{
    group_.remove();
    endScreen_.remove();
    group_ = add<MockDuel>(
        game, [this](std::string_view step) { note(step); }, [this] { showStep3(); });
}

void TutorialScreen::showStep3()
{
    note("tutorial:step2");
    EndScreen& end = createStatsEnd();
    group_->animate({.time = duelExitTime, .x = duelExitX}, [this] { group_.remove(); });
    // The points are added 500 ms after the results have arrived, on the results' own scope.
    end.animate({.time = endEntryTime, .x = 0},
                [&end] { end.scope().after(pauseBeforePoints, [&end] { end.addWinningPoints(); }); });
}

EndScreen& TutorialScreen::createStatsEnd()
{
    const std::string finalLabel = isReplay() ? text("TUTO_STEP_3_EXIT") : text("TUTO_STEP_3_BUTTON");
    endScreen_ = add<EndScreen>(
        game, finalLabel, [this](std::string_view step) { note(step); }, [this] { leave(); });
    // Starts one full width to the right, out of sight, for `showStep3` to slide in to 0.
    endScreen_->x = area().w;
    return *endScreen_;
}

void TutorialScreen::leave()
{
    if (isReplay()) {
        game.screens.gotoScene(ScreenName{previous_}, game.screens.forward());
    } else {
        note("tutorial:end");
        game.screens.gotoScene(screens::co_connection, slideLeft(slideTime));
    }
}

void TutorialScreen::note(std::string_view step)
{
    // The replay test comes first, so replays record nothing. `emplace` reports false for a step
    // already in the set, which keeps repeats out.
    if (!isReplay() && noted_.emplace(step).second)
        game.analytics.designEvent(step);
}

} // namespace kelvaro::tutorial
