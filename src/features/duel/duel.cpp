/*
 * Registers the duel's three screens in the given table, each under the scene name by which it is
 * opened.
 */
#include "features/duel/duel.h"

#include "features/duel/game.h"
#include "features/duel/search_oponent.h"
#include "features/duel/stats_end_game.h"

namespace kelvaro::duel {

void defineScreens(Screens& table)
{
    table.define<MatchmakingScreen>(screens::search_oponent);
    table.define<RandomDuelScreen>(screens::game);
    table.define<ResultsScreen>(screens::stats_end_game);
}

} // namespace kelvaro::duel
