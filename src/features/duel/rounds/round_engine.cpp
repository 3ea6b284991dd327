/*
 * Runs a duel as a chain of timers: a lead-in of timed steps, a counted-down round in which both
 * players answer, and a closing that leads to the next round or to the end. The user's answer
 * comes from answer() or from the last tick, the opponent's from a drawn bot move or from
 * receive(). Both meet in answerReceived(), which scores each one once. tryToEndRound() closes the
 * round when both answers are known and the sending time has passed.
 */
#include "features/duel/rounds/round_engine.h"

#include "engine/core/event_loop.h"
#include "rules/bot.h"
#include "rules/scoring.h"

#include <algorithm>

namespace kelvaro::duel {
namespace {

constexpr Millis delayToStep2 = 1000ms;
constexpr Millis delayToStep3 = 1000ms;
constexpr Millis delayAnswers = 500ms;
/// How long both answers stay on screen, and then the right one alone.
constexpr Millis delayToClosing = 1000ms;
constexpr Millis delayEndRound = 1000ms;
constexpr Millis longestSilence = 45s;

struct LeadInStep {
    RoundStep step;
    Millis length;
};

// Each length is the wait before the next step. With a fade of 150 ms the steps fall at 0, 150,
// 1150, 2150, 2300 and 2950 ms, and the round's clock starts at 3100 ms.
constexpr std::array<LeadInStep, 6> leadIn{{{RoundStep::title, timing::fade},
                                            {RoundStep::titleShown, delayToStep2},
                                            {RoundStep::subtitle, delayToStep3},
                                            {RoundStep::titleLeaves, timing::fade},
                                            {RoundStep::question, timing::fade + delayAnswers},
                                            {RoundStep::answers, timing::fade}}};

/// A record may start a player anywhere; this keeps the sums within their type.
Tally startingTally(const PlayerRecord& player)
{
    constexpr int largestHeadStart = 1'000'000;
    return {.score = std::clamp(player.score, -largestHeadStart, largestHeadStart)};
}

} // namespace

RoundEngine::RoundEngine(EventLoop& loop, Random& random, const GameCreated& duel, Millis sendingTime)
    : random_(random), duel_(duel), sendingTime_(sendingTime),
      timers_(loop), tallies_{startingTally(duel.player1), startingTally(duel.player2)},
      received_(duel.data.size())
{
}

void RoundEngine::start()
{
    transitionNextRound();
}

void RoundEngine::stop()
{
    // Cancelling the timers is not enough, since answer() and receive() are called from outside;
    // the flag makes them do nothing.
    stopped_ = true;
    timers_.cancel();
}

void RoundEngine::answer(int key)
{
    // The time is capped because a choice can come after TIME_ROUND has passed but before the last
    // tick is handled.
    if (!stopped_ && round_.startedAt && !round_.answers.user)
        takeUserAnswer(key, std::min<Millis>(elapsed(), TIME_ROUND));
}

void RoundEngine::receive(const RoundAnswer& answer)
{
    // A negative index turns into a huge one here, so the single comparison with the size rejects
    // it too.
    const auto index = static_cast<std::size_t>(answer.index);
    if (stopped_ || duel_.player2.bot || index >= received_.size() || received_[index])
        return;
    received_[index] = answer;
    // An answer to a later round, or one that comes during the lead-in, stays in received_ until
    // startNextRound() picks it up.
    if (index != roundIndex() || !round_.startedAt)
        return;

    // An answer given at 6 s that arrives at 4 s is scored 2 s later; one that arrives at 7 s is
    // scored at once, still with its own 6 s.
    const Millis early = answer.time - elapsed();
    if (early <= 0ms)
        return takeOpponentAnswer(answer);
    // Stored before it is scored, so bothAnswered() is already true and the round can close
    // without waiting for the timer.
    round_.answers.opponent = answer;
    timers_.after(early, [this] { answerReceived(Player::opponent); });
}

void RoundEngine::retime(Player player, std::size_t index, Millis time)
{
    if (index >= scoredAnswers_[player].size())
        return;
    RoundAnswer& given = scoredAnswers_[player][index];
    time = std::clamp<Millis>(time, 0ms, TIME_ROUND);
    if (time == given.time)
        return;
    const int round = static_cast<int>(index) + 1;
    const int rounds = static_cast<int>(duel_.data.size());
    Tally& tally = tallies_[player];
    // Only the difference in points is added, which keeps the head start and the other rounds
    // intact. The key stays the same, so right or wrong does not change.
    tally.score += pointsForAnswer(given.answer, time, round, rounds) -
                   pointsForAnswer(given.answer, given.time, round, rounds);
    tally.totalTime += time - given.time;
    given.time = time;
    rescored(player);
}

Millis RoundEngine::elapsed() const
{
    const Millis now = timers_.loop().clock().running();
    return now - round_.startedAt.value_or(now);
}

void RoundEngine::transitionNextRound()
{
    // Drops what the last round left pending, such as a second tryToEndRound(). Clearing the round
    // also unsets startedAt, so choices are refused during the lead-in.
    timers_.cancel();
    round_ = {};
    ++questionNumber_;
    countdownChanged(round_.countdown);

    Millis offset{};
    for (const LeadInStep& next : leadIn) {
        timers_.after(offset, [this, step = next.step] { stepped(step); });
        offset += next.length;
    }
    timers_.after(offset, [this] { startNextRound(); });
}

void RoundEngine::startNextRound()
{
    round_.startedAt = timers_.loop().clock().running();
    countdown_ = timers_.every(1s, [this] { tick(); });

    if (duel_.player2.bot) {
        const BotMove move = drawBotMove(random_, duel_.player2, question(), questionNumber_ - 1);
        timers_.after(move.shownAfter, [this, move] { takeOpponentAnswer(move.answer); });
    } else if (const std::optional<RoundAnswer>& held = received_[roundIndex()]) {
        timers_.after(held->time, [this, answer = *held] { takeOpponentAnswer(answer); });
    }
    stepped(RoundStep::running);
}

void RoundEngine::tick()
{
    countdownChanged(--round_.countdown);
    if (round_.countdown > 0s)
        return;
    countdown_.cancel();
    if (!round_.answers.user)
        takeUserAnswer(noAnswer, TIME_ROUND);
}

void RoundEngine::takeUserAnswer(int key, Millis time)
{
    round_.answers.user = RoundAnswer{key, time, questionNumber_ - 1};
    // Against a person the answer goes out at once. Against a bot it waits for the bot's, which
    // travels in the same message, so whichever of the two comes second sends it.
    if (!duel_.player2.bot || bothAnswered())
        sendAnswer();
    if (!bothAnswered())
        silence_ = timers_.after(longestSilence, [this] { opponentSilent(); });
    answerReceived(Player::user);
}

void RoundEngine::takeOpponentAnswer(const RoundAnswer& answer)
{
    round_.answers.opponent = answer;
    if (duel_.player2.bot && bothAnswered())
        sendAnswer();
    answerReceived(Player::opponent);
}

void RoundEngine::sendAnswer()
{
    const RoundAnswer own = round_.answers.user.value_or(RoundAnswer{});
    send({.answer = own.answer,
          .time = own.time,
          .index = own.index,
          .opponentAnswer = duel_.player2.bot ? round_.answers.opponent : std::nullopt});
    timers_.after(sendingTime_, [this] { round_.sent = true; });
    timers_.after(sendingTime_ + delayToClosing, [this] { tryToEndRound(); });
}

void RoundEngine::answerReceived(Player player)
{
    const std::optional<RoundAnswer>& given = round_.answers[player];
    // The opponent's timer may fire after tryToEndRound() has already scored that answer; without
    // this check it would count twice.
    if (!given || isScored(player))
        return;
    const bool isRight = given->answer == rightAnswer;
    Tally& tally = tallies_[player];
    tally.score +=
        pointsForAnswer(given->answer, given->time, questionNumber_, static_cast<int>(duel_.data.size()));
    tally.answers.push_back(isRight);
    tally.totalTime += given->time;
    scoredAnswers_[player].push_back(*given);

    if (bothAnswered()) {
        countdown_.cancel();
        silence_.cancel();
        const Millis shown = isRight ? timing::rightAnswerShown : timing::wrongAnswerShown;
        timers_.after(shown + delayToClosing, [this] { tryToEndRound(); });
        // The countdown jumps to the second at which the opponent answered: in a ten-second round,
        // an answer at 6.4 s shows 4.
        if (player == Player::opponent)
            countdownChanged(TIME_ROUND - std::chrono::floor<std::chrono::seconds>(given->time));
    }
    scored(player);
}

void RoundEngine::tryToEndRound()
{
    // Several timers lead here. Sending and the arrival of both answers each set one, so whichever
    // finishes last still gets its try, and the closing flag turns away the rest.
    if (!canStartAnimEndingRound())
        return;
    round_.closing = true;
    // The opponent's answer may still be waiting for its moment, which this round will not reach.
    answerReceived(Player::opponent);
    timers_.after(timing::fade + delayEndRound, [this] { endRound(); });
    stepped(RoundStep::closing);
}

void RoundEngine::endRound()
{
    if (isLastRound())
        playedOut();
    else
        transitionNextRound();
}

} // namespace kelvaro::duel
