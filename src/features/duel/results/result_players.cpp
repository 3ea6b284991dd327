/*
 * Sets both players of a finished duel side by side, with matching text sizes, and lets their
 * scores count up. The constructor builds the two sides with one helper and keeps each score label
 * with its total, from which showScores works out the number for a given step.
 */
#include "features/duel/results/result_players.h"

#include "ui/avatar/round_avatar.h"
#include "ui/game.h"
#include "ui/kit/custom_text.h"
#include "ui/kit/palette.h"

namespace kelvaro::duel {

Finisher ownFinisher(const Game& game, int score)
{
    const UserProfile profile = game.store.valueForKey(keys::profil);
    return {profile.username, profile.avatar, score};
}

double commonFontSize(const Stage& stage, const LayoutFrame& frame, const std::string& one,
                      const std::string& other)
{
    // The longer text decides for both: if one fits at 40 and the other at 28, both are set at 28.
    return std::min(customText::fontSize(stage, one, frame.w, frame.font),
                    customText::fontSize(stage, other, frame.w, frame.font));
}

ResultPlayers::ResultPlayers(Stage& stage, Game& game, Point position, const Finisher& own,
                             const Finisher& opponent)
    : Group(stage, position)
{
    const LayoutFrame frames = game.layout.section(screens::stats_end_game.name);
    const LayoutFrame avatar = frames.sub("img_avatar");
    const LayoutFrame score = frames.sub("lb_score");
    const LayoutFrame name = frames.sub("lb_username");
    // Measured on the final totals, so the smaller numbers shown while counting up fit as well.
    const LabelStyle scoreStyle{
        .size = commonFontSize(stage, score, std::to_string(own.score), std::to_string(opponent.score))};
    const LabelStyle nameStyle{.size = commonFontSize(stage, name, own.username, opponent.username),
                               .color = palette::quiet};

    const auto addSide = [&](const Finisher& player, double x, Keep keep) {
        auto& side = add<Group>(Point{x, 0});
        // The group already stands at the player's x, so the avatar goes to the group's own
        // origin.
        side.add<RoundAvatar>(
            game.avatars, avatar.at({}), player.avatar,
            RoundAvatarOptions{.keep = keep, .ringDiameter = frames.sub("border_avatar").w});
        side.add<Label>(player.username, name, nameStyle);
        // The label belongs to its side's group, and scores_ merely points to it.
        scores_.push_back({&side.add<Label>(std::to_string(player.score), score, scoreStyle), player.score});
    };
    addSide(own, -avatar.x, Keep::Yes);
    addSide(opponent, avatar.x, Keep::No);
    add<Image>("images/game_stats/vs2.png", frames.sub("img_vs"));
}

void ResultPlayers::showScores(int step, int steps)
{
    // A total of 150 at step 3 of 10 shows 45, and the last step shows the exact total.
    // Multiplying before dividing keeps the precision, and 64 bits keep the product from
    // overflowing. steps must not be 0.
    for (const Score& score : scores_)
        score.label->setText(std::to_string(std::int64_t{score.total} * step / steps));
}

} // namespace kelvaro::duel
