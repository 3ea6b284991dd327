/*
 * Shows a title and, on request, a subtitle below the same group, both worded by the kind given at
 * construction.
 */
#include "features/duel/board/round_title.h"

#include "features/duel/board/board_frames.h"
#include "rules/text.h"
#include "ui/kit/label.h"

namespace kelvaro::duel {

RoundTitle::RoundTitle(Stage& stage, Game& game, int round, Kind kind, Millis fadeTime)
    : Group(stage, stage.centre()), game_(game), kind_(kind)
{
    // `round` matters only for a numbered title, where it replaces each "@" in the text.
    const std::string title = kind == Kind::doublePoints
                                  ? game.texts.string("LAST_ROUND")
                                  : replaceAll(game.texts.string("NEXT_ROUND"), "@", std::to_string(round));
    add<Label>(title, boardFrame(game, "round_title"));
    alpha = 0;
    animate({.time = fadeTime, .alpha = 1});
}

void RoundTitle::addSubtitle(Millis fadeTime)
{
    const std::string text =
        kind_ == Kind::doublePoints ? game_.texts.string("X2_POINTS") : game_.texts.string("GET_READY");
    auto& subtitle = add<Label>(text, boardFrame(game_, "round_subtitle"));
    // The subtitle fades by its own alpha, since the group's alpha already belongs to the title's
    // fade.
    subtitle.alpha = 0;
    subtitle.animate({.time = fadeTime, .alpha = 1});
}

} // namespace kelvaro::duel
