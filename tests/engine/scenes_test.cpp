/*
 * Sends a SceneManager from scene to scene and checks the order of the calls that the scenes
 * receive. Each NotingScene writes its name and the step into the fixture's one event list, so the
 * list shows how the calls of two scenes interleave. The fixture starts on scene a and then clears
 * the list, so a test sees just what its own changes cause.
 */
#include "engine/scenes/scene_manager.h"
#include "engine/stage_test.h"

namespace kelvaro {
namespace {

class NotingScene : public Scene {
public:
    NotingScene(Stage& stage, std::string name, std::vector<std::string>& events)
        : Scene(stage), name_(std::move(name)), events_(events)
    {
        note("create");
        add<Rectangle>(stage.box(), Color{}).onTap = [this] { note("tap"); };
    }

private:
    void note(const std::string& step) { events_.push_back(name_ + " " + step); }
    void willShow() override { note("willShow"); }
    void didShow() override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void didHide() override { note("didHide"); }

    std::string name_;
    std::vector<std::string>& events_;
};

class Scenes : public StageTest {
protected:
    Scenes()
    {
        // The factories run when a scene is first needed, after this loop has ended. They copy the
        // name as a pointer to a literal, which outlives them.
        for (const char* name : {"a", "b", "c"})
            scenes.define(name, [this, name] { return std::make_unique<NotingScene>(stage, name, events); });
        go("a");
        events.clear();
    }

    void go(const char* name, SceneEffect effect = {})
    {
        // The change is asked for from inside the loop, as a tap handler would do it. The manager
        // acts only when that handler has returned, which is why "handler ends" comes before "a
        // willHide" in the slide test.
        fake.loop.dispatch([&] { scenes.gotoScene(name, effect); });
    }

    SceneManager scenes{root.add<Group>()};
};

TEST_F(Scenes, ASlideTellsBothScenesInOrderAndTakesNoTouches)
{
    // This timer falls due in the middle of the slide, but a's visit is over by then, so its note
    // must be missing from the list below.
    scenes.current()->visit().after(100ms, note("stale timer"));
    fake.loop.dispatch([&] {
        scenes.gotoScene("b", slideLeft(400ms), 7);
        events.emplace_back("handler ends");
    });
    run(200ms);
    // Halfway through the slide a tap reaches neither scene; the same tap after the full 400 ms
    // gives "b tap".
    tap({300, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("handler ends", "a willHide", "b create", "b willShow"));
    EXPECT_GT(scenes.find("b")->stageBounds().left, 0);
    EXPECT_DOUBLE_EQ(scenes.find("a")->stageBounds().right, scenes.find("b")->stageBounds().left);

    run(200ms);
    tap({300, 100});
    EXPECT_THAT(events, ElementsAre("a didHide", "b didShow", "b tap"));
    EXPECT_EQ(scenes.previousName(), "a");
    EXPECT_EQ(std::any_cast<int>(scenes.params()), 7);
    EXPECT_FALSE(scenes.find("a")->isShown());
}

TEST_F(Scenes, AChangeDuringASlideFinishesThatSlideFirstAndReusesHiddenScenes)
{
    go("b", slideLeft(400ms));
    run(100ms);
    events.clear();
    // The change comes 100 ms into a slide of 400 ms. Scene b still gets its didShow before its
    // willHide, so the hooks stay paired, and no "a create" appears because the hidden a is shown
    // again.
    go("a");
    run(1s);
    EXPECT_THAT(events,
                ElementsAre("a didHide", "b didShow", "b willHide", "a willShow", "b didHide", "a didShow"));
    EXPECT_EQ(scenes.current()->stageBounds(), stage.area());
}

TEST_F(Scenes, GoingToTheCurrentSceneHidesAndShowsItAgain)
{
    go("a");
    EXPECT_THAT(events, ElementsAre("a willHide", "a didHide", "a willShow", "a didShow"));
    EXPECT_TRUE(scenes.current()->isShown());
}

TEST_F(Scenes, RemovingHiddenScenesSparesTheCurrentOneAndWaitsForOneSlidingOut)
{
    go("b");
    // Now a is hidden, b is on its way out for 400 ms and c is current. The removal takes a at
    // once and b when its slide ends.
    go("c", slideRight(400ms));
    scenes.removeHidden();
    EXPECT_FALSE(scenes.find("a"));
    EXPECT_TRUE(scenes.find("b"));
    run(400ms);
    EXPECT_FALSE(scenes.find("b"));
    EXPECT_TRUE(scenes.find("c"));
}

TEST_F(Scenes, ASceneThatCannotBeBuiltIsReportedAndLeavesTheWayOpen)
{
    fake.loop.onError = [&](const std::string& what) { events.push_back(what); };
    scenes.define("broken", []() -> std::unique_ptr<Scene> { throw std::runtime_error("no layout"); });
    // Scene a has been told willHide when the factory throws, and gets its didHide only with the
    // next change. The final tap proves that the failed slide no longer blocks touches.
    go("broken", slideLeft(400ms));
    go("a");
    tap({10, 10});
    EXPECT_THAT(events,
                ElementsAre("a willHide", "no layout", "a didHide", "a willShow", "a didShow", "a tap"));
}

} // namespace
} // namespace kelvaro
