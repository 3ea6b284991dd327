/*
 * Sends touches to objects on a fake stage and records which of them respond, then checks when
 * native text fields may float above the drawing. A touch goes to the frontmost object under the
 * finger and passes on, through the enclosing group and to what lies behind, until a handler
 * returns true. The native field tests let one frame pass after a change, since the field's area
 * is brought up to date with the frame.
 */
#include "engine/display/native_controls.h"
#include "engine/stage_test.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/scroll_view.h"

namespace kelvaro {
namespace {

// Covers 70 to 130 both ways, so (100, 100) is its centre.
constexpr Box middle{100, 100, 60, 60};

class Touches : public StageTest {
protected:
    /// Notes its name when a touch begins on it.
    void listen(DisplayObject& object, const std::string& name, bool takes)
    {
        // The handler gives the same answer in each phase but notes only the beginning, so one tap
        // leaves one entry for each object that it reaches.
        object.onTouch = [this, name, takes](const Touch& touch) {
            if (touch.phase == Phase::Began)
                events.push_back(name);
            return takes;
        };
    }
};

TEST_F(Touches, GoFromTheFrontThroughGroupsUntilTaken)
{
    // Added first, it lies at the very back, where "behind" has already taken the touch.
    listen(root.add<Rectangle>(middle, Color{}), "never", true);
    listen(root.add<Rectangle>(middle, Color{}), "behind", true);
    auto& group = root.add<Group>();
    listen(group, "group", false);
    listen(group.add<Rectangle>(middle, Color{}), "front", false);
    tap({100, 100});
    EXPECT_THAT(events, ElementsAre("front", "group", "behind"));
}

TEST_F(Touches, FollowTransformsAndMissWhatCannotBeSeen)
{
    auto& group = root.add<Group>(Point{100, 100});
    group.rotation = 90;
    group.setScale(2);
    // Turned by 90 degrees and doubled, local (x, y) lands at (100 - 2y, 100 + 2x), so the
    // rectangle covers 90 to 110 across and 140 to 180 down. Its transparent colour does not keep
    // touches away, unlike the group's alpha of 0 below.
    listen(group.add<Rectangle>(Box{30, 0, 20, 10}, Color{}.withAlpha(0)), "hit", true);
    const auto hits = [&](Point at) {
        tap(at);
        return !takeEvents().empty();
    };
    EXPECT_TRUE(hits({108, 178}));
    // The rectangle's centre would be here if the group were neither turned nor scaled.
    EXPECT_FALSE(hits({130, 100}));
    // The clip is in the group's own units and cuts the rectangle at x = 30. The point (108, 178)
    // is local (39, -4) and falls outside; (100, 150) is local (25, 0) and stays inside.
    group.clip = Rect{0, -10, 30, 10};
    EXPECT_FALSE(hits({108, 178}));
    EXPECT_TRUE(hits({100, 150}));
    group.alpha = 0;
    EXPECT_FALSE(hits({100, 150}));
}

TEST_F(Touches, ATapIsNeitherADragNorSomethingTakenInFront)
{
    root.add<Rectangle>(middle, Color{}).onTap = note("tap");
    drag({90, 100}, {110, 100});
    auto& cover = root.add<Rectangle>(middle, Color{});
    cover.swallowTouches();
    tap({100, 100});
    // The cover goes away in the middle of the touch that it took. The end of that touch must not
    // count as a tap on the rectangle now exposed.
    cover.onTouch = [&](const Touch&) { return cover.removeSelf(), true; };
    tap({100, 100});
    EXPECT_THAT(events, IsEmpty());
    drag({100, 100}, {103, 100});
    EXPECT_THAT(events, ElementsAre("tap"));
}

TEST_F(Touches, AButtonActsOnlyWhenLiftedOverItEnabledAndUncovered)
{
    auto& button = root.add<Button>(Box{100, 100, 10, 10}, note("released"));
    // The button's edge is at 105, so this tap lands 13 outside it and still counts.
    tap({118, 118});
    EXPECT_THAT(takeEvents(), ElementsAre("released"));

    // Neither leaving the button before lifting nor sliding onto it from outside is a press.
    drag({100, 100}, {200, 100});
    drag({200, 100}, {100, 100});
    button.setEnabled(false);
    tap({100, 100});
    button.setEnabled(true);
    stage.touch(Phase::Began, {100, 100});
    // The cover arrives while the button is held down, so the lift no longer happens over a
    // visible button.
    root.add<Rectangle>(middle, Color{}).swallowTouches();
    stage.touch(Phase::Ended, {100, 100});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Touches, TheRestOfATouchGoesNowhereOnceItsHolderIsGone)
{
    // Notes every phase, so even a stray end of the touch would show in the list.
    root.add<Rectangle>(middle, Color{}).onTouch = [&](const Touch&) {
        return events.emplace_back("behind"), true;
    };
    auto& button = root.add<Button>(middle, note("released"));
    stage.touch(Phase::Began, {100, 100});
    button.removeSelf();
    run(50ms);
    stage.touch(Phase::Ended, {100, 100});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Touches, ACheckBoxReportsOnlyThePlayersChanges)
{
    auto& box = root.add<CheckBox>("images/switch.png", middle,
                                   [&](bool on) { events.emplace_back(on ? "on" : "off"); });
    tap({100, 100});
    // Set by code, the box goes back to off without a report, so the next tap says "on" again.
    box.setOn(false);
    tap({100, 100});
    tap({100, 100});
    EXPECT_THAT(events, ElementsAre("on", "on", "off"));
}

using NativeControls = StageTest;

TEST_F(NativeControls, AFieldFloatsOnlyWhileWhollyInViewAndUncovered)
{
    auto& form = root.add<ScrollView>(Box{160, 200, 320, 200});
    form.content().add<TextField>(Box{160, 50, 200, 40}, InputOptions{});
    const auto areaAfter = [&](const Callback& change) {
        fake.loop.dispatch(change);
        timeline.step();
        return fake.native.inputs.at(0)->area;
    };
    // The form begins at y = 100 and the field's top lies 30 below that, so an offset of -20
    // leaves it at 110. At -40 it would start at 90, outside the form, and the area becomes empty.
    EXPECT_EQ(areaAfter([&] { form.scrollTo(-20, 0ms); }), (Rect{60, 110, 260, 150}));
    EXPECT_FALSE(areaAfter([&] { form.scrollTo(-40, 0ms); }));
    EXPECT_TRUE(areaAfter([&] { form.scrollTo(0, 0ms); }));

    auto& dim = root.add<Rectangle>(stage.box(), Color{});
    // The rectangle lies over the whole form, but it hides the field only once it is marked as
    // covering native controls, and only while it is in front.
    EXPECT_FALSE(areaAfter([&] { dim.coversNativeControls = true; }));
    EXPECT_TRUE(areaAfter([&] { dim.toBack(); }));
    EXPECT_FALSE(areaAfter([&] { form.isVisible = false; }));
    form.removeSelf();
    timeline.step();
    EXPECT_THAT(fake.native.inputs, IsEmpty());
}

TEST_F(NativeControls, ADrawnPasswordShowsADotForEachCharacter)
{
    auto& field = root.add<TextField>(middle, InputOptions{.kind = InputOptions::Kind::Password});
    // Three characters but five bytes in UTF-8, so counting bytes would draw too many dots.
    field.setText("süß");
    for (const DrawItem& item : stage.captureList()) {
        if (const auto* text = std::get_if<draw::Text>(&item.shape))
            events.push_back(text->text);
    }
    EXPECT_THAT(events, ElementsAre("•••"));
}

} // namespace
} // namespace kelvaro
