/*
 * Plays whole duels between simulated players, or against the computer, and compares what the game
 * books on its own with what the simulated server books. A test opens a duel, takes hold of the
 * game's own record while the duel still runs, plays rounds with chosen answers and delays, and
 * reads the result screen's parameters. The later tests break a duel off by leaving, pausing,
 * errors or a silent channel, and check who is charged for it. Points follow from the delay: a
 * right answer earns 20 less one for each full second, down to 10, and the sixth round counts
 * double.
 */
#include "features/duel/rounds/duel_screen.h"
#include "rig/world/duel_play.h"
#include "rig/world/world.h"
#include "ui/pager/captures.h"
#include "ui/params/duel_result_params.h"

#include <gmock/gmock.h>

#include <set>

namespace kelvaro::rig {
namespace {

// Both players have to tap before either is awaited, because the game screen of the first depends
// on the second having joined.
void startDuel(Player& first, Player& second)
{
    first.tap("START_A_NEW_GAME");
    second.tap("START_A_NEW_GAME");
    first.expectScreen(screens::game);
    second.expectScreen(screens::game);
}

// Waits for the result screen first, as the parameters belong to whichever screen is current; the
// cast throws if they are of another type.
DuelResultParams resultOf(Player& player)
{
    return std::any_cast<DuelResultParams>(
        player.expectScreen(screens::stats_end_game).game().screens.params());
}

/// The record that the game books a running duel into. The server's copy replaces it in the store afterwards.
std::shared_ptr<const UserProfile> ownBooks(const Player& player)
{
    return player.game().store.getObjectForKey(keys::profil);
}

/// All that the game and the server each work out for themselves, but for the clock.
std::string booksOf(UserProfile profile)
{
    // The profile came by value, so clearing fields here touches neither the store nor the server.
    // Best division and rank are left out of the comparison along with the two clock values.
    UserStatistics& statistics = profile.statistics;
    statistics.playTime = {};
    statistics.lastGameAt = {};
    statistics.bestDivision = statistics.rank = 0;
    // Text rather than a yes or no lets a failed comparison show which figure differs. Each game
    // adds the opponent's name and the player's own score, such as " rival_1:140".
    std::string books = encode(statistics) + " lives " + std::to_string(profile.nbLives);
    for (const SeasonGameEntry& entry : profile.games)
        books += ' ' + entry.player2.username + ':' + std::to_string(entry.player1.score);
    return books;
}

struct RandomDuel : testing::Test {
    // The world must be declared before the players, who are references into it.
    World world;
    Player& ada = world.signedIn("Camille");
    Player& ben = world.signedIn("marco_88");

