#include "features/duel/duel.h"

#include "features/duel/game.h"
#include "features/duel/search_oponent.h"

namespace kelvaro::duel {

void defineScreens(Screens& table)
{
    table.define<MatchmakingScreen>(screens::search_oponent);
    table.define<RandomDuelScreen>(screens::game);
}

} // namespace kelvaro::duel
