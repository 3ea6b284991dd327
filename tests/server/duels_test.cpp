/*
 * Plays whole duels on the fixture's virtual clock, between ada and ben or between ada and a
 * computer, and checks what each side is sent and what ends up in their profiles. A typical test
 * starts a duel, which leaves the duel inboxes empty, then sends answers, moves time and reads the
 * inboxes. Booking and telling are separate steps: a duel is booked with its last answer or when
 * somebody leaves, while a player's own profile follows once their duel channel is closed. Time
 * limits are mostly probed one millisecond before and exactly at the limit. Rounds count from 0 in
 * messages.
 */
#include "loopback/folders.h"
#include "rules/scoring.h"
#include "server/core/storage/database.h"
#include "server/core_fixture.h"

namespace kelvaro::server {
namespace {

class Duelling : public TwoOnlineTest {
protected:
    // A duel between the two adds 2, one for each profile; 0 means that neither was touched.
    int gamesBooked() { return profileOf(ada).statistics.nbGames + profileOf(ben).statistics.nbGames; }

    void startComputerDuel()
    {
        // ada must be the only one searching. Four seconds on she has been given a game, or `join`
        // throws.
        search(ada);
        advance(4s);
        join(ada);
    }

    void answerWithComputer(int index, int key, int computerKey)
    {
        // The player's client reports for both sides: its own answer at 500 ms and the computer's
        // at 1500 ms.
        say(*ada.duel,
            clientFrame(events::gameAnswer, ada.duel->channel,
                        {key, 500ms, index, ada.game.id, ada.id, RoundAnswer{computerKey, 1500ms, index}}));
    }
};

TEST_F(Duelling, APlayedDuelIsBookedAndEachProfileWaitsForItsPlayerToLeaveTheChannel)
{
    startRandomDuel(ada, ben);
    play(ada, ben);
    EXPECT_EQ(ben.duel->count("client-game_answer"), 6);
    // The duel is over and booked, yet ada hears nothing on her presence channel while she is
    // still in the duel channel.
    EXPECT_THAT(ada.presence->take(), IsEmpty());

    leaveChannel(ada);
    const UserProfile winner = ada.presence->last(events::userInfo);
    EXPECT_EQ(winner.statistics.totalScore, GAME_MAX_POINTS);
    EXPECT_EQ(winner.statistics.nbPointsForSeason, 3);
    // Six rounds, each after the 6 s that `play` lets pass.
    EXPECT_EQ(winner.statistics.playTime, 36s);
    EXPECT_EQ(winner.nbLives, 3);
    EXPECT_EQ(winner.games.at(0).id, ada.game.id);
    EXPECT_EQ(winner.games.at(0).player2.username, ben.name);
    EXPECT_THAT(ben.presence->take(), IsEmpty());

    leaveChannel(ben);
    const UserProfile loser = ben.presence->last(events::userInfo);
    EXPECT_EQ(loser.statistics.currentStreak, -1);
    EXPECT_EQ(loser.statistics.rank, 2);
    EXPECT_EQ(loser.nbLives, 2);
    // No time has passed since the last answer, so the wait for the lost life is still at its full
    // length.
    EXPECT_EQ(loser.nextLifeIn, 30min);

    edit(ada, [](UserProfile& profile) { profile.premium = true; });
    const auto categories = request(ada, "GET", "/users/me/categories").as<CategoriesReply>();
    EXPECT_EQ(encode(categories), encode(CategoriesReply{{{ada.game.category, 6, 6}}}));
}

// The opponent's game waits for each answer; it leaves before the sender's confirmation is even made.
TEST_F(Duelling, AnAnswerLeavesForTheOpponentBeforeItsSenderIsTold)
{
    startRandomDuel(ada, ben);
    traffic.clear();
    answer(ada, 0, rightAnswer);
    const auto relayed = std::find(traffic.begin(), traffic.end(), events::gameAnswer.name);
    // Looks for a flush from the relayed frame onwards, because an earlier one would not have
    // carried it out.
    const auto flushed = std::find(relayed, traffic.end(), "flush");
    const auto told = std::find(traffic.begin(), traffic.end(), events::answerTaken.name);
    // Without this, a missing confirmation would equal `end()` and pass the last comparison.
    ASSERT_NE(told, traffic.end());
    EXPECT_LT(relayed, flushed);
    EXPECT_LT(flushed, told);
}

// Booking takes a while; the opponent must not wait for it to see the last answer.
TEST_F(Duelling, TheLastAnswerLeavesBeforeTheDuelIsBooked)
{
    startRandomDuel(ada, ben);
    // Plays rounds 0 to 4 of 6, so that the two single answers below complete the duel.
    play(ada, ben, 0, questionsPerDuel - 2);
    answer(ada, questionsPerDuel - 1, rightAnswer);
    // Clearing after ada's answer leaves just what ben's, the one that ends the duel, sets off.
    traffic.clear();
    answer(ben, questionsPerDuel - 1, rightAnswer + 1);
    const auto relayed = std::find(traffic.begin(), traffic.end(), events::gameAnswer.name);
    const auto flushed = std::find(relayed, traffic.end(), "flush");
    const auto booked = std::find(traffic.begin(), traffic.end(), "write");
    ASSERT_NE(booked, traffic.end());
    EXPECT_LT(relayed, flushed);
    EXPECT_LT(flushed, booked);
}

TEST_F(Duelling, QuestionsCarryTheCountsOfEarlierDuels)
{
    std::map<QuestionId, int> duelsAsked;
    int repeats = 0;
    // Goes on until a question comes up again, since before that all expected counts are zero.
    while (repeats == 0) {
        // ben loses every pass and a life with it, so his lives are filled up again.
        edit(ben, [](UserProfile& profile) { profile.nbLives = 3; });
        edit(ada, [](UserProfile& profile) { profile.statistics = {}; });
        startRandomDuel(ada, ben);
        for (const QuestionRecord& question : ada.game.data) {
            const int before = duelsAsked[question.id]++;
            // Each earlier duel added two answers, ada's right one and ben's wrong one. A question
            // asked for the third time has `before` at 2 and must show 4 answers, 2 of them
            // correct.
            EXPECT_EQ(std::pair(question.nbAnswers, question.nbCorrectAnswers),
                      std::pair(2 * before, before));
            repeats += before;
        }
        play(ada, ben);
    }
}

TEST_F(Duelling, TheSocketSaysWhoAnsweredAndOnlyTheFirstAnswerOfARoundCounts)
{
    startRandomDuel(ada, ben);
    // All but the key and the round is false here: a negative time, another duel, ben's id and an
    // answer for a computer that isn't there. What ben receives below has time 0, the real duel,
    // ada's id and no computer's answer.
    say(*ada.duel,
        clientFrame(events::gameAnswer, ada.duel->channel,
                    {rightAnswer, -5000ms, 0, DuelId("other"), ben.id, RoundAnswer{rightAnswer, 0ms, 0}}));
    // A second answer to round 0. It gets no confirmation and isn't relayed, so one `answer_taken`
    // and one frame for ben are all there is.
    answer(ada, 0, 2);
    EXPECT_THAT(ada.duel->take(), ElementsAre("answer_taken"));
    EXPECT_EQ(ben.duel->frames.size(), 1U);
    EXPECT_EQ(ben.duel->lastData("client-game_answer"),
              encode(GameAnswer{rightAnswer, 0ms, 0, ada.game.id, ada.id}));

    // A claim of 99 s counts as the slowest answer, not as none: being right still earns 10
    // points, which are ben's whole score as he is wrong in the other rounds.
    answer(ben, 0, rightAnswer, 99s);
    play(ada, ben, 1);
    EXPECT_EQ(profileOf(ada).statistics.totalScore, GAME_MAX_POINTS);
    EXPECT_EQ(profileOf(ben).statistics.totalScore, 10);
}

TEST_F(Duelling, ASeatTakesOneSocketAndALateJoinerGetsTheAnswerItMissed)
{
    search(ada);
    search(ben);
    join(ada);
    // ada's seat is taken, so a second socket on her channel name is refused; ben still gets in
    // with the secret from his own `gameCreated`.
    EXPECT_THAT(subscribe(ada.duel->channel).take(), ElementsAre("pusher:error"));
    answer(ada, 0, rightAnswer);

    const GameCreated game = ben.presence->last(events::gameCreated);
    // Subscribes directly because `join` would fail on the answer that follows the confirmation.
    EXPECT_EQ(subscribe(DuelChannel{game.id, game.secret}.name()).last(events::gameAnswer).userId, ada.id);
}

// The ways in which a player can drop out of a running duel; the tests of `Leaving` run once for
// each.
enum class Way { closing, unsubscribing, pausing, leavingMatchmaking, displaced, silence };

class Leaving : public Duelling, public ::testing::WithParamInterface<Way> {
protected:
    // `round` is the round being played, from 0; just the silent way needs it, for ben's answer.
    void adaLeaves(int round)
    {
        switch (GetParam()) {
        case Way::closing: leaveChannel(ada); break;
        case Way::unsubscribing:
            say(*ada.duel,
                R"({"event":"pusher:unsubscribe","data":{"channel":")" + ada.duel->channel + R"("}})");
            break;
        case Way::pausing:
            // The name in the message is false; ben must be told the name that belongs to the
            // socket.
            say(*ada.duel, clientFrame(events::pauseApp, ada.duel->channel, {"somebody else"}));
            EXPECT_EQ(ben.duel->last(events::pauseApp).username, ada.name);
            break;
        case Way::leavingMatchmaking: request(ada, "DELETE", "/matchmaking"); break;
        case Way::displaced: logIn(ada.name, testPassword); break;
        case Way::silence:
            // ben's answer starts ada's 30 s. After 29,999 ms nothing may have happened, and the
            // next millisecond ends the duel.
            answer(ben, round, noAnswer);
            advance(29999ms);
            EXPECT_THAT(ben.presence->take(), IsEmpty());
            advance(1ms);
            break;
        }
        // The game closes the channel afterwards, which would end the duel by itself: each way must
        // already have ended it.
        EXPECT_EQ(ben.presence->count("player_left"), 1) << "told before the leaver closes the channel";
        leaveChannel(ada);
    }
};

INSTANTIATE_TEST_SUITE_P(EveryWay, Leaving,
                         ::testing::Values(Way::closing, Way::unsubscribing, Way::pausing,
                                           Way::leavingMatchmaking, Way::displaced, Way::silence));

TEST_P(Leaving, LosesTheDuelWhateverTheScoresFromRoundTwoOn)
{
    startRandomDuel(ada, ben);
    play(ada, ben, 0, 0);
    // 2.5 s after both first answers is the earliest moment at which leaving counts as a loss; at
    // 2,499 ms the duel would still be void.
    advance(2500ms);
    adaLeaves(1);
    // Long enough for the 30 s limit to expire as well, which must not bring ben a second verdict.
    advance(40s);
    const DuelVerdict verdict = ben.presence->last(events::playerLeft);
    // Seen from ben, who trails 0 to 20 and wins all the same. In the silent case he has answered
    // twice, as his `noAnswer` in round 1 counts as an answer.
    EXPECT_EQ(encode(verdict), encode(DuelVerdict{.counts = true,
                                                  .score = 0,
                                                  .answers = GetParam() == Way::silence ? 2 : 1,
                                                  .opponentScore = 20,
                                                  .opponentAnswers = 1}));
    EXPECT_THAT(ben.presence->take(), ElementsAre("player_left"));
    EXPECT_FALSE(ben.duel->closed);

    const UserProfile leaver = profileOf(ada);
    EXPECT_EQ(leaver.statistics.nbLosses(), 1);
    // The 20 points that ada had earned are not added to her total.
    EXPECT_EQ(leaver.statistics.totalScore, 0);
    EXPECT_EQ(leaver.games.at(0).player1.score, leftDuelScore);
    EXPECT_EQ(leaver.nbLives, 2);
    leaveChannel(ben);
    EXPECT_EQ(ben.presence->last(events::userInfo).statistics.nbWins, 1);
}

TEST_P(Leaving, VoidsTheDuelInRoundOne)
{
    startRandomDuel(ada, ben);
    adaLeaves(0);
    EXPECT_EQ(ben.presence->last(events::playerLeft).counts, false);
    EXPECT_THAT(ben.presence->take(), ElementsAre("player_left"));
    EXPECT_EQ(gamesBooked(), 0);
    // ben can search again at once, although his old duel channel is still open.
    EXPECT_EQ(search(ben).status, 204);
}

TEST_F(Duelling, RoundOneLastsUntilItsResultHasBeenShown)
{
    startRandomDuel(ada, ben);
    play(ada, ben, 0, 0);
    // One millisecond less than in the test above where leaving costs the duel.
    advance(2499ms);
    leaveChannel(ada);
    EXPECT_EQ(gamesBooked(), 0);
}

TEST_F(Duelling, AnAnswerCannotClaimLessTimeThanTheServerHasSeenPass)
{
    struct Case {
        const char* what;
        Duration sinceRoundOne; ///< After both first answers.
        Duration claimed;
        int points;
    };
    // The second round begins on the screens 5.5 s after both first answers at the soonest.
    for (const Case& sent : {Case{"before the round can have begun", 2499ms, 0ms, 10},
                             {"as soon as the allowance for the network lets it count", 2500ms, 0ms, 20},
                             {"as soon as it can have begun", 5500ms, 0ms, 20},
                             {"within the allowance", 8500ms, 0ms, 20},
                             {"nine seconds in, claiming none", 14500ms, 0ms, 14},
                             {"long after the round", 40s, 0ms, 10},
                             {"with the time that did pass", 14500ms, 9000ms, 11}}) {
        SCOPED_TRACE(sent.what);
        for (Player* player : {&ada, &ben})
            edit(*player, [](UserProfile& profile) {
                // Each pass ends with ben leaving, so both start the next one from the same state.
                profile.nbLives = 3;
                profile.statistics = {};
                profile.nbHelpNeeded.reset();
                profile.unblockedIn.reset();
            });
        startRandomDuel(ada, ben);
        // Neither scores in round 0, so the score read below comes from round 1 alone.
        answer(ada, 0, noAnswer);
        answer(ben, 0, noAnswer);
        advance(sent.sinceRoundOne);
        // With the inbox emptied, `last` throws unless the answer to round 1 really is relayed.
        ben.duel->take();
        answer(ada, 1, rightAnswer, sent.claimed);
        const Duration taken = ben.duel->last(events::gameAnswer).time;
        EXPECT_EQ(ada.duel->last(events::answerTaken).time, taken) << "as the sender is told";
        leaveChannel(ben);
        EXPECT_EQ(ada.presence->last(events::playerLeft).score, sent.points);
        // `pointsForAnswer` counts rounds from 1, so index 1 is round 2.
        EXPECT_EQ(pointsForAnswer(rightAnswer, taken, 2, questionsPerDuel), sent.points);
        leaveChannel(ada);
    }
}

// As a client that answers as soon as it can does: every answer still reaches the opponent, in order, and
// those that come before their round can have begun count as the slowest, on both sides.
TEST_F(Duelling, ABurstOfEarlyAnswersIsRelayedInOrderAtTheSlowestTime)
{
    startRandomDuel(ada, ben);
    // No time passes between the answers: round 0 has begun, the other five cannot have.
    for (int index = 0; index < questionsPerDuel; ++index)
        answer(ada, index, rightAnswer, 0ms);
    std::vector<int> rounds;
    std::vector<Duration> times;
    int relayedScore = 0;
    for (const ChannelFrame& frame : ben.duel->frames) {
        ASSERT_EQ(frame.event, events::gameAnswer.name);
        const GameAnswer relayed = decode<GameAnswer>(frame.data, Decoding::strict).value();
        rounds.push_back(relayed.index);
        times.push_back(relayed.time);
        // Adds up the score as ben's game would from the relayed frames, to compare with what is
        // booked.
        relayedScore += pointsForAnswer(relayed.answer, relayed.time, relayed.index + 1, questionsPerDuel);
    }
    EXPECT_THAT(rounds, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(times, ElementsAre(0ms, 10s, 10s, 10s, 10s, 10s));
    std::vector<Duration> confirmed;
    for (const ChannelFrame& frame : ada.duel->frames) {
        ASSERT_EQ(frame.event, events::answerTaken.name);
        const TakenAnswer taken = decode<TakenAnswer>(frame.data, Decoding::strict).value();
        // Empty because the opponent is a person; a duel with a computer fills it in.
        EXPECT_FALSE(taken.opponentTime);
        confirmed.push_back(taken.time);
    }
    EXPECT_EQ(confirmed, times) << "the sender is told what its opponent was";

    // ben still has to answer all rounds before the duel is complete and can be booked.
    for (int index = 0; index < questionsPerDuel; ++index) {
        answer(ben, index, noAnswer);
        advance(6s);
    }
    leaveChannel(ada);
    leaveChannel(ben);
    EXPECT_EQ(profileOf(ada).games.at(0).player1.score, relayedScore);
    // Each profile lists its owner as `player1`, so ada's score is under `player2` in ben's.
    EXPECT_EQ(profileOf(ben).games.at(0).player2.score, relayedScore);
}

TEST_F(Duelling, NothingTurnsALossIntoAWinOnceTheLastAnswersAreIn)
{
    startRandomDuel(ada, ben);
    play(ada, ben);
    ben.duel->take();
    // ada has won and now pauses and leaves. In a running duel either would hand ben the win; here
    // he must not even hear of it.
    say(*ada.duel, clientFrame(events::pauseApp, ada.duel->channel, {ada.name}));
    leaveChannel(ada);
    advance(1min);
    EXPECT_THAT(ben.duel->take(), IsEmpty());
    EXPECT_THAT(ben.presence->take(), IsEmpty());
    EXPECT_EQ(gamesBooked(), 2);

    // ben never leaves. After one minute his profile hadn't come; two minutes after the last
    // answers the channel is closed for him and the profile follows.
    advance(1min);
    EXPECT_TRUE(ben.duel->closed) << "a channel that is never left is closed in the end";
    EXPECT_THAT(ben.presence->take(), ElementsAre("USER_INFO"));
}

TEST_F(Duelling, NotJoiningWithinFifteenSecondsIsLeaving)
{
    search(ada);
    search(ben);
    join(ben);
    // The 15 s run from the pairing. ben has joined and his inbox is empty, so anything found here
    // would be early.
    advance(14999ms);
    EXPECT_THAT(ben.presence->take(), IsEmpty());
    advance(1ms);
    EXPECT_THAT(ben.presence->take(), ElementsAre("player_left"));
    // ada, who never joined, is told that the game failed, not that somebody left.
    EXPECT_THAT(ada.presence->take(), ElementsAre("game_created", "game_creation_failed", "USER_INFO"));
    EXPECT_EQ(gamesBooked(), 0);
}

TEST_F(Duelling, ADuelOutlivesItsPresenceChannelAndTheNewsWaitsForIt)
{
    startRandomDuel(ada, ben);
    // From here `send` fails the test if anything still goes to this closed socket, so the news
    // has to wait.
    hangUp(*ben.presence);
    play(ada, ben, 0, 2);
    leaveChannel(ada);
    connect(ben);
    EXPECT_EQ(ben.presence->count("player_left"), 1);
    // The news is delivered once: another connection doesn't get it again.
    connect(ben);
    EXPECT_EQ(ben.presence->count("player_left"), 0);
}

TEST_F(Duelling, DuelsThatNobodyPlaysOrThatARestartCutsOffAreVoid)
{
    search(ada);
    search(ben);
    // Neither joins within the 15 s, so there is nobody to be told that the other left.
    advance(15s);
    EXPECT_EQ(ada.presence->count("player_left") + ben.presence->count("player_left"), 0);

    startRandomDuel(ada, ben);
    play(ada, ben, 0, 2);
    // Both have answered the same rounds and then fall silent, so neither is the one who left: the
    // duel is void and ben just gets his profile.
    advance(90s);
    EXPECT_THAT(ben.presence->take(), ElementsAre("USER_INFO"));

    startRandomDuel(ada, ben);
    play(ada, ben, 0, 4);
    const DuelId cutOff = ada.game.id;
    crash();
    // Reading the profiles starts a new core on the same database file. Neither the abandoned duel
    // nor the one cut off after five rounds may show up.
    EXPECT_EQ(gamesBooked(), 0);

    // Her old socket belonged to the core that is gone.
    connect(ada);
    startComputerDuel();
    // The duel that was cut off was never booked, yet its number must not be given out again.
    EXPECT_GT(ada.game.id.number(), cutOff.number());
}

TEST_F(Duelling, AComputerIsScoredFromThePlayersMessagesAndListedAsItWasDressed)
{
    startComputerDuel();
    const std::string path = "/games/" + ada.game.id.text();
    // ben isn't in this duel, so for him it doesn't exist.
    EXPECT_EQ(request(ben, "PUT", path, encode(BotReport{"Intruder", freeAvatar(), "it"})).status, 404);
    EXPECT_EQ(request(ada, "PUT", path, encode(BotReport{"Chloé", freeAvatar(), "it"})).status, 204);
    for (int index = 0; index < questionsPerDuel; ++index) {
        // Just short of the minute of silence that would lose the duel.
        advance(59s);
        answerWithComputer(index, noAnswer, rightAnswer);
    }
    const UserProfile profile = profileOf(ada);
    // 1500 ms cost one whole second, so each right answer is worth 19, and the six rounds weigh as
    // seven. The 59 s before each message are not held against the computer, and the country comes
    // back in capitals.
    EXPECT_EQ(encode(profile.games.at(0).player2),
              encode(SeasonGameEntry::Opponent{0, "Chloé", freeAvatar(), 19 * 7, "IT"}));
    EXPECT_EQ(profile.nbLives, 2);
}

TEST_F(Duelling, APlayerIsToldTheTimesTakenForTheirAnswerAndTheComputers)
{
    startComputerDuel();
    answerWithComputer(0, rightAnswer, rightAnswer);
    EXPECT_EQ(encode(ada.duel->last(events::answerTaken)), encode(TakenAnswer{0, 500ms, 1500ms}));
    // Sent without any time passing, so round 1 cannot have begun and both times become the
    // slowest, 10 s.
    answerWithComputer(1, rightAnswer, rightAnswer);
    EXPECT_EQ(encode(ada.duel->last(events::answerTaken)), encode(TakenAnswer{1, 10s, 10s}))
        << "before the round can have begun";
}

TEST_F(Duelling, AMinuteOfSilenceLosesToAComputer)
{
    startComputerDuel();
    answerWithComputer(0, rightAnswer, noAnswer);
    advance(60s);
    EXPECT_TRUE(ada.duel->closed);
    // ada was ahead when she fell silent, but the entry shows the score of a player who left.
    EXPECT_EQ(ada.presence->last(events::userInfo).games.at(0).player1.score, leftDuelScore);
}

// The parameter is the jump of the wall clock. The steady clock doesn't move with it, and the
// limits must follow the steady one.
class SettingTheClock : public Duelling, public ::testing::WithParamInterface<Duration> {};

INSTANTIATE_TEST_SUITE_P(EitherWay, SettingTheClock, ::testing::Values(60s, -60s, 24h, -24h));

TEST_P(SettingTheClock, NeitherShortensNorStretchesTheTimeToAnswer)
{
    startRandomDuel(ada, ben);
    play(ada, ben, 0, 1);
    advance(6s);
    answer(ada, 2, rightAnswer);
    advance(1s);
    stepWallClock(GetParam());
    // With the second before the jump this makes 29,999 ms since ada's answer, just inside the 30
    // s. A limit kept on the wall clock would have run out with a jump forward.
    advance(28999ms);
    EXPECT_THAT(ben.presence->take(), IsEmpty()) << "ben still has a second";
    answer(ben, 2, rightAnswer + 1);
    play(ada, ben, 3);
    leaveChannel(ben);
    const UserProfile loser = ben.presence->last(events::userInfo);
    EXPECT_EQ(loser.games.at(0).player1.score, 0);
    EXPECT_EQ(loser.nbLives, 2);

    startComputerDuel();
    answerWithComputer(0, rightAnswer, noAnswer);
    // Jumps the opposite way, so each parameter tries both directions, once against each kind of
    // opponent.
    stepWallClock(-GetParam());
    advance(59999ms);
    EXPECT_FALSE(ada.duel->closed);
    advance(1ms);
    EXPECT_TRUE(ada.duel->closed) << "a minute of silence still loses";
}

TEST_F(Duelling, ANearMissIsSettledAtOnce)
{
    edit(ben, [](UserProfile& profile) {
        // Nine games into the season with three wins at 3 points each. The loss below is the tenth
        // game and moves him from division 5 to 6, while his best division stays 5.
        profile.statistics = {.division = 5,
                              .nbGamesForSeason = 9,
                              .nbWinsForSeason = 3,
                              .nbPointsForSeason = 9,
                              .bestDivision = 5};
    });
    startRandomDuel(ada, ben);
    play(ada, ben);
    const UserProfile profile = profileOf(ben);
    EXPECT_EQ(profile.statistics.division, 6);
    EXPECT_EQ(profile.statistics.bestDivision, 5);
    EXPECT_FALSE(profile.isDivisionLocked());
}

TEST_F(Duelling, ABookingThatFailsHalfWayBooksNothing)
{
    // Uses a connection of its own to the same file. ben signed up second, so the trigger makes
    // the update of his account fail in the middle of the booking.
    Database(settings.databaseFile)
        .executeScript("CREATE TRIGGER fail BEFORE UPDATE ON accounts WHEN new.id = 2"
                       " BEGIN SELECT raise(ABORT, 'disk full'); END");
    startRandomDuel(ada, ben);
    play(ada, ben);
    // Takes the expected line out, as the fixture's destructor insists on an empty log.
    EXPECT_THAT(std::exchange(logged, {}), ElementsAre(HasSubstr("disk full")));
    EXPECT_EQ(gamesBooked(), 0);
    // A loss that was booked would have put him at rank 2.
    EXPECT_EQ(profileOf(ben).statistics.rank, 1);
    edit(ada, [](UserProfile& profile) { profile.premium = true; });
    EXPECT_TRUE(request(ada, "GET", "/users/me/categories").as<CategoriesReply>().data.empty());
    // The failed booking must not leave ada stuck in the old duel.
    EXPECT_EQ(search(ada).status, 204);
}

} // namespace
} // namespace kelvaro::server
