/*
 * Draws the season panel from the home2 layout; the division and the games left stay blank until
 * the first call of updateProfilInfos().
 */
#include "features/home/season_block.h"

#include "rules/season.h"
#include "rules/text.h"
#include "services/services.h"
#include "ui/kit/palette.h"
#include "ui/screen/screen_names.h"

namespace kelvaro::home {
namespace {

/// For a season that has run to its end without being settled.
constexpr Color overtimeColor{1, 0.9, 0.45};

LayoutFrame frameOf(const Services& services, std::string_view name)
{
    return services.layout.getFrame(name, screens::home2.name);
}

} // namespace

// progress_ is a reference, so the bar has to be added in the initialiser list, once the panel
// base exists to take it.
SeasonBlock::SeasonBlock(Stage& stage, Services& services)
    : TitledPanel(stage, services.layout, frameOf(services, "infos_grp"), ""), services_(services),
      progress_(add<duel::SeasonBar>(services, frameOf(services, "infos_grp").sub("bar").position()))
{
    const LayoutFrame box = frameOf(services, "games_to_go");
    add<Label>(services.texts.string("GAMES_TO_GO"), frameOf(services, "lb_gtg"),
               LabelStyle{.color = palette::quiet, .align = TextAlign::Left});
    add<Image>("images/home3/rectangle_black_small.png", box);
    gamesToGo_ = add<Label>("", box);
}

void SeasonBlock::updateProfilInfos(const UserStatistics& statistics, Millis time)
{
    title().setText(
        replaceAll(services_.texts.string("DIVISION@"), "@", std::to_string(statistics.division)));

    // Past the end the label stays at 1 rather than falling to 0 or below. Were GAMES_IN_SEASON
    // 10, 7 games would show 3 in white, and 10 or 12 would show 1 in overtimeColor.
    const bool isOvertime = statistics.nbGamesForSeason >= GAMES_IN_SEASON;
    gamesToGo_->setText(std::to_string(isOvertime ? 1 : GAMES_IN_SEASON - statistics.nbGamesForSeason));
    gamesToGo_->style.color = isOvertime ? overtimeColor : palette::white;

    progress_.update(statistics.division, pointsOfSeason(statistics), time);
}

} // namespace kelvaro::home
