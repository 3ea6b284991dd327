/*
 * Drives the photo preloader of a duel over a fake network and checks what it reports, what it
 * stores and how often it asks. A test scripts or intercepts the network, calls load, lets the
 * rig's time pass and then compares one string in which the callbacks have left their traces in
 * order. The preloader lives as long as the fixture, so a second load in the same test meets the
 * state that the first one left.
 */
#include "features/duel/photo_preloader.h"
#include "rig/world/world.h"

#include <gmock/gmock.h>

namespace kelvaro::rig {
namespace {

using testing::ElementsAre;
using testing::IsNull;
using testing::NotNull;

class PhotoPreloading : public testing::Test {
protected:
    void load(const duel::PhotoAddresses& addresses)
    {
        photos.load(addresses,
                    {.onProgress = [this](std::size_t count) { heard += std::to_string(count) + ' '; },
                     .onLoaded = [this] { heard += "loaded"; },
                     .onFailed = [this] { heard += "failed"; }});
    }

    std::string photo(int number) const
    {
        return game.settings.GAME_URL + "/kelvaro/photos/" + std::to_string(number) + ".jpg";
    }

    // Members are built from top to bottom, so this order must stay: the preloader needs the game,
    // the game its player and the player the world.
    World world;
    Player& player = world.newDevice();
    Game& game = player.build();
    FakeNetwork& network = player.phone.network;
    duel::PhotoPreloader photos{game};
    std::string heard;
};

TEST_F(PhotoPreloading, AMixedGamesPhotosLandUnderTheirOwnRoundsEvenAtTheFourthAttempt)
{
    // Three refusals leave the fourth request to succeed. Only the rounds at index 1 and 3 are
    // photos, so the count ends at 2 and the other two slots stay null.
    network.script("GET", "502.jpg", {500}, 3);
    load(duel::photoAddresses({{.type = Category::flags, .question = "FR"},
                               {.type = Category::photos, .question = photo(502)},
                               {.type = Category::capitals, .question = "FR"},
                               {.type = Category::photos, .question = photo(506)}},
                              std::nullopt));
    player.wait(1s);
    EXPECT_EQ(heard, "1 2 loaded");
    EXPECT_THAT(game.variables.downloaded, ElementsAre(IsNull(), NotNull(), IsNull(), NotNull()));
    EXPECT_TRUE(player.phone.files.exists({Folder::Temporary, "502.jpg"}));
}

TEST_F(PhotoPreloading, WhatIsNoPictureIsGivenUpAfterFourAttemptsAndReportedOnce)
{
    // A status of 200 is not enough, since the body must be a picture too. Two photos fail here,
    // yet the failure is heard once and no count comes before it.
    network.script("GET", "/photos/", {200, "<html>Please log in</html>"}, 100);
    load({{0, photo(506)}, {1, photo(502)}});
    player.wait(1s);
    EXPECT_EQ(heard, "failed");
    EXPECT_EQ(network.count("GET", "506.jpg"), 4U);
    EXPECT_FALSE(photos.isComplete());
}

TEST_F(PhotoPreloading, APhotoThatHangsIsTriedAgainWithinItsTime)
{
    // The photo answers at last on the attempt that starts at that moment, if there is one.
    const struct {
        int answeringAttempt;
        const char* heard;
    } cases[] = {{1, "1 loaded"}, {2, "1 loaded"}, {3, "failed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answeringAttempt);
        heard.clear();
        int attempts = 0;
        // Returning true leaves the request hanging. In the last case attempts 1 and 2 hang and
        // there is no third, so a silent photo gets two attempts where a refused one gets four.
        network.intercept = [&](const HttpRequest& request, auto&) {
            return request.url.ends_with(".jpg") && ++attempts < c.answeringAttempt;
        };
        load({{0, photo(506)}});
        player.wait(20s);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(attempts, std::min(c.answeringAttempt, 2));
    }
}

TEST_F(PhotoPreloading, TheDownloadsOfAnEarlierGameDoNotCountForTheNext)
{
    load({{0, photo(506)}, {1, photo(502)}});
    // No time passes between the two loads, so this one replaces downloads that have not finished.
    // They may neither raise the count nor leave a file behind.
    load({{0, photo(503)}});
    player.wait(1s);
    EXPECT_EQ(heard, "1 loaded");
    EXPECT_THAT(player.phone.files.list({Folder::Temporary, ""}), ElementsAre("503.jpg"));
}

} // namespace
} // namespace kelvaro::rig
