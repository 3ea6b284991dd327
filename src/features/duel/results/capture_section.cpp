/*
 * Stacks the captures' title, pager and dots in the results list and then sets the list's scroll
 * height to match.
 */
#include "features/duel/results/capture_section.h"

#include "features/duel/results/section_title.h"
#include "ui/game.h"
#include "ui/pager/capture_pager.h"

namespace kelvaro::duel {

void addCaptureSection(ScrollView& list, Game& game, const LayoutFrame& frames, const DuelId& duel,
                       const std::vector<QuestionRef>& questions)
{
    Group& content = list.content();
    content.add<SectionTitle>(frames.sub("separator2"), game.texts.string("SEPARATOR_SCREENSHOTS"));

    const LayoutFrame place = frames.sub("grp_match_points");
    auto& pager = content.add<CapturePager>(game, place,
                                            Captures::ofDuel(game.store.valueForKey(keys::profil).id, duel),
                                            questionsPerDuel, questions);
    pager.createDots(content, frames.sub("dots"));
    pager.shareTouchesWith(list, frames.sub("gallery_y").y);

    // Without pages the pager takes up no room. With place.y at 900, a height of 400 and a padding
    // of 120, the list is 1420 high with captures and 1020 without.
    const double captures = pager.pageCount() > 0 ? pager.height : 0;
    list.setScrollSize(place.y + captures +
                       game.layout.getFrame("sv_main", screens::stats_end_game.name)["bottomPadding"]);
}

} // namespace kelvaro::duel
