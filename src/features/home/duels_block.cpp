/*
 * Fills a panel with the season's record and one tappable row for each duel in the profile. The
 * record label and the group of rows are made once, in the constructor; updatePreviousGames
 * refills both and then fits the panel's height to the number of rows. A DuelRow builds all its
 * parts when it is constructed, with the score before the opponent's texts, because the score
 * decides how much width they may use.
 */
#include "features/home/duels_block.h"

#include "engine/widgets/button.h"
#include "rules/text.h"
#include "ui/avatar/round_avatar.h"
#include "ui/game.h"
#include "ui/kit/flags.h"
#include "ui/kit/palette.h"

#include <algorithm>

namespace kelvaro::home {
namespace {

LayoutFrame frameOf(const Game& game, std::string_view name)
{
    return game.layout.getFrame(name, screens::home2.name);
}

// Each row calls this twice with the scores swapped, so a 3-1 duel gives the player a green ring
// and the opponent a red one.
const char* photoFrame(int score, int otherScore)
{
    if (score == otherScore)
        return "images/home3/photo_frame_yellow.png";
    return score > otherScore ? "images/home3/photo_frame_green.png" : "images/home3/photo_frame_red.png";
}

std::string seasonRecord(const UserStatistics& season)
{
    // Losses are not stored but derived: 10 games with 6 wins and 1 draw leave 3, shown as
    // "6-1-3". Widening the first operand makes the whole subtraction run in 64 bits.
    const auto losses =
        std::int64_t{season.nbGamesForSeason} - season.nbWinsForSeason - season.nbDrawsForSeason;
    return fillPlaceholders("%d-%d-%d", {season.nbWinsForSeason, season.nbDrawsForSeason, losses});
}

/// One duel: both players, who the opponent is, and the score.
class DuelRow : public Button {
public:
    DuelRow(Stage& stage, Game& game, const Box& box, const std::string& ownAvatar,
            const SeasonGameEntry& duel)
        : Button(stage, box), game_(game), frames_(frameOf(game, "prev_row"))
    {
        const int own = duel.player1.score;
        const int other = duel.player2.score;
        add<RoundAvatar>(game.avatars, frames_.sub("J1_ava"), ownAvatar,
                         RoundAvatarOptions{.ring = photoFrame(own, other), .keep = Keep::Yes});
        add<Label>(game.texts.string("VS"), frames_.sub("vs"), LabelStyle{.color = palette::quiet});
        add<RoundAvatar>(game.avatars, frames_.sub("J2_ava"), duel.player2.avatar,
                         RoundAvatarOptions{.ring = photoFrame(other, own)});
        addOpponent(duel.player2, addScore(own, other));
    }

private:
    /// Returns where the room for the texts to its left ends.
    double addScore(int own, int other)
    {
        const LayoutFrame frame = frames_.sub("score");
        // Negative scores are shown as 0. The comparison with leftDuelScore below needs the raw
        // values, so the clamping is confined to the text.
        auto& score = add<Label>(fillPlaceholders("%d-%d", {std::max(own, 0), std::max(other, 0)}), frame,
                                 LabelStyle{.align = TextAlign::Right});
        double left = score.bounds().left;
        if (own == leftDuelScore || other == leftDuelScore) {
            const auto& mark = add<Label>(
                game_.texts.string("SURRENDER"), frame.at({frame.x, frame["surrend_y"]}),
                LabelStyle{
                    .size = frame["surrend_font"], .color = palette::amber, .align = TextAlign::Right});
            score.y = frame["below_y"];
            // The wider of the two texts sets the limit. If the score starts at 200, the surrender
            // mark at 180 and the gap is 8, the name and country must end at 172. Moving the score
            // down has no effect on its left edge.
            left = std::min(left, mark.bounds().left);
        }
        return left - frame["gap"];
    }

    void addOpponent(const SeasonGameEntry::Opponent& opponent, double rightEdge)
    {
        // The fallback is applied once, before both uses, so the country's name and the flag agree
        // when the profile gives none.
        const std::string country = opponent.country.empty() ? "us" : opponent.country;
        addCutText(opponent.username, frames_.sub("name"), rightEdge, palette::white);
        addCutText(game_.places.GET_FULL_COUNTRY(country), frames_.sub("country"), rightEdge, palette::quiet);
        add<Image>(flagOf(game_, country), frames_.sub("flag"));
    }

    void addCutText(const std::string& text, LayoutFrame frame, double rightEdge, Color color)
    {
        // The frame is passed by value, so only this copy is narrowed. With a right edge of 172
        // and x at 60, the text gets 112 and is cut with an ellipsis beyond that.
        frame.w = rightEdge - frame.x;
        add<Label>(text, frame, LabelStyle{.color = color, .align = TextAlign::Left, .fit = Fit::Ellipsis});
    }

    Game& game_;
    LayoutFrame frames_;
};

} // namespace

// The group of rows starts just under the title bar, so the positions inside it count from 0.
DuelsBlock::DuelsBlock(Stage& stage, Game& game, std::function<void(int)> onRowTapped)
    : TitledPanel(stage, game.layout, frameOf(game, "prev_grp"), game.texts.string("PREVIOUS_GAMES_WLD")),
      game_(game), onRowTapped_(std::move(onRowTapped)),
      record_(add<Label>("", frameOf(game, "prev_value"), LabelStyle{.align = TextAlign::Right})),
      rows_(add<Group>(Point{0, titleBarHeight()}))
{
}

void DuelsBlock::updatePreviousGames(const UserProfile& profile)
{
    record_.setText(seasonRecord(profile.statistics));
    rows_.clear();

    const LayoutFrame frame = frameOf(game_, "prev_grp");
    const double rowHeight = frame["row_h"];
    int rows = 0;
    for (const SeasonGameEntry& duel : profile.games) {
        const double top = rows * rowHeight;
        if (rows > 0)
            rows_.add<Image>("images/home3/separator.png", frame.sub("separator").at({0, top}));
        // The box is given by its vertical middle: with rows of 60, the second has its top at 60
        // and its centre at 90. The capture increments the counter, so the first row reports 1,
        // and top and the separator have to be worked out before it.
        rows_.add<DuelRow>(game_, Box{0, top + rowHeight / 2, width, rowHeight}, profile.avatar, duel)
            .onRelease = [this, position = ++rows] { onRowTapped_(position); };
    }
    if (rows == 0) {
        rows_.add<Label>(game_.texts.string("LABEL_NO_PREVIOUS_GAMES"), frame.sub("empty"),
                         LabelStyle{.color = palette::quiet});
    }
    // An empty list still takes the height of one row, which leaves room for the message.
    setHeight(titleBarHeight() + std::max(rows, 1) * rowHeight);
}

} // namespace kelvaro::home
