/*
 * Lets a PhysicsWorld move display objects while the fixture's clock runs, then reads their
 * positions and rotations back. The bodies hang from groups under the stage's root, and the
 * results are compared with a tolerance.
 */
#include "engine/physics/physics_world.h"
#include "engine/stage_test.h"

namespace kelvaro {
namespace {

using Physics = StageTest;

TEST_F(Physics, ABodyFallsInMetresUntilItsScopeEnds)
{
    // At gravity 10, one second is a fall of 5 metres, so 150 means 30 stage units to the metre.
    // The second run must add nothing, because the cancelled scope has stopped the world.
    PhysicsWorld world(scope, {0, 10});
    auto& ball = root.add<Group>();
    world.addBody(ball, {});
    run(1s);
    scope.cancel();
    run(1s);
    EXPECT_NEAR(ball.y, 150, 5);
}

TEST_F(Physics, APassingPegKnocksAHangingPointerWhichSwingsBack)
{
    PhysicsWorld world(scope, {0, 15});
    auto& nail = root.add<Group>();
    auto& pointer = root.add<Group>();
    auto& peg = root.add<Group>(Point{-40, 16});
    world.addBody(nail, {.kind = BodyKind::Static});
    world.addBody(pointer, {.corners = {{12, -3}, {0, 20}, {-12, -3}}, .angularDamping = 4});
    world.addBody(peg, {.kind = BodyKind::Kinematic, .radius = 4});
    world.addPivot(nail, pointer, {}, 80);
    world.contactBegan.connect(scope, note("tick"));

    // The peg starts 40 units to the left, so the first 300 ms must pass without a contact.
    peg.animate({.time = 1s, .x = 40}, [&] { peg.removeSelf(); });
    run(300ms);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(timeline.runUntil([&] { return pointer.rotation < -20; }, 1s));
    EXPECT_THAT(events, testing::Contains("tick"));
    run(5s);
    EXPECT_NEAR(pointer.rotation, 0, 1);
    EXPECT_NEAR(pointer.position().length(), 0, 0.5);
}

} // namespace
} // namespace kelvaro
