// What the random duel and the friend duel share: the rounds over the duel's channel, and the ways to end.
#pragma once

#include "features/duel/rounds/round_engine.h"
#include "rules/scoring.h"
#include "ui/params/duel_start_params.h"
#include "ui/screen/hooks.h"
#include "ui/screen/screen.h"

namespace kelvaro::duel {

class DuelView;

/// A screen plays one duel, and removes itself when it has been left.
class DuelScreen : public Screen, public DuelHooks {
public:
    void pauseGame() override;
    void surrender() override;
    /// A duel ends once. One that ends in its first round, or by an error, counts for nothing.
    void gameFinished(EndReason reason) override;
    /// Ends the duel as the server booked it. From a server that says nothing, a duel counts from round 2.
    void opponentLeft(const DuelVerdict& verdict) override;
    void abandon() override;

    const RoundEngine& engine() const { return engine_; }
    const GameCreated& gameInfos() const { return start_.msg; }

protected:
    struct Rules {
        ScreenId<DuelStartParams> screen;
        /// Where a duel without a result leads.
        ScreenName home;
        /// How long an own answer takes to count as sent.
        Millis sendingTime{};
    };

    DuelScreen(Stage& stage, Game& game, const Rules& rules);

    /// Records a duel that was played out or that the opponent left, and opens its results.
    virtual void endGameBehaviour(EndReason reason) = 0;
    /// That player's answer of this round has been scored.
    virtual void answerScored(Player player) = 0;

    /// For the server to answer once the game is back: the presence channel comes back after a resume.
    static constexpr Millis serverPatience = 6s;

    /// Raises the busy overlay for the server's word. What it returns lowers the overlay and passes the word
    /// on to `told`, the first time only; when `serverPatience` is over, `told` gets `otherwise`.
    template <class Word>
    std::function<void(Word)> awaitServersWord(std::function<void(Word)> told, Word otherwise)
    {
        game.waitScreen.appear();
        auto pending = std::make_shared<std::function<void(Word)>>(std::move(told));
        std::function<void(Word)> tell = [this, pending](Word word) {
            if (!*pending)
                return;
            game.waitScreen.disappear();
            std::exchange(*pending, {})(std::move(word));
        };
        visit().after(serverPatience, [tell, otherwise] { tell(otherwise); });
        return tell;
    }

    /// Says what the server booked for the player in the duel that this game has just left: a loss for giving
    /// it up, or a win when the opponent had left first; nothing when it does not count.
    virtual void learnWhatGivingUpBooked(std::function<void(std::optional<DuelResult>)> told);
    /// Ends a duel whose channel failed before it was over: by default, home under the alert.
    virtual void endCutOff(EndReason reason);
    /// Whether the server booked the duel, whose every own answer this game had sent before it left, as
    /// played out and as the results here would show it: by default, when both last answers had come here
    /// (`decided`) and `booked` is what the duel's own tallies give.
    virtual bool isBookedAsPlayedOut(DuelResult booked, bool decided) const;
    /// Opens the results of a duel played out here that the server booked as `booked` after this game had
    /// left it: by default, as when it ends here.
    virtual void showBookedResults(DuelResult booked);
    void goHomeUnderAlert(EndReason reason);
    /// Calls `open` at once, or after telling the player that the server has seen the opponent leave.
    void leadToResults(EndReason reason, Callback open);

    static DuelEnding endingOf(EndReason reason);
    /// Whether the player has answered, or let run out, every round.
    bool hasAnsweredAll() const;
    /// Whether both answers of every round have been scored here, the last round's closing still to come.
    bool isDecidedHere() const;
    /// Whether the answers here are those the server took: as many of the opponent's as of the player's own,
    /// each of which the server confirmed, where it confirms them.
    bool holdsWhatTheServerTook() const;
    const DuelId& gameID() const { return start_.GameID; }
    /// That player's duel as it counts: as the server booked it when the opponent left, both rows of
    /// answers as long, a round not answered being one without points.
    Tally finalTally(Player player) const;

    /// Ends with the duel.
    Scope& playing() { return playing_; }

    void willShow() override;
    void willHide() override;
    void didHide() override;

private:
    void listenToChannel();
    void sendAnswer(GameAnswer answer);
    void takeScreenshot();
    void answerTaken(const TakenAnswer& taken);
    /// Whether the server has said when it took some of the player's answers, but not yet the last one.
    bool awaitsLastAnswerTaken() const;
    /// Under the busy overlay, until the server's word or the end of `patience`.
    void awaitServer(EndReason reason, Millis patience);
    void learnWhatLeavingBooked(EndReason reason);
    void finish(EndReason reason);
    std::vector<bool> bookedAnswers(Player player) const;

    Rules rules_;
    DuelStartParams start_;
    UserId userId_;
    RoundEngine engine_;
    Scope playing_;
    Ref<DuelView> view_;
    bool gameEnded_ = false;
    /// Why the duel is waiting for the server's word.
    std::optional<EndReason> awaiting_;
    std::optional<DuelVerdict> verdict_;
    /// Up to which round, counted from 1, the server has said when it took the player's answer.
    std::size_t answersTaken_ = 0;
};

} // namespace kelvaro::duel
