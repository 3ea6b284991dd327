/*
 * Plays duels by touching the answer buttons that the stage shows. A Finger for each player looks
 * once a frame, counts its rounds down and answers after the delay its move asks for; play() lets
 * the fingers look and then steps the timeline, until all are done. A full duel is that for every
 * question, followed by a wait until the duel's screens are gone. The last functions need no
 * second player: they make up a duel, open it and feed in the other side's answers.
 */
#include "rig/world/duel_play.h"

#include "features/duel/board/answer_button.h"
#include "rig/world/sight.h"
#include "rig/world/test_server.h"
#include "rules/avatar_model.h"
#include "rules/events.h"
#include "server/core/content/question_bank.h"
#include "ui/params/duel_start_params.h"

#include <algorithm>

namespace kelvaro::rig {
namespace {

/// Enough for matchmaking or the slowest lobby, and a round.
constexpr Millis longestWaitForRound = 90s;

std::vector<Ref<duel::AnswerButton>> shownButtons(const Player& player)
{
    std::vector<Ref<duel::AnswerButton>> buttons;
    for (DisplayObject* object : shownObjects(player.game().stage)) {
        if (auto* button = dynamic_cast<duel::AnswerButton*>(object))
            buttons.emplace_back(*button);
    }
    return buttons;
}

/// One player's finger, which looks at the screen once a frame.
class Finger {
public:
    // now() reads player_, which must therefore stay declared before waitingSince_.
    Finger(Player& player, Move move, int rounds)
        : player_(player), move_(move), roundsLeft_(rounds), waitingSince_(now())
    {
    }

    bool isDone() const { return roundsLeft_ == 0; }

    bool canAnswer()
    {
        // The buttons found are kept for as long as the first is still there, so the stage is not
        // searched in each frame of a round.
        if (buttons_.size() < answersPerQuestion || !buttons_.front())
            buttons_ = shownButtons(player_);
        return buttons_.size() == answersPerQuestion && buttons_.front()->isEnabled();
    }

    void step()
    {
        if (isDone())
            return;
        if (!canAnswer())
            return waitForRound();
        // The delay counts from the first frame in which the buttons were enabled. With 500 ms and
        // buttons at 2000 ms, the touch comes in the first frame from 2500 ms on.
        buttonsSince_ = buttonsSince_.value_or(now());
        if (move_.choice != Move::Choice::none && now() - *buttonsSince_ >= move_.after) {
            touchAnswer();
            endRound();
        }
    }

private:
    Millis now() const { return player_.phone.timeline.elapsed(); }

    void waitForRound()
    {
        // Buttons that could be pressed before and now cannot mean a round that went by without an
        // answer from this finger; it counts as played.
        if (buttonsSince_)
            endRound();
        else if (now() - waitingSince_ > longestWaitForRound)
            player_.fail("waited in vain for a round, with " + std::to_string(roundsLeft_) + " to play");
    }

    void endRound()
    {
        --roundsLeft_;
        buttonsSince_.reset();
        waitingSince_ = now();
    }

    void touchAnswer()
    {
        const auto& chosen = *std::ranges::find(buttons_, move_.choice == Move::Choice::right,
                                                [](const auto& button) { return button->isGood(); });
        const Point centre = chosen->stageBounds().centre();
        player_.game().stage.touch(Touch::Phase::Began, centre);
        player_.game().stage.touch(Touch::Phase::Ended, centre);
        // A touch that arrived has disabled or removed the button, so one still enabled was
        // missed.
        if (chosen && chosen->isEnabled())
            player_.fail("could not touch an answer");
    }

    Player& player_;
    Move move_;
    int roundsLeft_;
    Millis waitingSince_;
    std::optional<Millis> buttonsSince_;
    std::vector<Ref<duel::AnswerButton>> buttons_;
};

void play(Timeline& timeline, std::vector<Finger> fingers)
{
    while (!std::ranges::all_of(fingers, &Finger::isDone)) {
        // All fingers look at the same instant before time moves.
        for (Finger& finger : fingers)
            finger.step();
        timeline.step();
    }
}

Player& waitForDuelToEnd(Player& player)
{
    const Screens& shown = player.game().screens;
    // This holds at once when no duel is showing, so the duel must have begun.
    return player.waitUntil("the duel is over", [&] {
        return !shown.isCurrent(screens::game) && !shown.isCurrent(screens::game_friends) &&
               !shown.isSliding();
    });
}

} // namespace

Player& waitForButtons(Player& player)
{
    // This finger only looks and never steps, so its move and round count do not matter.
    Finger finger(player, {}, 1);
    if (!player.phone.timeline.runUntil([&] { return finger.canAnswer(); }, longestWaitForRound))
        player.fail("waited in vain for a round");
    return player;
}

Player& playRounds(Player& player, Move move, int rounds)
{
    play(player.phone.timeline, {{player, move, rounds}});
    return player;
}

void playRounds(Player& first, Move firstMove, Player& second, Move secondMove, int rounds)
{
    // Only the first player's timeline is stepped, so both phones must share one.
    play(first.phone.timeline, {{first, firstMove, rounds}, {second, secondMove, rounds}});
}

Player& playDuel(Player& player, Move move)
{
    return waitForDuelToEnd(playRounds(player, move, questionsPerDuel));
}

void playDuel(Player& first, Move firstMove, Player& second, Move secondMove)
{
    playRounds(first, firstMove, second, secondMove, questionsPerDuel);
    waitForDuelToEnd(first);
    waitForDuelToEnd(second);
}

GameCreated sampleDuel(const Player& player, Category category)
{
    Random& random = player.game().random;
    const UserProfile& user = player.profile();
    return {
        .id = DuelId(1),
        .category = category,
        .data = sharedBank()->draw({.categories = {&category, 1}}, random, ""),
        .player1 = {.id = user.id, .username = user.username, .avatar = user.avatar, .country = user.country},
        .player2 = {.id = user.id + 1,
                    .username = "marco_88",
                    .avatar = AvatarModel::getRandomAvatar(random, {AvatarElements::free}).code,
                    .country = "IT",
                    .bot = true}};
}

Player& openDuel(Player& player, const GameCreated& duel, ScreenId<DuelStartParams> screen)
{
    return player.run([&](Game& game) {
        if (duel.category == Category::photos) {
            for (const QuestionRecord& question : duel.data) {
                // The question is a path that must begin with photosPath, for substr cuts by
                // length and does not look. The pictures are added in the order of the questions.
                const std::string name = question.question.substr(server::photosPath.size());
                game.variables.downloaded.push_back(game.stage.picture("server/photos/" + name));
            }
        }
        game.screens.gotoScene(screen, game.screens.forward(), {duel, duel.id});
    });
}

Player& opponentAnswers(Player& player, const RoundAnswer& answer)
{
    const ChannelMessage message{std::string(events::gameAnswer.name), encode(answer)};
    // Handed straight to the observer, so it spends no time on the network.
    return player.run([&](Game& game) { game.PHGameManager.observer.message_received(message); });
}

} // namespace kelvaro::rig
