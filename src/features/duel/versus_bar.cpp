/*
 * Draws two contestants facing each other on one bar, each with an avatar, a name and one or two
 * rows of details. With one row, the flag stands beside the record; with two, a cup takes the
 * record and the flag takes the country's name. The player's side is anchored left and the
 * opponent's right, and addDetail() mirrors its offsets to match. Rows and sizes come from the
 * search screen's layout, horizontal places of avatars and names from the game screen's.
 */
#include "features/duel/versus_bar.h"

#include "ui/avatar/round_avatar.h"
#include "ui/game.h"
#include "ui/kit/custom_text.h"
#include "ui/kit/flags.h"
#include "ui/kit/label.h"

#include <algorithm>

namespace kelvaro::duel {
namespace {

TextAlign alignmentOf(Seat seat)
{
    return seat == Seat::Player ? TextAlign::Left : TextAlign::Right;
}

} // namespace

VersusBar::VersusBar(Stage& stage, Game& game, const Contestant& player, const Contestant& opponent,
                     Details details)
    : Group(stage), game_(game), frame_(game.layout.getFrame("top_bar_2", screens::search_oponent.name))
{
    // Comes before the contents, whose positions are worked out by subtracting the bar's x.
    place(frame_);
    add<Image>("images/game/topbar.png", Box{0, 0, width, height});
    // Added first, because a long country's name runs onto its rim.
    const LayoutFrame badge = frame_.sub("versus");
    add<Image>("images/search/versus_small.png", badge);
    add<Label>(game.texts.string("VS"), badge);

    const LayoutFrame rows = details == Details::RecordAndCountry ? frame_ : frame_.sub("two_rows");
    addPlayer(Seat::Player, player, rows["name_y"]);
    addPlayer(Seat::Opponent, opponent, rows["name_y"]);
    const LayoutFrame flag = frame_.sub("flag");
    // Starts out as the single row, flags with records. If the country is wanted too, the records
    // move to the cup row and the names replace them here.
    Row flags{rows["country_y"],
              flagOf(game, player.country),
              flagOf(game, opponent.country),
              flag.size(),
              player.record,
              opponent.record};
    if (details == Details::RecordAndCountry) {
        const PicturePtr cup = stage.picture("images/search/cup.png");
        addRow({rows["div_y"], cup, cup, {flag.h, flag.h}, player.record, opponent.record});
        flags.playerText = game.places.GET_FULL_COUNTRY(player.country);
        flags.opponentText = game.places.GET_FULL_COUNTRY(opponent.country);
    }
    addRow(flags);
}

void VersusBar::addPlayer(Seat seat, const Contestant& who, double nameY)
{
    const bool isPlayer = seat == Seat::Player;
    // The frame belongs to the screen, the avatar to the bar: a frame at 30 in a bar at 10 gives
    // 20.
    const LayoutFrame avatar =
        game_.layout.getFrame(isPlayer ? "img_mask_avatar_user" : "img_avatar_opponent", screens::game.name);
    add<RoundAvatar>(game_.avatars, avatar.at({avatar.x - x, 0}), who.avatar,
                     RoundAvatarOptions{.keep = isPlayer ? Keep::Yes : Keep::No});
    add<Label>(who.username, Box{textX(seat), nameY, frame_["name_w"]},
               LabelStyle{.size = frame_["name_font"], .align = alignmentOf(seat), .fit = Fit::Ellipsis});
}

void VersusBar::addRow(const Row& row)
{
    const auto fitted = [this](const std::string& text) {
        return customText::fontSize(stage(), text, frame_["div_w"], frame_["div_font"], frame_["min_font"]);
    };
    // Both sides share the smaller size: if one text fits at 20 and the other at 16, both are set
    // at 16.
    const double font = std::min(fitted(row.playerText), fitted(row.opponentText));
    addDetail(Seat::Player, row, font);
    addDetail(Seat::Opponent, row, font);
}

void VersusBar::addDetail(Seat seat, const Row& row, double font)
{
    const bool isPlayer = seat == Seat::Player;
    // Offsets run inwards from each name's edge: for a flag 40 wide, the icon moves by 20 for the
    // player and by -20 for the opponent. The cup uses the flag's width too, which keeps both
    // icons in one column.
    const double direction = isPlayer ? 1 : -1;
    add<Image>(
        isPlayer ? row.playerIcon : row.opponentIcon,
        Box{textX(seat) + direction * frame_.sub("flag").w / 2, row.y, row.iconSize.w, row.iconSize.h});

    const std::string& text = isPlayer ? row.playerText : row.opponentText;
    // Measured again at the shared size, since a text may still be wider than its column; it then
    // ends in an ellipsis.
    const bool fits = customText::widthOf(stage(), text, font) <= frame_["div_w"];
    add<Label>(text, Box{textX(seat) + direction * frame_["div_offset"], row.y, frame_["div_w"]},
               LabelStyle{.size = font, .align = alignmentOf(seat), .fit = fits ? Fit::Line : Fit::Ellipsis});
}

double VersusBar::textX(Seat seat) const
{
    return game_.layout.getFrame(seat == Seat::Player ? "lb_username1" : "lb_username2", screens::game.name)
               .x -
           x;
}

} // namespace kelvaro::duel
