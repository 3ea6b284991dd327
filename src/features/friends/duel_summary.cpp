/*
 * Draws the results of a friend duel as two columns that mirror each other about the card's
 * middle. The constructor gathers both players, finds a name size that suits the two of them, then
 * fills each `Column` with a player and that player's performance. The columns only read the
 * results, and take their positions from the same layout section.
 */
#include "features/friends/duel_summary.h"

#include "features/duel/results/result_players.h"
#include "rules/format.h"
#include "ui/avatar/round_avatar.h"
#include "ui/game.h"
#include "ui/kit/gauge.h"
#include "ui/kit/palette.h"

namespace kelvaro::friends {
namespace {

using Performance = FriendDuelResultParams::Player;

constexpr Color titleColor = Color::grey(0.4);
/// The dial leaves a second's worth of room before 0 and after a whole round.
constexpr double dialLead = 1;
// For a round of 10 seconds a full turn stands for 12, so that neither 0 nor the last second falls
// on the very top of the dial.
constexpr double dialTurn = TIME_ROUND.count() + 2 * dialLead;

/// One player's half of the card, about its own centre line.
class Column : public Group {
public:
    Column(Stage& stage, Game& game, double x, const char* picture)
        : Group(stage, {x, 0}), game_(game), frames_(game.layout.section(screens::stats_end_friends.name))
    {
        // Anchored at its top, the picture hangs from the column's origin, which lies on the
        // card's top edge.
        add<Image>(picture, frames_.sub("white_bg").at({})).anchor = anchors::top;
        const LayoutFrame line = frames_.sub("separator");
        for (const double y : {line["top_y"], line["bot_y"]})
            add<Image>("images/stats_end_friends/stats_separator.png", line.at({0, y}));
    }

    void addPlayer(const duel::Finisher& player, Keep keep, double nameSize)
    {
        const LayoutFrame frame = frames_.sub("avatar");
        add<RoundAvatar>(game_.avatars, frame, player.avatar,
                         RoundAvatarOptions{.ring = rings::grey, .keep = keep});
        add<Label>(player.username, frame.sub("name"), LabelStyle{.size = nameSize, .color = palette::ink});
        add<Label>(std::to_string(player.score), frame.sub("score"), LabelStyle{.color = palette::navy});
    }

    void addPerformance(const Performance& performance)
    {
        addAnswers(performance.answers);
        addAverageTime(performance.averageTime);
    }

private:
    void addAnswers(const std::vector<bool>& answers)
    {
        const LayoutFrame frame = frames_.sub("answers");
        add<Label>(game_.texts.string("TRAINING_GOOD_ANSWERS"), frame.sub("title"),
                   LabelStyle{.color = titleColor});
        int round = 0;
        for (const bool isRight : answers) {
            // Centres the row of marks on the column: with 5 questions the places run from -2 to
            // 2, with 4 from -1.5 to 1.5. Dividing by 2.0 keeps the half steps. The remainder
            // keeps the place in range if there are more answers than questions, by starting again
            // from the left.
            const double place = round++ % questionsPerDuel - (questionsPerDuel - 1) / 2.0;
            add<Image>(isRight ? "images/stats_end_friends/round_answer_right.png"
                               : "images/stats_end_friends/round_answer_wrong.png",
                       frame.at({place * frame["round_step_x"], frame.y}));
        }
    }

    void addAverageTime(std::chrono::duration<double, std::milli> average)
    {
        const LayoutFrame frame = frames_.sub("average_time");
        const double radius = frame["timer_r"];
        // Rounded down once for both the dial and the text, so that they agree: 3470 ms counts as
        // 3.4 s in each.
        const auto tenths = std::chrono::floor<Tenths>(average);
        add<Label>(game_.texts.string("TRAINING_TIME"), frame.sub("title"), LabelStyle{.color = titleColor});
        add<Image>("images/stats/rondelle_bg.png", Box{0, frame.y, 2 * radius, 2 * radius});

        auto& dial = add<Gauge>(frame.position(), radius,
                                GaugeLook{"images/stats/rondelle_orange.png", "images/stats/orange_half.png",
                                          "images/stats/orange_quarter.png", -1, -1});
        // The dial shows a fixed value. Starting it gives it the length of its turn, stopping it
        // at once keeps it still, and the position is set last. An average of 3.4 s stands at 4.4
        // because of the lead.
        dial.start(dialTurn);
        dial.stop();
        dial.setPosition(dialLead + std::chrono::duration<double>(tenths).count());
        add<Label>(formatSeconds(tenths) + game_.texts.string("TIME_SEC"), frame,
                   LabelStyle{.color = palette::ink});
    }

    Game& game_;
    LayoutFrame frames_;
};

} // namespace

DuelSummary::DuelSummary(Stage& stage, Game& game, const FriendDuelResultParams& duel) : Group(stage)
{
    const LayoutFrame frames = game.layout.section(screens::stats_end_friends.name);
    const LayoutFrame half = frames.sub("white_bg");
    // The card is centred across the stage, so `half.x` serves below as each column's distance
    // from the middle, negative on the left.
    moveTo({stage.centre().x, half.y});

    const duel::Finisher own = duel::ownFinisher(game, duel.player1.score);
    const duel::Finisher other{duel.player2.username, duel.player2.avatar, duel.player2.score};
    // Both names take part in the choice of size, so it has to be known before either column is
    // filled.
    const double nameSize =
        duel::commonFontSize(stage, frames.sub("avatar").sub("name"), own.username, other.username);

    auto& left = add<Column>(game, -half.x, "images/stats_end_friends/friendsstats_leftblock.png");
    left.addPlayer(own, Keep::Yes, nameSize);
    left.addPerformance(duel.player1);
    auto& right = add<Column>(game, half.x, "images/stats_end_friends/friendsstats_rightblock.png");
    right.addPlayer(other, Keep::No, nameSize);
    right.addPerformance(duel.player2);
    // Added after the columns, since it lies over the line where they meet.
    add<Image>("images/stats_end_friends/vs_gamestats.png", frames.sub("versus"));
}

} // namespace kelvaro::friends
