/*
 * Checks the queue of alerts and the two overlays, the lost connection and the busy screen,
 * through what they show, whom they call and whether they block the screen below. Alerts are
 * opened with a listener that turns each phase into a line of text, so a test can compare the
 * whole course of events at once. Time passes only when a test runs it, which lets a second action
 * fall in the middle of an animation. The blank screen underneath counts the taps that reach it
 * and notes the popup changes it is told of.
 */
#include "engine/widgets/button.h"
#include "ui/game_test.h"
#include "ui/kit/palette.h"

namespace kelvaro {
namespace {

class Alerts : public GameTest {
protected:
    // The name serves both as message and as prefix of the noted events, and it is captured by
    // value because the listener outlives this call. The chosen index is added when it is not
    // zero, as in "a end_hide 2".
    Ref<DisplayObject> ask(const std::string& name, std::vector<AlertButton> buttons = {},
                           Alert::Layout layout = {})
    {
        const auto listener = [this, name](const AlertEvent& event) {
            // The event's enum value picks the text, so this order must follow that of the enum.
            constexpr std::array phases{" start_show", " end_show", " start_hide", " end_hide"};
            events.push_back(name + phases.at(static_cast<std::size_t>(event.name)) +
                             (event.index ? " " + std::to_string(event.index) : ""));
        };
        return game.alerts.showAlert(
            scope, {.message = name, .buttons = std::move(buttons), .layout = layout, .listener = listener});
    }

