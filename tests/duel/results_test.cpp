/*
 * Opens the result screen with made-up outcomes and follows its timed sequence: points, scores and
 * verdict, then an announcement if the season has ended. The tests check at set moments what is
 * visible and which sounds were played, and at the end which parameters reach the home screen.
 * Sharing is held back where needed, so that a test can look at the screen while it waits for the
 * answer.
 */
#include "features/duel/results/popup_new_division.h"
#include "rig/world/world.h"
#include "ui/params/duel_result_params.h"
#include "ui/params/home_params.h"

#include <gtest/gtest.h>

namespace kelvaro::rig {
namespace {

constexpr const char* lostHeart = "images/game_stats/shining_heart.png";

class Results : public testing::Test {
protected:
    // Passing through the home screen gives a fresh result screen even when one is already open,
    // and clearing the sounds lets each call count its own. The scores stay at 96 to 80 whatever
    // the outcome says.
    Player& open(const SeasonOutcome& outcome)
    {
        player.run([](Game& game) { game.screens.gotoScene(screens::home2); }).wait(100ms);
        player.phone.audio.played.clear();
        const DuelResultParams params{outcome, DuelId(1), 96, 80, "marco_88", "", Category::flags};
        return player.run([&](Game& game) { game.screens.gotoScene(screens::stats_end_game, {}, params); });
    }

    HomeParams toldHome()
    {
        return std::any_cast<HomeParams>(player.expectScreen(screens::home2).game().screens.params());
    }

    /// From now on shares are counted, and answered only when the test does so.
    void holdShares()
    {
        // Returning true takes the share over, so it stays open until its stored callback is
        // called.
        player.phone.social.intercept = [this](const auto&, const SocialPlugin::Done& done) {
            shares.push_back(done);
            return true;
        };
    }
    void answerShare()
    {
        // Answers the most recent share and needs at least one. Entries are not removed, so the
        // size of the list remains the count of all shares asked for.
        player.run([this](Game&) { shares.back()({SocialPlugin::Answer::Outcome::Done, "{}"}); });
    }

