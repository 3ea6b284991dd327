// The last section of a duel's results: its title, the page dots and the captures of the rounds.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "rules/duel.h"

namespace kelvaro {
struct Game;
class LayoutFrame;
} // namespace kelvaro

namespace kelvaro::duel {

/// Adds it to the list, which then ends far enough below it to clear the bottom bar. `frames` is a layout
/// section with "separator2", "dots", "grp_match_points" and "gallery_y".
void addCaptureSection(ScrollView& list, Game& game, const LayoutFrame& frames, const DuelId& duel,
                       const std::vector<QuestionRef>& questions);

} // namespace kelvaro::duel
