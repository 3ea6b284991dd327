/*
 * Walks through the statistics pages and the gallery of a past duel on a signed-in device,
 * checking both what is on screen and which requests were sent. Pages are loaded when they are
 * turned to, so request counts show whether a page was fetched too early, twice or without
 * premium. The tests prepare the state by playing a duel, filling the ladder, scripting a failure
 * or editing the profile directly.
 */
#include "rig/world/duel_play.h"
#include "rig/world/sight.h"
#include "rig/world/stats_scenes.h"
#include "rules/events.h"
#include "ui/kit/gauge.h"
#include "ui/kit/palette.h"
#include "ui/params/gallery_params.h"

#include <gmock/gmock.h>

namespace kelvaro::rig {
namespace {

// Collects the share of each ring that is on screen, in display order. A category without duels
// draws no ring, so it adds no zero to the list.
std::vector<double> ringShares(const Player& player)
{
    std::vector<double> shares;
    for (const DisplayObject* object : shownObjects(player.game().stage)) {
        if (const auto* gauge = dynamic_cast<const Gauge*>(object))
            shares.push_back(gauge->shownShare());
    }
    return shares;
}

TEST(Statistics, PagesShowTheServersFiguresAndAreFetchedOnce)
{
    World world;
    Player& ada = world.signedIn("Camille", {.premium = true});
    playDuel(ada.tap("START_A_NEW_GAME")).tap("NEXT").tap("RATE_LATER");
    fillLadder(world, ada, 3);

    openStats(ada).expect("Duels played: 1").expect("100%").expect("140");
    // One duel was played, in one category and without a mistake, so there is a single ring and it
    // is full.
    EXPECT_THAT(ringShares(ada), testing::ElementsAre(1));
    // The ladder belongs to the next page and must not be fetched before that page is opened.
    EXPECT_EQ(ada.phone.network.count("GET", "/ladder"), 0);

    // Three added players and this one make four, which is also where the 25.0% of the next page
    // comes from.
    turnPage(ada, Turn::Onwards).expect("Players (4)").expect("Linnea81");
    ada.tap("FRIENDS_LEADERBOARD").expect("Friends (1)").expect("marco_80").expectGone("Linnea81");
    turnPage(ada, Turn::Onwards).expect("25.0%");
    // Going back and forth once more must reuse what was loaded; both counts below stay at one.
    turnPage(turnPage(ada, Turn::Back), Turn::Onwards);
    EXPECT_EQ(ada.phone.network.count("GET", "/ladder"), 1);
    EXPECT_EQ(ada.phone.network.count("GET", "/divisions"), 1);
    ada.tap("BACK").expectScreen(screens::home2);
}

TEST(Statistics, APlayerWithoutDuelsSeesEmptyRingsAndNoRates)
{
    World world;
    Player& ada = world.signedIn("Camille", {.premium = true});
    openStats(ada).expect("Duels played: 0").expect("CATEGORY_MONUMENTS");
    EXPECT_THAT(ringShares(ada), testing::IsEmpty());
    const std::vector<DisplayObject*> rates = findShown(ada.game(), "--%");
    // Stops the test on a mismatch, because the loop below would pass without checking anything if
    // no rate were found.
    ASSERT_EQ(rates.size(), allCategories.size());
    for (const DisplayObject* rate : rates)
        EXPECT_EQ(dynamic_cast<const Text&>(*rate).style.color, palette::white);
}

TEST(Statistics, WithoutPremiumOnlyTheLeaderboardsLoad)
{
    World world;
    Player& ada = world.signedIn();
    // Without premium the screen opens on the leaderboards, with a premium page on either side.
    // Neither of those may ask the server for its figures.
    openStats(ada).expect("Players (1)");
    turnPage(ada, Turn::Back).expect("PREMIUM_PAGE");
    turnPage(turnPage(ada, Turn::Onwards), Turn::Onwards).expect("PREMIUM_PAGE");
    EXPECT_FALSE(ada.sees("TOTAL_SCORE"));
    EXPECT_EQ(ada.phone.network.count("GET", "/categories") + ada.phone.network.count("GET", "/divisions"),
              0);

    // The server is changed first, so that a profile read after the event already has premium.
    world.server.editProfile(ada.name, [](UserProfile& profile) { profile.premium = true; });
    ada.receive(events::userGotPremium);
    turnPage(ada, Turn::Onwards).expect("100.0%");
    turnPage(turnPage(ada, Turn::Back), Turn::Back).expect("TOTAL_SCORE").expectGone("PREMIUM_PAGE");
}

TEST(Statistics, AFailedLadderIsFetchedAgainUnderTheSameTabs)
{
    World world;
    Player& ada = world.signedIn();
    ada.phone.network.script("GET", "/ladder", {500, ""});
    // The first fetch fails and leaves the page without its list.
    EXPECT_FALSE(openStats(ada).sees("PLAYERS"));

    turnPage(turnPage(ada, Turn::Back), Turn::Onwards).expect("PLAYERS");
    // The retry fills the page that is already there; building it again would show a second set of
    // tabs.
    EXPECT_EQ(findShown(ada.game(), "GLOBAL_LEADERBOARD").size(), 1);
}

TEST(Gallery, APastDuelOpensWithItsCapturesAfterARestart)
{
    World world;
    Player& ada = world.signedIn("Camille", {.premium = true});
    playDuel(ada.tap("START_A_NEW_GAME")).tap("NEXT").tap("RATE_LATER");

    // After the restart only what was saved can be shown, so the captures must have been kept on
    // the device.
    ada.restart().expectScreen(screens::home2).wait(1s);
    ada.tap(ada.profile().games.at(0).player2.username)
        .expectScreen(screens::gallery)
        .expect("YOU_WIN")
        .expect("140");
    // Each question has its own report button.
    EXPECT_EQ(findShown(ada.game(), "REPORT_ERROR").size(), questionsPerDuel);
    ada.tap("REPORT_ERROR").expectAlert("REPORT_TITLE").tap("OK");
    EXPECT_EQ(ada.phone.network.count("POST", "/report"), 1);
    ada.tap("BACK").expectScreen(screens::home2);
}

TEST(Gallery, AForfeitIsNoDrawAndShowsAsZero)
{
    World world;
    Player& ada = world.signedIn("Camille", {.premium = true});
    // A forfeit is stored as -1 and shown as 0. The result must come from the stored scores: -1
    // against 0 is lost although both sides read 0, and only 0 against 0 is a draw.
    for (const auto& [own, other, ribbon] :
         {std::tuple{-1, 0, "YOU_LOOSE"}, {0, -1, "YOU_WIN"}, {0, 0, "DEUCE"}}) {
        // The duel is written straight into the live profile, so no game has to be played for each
        // pair of scores.
        ada.profile().games = {{.player1 = {own}, .player2 = {.username = "marco_88", .score = other}}};
        ada.game().screens.gotoScene(screens::gallery, {}, {.id = 1});
        ada.expect(ribbon);
        EXPECT_FALSE(ada.sees("-1"));
        ada.tap("BACK").expectScreen(screens::home2);
    }
}

} // namespace
} // namespace kelvaro::rig
