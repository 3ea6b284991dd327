/*
 * Steps the round engine through duels on a hand-driven clock, so that each signal can be checked
 * to the millisecond. The Duel harness is itself the clock of the event loop; its wait moves time
 * from one due task to the next, and the connected signals note when things happened. Tests call
 * waitFor to reach a step, feed in answers with answer and receive, and then compare scores,
 * messages and times. A round's lead-in takes 3100 ms and its answering time 10 s.
 */
#include "engine/core/event_loop.h"
#include "features/duel/rounds/round_engine.h"
#include "rules/random.h"
#include "rules/scoring.h"

#include <gmock/gmock.h>

#include <map>

namespace kelvaro::duel {
namespace {

using testing::ElementsAre;

constexpr int wrong = 3;

/// An engine on a clock of single milliseconds, and what it has signalled.
struct Duel : private Clock {
    // Starting comes last, when all signals are connected, so the title step at 0 ms is noted too.
    // An error inside the loop fails the test through onError.
    explicit Duel(Millis sendingTime = 250ms) : engine(loop, random, record, sendingTime)
    {
        loop.onError = [](const std::string& what) { ADD_FAILURE() << what; };
        engine.stepped.connect(scope, [this](RoundStep step) { steps[step] = time; });
        engine.scored.connect(scope, [this](Player player) { scoredAt[player] = time; });
        engine.countdownChanged.connect(scope, [this](std::chrono::seconds left) { countdown = left; });
        engine.send.connect(scope, [this](const GameAnswer& answer) { sent.push_back(answer); });
        engine.playedOut.connect(scope, [this] { ++endings; });
        engine.opponentSilent.connect(scope, [this] { silentAt = time; });
        engine.start();
    }

    Millis running() const override { return time; }
    WallTime now() const override { return WallTime(time); }
    std::chrono::seconds utcOffset(WallTime /*at*/) const override { return {}; }

    void wait(Millis length)
    {
        const Millis end = time + length;
        // Time jumps to each due task, so tasks run at their exact moment, one due right at the
        // end included. An overdue task never turns the clock back, and an empty loop ends the
        // wait at once.
        while (loop.nextDue().value_or(Millis::max()) <= end) {
            time = std::max(time, loop.nextDue().value_or(end));
            loop.runFrame();
        }
        time = end;
    }

    /// Returns the moment of that step's next coming.
    Millis waitFor(RoundStep step)
    {
        // Forgetting the earlier time makes this wait for the next round's step instead of
        // returning immediately.
        steps.erase(step);
        while (!steps.contains(step))
            wait(loop.nextDue().value() - time);
        return time;
    }

    int score(Player player) const { return engine.tally(player).score; }

    Millis time{};
    // The loop, scope, random source and record are all handed to the engine, so they have to be
    // declared before it.
    EventLoop loop{*this};
    Scope scope{loop};
    Random random{7};
    GameCreated record{.data = std::vector<QuestionRecord>(questionsPerDuel)};
    RoundEngine engine;