    UserStatistics serverSays(const Player& player) { return world.server.profileOf(player.name).statistics; }
};

TEST_F(RandomDuel, TwoPlayersAndTheServerAgreeEvenOnASlowNetwork)
{
    ada.phone.network.latency = 1200ms;
    ben.phone.network.latency = 300ms;
    ada.patience = ben.patience = 1min;
    ada.tap("START_A_NEW_GAME");
    // Ben may only tap once her request is out, which makes her the one who waits and him the one
    // who joins.
    ada.waitUntil("she waits for an opponent",
                  [&] { return ada.phone.network.count("POST", "/matchmaking") > 0; });
    ben.tap("START_A_NEW_GAME");
    playRounds(ada, rightAfter(200ms), ben, rightAfter(6500ms), 2);
    // Taken in the middle of the duel, while the store still holds the object that the game writes
    // to. The shared pointer keeps that object readable after the server's copy has taken its
    // place.
    const auto adaBooks = ownBooks(ada);
    const auto benBooks = ownBooks(ben);
    playRounds(ada, timeOut, ben, rightAfter(200ms));
    playRounds(ada, rightAfter(9500ms), ben, wrongAfter(9500ms), 3);

    const DuelResultParams hers = resultOf(ada);
    const DuelResultParams his = resultOf(ben);
    // Ada gets 20 + 20 for two answers at 200 ms, nothing for the round she lets run out, then 11
    // + 11 + 22 at 9.5 s. Ben gets 14 + 14 at 6.5 s, then 20, and nothing for three wrong answers.
    EXPECT_EQ(std::pair(hers.userScore, hers.opponentScore), std::pair(40 + 44, 28 + 20));
    EXPECT_EQ(std::pair(his.opponentScore, his.userScore), std::pair(40 + 44, 28 + 20));
    EXPECT_EQ(hers.result, DuelResult::won);
    EXPECT_EQ(his.result, DuelResult::lost);
    EXPECT_EQ(booksOf(*adaBooks), booksOf(world.server.profileOf(ada.name)));
    EXPECT_EQ(booksOf(*benBooks), booksOf(world.server.profileOf(ben.name)));
    // The loser pays with one life.
    EXPECT_EQ(benBooks->nbLives, NB_MAX_LIVES - 1);
}

/// The server checks each claimed time against its own clock; honest games on a slow network keep theirs.
TEST(ComputerDuel, ASlowNetworkCostsAnHonestPlayerNoPoint)
{
    World world;
    Player& player = world.signedIn();
    player.phone.network.latency = 250ms;
    player.patience = 1min;
    player.tap("START_A_NEW_GAME").expectScreen(screens::game);
    const auto books = ownBooks(player);
    playRounds(player, rightAfter(0ms), 2);
    playRounds(player, rightAfter(9300ms), 2);
    playRounds(player, rightAfter(4200ms), 2);

    const DuelResultParams result = resultOf(player);
    // Delays of 0, 9.3 and 4.2 s are worth 20, 11 and 16 points, and the last 16 is doubled. A
    // server that added the 250 ms of latency to 9.3 s would still reach 11, but one adding a
    // whole second would not.
    EXPECT_EQ(result.userScore, 2 * 20 + 2 * 11 + 16 + 2 * 16);
    EXPECT_EQ(result.opponentScore, world.server.profileOf(player.name).games.at(0).player2.score);
    EXPECT_EQ(booksOf(*books), booksOf(world.server.profileOf(player.name)));
}

TEST(ComputerDuel, EveryCategoryIsPlayedCapturedAndBookedAsTheServerBooksIt)
{
    World world;
    std::set<Category> played;
    // The category is not chosen here, so new players keep starting duels until each category has
    // come up. The limit of 40 ends the search, and the last expectation then fails if one never
    // came.
    for (int attempt = 0; attempt < 40 && played.size() < allCategories.size(); ++attempt) {
        Player& player = world.signedIn("player_" + std::to_string(attempt));
        player.tap("START_A_NEW_GAME").expectScreen(screens::game);
        const GameCreated duel = player.game().screens.currentAs<duel::DuelScreen>()->gameInfos();
        // The insertion reports false for a category that has already been played, and that duel
        // is dropped before its first answer.
        if (!played.insert(duel.category).second) {
            player.kill();
            continue;
        }
        SCOPED_TRACE(wireName(duel.category));
        const NSUserDefault& store = player.game().store;
        const auto books = ownBooks(player);
        // Waiting for the buttons of the third round makes sure that both earlier rounds are
        // finished and saved. This entry must be gone again once the duel has ended.
        waitForButtons(playRounds(player, rightAfter(), 2));
        EXPECT_EQ(store.valueForKey(keys::previous_bot).progression, 2);
        playRounds(player, rightAfter(8500ms), 4);

        const DuelResultParams result = resultOf(player);
        const UserProfile onServer = world.server.profileOf(player.name);
        // Two answers at once give 40. The other four come at 8.5 s for 12 points each, the last
        // one doubled, which makes five times 12.
        EXPECT_EQ(result.userScore, 2 * 20 + 5 * 12);
        EXPECT_EQ(result.opponentScore, onServer.games.at(0).player2.score);
        EXPECT_EQ(booksOf(*books), booksOf(onServer));
        EXPECT_FALSE(store.getObjectForKey(keys::previous_bot));
        EXPECT_EQ(store.valueForKey(keys::previous_season_games_infos).at(duel.id).at(5).id,
                  duel.data.at(5).id);
        for (int round = 1; round <= questionsPerDuel; ++round)
            EXPECT_TRUE(player.phone.files.read(Captures::ofDuel(books->id, duel.id).round(round))) << round;
        player.kill();
    }
    EXPECT_EQ(played.size(), allCategories.size());
}

// One season to be played from its first duel to its last: where it starts, how the duels go and
// how it must end.
struct SeasonCase {
    std::string name;
    int division;
    /// Won, drawn or lost, duel by duel.
    std::string results;
    SeasonEnd end;
    int nextDivision;
};

struct WholeSeason : testing::TestWithParam<SeasonCase> {};

TEST_P(WholeSeason, TheGameAndTheServerAgreeAfterEveryDuel)
{
    const SeasonCase& season = GetParam();
    World world;
    // Rivals are created with the same options, so both sides of a duel start in the division
    // under test.
    const PlayerOptions placed{.edit = [&](UserProfile& profile) {
        profile.statistics.division = profile.statistics.bestDivision = season.division;
    }};
    Player& player = world.signedIn("Camille", placed);
    for (std::size_t played = 1; played <= season.results.size(); ++played) {
        SCOPED_TRACE(played);
        Player& rival = world.signedIn("rival_" + std::to_string(played), placed);
        startDuel(player, rival);
        const auto books = ownBooks(player);
        const char outcome = season.results[played - 1];
        // A loss comes from speed alone: at 1.2 s the player earns 19 a round against 20, so 133
        // to 140. For a win the rival answers wrongly, and for a draw both are right at once.
        playDuel(player, outcome == 'L' ? rightAfter(1200ms) : rightAfter(0ms), rival,
                 outcome == 'W' ? wrongAfter(0ms) : rightAfter(0ms));
        rival.kill();

        const bool isLast = played == season.results.size();
        // The season may end only with the final letter of the results. Asserting instead of
        // expecting stops at the first duel that disagrees, since later ones build on its figures.
        ASSERT_EQ(resultOf(player).newSeasonType, isLast ? season.end : SeasonEnd::none);
        ASSERT_EQ(booksOf(*books), booksOf(world.server.profileOf(player.name)));
        if (isLast)
            break;
        // Lost duels use up lives, and a long losing run would otherwise leave none for the next
        // duel. The refill is made on the server, whose copy the game takes over.
        if (books->nbLives == 0)
            world.server.editProfile(player.name,
                                     [](UserProfile& profile) { profile.nbLives = NB_MAX_LIVES; });
        // The request for a rating does not follow every duel, so it is dismissed only if it has
        // turned up within two seconds.
        if (player.tap("NEXT").expectScreen(screens::home2).wait(2s).sees("RATE_LATER"))
            player.tap("RATE_LATER");
    }
    const UserStatistics after = player.wait(1s).profile().statistics;
    EXPECT_EQ(after.division, season.nextDivision);
    // The count for the season starts again from zero, while the count of all games keeps every
    // duel.
    EXPECT_EQ(after.nbGamesForSeason, 0);
    EXPECT_EQ(after.nbGames, std::ssize(season.results));
}

INSTANTIATE_TEST_SUITE_P(Ends, WholeSeason,
                         testing::Values(SeasonCase{"Promotion", 9, "WLDWW", SeasonEnd::promotion, 8},
                                         SeasonCase{"Relegation", 2, "LLDLLLL", SeasonEnd::relegation, 3},
                                         SeasonCase{"Trophy", 1, "WWWWWWWWWW", SeasonEnd::sameDivision, 1}),
                         [](const auto& info) { return info.param.name; });

enum class Exit { Quits, Pauses, IsCutOff, FallsSilent };
enum class Moment { FirstLeadIn, FirstRound, SecondLeadIn, AfterOwnAnswer, LastRound };

// The parameter interface is mixed in because RandomDuel already is a test; TestWithParam would
// bring in a second test base.
struct OpponentGoes : RandomDuel, testing::WithParamInterface<std::tuple<Exit, Moment>> {
    void playUpTo(Moment stage)
    {
        startDuel(ada, ben);
        if (stage == Moment::FirstLeadIn)
            return;
        // Ada answers wrongly and ben rightly, so she is never ahead when he goes. A win that she
        // gets later must come from his leaving and not from the score. Five rounds played leave
        // only the last one open.
        if (stage != Moment::FirstRound)
            playRounds(ada, wrongAfter(0ms), ben, rightAfter(0ms), stage == Moment::LastRound ? 5 : 1);
        if (stage == Moment::SecondLeadIn)
            ada.expect("GET_READY");
        else if (stage == Moment::AfterOwnAnswer)
            playRounds(ada, rightAfter()).wait(100ms);
        else
            waitForButtons(ada);
    }