    World world{{.device = {.device = "android"}}};
    Player& player = world.signedIn("Camille", {.social = true}).wait(1s);
    std::vector<SocialPlugin::Done> shares;
};

TEST_F(Results, TheScoresCountUpThenTheBarMovesAndOnlyThenNextWorks)
{
    // Three of a season's ten duels are played, hence the 7 still to go further down.
    player.profile().statistics.nbGamesForSeason = 3;
    open({.result = DuelResult::drawn, .division = 5, .nbPoints = 4}).wait(400ms);
    EXPECT_TRUE(player.sees("4"));
    EXPECT_FALSE(player.sees("96") || player.sees("DEUCE"));
    // Tapped by position while the scores still count; the screen must stay, or the verdict
    // expected next would never show.
    player.tapAt(player.find("NEXT").stageBounds().centre());

    player.expect("DEUCE").expect("96").expect("80").expect("5").expect("Duels to go: 7");
    EXPECT_EQ(player.phone.audio.count("Victory"), 1U);
    EXPECT_FALSE(player.sees("SHARE_FACEBOOK"));
    player.tap("NEXT");
    EXPECT_FALSE(toldHome().newSeason);
}

TEST_F(Results, ALossShowsTheHeartThatItCostUnlessLivesAreUnlimited)
{
    for (const int lives : {0, unlimitedLives}) {
        // Lives are set after the screen has opened but before the count is over, early enough to
        // decide whether the heart appears.
        open({.result = DuelResult::lost}).profile().nbLives = lives;
        player.wait(1400ms);
        // At 1.4 s the two cases differ: with no lives left the heart is showing and the verdict
        // still to come, while unlimited lives go straight to the verdict. Both end on the
        // verdict.
        EXPECT_EQ(player.sees(lostHeart), lives == 0);
        EXPECT_EQ(player.sees("YOU_LOOSE"), lives != 0);
        player.expect("YOU_LOOSE").expectGone(lostHeart);
        EXPECT_EQ(player.phone.audio.count("Defeat"), 1U);
    }
}

TEST_F(Results, EachEndOfASeasonHasItsOwnAnnouncement)
{
    using enum SeasonEnd;
    // The last two rows differ only in their points: 27 before the duel takes the trophy and 25
    // misses it, though both duels are won.
    const struct {
        SeasonEnd end;
        int nextDivision;
        int pointsBefore;
        const char* text;
        bool isSuccess;
    } cases[] = {
        {promotion, 1, 15, "NEW_DIVISION_POPUP_REACHED", true},
        {relegation, 7, 0, "NEW_DIVISION_POPUP_FALL", false},
        {sameDivision, 3, 12, "NEW_DIVISION_POPUP_MAINTAIN", false},
        {sameDivision, 1, 27, "NEW_DIVISION_POPUP_TROPHY_REACHED", true},
        {sameDivision, 1, 25, "NEW_DIVISION_POPUP_TROPHY_MISSED", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        open({DuelResult::won, 2, test.pointsBefore, test.end, LastChance::none, 4, test.nextDivision});
        player.expect(test.text).wait(1s);
        EXPECT_EQ(player.sees("SHARE_FACEBOOK"), test.isSuccess);
        EXPECT_EQ(player.phone.audio.count("Next Level"), test.isSuccess ? 1U : 0U);

        // The back key closes only the announcement. Unticking the box afterwards lets NEXT go
        // home without sharing the win.
        player.backKey().expectGone(test.text).tap("share_box").tap("NEXT");
        EXPECT_TRUE(toldHome().newSeason);
    }
}

TEST_F(Results, ANearMissIsNeitherAnnouncedNorFollowedByAnAdvert)
{
    player.run([this](Game&) { player.phone.adverts.loaded(AdsManager::FULLSCREEN); });
    // An advert does not follow each duel, so a single try would prove little. The second loop is
    // the counterpart: with ordinary draws one must appear within 20 duels.
    for (int duel = 0; duel < 8; ++duel) {
        open({DuelResult::drawn, 5, 8, SeasonEnd::relegation, LastChance::relegation})
            .expect("DEUCE")
            .wait(500ms);
        EXPECT_FALSE(player.game().popups.find<duel::PopupNewDivision>());
        player.tap("NEXT");
        EXPECT_FALSE(toldHome().showAd);
    }
    for (int duel = 0; duel < 20 && player.phone.adverts.shown.empty(); ++duel)
        open({DuelResult::drawn}).expect("DEUCE").tap("NEXT").expectScreen(screens::home2);
    EXPECT_EQ(player.phone.adverts.shown.size(), 1U);
}

TEST_F(Results, TheBackKeyDuringTheCountLeavesAndNothingFollows)
{
    // At 300 ms the count is still running. Leaving then has to cancel all that was to follow: the
    // announcement, the sound and the news of a new season.
    open({DuelResult::drawn, 5, 15, SeasonEnd::promotion}).wait(300ms).backKey();
    EXPECT_FALSE(toldHome().newSeason);
    EXPECT_FALSE(player.wait(3s).game().popups.find<duel::PopupNewDivision>());
    EXPECT_EQ(player.phone.audio.count("Victory"), 0U);
}

TEST_F(Results, APromotionAndThenTheWinAreEachSharedOnceBeforeGoingOn)
{
    holdShares();
    open({DuelResult::won, 5, 15, SeasonEnd::promotion, LastChance::none, 2, 4}).wait(2s);
    // The second tap comes while the first share is unanswered and must not start another.
    player.tap("NEW_DIVISION_POPUP_BUTTON").tap("NEW_DIVISION_POPUP_BUTTON").wait(1s).expect("Season 2");
    ASSERT_EQ(shares.size(), 1U);
    answerShare();

    // NEXT now shares the win itself and waits for the answer. Until then the back key does
    // nothing and the wait screen stays up.
    player.expectGone("Season 2")
        .tap("NEXT")
        .wait(1s)
        .backKey()
        .wait(1s)
        .expectScreen(screens::stats_end_game);
    ASSERT_EQ(shares.size(), 2U);
    EXPECT_TRUE(player.game().waitScreen.isOnScreen());
    answerShare();
    EXPECT_FALSE(player.expectScreen(screens::home2).game().waitScreen.isOnScreen());
}

TEST_F(Results, OnlyUntickingThroughTheLabelIsRemembered)
{
    holdShares();
    // Unticking the box holds for that one duel, so the second pass finds it ticked again. Tapping
    // the label changes the default as well. Nothing is shared either way.
    for (const char* control : {"share_box", "SHARE_FACEBOOK"}) {
        EXPECT_TRUE(player.game().sharing.getDefaultCheck());
        open({DuelResult::won}).expect("YOU_WIN").tap(control).tap("NEXT").expectScreen(screens::home2);
    }
    EXPECT_FALSE(player.game().sharing.getDefaultCheck());
    EXPECT_TRUE(shares.empty());
}

} // namespace
} // namespace kelvaro::rig
