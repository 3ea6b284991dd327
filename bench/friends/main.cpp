// Opens and scrolls the friends screen of a player with 200 friends, none of whose faces has been drawn yet.
#include "rig/world/world.h"
#include "rules/avatar_model.h"
#include "support/repainter.h"

namespace kelvaro::bench {
namespace {

constexpr int friendCount = 200;
constexpr int flings = 20;
constexpr int framesPerSwipe = 8;
constexpr int framesPerCoast = 60;

FriendMap manyFriends()
{
    // A fixed seed gives the friends the same faces in each run.
    Random random(1);
    FriendMap friends;
    // Ids run from 1000 to 1199. The 66 divisible by 3 are available, the others offline.
    for (UserId id = 1000; id < 1000 + friendCount; ++id) {
        friends[id] = {.id = id,
                       .username = "friend_" + std::to_string(id),
                       .avatar = AvatarModel::getRandomAvatar(random, {AvatarElements::free}).code,
                       .state = id % 3 == 0 ? PresenceState::available : PresenceState::offline};
    }
    return friends;
}

int measure()
{
    rig::World world;
    rig::Player& player = world.signedIn();
    Game& game = player.game();
    game.store.setObjectForKey(keys::friends, manyFriends());
    Repainter window(game.stage, player.phone.graphics);
    // Paints the screen that was there before, so that the opening is not charged for it.
    window.show();

    const double opening = millisecondsFor([&] {
        player.run([](Game& running) { running.screens.gotoScene(screens::home_friends); });
        window.show();
    });

    std::vector<double> frames;
    // One sample covers a step of the timeline and the painting of what it changed. A touch comes
    // before it and is not timed itself.
    const auto frame = [&] {
        frames.push_back(millisecondsFor([&] {
            world.timeline.step();
            window.show();
        }));
    };
    for (int fling = 0; fling < flings; ++fling) {
        // Down into rows whose faces are drawn at each rest, then back over those that have been.
        const double stride = fling < flings / 2 ? -30 : 30;
        // The rest between flings is painted untimed, so its cost stays out of the scrolling
        // figures.
        world.wait(1s);
        window.show();
        // Centres the swipe on 300: a stride of -30 takes the finger from 420 to 180, a stride of
        // 30 from 180 to 420.
        Point finger{100, 300 - stride * framesPerSwipe / 2};
        game.stage.touch(Touch::Phase::Began, finger);
        for (int step = 0; step < framesPerSwipe; ++step) {
            finger.y += stride;
            game.stage.touch(Touch::Phase::Moved, finger);
            frame();
        }
        game.stage.touch(Touch::Phase::Ended, finger);
        // Goes on timing after the finger has lifted. With 8 frames of swipe and 60 of coasting,
        // 20 flings give 1,360 samples.
        for (int step = 0; step < framesPerCoast; ++step)
            frame();
    }

    Figures figures;
    figures.atMost("friends screen with 200 friends, first frame", opening, 100, "ms");
    figures.atMost("scrolling it, 99th percentile", percentile(frames, 99), 8, "ms");
    Figures::beside("the median frame", percentile(frames, 50), "ms");
    return figures.exitCode();
}

} // namespace
} // namespace kelvaro::bench

int main()
{
    return kelvaro::bench::measure();
}