    // Four ways to go, from ending the app to a phone that merely stops running. What ada sees
    // must depend on the stage of the duel far more than on the way chosen.
    void benGoes(Exit exit)
    {
        switch (exit) {
        case Exit::Quits: ben.kill(); break;
        case Exit::Pauses: ben.suspend(); break;
        case Exit::IsCutOff: ben.phone.network.setOnline(false); break;
        case Exit::FallsSilent: ben.phone.isSuspended = true; break;
        }
    }
};

TEST_P(OpponentGoes, TheFirstRoundIsVoidAndAnyLaterOneIsWon)
{
    const auto [exit, stage] = GetParam();
    // No round is complete in the first two stages, so the duel is cancelled and counts for
    // neither side. From then on it is one win for her and one loss for him.
    const int counted = stage == Moment::FirstLeadIn || stage == Moment::FirstRound ? 0 : 1;
    playUpTo(stage);
    const auto books = ownBooks(ada);
    benGoes(exit);

    ada.patience = 50s;
    if (counted == 0) {
        ada.expectScreen(screens::home2).expectAlert("AV_DESCRIPTION_PLAYER_LEFT_CANCEL").tap("OK");
    } else {
        // A pause is expected to lead to her win without this alert; in the other cases she has to
        // confirm it before the results come.
        if (exit != Exit::Pauses)
            ada.expectAlert("AV_DESCRIPTION_PLAYER_LEFT_CANCEL").expectScreen(screens::game).tap("OK");
        EXPECT_EQ(resultOf(ada).result, DuelResult::won);
    }
    EXPECT_EQ(books->statistics.nbWins, counted);
    EXPECT_EQ(booksOf(*books), booksOf(world.server.profileOf(ada.name)));
    EXPECT_EQ(serverSays(ben).nbLosses(), counted);
    ada.wait(1s).expectGone("alert");
    // Once the duel is over, its private channel must be closed and no looping sound may play on.
    EXPECT_FALSE(ada.connection("private-"));
    EXPECT_TRUE(ada.phone.audio.loops.empty());
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Exit, Moment>>& info)
{
    // The enum values serve as indexes, so both lists must keep the order of Exit and Moment. The
    // joined name has to be unique and without spaces, for example "PausesInLastRound".
    constexpr std::array exits{"Quits", "Pauses", "IsCutOff", "FallsSilent"};
    constexpr std::array moments{"InFirstLeadIn", "InFirstRound", "InSecondLeadIn", "AfterOwnAnswer",
                                 "InLastRound"};
    return std::string(exits.at(static_cast<std::size_t>(get<Exit>(info.param)))) +
           moments.at(static_cast<std::size_t>(get<Moment>(info.param)));
}

// Four exits times five moments give 20 duels.
INSTANTIATE_TEST_SUITE_P(
    AtEachStage, OpponentGoes,
    testing::Combine(testing::Values(Exit::Quits, Exit::Pauses, Exit::IsCutOff, Exit::FallsSilent),
                     testing::Values(Moment::FirstLeadIn, Moment::FirstRound, Moment::SecondLeadIn,
                                     Moment::AfterOwnAnswer, Moment::LastRound)),
    nameOf);

TEST_F(RandomDuel, AnOpponentWhoLeavesAfterTheLastAnswerKeepsTheWin)
{
    startDuel(ada, ben);
    playRounds(ada, wrongAfter(0ms), ben, rightAfter(0ms), questionsPerDuel);
    // All six answers are in by now, so leaving a moment later may not turn his win into one for
    // ada.
    ben.wait(100ms).suspend();

    EXPECT_EQ(resultOf(ada).result, DuelResult::lost);
    EXPECT_EQ(serverSays(ben).nbWins, 1);
}

TEST_F(RandomDuel, GivingUpCannotBecomeAWin)
{
    startDuel(ada, ben);
    playRounds(ada, rightAfter(), ben, wrongAfter(), 2);
    const auto books = ownBooks(ada);
    // Two seconds in the background are enough to forfeit a duel in its third round.
    ada.suspend().wait(2s).resume().expectAlert("AV_DESCTIPTION_PREVENT_CHEATING").wait(1s);
    // The news that the opponent has left arrives while the alert is still open. It must not award
    // a win, although she was ahead when she gave up.
    ada.receive(events::playerLeft).tap("OK").expectScreen(screens::home2);

    // The game books nothing itself here; the loss in the current profile is the one that the
    // server counted.
    EXPECT_EQ(books->statistics.nbGames, 0);
    EXPECT_EQ(ada.profile().statistics.nbLosses(), 1);
}

struct GiveUp {
    std::string name;
    bool againstComputer;
    int roundsPlayed;
    bool counts;
};

struct GivingUp : testing::TestWithParam<GiveUp> {};

TEST_P(GivingUp, IsToldOnceAndOnlyWhenTheServerCountsIt)
{
    const GiveUp& giving = GetParam();
    World world;
    Player& ada = world.signedIn("Camille");
    // Against the computer no second person is signed in, as the two would be matched. The
    // reference then merely stands for ada and is not played with.
    Player& ben = giving.againstComputer ? ada : world.signedIn("marco_88");
    ada.tap("START_A_NEW_GAME");
    if (!giving.againstComputer)
        ben.tap("START_A_NEW_GAME").expectScreen(screens::game);
    ada.expectScreen(screens::game);
    if (giving.againstComputer)
        playRounds(ada, rightAfter(), giving.roundsPlayed);
    else
        playRounds(ada, rightAfter(), ben, wrongAfter(), giving.roundsPlayed);
    // With no rounds played this pause falls into the first round, and with two played into the
    // third. Only the third costs a loss.
    waitForButtons(ada).suspend().wait(2s).resume();

    ada.waitUntil("the duel is left", [&] {
        return ada.sees("AV_DESCTIPTION_PREVENT_CHEATING") || ada.game().screens.isCurrent(screens::home2);
    });
    EXPECT_EQ(ada.sees("AV_DESCTIPTION_PREVENT_CHEATING"), giving.counts);
    if (giving.counts)
        ada.tap("OK");
    ada.expectScreen(screens::home2).wait(3s);
    // The three seconds at home leave time for a late message about the same duel, which must not
    // be told twice.
    EXPECT_FALSE(ada.sees("AV_DESCRIPTION_GAME_LEFT")) << "a second alert for the same duel";
    EXPECT_EQ(world.server.profileOf(ada.name).statistics.nbLosses(), giving.counts ? 1 : 0);
    EXPECT_EQ(ada.profile().statistics.nbLosses(), giving.counts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Duels, GivingUp,
                         testing::Values(GiveUp{"AtTheStartAgainstTheComputer", true, 0, false},
                                         GiveUp{"InTheFirstRoundAgainstAPerson", false, 0, false},
                                         GiveUp{"InTheThirdRoundAgainstTheComputer", true, 2, true},
                                         GiveUp{"InTheThirdRoundAgainstAPerson", false, 2, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RandomDuel, ADeadChannelEndsTheDuelAndLeavesTheBooksToTheServer)
{
    startDuel(ada, ben);
    playRounds(ada, rightAfter(), ben, wrongAfter(), 2);
    const auto books = ownBooks(ada);
    // The closed channel is an error and not a decision by either player, so the game leaves its
    // own record alone and afterwards shows what the server has booked.
    ada.connection("private-")->close();

    ada.expectScreen(screens::home2).expectAlert("AV_DESCRIPTION_CONNECTION_ERROR");
    EXPECT_EQ(books->statistics.nbGames, 0);
    EXPECT_EQ(booksOf(ada.profile()), booksOf(world.server.profileOf(ada.name)));
}

TEST(ComputerDuel, AnErrorEndsItUnderItsOwnAlertAndBooksNothing)
{
    using enum DuelHooks::EndReason;
    // Only the first entry spells out the pair, because the type of the list is deduced from it
    // and the others convert to it.
    for (const auto& [reason, message] : {std::pair{unknown_error, "AV_DESCRIPTION_UNKNOWN_ERROR"},
                                          {error_404, "AV_DESCRIPTION_404_ERROR"},
                                          {error, "AV_DESCRIPTION_ERROR"}}) {
        World world;
        Player& player = world.signedIn();
        // A round is finished before the error, so the zero games at the end show that points
        // already earned are dropped too.
        waitForButtons(playRounds(openDuel(player, sampleDuel(player, Category::flags)), rightAfter()));
        player.run([why = reason](Game& game) { game.screens.currentAs<DuelHooks>()->gameFinished(why); });
        player.expectScreen(screens::home2).expectAlert(message);
        EXPECT_EQ(player.profile().statistics.nbGames, 0);
    }
}

TEST_F(RandomDuel, AChannelThatFallsSilentEndsTheDuelToo)
{
    startDuel(ada, ben);
    playRounds(ada, rightAfter(), ben, wrongAfter());
    // From here nothing reaches ada: new messages are filtered out, and the handlers of the open
    // channel are emptied without closing it. No sign of a break is left, so only the passing of
    // time can end the duel.
    waitForButtons(ada).phone.network.filterIncoming = [](const std::string&) { return false; };
    ada.connection("private-")->onText = {};
    ada.connection("private-")->onGone = {};
    ben.connection("private-")->onText = {};
    // An opponent is given 45 s after the player's own answer, so the duel must still be on at 44
    // s. With up to 6 s more for the server it ends by 51 s, within the 52 s waited in all.
    playRounds(ada, rightAfter()).wait(44s);
    EXPECT_TRUE(ada.game().screens.isCurrent(screens::game));

    // The game then waits for the server to say what it booked, which cannot reach it either, 6 s at most.
    ada.wait(8s);
    EXPECT_TRUE(ada.sees("AV_DESCRIPTION_CONNECTION_ERROR"));
    ada.expectScreen(screens::home2);
}

TEST_F(RandomDuel, NoAnswerIsLostBeforeOrWhileTheScreenSlidesIn)
{
    GameCreated duel = sampleDuel(ada, Category::flags);
    // Without the computer as opponent the engine makes up no answers, so the points can only come
    // from the two answers given here.
    duel.player2.bot = false;
    ada.run([&](Game& game) {
        game.screens.gotoScene(screens::game, game.screens.forward(),
                               {duel, duel.id, RoundAnswer{rightAnswer, 2500ms, 0}});
    });
    // The next answer has to arrive during the slide; if the screen already stood still, the test
    // would prove nothing about this moment.
    ASSERT_TRUE(ada.game().screens.isSliding());
    opponentAnswers(ada, {rightAnswer, 1s, 1});

    // The opponent's 2.5 s in the first round earn 18 and the 1 s in the second 19, together 37.
    // Losing either answer would change the sum.
    playRounds(ada, wrongAfter(), 2).expect("37");
}

TEST_F(RandomDuel, TheBooksOverwriteAProfileOfMidDuelButForItsDivisionLock)
{
    ada.profile().nbLives = 0;
    playRounds(openDuel(ada, sampleDuel(ada, Category::flags)), wrongAfter());
    // This copy of the profile arrives between the first and second round and claims two lives,
    // which the game's own booking must not let stand. Its nbHelpNeeded, however, has to survive.
    UserProfile news = ada.profile();
    news.nbLives = 2;
    news.nbHelpNeeded = 1;
    playRounds(ada.receive(events::userInfo, news), wrongAfter(), 5);

    ASSERT_EQ(resultOf(ada).result, DuelResult::lost);
    EXPECT_EQ(ada.profile().nbLives, 0);
    EXPECT_EQ(ada.profile().nbHelpNeeded, 1);
    // A second store opened on the same files shows that the result was written to them and not
    // just kept in memory.
    EXPECT_EQ(NSUserDefault(ada.phone.files).valueForKey(keys::profil).statistics.nbGames, 1);
}

TEST_F(RandomDuel, TheCountdownToTheNextLifeRunsOnThroughTheRounds)
{
    startDuel(ada, ben);
    ada.wait(1s);
    ada.profile().nbLives = 1;
    ada.profile().nextLifeIn = 10min;
    // Exactly the five seconds waited must be gone, which fails if the countdown stands still or
    // is set afresh during a duel.
    EXPECT_EQ(ada.wait(5s).profile().nextLifeIn, 10min - 5s);
}

TEST(DuelAdvert, ComesBeforeTheResultsUnlessMovedOrSpared)
{
    struct Case {
        std::string position;
        bool premium;
        int gamesPlayed;
        bool showAd;
    };
    // Each later case changes one thing that keeps the advert away: its position, a premium
    // account, or nine games played, which makes this duel the tenth and last of the season.
    for (const Case& given : {Case{"before", false, 0, true}, Case{"after", false, 0, false},
                              Case{"before", true, 0, false}, Case{"before", false, 9, false}}) {
        // The first raw string ends with the opening quote of the JSON value and the second begins
        // with its closing quote, so the position is spliced in without quotes of its own.
        World world({.server = {.experiments = R"([{"name": "adverts", "attributes": [
            {"name": "premiumEnd_screen_percentage", "value": 0},
            {"name": "premiumEnd_screen_position", "value": ")" +
                                               given.position + R"("}]}])"}});
        Player& player = world.signedIn("Camille", {.premium = given.premium});
        player.phone.adverts.loaded(AdsManager::FULLSCREEN);
        UserStatistics& statistics = player.profile().statistics;
        statistics.nbGamesForSeason = given.gamesPlayed;
        statistics.nbWinsForSeason = 1;
        statistics.nbPointsForSeason = 3;

        GameCreated duel = sampleDuel(player, Category::flags);
        // Two questions instead of six make the duel end after two rounds. The head start of 100
        // points keeps the player's score well up.
        duel.data.resize(2);
        duel.player1.score = 100;
        playRounds(openDuel(player, duel), rightAfter(), 2);
        EXPECT_EQ(resultOf(player).showAd, given.showAd)
            << given.position << given.premium << given.gamesPlayed;
    }
}

} // namespace
} // namespace kelvaro::rig
