/*
 * Drives home::HeartCount alone on the screen layer, without signing anyone in. Tests write lives
 * and countdown straight into the profile in game.store, let simulated time pass, then compare the
 * text shown, the profile in memory and the copy on disk. The counter and the tests share that one
 * profile, so a test can also change it while the counter runs.
 */
#include "features/home/heart_count.h"
#include "rig/world/world.h"

#include <gtest/gtest.h>

namespace kelvaro::rig {
namespace {

class Hearts : public testing::Test {
protected:
    void setLives(int lives, Millis nextLifeIn)
    {
        profile().nbLives = lives;
        profile().nextLifeIn = nextLifeIn;
        profile().nextLifeRate = 10min;
    }

    UserProfile& profile() { return *game.store.getOrCreate(keys::profil); }

    home::HeartCount& addCounter()
    {
        const LayoutFrame frames = game.layout.section(screens::home2.name);
        return game.layers.screens.add<home::HeartCount>(game.store, frames.sub("heart"),
                                                         frames.sub("heart_time"));
    }

    // Reads the phone's files through a new NSUserDefault, so it shows what was written out and
    // not what game.store holds.
    UserProfile onDisk() { return NSUserDefault(player.phone.files).valueForKey(keys::profil); }

    World world;
    Player& player = world.newDevice();
    Game& game = player.build();
};

TEST_F(Hearts, LivesComeBackOneByOneUpToTheCap)
{
    setLives(1, 65s);
    addCounter();
    EXPECT_TRUE(player.sees("01:05"));
    EXPECT_TRUE(player.wait(5100ms).sees("01:00"));
    EXPECT_EQ(profile().nextLifeIn, 1min);

    player.wait(1min);
    EXPECT_TRUE(player.sees("2") && player.sees("10:00"));
    EXPECT_EQ(onDisk().nbLives, 2);

    // A life takes 10 minutes, so without the cap 21 minutes would bring two and reach 4.
    player.wait(21min);
    EXPECT_TRUE(player.sees("3") && !player.sees("00:00"));
    EXPECT_EQ(onDisk().nbLives, 3);
    EXPECT_EQ(onDisk().nextLifeIn, 0ms);
}

TEST_F(Hearts, UnlimitedAndSpareLivesAreShownAndLeftAlone)
{
    setLives(unlimitedLives, 0s);
    auto& counter = addCounter();
    EXPECT_TRUE(player.wait(3s).sees("∞"));
    counter.saveState();
    EXPECT_EQ(onDisk().nbLives, unlimitedLives);

    setLives(7, 2s);
    profile().premium = true;
    EXPECT_TRUE(player.wait(3s).sees("5") && player.sees("+2"));
    counter.saveState();
    EXPECT_EQ(onDisk().nbLives, 7);

    game.store.removeObjectForKey(keys::profil);
    player.wait(2s);
    counter.saveState();
    // profile() would create the entry again, so the check asks the store directly.
    EXPECT_FALSE(game.store.getObjectForKey(keys::profil));
}

TEST_F(Hearts, ALifeLostBehindItsBackIsRefundedNeitherBySavingNorByATick)
{
    setLives(3, 0s);
    auto& counter = addCounter();
    // Stops halfway between two ticks: the 2 s wait below then spans exactly two of them, hence
    // 10min - 2s.
    player.wait(5500ms);

    setLives(2, 10min);
    counter.saveState();
    EXPECT_EQ(onDisk().nbLives, 2);
    EXPECT_EQ(onDisk().nextLifeIn, 10min);
    player.wait(2s);
    EXPECT_EQ(profile().nbLives, 2);
    EXPECT_EQ(profile().nextLifeIn, 10min - 2s);
}

} // namespace
} // namespace kelvaro::rig
