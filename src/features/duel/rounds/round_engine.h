// The state and timing of a duel's rounds. It draws nothing, and knows neither the channel nor the store.
#pragma once

#include "engine/core/signal.h"
#include "features/duel/player.h"
#include "rules/duel.h"

namespace kelvaro {
class Random;
}

namespace kelvaro::duel {

namespace timing {
/// Every fade of the lead-in and of the closing.
inline constexpr Millis fade = 150ms;
/// How long an answer plays on its player's score bar.
inline constexpr Millis rightAnswerShown = 400ms;
inline constexpr Millis wrongAnswerShown = 700ms;
} // namespace timing

/// The steps of one round, in order.
enum class RoundStep {
    title,
    titleShown,
    subtitle,
    titleLeaves,
    question,
    answers,
    /// The ten seconds start.
    running,
    /// Both answers are scored and on screen.
    closing,
};

/// One player's duel so far.
struct Tally {
    int score = 0;
    /// Right or not, by round.
    std::vector<bool> answers;
    Millis totalTime{};
};

/// The two games of a duel never synchronise. Each answer travels with its time on its sender's round clock,
/// and is replayed here against this one.
class RoundEngine {
public:
    /// `duel` must outlive the engine. An own answer counts as sent `sendingTime` after `send`.
    RoundEngine(EventLoop& loop, Random& random, const GameCreated& duel, Millis sendingTime);

    /// Begins the first round's lead-in.
    void start();
    /// Stops for good: nothing more is signalled.
    void stop();

    /// The player's choice. It counts only while the round's ten seconds run, and only once.
    void answer(int key);
    /// An answer from the other game, which counts once, for the round that it names, however early it is.
    void receive(const RoundAnswer& answer);
    /// Scores that player's answer of that round (from 0), once it has been scored, as given at `time`
    /// instead: the server has the last word on when an answer came. Also once the engine has stopped.
    void retime(Player player, std::size_t index, Millis time);

    /// The round being prepared or played, from 1.
    int questionNumber() const { return questionNumber_; }
    const QuestionRecord& question() const { return duel_.data.at(roundIndex()); }
    bool isLastRound() const { return roundIndex() + 1 == duel_.data.size(); }
    /// That player's answer in this round, once it is known. The opponent's may be known before it is scored.
    const std::optional<RoundAnswer>& answerOf(Player player) const { return round_.answers[player]; }
    bool bothAnswered() const { return round_.answers.user && round_.answers.opponent; }
    const Tally& tally(Player player) const { return tallies_[player]; }
    /// The other game's answer of that round (from 0), once it has come, scored or not.
    const std::optional<RoundAnswer>& received(std::size_t index) const { return received_.at(index); }

    Signal<RoundStep> stepped;
    Signal<std::chrono::seconds> countdownChanged;
    /// That player's answer has been added to their tally.
    Signal<Player> scored;
    /// That player's tally has changed with an answer scored again.
    Signal<Player> rescored;
    /// The player's answer is to go out, with the computer's if that is the opponent.
    Signal<GameAnswer> send;
    /// The last round has closed.
    Signal<> playedOut;
    /// The opponent has been silent for too long after the player's answer.
    Signal<> opponentSilent;

private:
    struct Round {
        std::optional<Millis> startedAt;
        std::chrono::seconds countdown = TIME_ROUND;
        PerPlayer<std::optional<RoundAnswer>> answers;
        bool sent = false;
        bool closing = false;
    };

    std::size_t roundIndex() const { return static_cast<std::size_t>(questionNumber_ - 1); }
    bool isScored(Player player) const { return tallies_[player].answers.size() > roundIndex(); }
    bool canStartAnimEndingRound() const { return round_.sent && bothAnswered() && !round_.closing; }
    Millis elapsed() const;

    void transitionNextRound();
    void startNextRound();
    void tick();
    void takeUserAnswer(int key, Millis time);
    void takeOpponentAnswer(const RoundAnswer& answer);
    void sendAnswer();
    void answerReceived(Player player);
    void tryToEndRound();
    void endRound();

    Random& random_;
    const GameCreated& duel_;
    Millis sendingTime_;
    /// Owns the timers of one round.
    Scope timers_;
    Task countdown_;
    Task silence_;
    bool stopped_ = false;
    int questionNumber_ = 0;
    Round round_;
    PerPlayer<Tally> tallies_;
    /// As scored, by round.
    PerPlayer<std::vector<RoundAnswer>> scoredAnswers_;
    /// What the other game has sent, by round.
    std::vector<std::optional<RoundAnswer>> received_;
};

} // namespace kelvaro::duel
