/*
 * Scrolls views, tables and picker wheels with simulated fingers and wheels, and checks where they
 * come to rest. Offsets are zero or negative, since scrolling down moves the content up, and the
 * lower limit is the window's height less the content's. Most checks first let time run, because
 * coasting and springing back go on after the finger has lifted.
 */
#include "engine/stage_test.h"
#include "engine/widgets/picker_wheel.h"
#include "engine/widgets/table_view.h"

namespace kelvaro {
namespace {

// A Box is a centre and a size, so this window covers 0 to 320 across and 0 to 400 down.
constexpr Box window{160, 200, 320, 400};

class Scrolling : public StageTest {
protected:
    // The rectangle reaches from 0 to 2000, which lets the offset run from 0 to 400 - 2000 =
    // -1600.
    Scrolling() { view.content().add<Rectangle>(Box{160, 1000, 320, 2000}, Color{}); }

    ScrollView::Done noteOutcome()
    {
        return [this](ScrollView::Outcome outcome) {
            events.emplace_back(outcome == ScrollView::Outcome::Completed ? "completed" : "interrupted");
        };
    }

    ScrollView& view = root.add<ScrollView>(window);
};

TEST_F(Scrolling, ContentFollowsTheFingerAndCoastsOnlyWhenThrown)
{
    // The finger also moves 50 sideways, which a vertical view must ignore.
    drag({100, 300}, {150, 200});
    run(2s);
    EXPECT_EQ(view.content().position(), (Point{0, -100}));
    // A movement that takes 0 ms gives no usable speed, so the content follows the finger by 100
    // and stays there.
    fling({100, 300}, {100, 200}, 0ms);
    run(2s);
    EXPECT_EQ(view.offset(), -200);

    fling({100, 300}, {100, 200});
    EXPECT_TRUE(view.isMoving());
    run(2s);
    // The finger itself accounts for -300; anything below -400 shows that the content went on by
    // itself.
    EXPECT_LT(view.offset(), -400);
    EXPECT_FALSE(view.isMoving());
}

TEST_F(Scrolling, ItSpringsBackFromEitherEnd)
{
    drag({100, 100}, {100, 300});
    // The finger goes 200 past the start, and the content follows it by less because the end
    // resists.
    EXPECT_THAT(view.offset(), testing::AllOf(testing::Gt(0), testing::Lt(200)));
    run(1s);
    EXPECT_EQ(view.offset(), 0);

    // The second margin adds 15 to the far end, so the limit becomes 400 - 2000 - 15 = -1615.
    view.setMargins(0, 15);
    view.scrollTo(-1200, 0ms);
    fling({100, 390}, {100, 90});
    EXPECT_TRUE(timeline.runUntil([&] { return view.offset() < -1615; }, 2s));
    run(2s);
    EXPECT_EQ(view.offset(), -1615);

    // Content that shrinks under a view pulls it back to the new limit, 400 - 500 - 15 = -115.
    view.setScrollSize(500);
    run(1s);
    EXPECT_EQ(view.offset(), -115);
}

TEST_F(Scrolling, EveryScrollReportsItsOutcomeOnce)
{
    view.scrollTo(-300, 400ms, noteOutcome());
    run(100ms);
    // A new scroll cuts the running one short, whose callback then reports "interrupted"; the tap
    // below does the same to the third.
    view.scrollTo(-500, 400ms, noteOutcome());
    run(1s);
    EXPECT_EQ(view.offset(), -500);
    view.scrollTo(0, 400ms, noteOutcome());
    tap({100, 100});
    run(1s);
    EXPECT_THAT(events, ElementsAre("interrupted", "completed", "interrupted"));
}

TEST_F(Scrolling, AButtonHandsOverADragUnlessTheViewIsLocked)
{
    view.content().add<Button>(Box{160, 200, 300, 300}, note("released"));
    // Five units of movement still count as a tap on the button, and six make it a drag that the
    // view takes over.
    drag({100, 200}, {100, 195});
    EXPECT_THAT(takeEvents(), ElementsAre("released"));
    drag({100, 200}, {100, 194});
    drag({100, 300}, {100, 200});
    EXPECT_THAT(events, IsEmpty());
    const double offset = view.offset();
    EXPECT_LT(offset, -50);

    view.isLocked = true;
    // The scrolled button still lies under both ends of this drag. A locked view does not claim
    // the touch, so the button is released although the finger moved 100.
    drag({100, 200}, {100, 100});
    stage.wheel({100, 100}, {0, -50});
    run(1s);
    EXPECT_EQ(view.offset(), offset);
    EXPECT_THAT(events, ElementsAre("released"));
}

TEST_F(Scrolling, NestedViewsShareTheWheelAndBothMoveToReveal)
{
    auto& strip =
        view.content().add<ScrollView>(Box{160, 1200, 320, 100}, ScrollOptions{.axis = Axis::Horizontal});
    auto& item = strip.content().add<Rectangle>(Box{900, 50, 40, 40}, Color{});
    strip.reveal(item);
    EXPECT_TRUE(item.stageClip().contains(item.stageBounds()));

    stage.wheel({100, 200}, {0, -20});
    stage.wheel({100, 200}, {0, -20});
    stage.wheel({100, 200}, {30, 0});
    run(1s);
    // The reveal put the item's centre at the window's, 200 - 1200 = -1000, and two wheel steps of
    // -20 add up. The strip stood at its limit, 320 - 920 = -600, and the sideways step of 30
    // brought it to -570.
    EXPECT_EQ(view.offset(), -1040);
    EXPECT_EQ(strip.offset(), -570);

    // With nothing to scroll up or down, an ordinary wheel moves the strip.
    view.isLocked = true;
    stage.wheel({100, 200}, {0, 20});
    run(1s);
    EXPECT_EQ(strip.offset(), -550);
}

class Tables : public StageTest {
protected:
    Tables()
    {
        table.onRowTap = [this](std::size_t index) { events.push_back("row " + std::to_string(index)); };
        table.setRows(10'000, 50);
    }

    // Declared before the table, whose row builder counts in it.
    int built = 0;
    TableView& table = root.add<TableView>(window, [this](Group& row, std::size_t) {
        ++built;
        row.add<Button>(Box{280, 25, 40, 40}, note("button"));
    });
};

TEST_F(Tables, OnlyRowsInViewExist)
{
    EXPECT_EQ(built, 8);
    const Ref<Group> first = table.visibleRows().at(0);
    table.scrollTo(-75, 0ms);
    // Rows of 50 fill the window of 400 with 8. At -75 rows 1 to 9 are in view, so rows 8 and 9
    // are built and row 0 is destroyed, which empties the Ref to it.
    EXPECT_EQ(built, 10);
    EXPECT_FALSE(first);
    table.revealRow(9999);
    EXPECT_EQ(table.visibleRows().begin()->first, 9992U);

    // Rows may differ in height: the second begins at 30, where the first ends, and reaches to
    // 100. So short a list also returns the offset to 0.
    table.setRows({30, 70});
    EXPECT_EQ(table.visibleRows().at(1)->stageBounds(), (Rect{0, 30, 320, 100}));
    table.setRows({});
    EXPECT_THAT(table.content().children(), IsEmpty());
}

TEST_F(Tables, ARowIsTappedUnlessItsButtonWasOrTheTapStoppedTheList)
{
    // With rows of 50, y = 120 lies in row 2. The button covers 260 to 300 across, so x = 100
    // reaches the row and x = 280 the button alone.
    tap({100, 120});
    tap({280, 120});
    fling({100, 300}, {100, 100});
    run(100ms);
    // This tap lands on a moving list and only stops it; no row is reported.
    tap({100, 120});
    EXPECT_THAT(events, ElementsAre("row 2", "button"));
    EXPECT_FALSE(table.isMoving());
}

using Pickers = StageTest;

TEST_F(Pickers, EachDrumTurnsByTapDragAndWheelAndRestsOnALabel)
{
    const std::vector<std::string> labels(10, "x");
    auto& picker =
        root.add<PickerWheel>(Box{160, 200, 320, 222}, std::vector<PickerColumn>{{labels, 4}, {labels, 0}});
    // Each of the two drums is 160 wide, so x = 80 turns the first and x = 240 the second. A tap
    // 40 below the middle picks the next label.
    tap({80, 240});
    EXPECT_EQ(picker.selected(0), 5U);
    run(1s);
    drag({80, 160}, {80, 230});
    run(1s);
    EXPECT_EQ(picker.selected(0), 3U);
    // Even a small wheel step turns the drum by one whole label.
    stage.wheel({80, 200}, {0, 5});
    EXPECT_EQ(picker.selected(0), 2U);

    // Pulling the drum beyond its first label keeps 0 selected, and the throw that follows must
    // stop at the last label, 9.
    pull({240, 120}, {240, 300});
    EXPECT_EQ(picker.selected(1), 0U);
    fling({240, 300}, {240, 100});
    run(3s);
    EXPECT_EQ(picker.selected(1), 9U);
}

} // namespace
} // namespace kelvaro