    std::map<RoundStep, Millis> steps;
    PerPlayer<std::optional<Millis>> scoredAt;
    std::chrono::seconds countdown{};
    std::vector<GameAnswer> sent;
    int endings = 0;
    std::optional<Millis> silentAt;
};

TEST(RoundEngine, TheLeadInKeepsItsTimetableAndTakesNoAnswer)
{
    Duel duel;
    duel.waitFor(RoundStep::answers);
    // The answers are visible at 2950 ms but count only from 3100 ms, so this tap must be dropped
    // and not kept for later.
    duel.engine.answer(rightAnswer);
    duel.waitFor(RoundStep::running);

    using enum RoundStep;
    const std::map<RoundStep, Millis> expected{{title, 0ms},          {titleShown, 150ms}, {subtitle, 1150ms},
                                               {titleLeaves, 2150ms}, {question, 2300ms},  {answers, 2950ms},
                                               {running, 3100ms}};
    EXPECT_EQ(duel.steps, expected);
    EXPECT_TRUE(duel.sent.empty());
}

TEST(RoundEngine, SixRoundsAreScoredByTimeAndTheLastCountsDouble)
{
    Duel duel;
    for (int index = 0; index < questionsPerDuel; ++index) {
        duel.waitFor(RoundStep::running);
        duel.wait(999ms);
        duel.engine.answer(rightAnswer);
        // The first answer stands; this second one would cost the points if it were taken.
        duel.engine.answer(wrong);
        duel.engine.receive({index == 1 ? wrong : rightAnswer, 1000ms, index});
    }
    duel.wait(1min);

    // At 999 ms no full second is over, so each round gives 20 and the last 40, which is the
    // maximum of 140. At 1000 ms it is already 19, and the opponent misses the second round.
    EXPECT_EQ(duel.score(Player::user), GAME_MAX_POINTS);
    EXPECT_EQ(duel.score(Player::opponent), 4 * 19 + 2 * 19);
    EXPECT_THAT(duel.engine.tally(Player::opponent).answers,
                ElementsAre(true, false, true, true, true, true));
    ASSERT_EQ(duel.sent.size(), 6U);
    EXPECT_EQ(duel.sent.back().index, 5);
    EXPECT_EQ(duel.sent.back().time, 999ms);
    EXPECT_FALSE(duel.sent.back().opponentAnswer);
    EXPECT_EQ(duel.endings, 1);
    EXPECT_FALSE(duel.silentAt);
}

TEST(RoundEngine, ARoundClosesASecondAfterItsLastNews)
{
    struct Case {
        Millis sendingTime;
        Millis opponentLater;
        int opponentKey;
        Millis closesAfter;
    };
    // The player answers at 0 ms. An opponent at 600 ms does not delay the closing, which comes a
    // second after the sending time: 1250 or 1000 ms. One at 2000 ms moves it to 3400 or 3700 ms.
    for (const Case& given : {Case{250ms, 600ms, rightAnswer, 1250ms}, Case{0ms, 600ms, rightAnswer, 1000ms},
                              Case{250ms, 2000ms, rightAnswer, 3400ms}, Case{0ms, 2000ms, wrong, 3700ms}}) {
        Duel duel(given.sendingTime);
        const Millis start = duel.waitFor(RoundStep::running);
        duel.engine.answer(rightAnswer);
        duel.wait(given.opponentLater);
        duel.engine.receive({given.opponentKey, given.opponentLater, 0});

        const Millis closing = duel.waitFor(RoundStep::closing);
        EXPECT_EQ(closing - start, given.closesAfter);
        EXPECT_EQ(duel.waitFor(RoundStep::running) - closing, 4250ms);
    }
}

TEST(RoundEngine, TheOpponentsAnswerIsReplayedAtItsOwnTime)
{
    // When an answer of 4 s arrives and when it is scored, from the start of the round.
    for (const auto& [arrives, shows] : {std::pair{-3s, 4s}, {3s, 4s}, {5s, 5s}, {12s, 12s}}) {
        Duel duel;
        duel.wait(3100ms + arrives);
        duel.engine.receive({rightAnswer, 4s, 0});
        duel.wait(4s - std::min(arrives, 4s));
        EXPECT_EQ(duel.scoredAt.opponent, 3100ms + shows);
        EXPECT_EQ(duel.score(Player::opponent), 16);
        // At 5 s the player's clock is still running and shows 5. At 12 s it has run out, so the
        // countdown shows the 6 s that the opponent had left.
        EXPECT_EQ(duel.countdown, arrives == 5s ? 5s : 6s);
    }
}

TEST(RoundEngine, AnAnswerCountsOnceAndOnlyForTheRoundThatItNames)
{
    Duel duel;
    duel.waitFor(RoundStep::running);
    // The first three name no round of the duel. The last one names the next round, so it does not
    // count now but is kept for then.
    for (const int index : {-1, 6, 1'000'000, 1})
        duel.engine.receive({rightAnswer, 0ms, index});
    EXPECT_FALSE(duel.engine.answerOf(Player::opponent));

    duel.engine.receive({wrong, 0ms, 0});
    duel.engine.receive({rightAnswer, 0ms, 0});
    duel.engine.answer(rightAnswer);
    duel.waitFor(RoundStep::title);
    // Comes after round 0 has closed and is ignored. The right answer in round 1 is the one
    // received early, and its 20 points are the whole score.
    duel.engine.receive({rightAnswer, 0ms, 0});
    duel.wait(10s);

    EXPECT_THAT(duel.engine.tally(Player::opponent).answers, ElementsAre(false, true));
    EXPECT_EQ(duel.score(Player::opponent), 20);
}

TEST(RoundEngine, AnAnswerThatIsWaitingForItsMomentIsScoredBeforeItsRoundCloses)
{
    Duel duel;
    duel.waitFor(RoundStep::running);
    duel.engine.receive({rightAnswer, 8s, 0});
    duel.engine.answer(rightAnswer);
    // An answer counts as given once it has arrived, although its points wait for its moment.
    EXPECT_TRUE(duel.engine.bothAnswered());
    EXPECT_EQ(duel.score(Player::opponent), 0);

    duel.waitFor(RoundStep::closing);
    // The round closes long before the 8 s are reached, so the waiting answer is scored first,
    // with 20 - 8 = 12. It may not be scored again in the next round.
    EXPECT_EQ(duel.score(Player::opponent), 12);
    duel.wait(10s);
    EXPECT_EQ(duel.score(Player::opponent), 12);
    EXPECT_FALSE(duel.engine.answerOf(Player::opponent));
}

TEST(RoundEngine, AScoredAnswerIsScoredAgainAtTheTimeTheServerTookIt)
{
    Duel duel;
    int rescorings = 0;
    duel.engine.rescored.connect(duel.scope, [&](Player player) { rescorings += player == Player::user; });
    for (int index = 0; index < questionsPerDuel; ++index) {
        duel.waitFor(RoundStep::running);
        duel.wait(index == 0 ? 999ms : 0ms);
        duel.engine.answer(rightAnswer);
        duel.engine.receive({wrong, 0ms, index});
        if (index == 0) {
            duel.engine.retime(Player::user, 1, 5s);
            duel.engine.retime(Player::user, 0, 999ms);
            EXPECT_EQ(rescorings, 0) << "a round not scored yet, or a time that changes nothing";
            duel.engine.retime(Player::user, 0, 3500ms);
            EXPECT_EQ(duel.score(Player::user), 17);
        }
    }
    duel.wait(1min);
    // A time beyond the round is cut to TIME_ROUND, so the last round still gives 10, doubled to
    // 20.
    duel.engine.retime(Player::user, 5, 20s);
    duel.engine.stop();
    // Corrections from the server are still accepted after the engine has stopped.
    duel.engine.retime(Player::user, 1, 2500ms);

    // The rounds add up to 17 for 3.5 s, 18 for 2.5 s, three times 20, and 20 for the last.
    EXPECT_EQ(duel.score(Player::user), 17 + 18 + 3 * 20 + 2 * 10);
    EXPECT_EQ(duel.engine.tally(Player::user).totalTime, 3500ms + 2500ms + TIME_ROUND);
    EXPECT_EQ(rescorings, 3);
    EXPECT_EQ(duel.score(Player::opponent), 0);
}

TEST(RoundEngine, TimeRunsOutForThePlayerAndPatienceForTheOpponent)
{
    Duel duel;
    const Millis start = duel.waitFor(RoundStep::running);
    // Long enough for both limits: the player's round ends after 10 s with an empty answer, and 45
    // s later the opponent is reported silent. The round does not close in the meantime.
    duel.wait(2min);

    ASSERT_EQ(duel.sent.size(), 1U);
    EXPECT_EQ(duel.sent[0].answer, noAnswer);
    EXPECT_EQ(duel.sent[0].time, TIME_ROUND);
    EXPECT_EQ(duel.scoredAt.user, start + TIME_ROUND);
    EXPECT_EQ(duel.countdown, 0s);
    EXPECT_EQ(duel.silentAt, start + TIME_ROUND + 45s);
    EXPECT_FALSE(duel.steps.contains(RoundStep::closing));
}

TEST(RoundEngine, AgainstTheComputerOneMessageCarriesBothAnswersWhoeverIsFirst)
{
    Duel duel;
    duel.record.player2.bot = true;
    for (int index = 0; index < questionsPerDuel; ++index) {
        duel.waitFor(RoundStep::running);
        // In even rounds the player is first and the message has to wait for the computer's
        // answer. In odd rounds the player's time runs out, so the computer comes first.
        if (index % 2 == 0) {
            duel.engine.answer(rightAnswer);
            EXPECT_EQ(std::ssize(duel.sent), index);
        }
    }
    duel.wait(1min);

    ASSERT_EQ(duel.sent.size(), 6U);
    int reported = 0;
    for (const GameAnswer& message : duel.sent) {
        const RoundAnswer computer = message.opponentAnswer.value_or(RoundAnswer{});
        EXPECT_EQ(computer.index, message.index);
        // The points are worked out again from the messages alone, with rounds counted from 1, and
        // must match the engine's score. The fixed random seed keeps the computer's answers the
        // same in each run.
        reported += pointsForAnswer(computer.answer, computer.time, message.index + 1, questionsPerDuel);
    }
    EXPECT_GT(reported, 0);
    EXPECT_EQ(duel.score(Player::opponent), reported);
    EXPECT_EQ(duel.endings, 1);
}

TEST(RoundEngine, AStoppedDuelTakesNothingMore)
{
    Duel duel;
    duel.waitFor(RoundStep::running);
    duel.engine.stop();
    duel.engine.answer(rightAnswer);
    duel.engine.receive({rightAnswer, 0ms, 0});

    // Stopping must clear the engine's timers as well; one left over could still score or signal
    // later.
    EXPECT_EQ(duel.loop.liveTasks(), 0U);
    EXPECT_FALSE(duel.scoredAt.user || duel.scoredAt.opponent);
}

} // namespace
} // namespace kelvaro::duel