    std::vector<Button*> buttons() const { return shown<Button>(game.layers.modal); }
};

TEST_F(Alerts, TheyShowOneAtATimeInOrderAndHideOnlyOnce)
{
    ask("a", {{"Yes"}, {"No"}});
    ask("b");
    run(1s);
    EXPECT_THAT(shownTexts(), ElementsAre("a", "Yes", "No"));
    // This spot lies outside the buttons. The tap must not get through to the background, which
    // would count it.
    tap({5, 5});
    EXPECT_EQ(screen().taps, 0);

    tap(*buttons().at(1));
    EXPECT_EQ(fake.audio.played.size(), 1U);
    // Alert "a" is already hiding, so neither this tap nor the back key may choose again: the
    // events keep index 2.
    tap(*buttons().at(0));
    game.alerts.hideCurrentAd();
    ask("c");
    run(1s);
    EXPECT_THAT(events, ElementsAre("a start_show", "a end_show", "a start_hide 2", "a end_hide 2",
                                    "b start_show", "b end_show"));
    // An alert opened without buttons gets a single OK, and "c" still waits behind "b".
    EXPECT_THAT(shownTexts(), ElementsAre("b", "OK"));
}

TEST_F(Alerts, TheBackKeyChoosesTheFirstButtonWithoutAClick)
{
    ask("a", {{"Yes"}, {"No"}});
    run(1s);
    game.alerts.hideCurrentAd();
    // The alert counts as present until its hiding animation is over.
    EXPECT_TRUE(game.alerts.isAlert());
    run(1s);
    EXPECT_FALSE(game.alerts.isAlert());
    // Indices start at 1, so this is "Yes", the button the back key stands for.
    EXPECT_EQ(events.back(), "a end_hide 1");
    EXPECT_THAT(fake.audio.played, IsEmpty());
    EXPECT_THAT(screen().told, ElementsAre(PopupChange::show, PopupChange::hide));
}

TEST_F(Alerts, OnlyTwoButtonsCanStandSideBySide)
{
    using enum Alert::Layout;
    // Two buttons follow the layout asked for, while three are stacked even when a row is
    // requested. The long label makes sure that the buttons cannot fit by being small.
    for (const auto& [count, layout, inRow] :
         {std::tuple(2U, horizontal, true), {2U, vertical, false}, {3U, horizontal, false}}) {
        const auto alert =
            ask("a", std::vector(count, AlertButton("A label that is far too long for any button")), layout);
        run(1s);
        const Rect first = buttons().at(0)->stageBounds();
        const Rect second = buttons().at(1)->stageBounds();
        EXPECT_EQ(first.right < second.left, inRow);
        EXPECT_EQ(first.bottom < second.top, !inRow);
        // The first image is the one furthest back, the panel, and it must enclose everything from
        // the first button to the last.
        EXPECT_TRUE(shown<Image>(*alert).at(0)->stageBounds().contains(
            first.united(buttons().back()->stageBounds())));
        // Without this the next alert would queue behind this one and its buttons would never be
        // measured.
        game.alerts.cancelAlert(alert);
    }
}

TEST_F(Alerts, AWhiteButtonIsLabelledInTheInkOfCards)
{
    ask("a", {{"Yes", AlertButton::Colour::white}, {"No"}});
    run(1s);
    std::map<std::string, Color> colours;
    for (const Text* text : shown<Text>(game.layers.modal))
        colours[text->text] = text->style.color;
    EXPECT_EQ(colours.at("Yes"), palette::ink);
    EXPECT_EQ(colours.at("No"), palette::white);
}

TEST_F(Alerts, ACancelledOrOrphanedAlertCallsNobodyAndFreesTheQueue)
{
    const auto first = ask("a");
    ask("b");
    run(1s);
    // Drops what "a" reported while showing, so that the list holds only what follows its
    // cancellation.
    events.clear();
    game.alerts.cancelAlert(first);
    // The owner goes before "b" has finished showing, so its later phases go unreported. The alert
    // itself can still be closed and leaves the queue empty.
    scope.cancel();
    game.alerts.hideCurrentAd();
    run(1s);
    EXPECT_THAT(events, ElementsAre("b start_show"));
    EXPECT_FALSE(game.alerts.isAlert());
}

TEST_F(Alerts, NativeControlsStayParkedUntilTheLastViewAboveThemHasGone)
{
    auto& control = screen().add<Group>(Point{50, 0});
    screen().parkUnderPopups(control);
    ask("a");
    game.lostConnection.show();
    run(1s);
    game.alerts.hideCurrentAd();
    run(1s);
    // Parking moves the control beyond the right edge. The alert has gone but the lost connection
    // is still up, so it may not return to 50 yet.
    EXPECT_GT(control.x, stage.size().w);
    game.lostConnection.hide();
    run(1s);
    EXPECT_EQ(control.x, 50);
}

using Overlays = GameTest;

TEST_F(Overlays, ALostConnectionBlocksTheScreenAndSurvivesAShowDuringItsHide)
{
    game.lostConnection.show();
    // Repeated shows are not counted: the single hide below undoes both, and the screen is told of
    // one show.
    game.lostConnection.show();
    run(1s);
    game.lostConnection.hide();
    run(100ms);
    // Comes 100 ms into the hiding and has to win over it, which the screen sees as a hide
    // followed by a new show.
    game.lostConnection.show();
    run(1s);
    tap({5, 5});
    EXPECT_TRUE(game.lostConnection.isOnScreen());
    EXPECT_EQ(screen().taps, 0);

    game.lostConnection.hide();
    run(1s);
    tap({5, 5});
    EXPECT_EQ(screen().taps, 1);
    EXPECT_THAT(screen().told,
                ElementsAre(PopupChange::show, PopupChange::hide, PopupChange::show, PopupChange::hide));
}

TEST_F(Overlays, TheBusyOverlayTakesTouchesAndLeavesNothingRunning)
{
    const std::size_t tasks = fake.loop.liveTasks();
    game.waitScreen.appear();
    game.waitScreen.appear();
    game.waitScreen.setProgress("1 / 6");
    run(1s);
    tap({5, 5});
    EXPECT_EQ(screen().taps, 0);

    game.waitScreen.disappear();
    // No time is run after disappear, so the overlay must let touches through at once.
    tap({5, 5});
    EXPECT_EQ(screen().taps, 1);
    EXPECT_EQ(fake.loop.liveTasks(), tasks);
    game.waitScreen.appear();
    // The progress text belongs to one appearance and may not return with the next.
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains("1 / 6")));
    EXPECT_THAT(screen().told, IsEmpty());
}

} // namespace
} // namespace kelvaro
