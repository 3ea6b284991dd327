/*
 * Shows one past duel, looked up by its position in the stored profile's list of games. The
 * constructor builds everything: background, scrolling list and top bar, then the result and the
 * pager of captures inside the list. The pager goes in last, because the list's scrolling height
 * depends on how many pages it has.
 */
#include "features/stats/gallery.h"

#include "features/duel/results/result_players.h"
#include "features/duel/results/result_ribbon.h"
#include "features/duel/results/section_title.h"
#include "ui/pager/capture_pager.h"
#include "ui/params/gallery_params.h"
#include "ui/screen/top_bar.h"

namespace kelvaro::stats {

GalleryScreen::GalleryScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::gallery, Placement::BesideMenu)
{
    addBackground(backdrops::home);
    auto& list = add<ScrollView>(getFrame("sv_main"));
    // Added after the list, so that scrolled content passes beneath the bar.
    TopBar& bar = addTopBar(text("PREVIOUS_GAME"));
    bar.title().style.embossed = true;
    bar.addBackButton([this] { handleBack(); });

    // The bar and its back button are already in place here, so a duel that can't be found still
    // leaves a screen with a way out.
    const UserProfile player = game.store.valueForKey(keys::profil);
    // The id counts from 1. An id of 0 wraps round to a huge position, which the check below turns
    // away as well.
    const auto position = static_cast<std::size_t>(params(screens::gallery).id - 1);
    // A new profile may have ended the season since the row was drawn.
    if (position >= player.games.size())
        return;
    addResult(list.content(), player.games[position]);
    createMatchPointGroup(list, player.id, player.games[position].id);
}

void GalleryScreen::addResult(Group& content, const SeasonGameEntry& duel)
{
    // Whoever left has a score of -1, and so has lost even to a score of 0.
    const int own = duel.player1.score;
    const int other = duel.player2.score;
    const DuelResult result = own == other  ? DuelResult::drawn
                              : own > other ? DuelResult::won
                                            : DuelResult::lost;
    content.add<duel::ResultRibbon>(game.layout, getFrame("grp_ribbon").position(),
                                    duel::resultText(game.texts, result));
    // Scores are raised to 0 only for display, after the comparison: 0 against -1 reads as won,
    // with 0 shown for both players.
    content.add<duel::ResultPlayers>(
        game, getFrame("grp_infos").position(), duel::ownFinisher(game, std::max(0, own)),
        duel::Finisher{duel.player2.username, duel.player2.avatar, std::max(0, other)});
}

void GalleryScreen::createMatchPointGroup(ScrollView& list, UserId player, const DuelId& gameID)
{
    Group& content = list.content();
    content.add<duel::SectionTitle>(getFrame("separator1"), text("SEPARATOR_SCREENSHOTS"));
    auto& pager = content.add<CapturePager>(
        game, getFrame("grp_match_points"), Captures::ofDuel(player, gameID), questionsPerDuel,
        game.store.valueForKey(keys::previous_season_games_infos)[gameID]);
    pager.createDots(content, getFrame("dots"));
    pager.shareTouchesWith(list, getFrame("gallery_y").y);
    // Without pages the pager's height is left out, so the list doesn't scroll into an empty area.
    // With y 300, height 200 and padding 20, the size is 520 with pages and 320 without.
    list.setScrollSize(pager.y + (pager.pageCount() > 0 ? pager.height : 0) +
                       getFrame("sv_main")["bottomPadding"]);
}

void GalleryScreen::handleBack()
{
    // A second press during the slide is ignored, so the change isn't started twice.
    if (!isTransiting())
        game.screens.gotoScene(screens::home2, game.screens.back());
}

} // namespace kelvaro::stats
