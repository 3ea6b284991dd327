/*
 * Signs a player into a simulated world and checks what the home screen makes of friends, season
 * results, lives and touches. State reaches the game either through the account and server events,
 * as in hasPlayed, or by writing to the running game's profile. The tests then look at texts,
 * images, popups, alerts and the current screen. Each case builds its own World, so no player or
 * friend carries over.
 */
#include "features/lives/link_popups.h"
#include "features/lives/lives_popups.h"
#include "features/lives/request_pickers.h"
#include "rig/world/world.h"
#include "rules/events.h"
#include "ui/params/gallery_params.h"
#include "ui/screen/navigation_bar.h"

#include <gtest/gtest.h>

namespace kelvaro::rig {
namespace {

SeasonGameEntry duelAgainst(const std::string& name, int own, int other, const std::string& country = "it")
{
    return {DuelId(name), {own}, {0, name, "", other, country}};
}

/// The server tells the player of these duels, newest first.
Player& hasPlayed(Player& player, std::vector<SeasonGameEntry> games)
{
    // Works on a copy of the current profile with just the games replaced, so edits made to
    // player.profile() beforehand travel along in the event.
    UserProfile profile = player.profile();
    profile.games = std::move(games);
    return player.receive(events::userInfo, profile).wait(100ms);
}

TEST(Home, TheBarCountsTheOnlineFriendsThatTheSocialNetworkBringsAndTakes)
{
    World world;
    world.signedIn("Linnea", {.social = true});
    Player& player = world.signedIn("Camille", {.social = true}).wait(1s);
    ASSERT_EQ(player.game().store.valueForKey(keys::friends).size(), 1U);
    EXPECT_EQ(player.game().navigation_bar->friendsOnline(), 1U);

    // Resuming asks for the friends again, and an empty answer must lower the count as well as
    // clear the stored list.
    player.phone.social.script("me/friends", {SocialPlugin::Answer::Outcome::Done, R"({"data":[]})"});
    player.suspend().resume().wait(2s);
    ASSERT_TRUE(player.game().store.valueForKey(keys::friends).empty());
    EXPECT_EQ(player.game().navigation_bar->friendsOnline(), 0U);
}

TEST(Home, TheServersWordRedrawsTheSeason)
{
    World world;
    Player& player = world.signedIn();
    player.expect("Division 10").expect("0-0-0").expect("LABEL_NO_PREVIOUS_GAMES");

    // 7 games less 4 wins and 1 draw leave 2 defeats, shown as 4-1-2; the 13 points are 4 * 3 + 1.
    player.profile().statistics = {
        .division = 5, .nbGamesForSeason = 7, .nbWinsForSeason = 4, .nbDrawsForSeason = 1};
    // The opponent who left carries leftDuelScore, which must read as 0 in "40-0".
    hasPlayed(player, {duelAgainst("Linnea", 40, leftDuelScore), duelAgainst("nowhere", 70, 70, "../x")});
    player.expect("Division 5").expect("4-1-2").expect("13").expectGone("LABEL_NO_PREVIOUS_GAMES");
    player.expect("40-0").expect("SURRENDER").expect("Italy").expect("images/home3/photo_frame_yellow.png");
    EXPECT_LT(player.find("images/home3/photo_frame_green.png").stageBounds().left,
              player.find("images/home3/photo_frame_red.png").stageBounds().left);
    EXPECT_FALSE(player.game().alerts.isAlert());
}

TEST(Home, ALeftDuelIsAnnouncedOnceEvenAcrossRestarts)
{
    World world;
    Player& player = world.signedIn("Camille", {.edit = [](UserProfile& profile) {
                                        profile.games = {duelAgainst("Linnea", leftDuelScore, 40)};
                                    }});
    player.expectAlert("AV_TITLE_GAME_LEFT").tap("OK").expect("0-40");
    // The second spent on the home screen gives a repeated alert time to appear.
    player.kill().launch().expectScreen(screens::home2).wait(1s);
    EXPECT_FALSE(player.game().alerts.isAlert());
}

TEST(Home, ADragFromThePlayButtonStartsNothingButATapDoes)
{
    World world;
    Player& player = world.signedIn();
    const Point play = player.find("START_A_NEW_GAME").stageBounds().centre();
    // Press and release lie 6 points apart, enough for the gesture to count as a drag and not as a
    // tap.
    player.drag(play, play - Point{0, 6}).wait(1s).expectScreen(screens::home2);
    player.tap("START_A_NEW_GAME").expectScreen(screens::search_oponent);
}

template <class Expected>
bool heartsOpen(int nbLives, const PlayerOptions& options = {})
{
    // A new world for each call keeps a popup from an earlier case out of find().
    World world;
    Player& player = world.signedIn("Camille", options);
    player.profile().nbLives = nbLives;
    player.profile().nextLifeIn = 10min;
    return player.tap("hearts").wait(500ms).game().popups.template find<Expected>() != nullptr;
}

TEST(Home, TheHeartsOpenThePopupThatSuitsTheLives)
{
    EXPECT_TRUE(heartsOpen<lives::MOLifes>(unlimitedLives));
    // Having no lives outranks having a social session: the same player with 2 lives is sent to
    // ask friends instead.
    EXPECT_TRUE(heartsOpen<lives::MORefill>(0, {.social = true}));
    EXPECT_TRUE(heartsOpen<lives::MOAskForLives>(2, {.social = true}));
    EXPECT_TRUE(heartsOpen<lives::MOConnectFacebook>(2));
}

TEST(Home, OnlyAPremiumPlayerCanLookBackAtADuel)
{
    World world;
    Player& player = world.signedIn();
    hasPlayed(player, {duelAgainst("Linnea", 90, 60), duelAgainst("Amadou", 10, 60)});
    player.tap("Amadou").wait(1s).expectScreen(screens::home2);

    player.profile().premium = true;
    player.tap("Amadou").expectScreen(screens::gallery);
    // Amadou's duel is the second in the list received above. any_cast throws if the screen was
    // given parameters of another type.
    EXPECT_EQ(std::any_cast<GalleryParams>(player.game().screens.params()).id, 2);
}

} // namespace
} // namespace kelvaro::rig
