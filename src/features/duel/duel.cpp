#include "features/duel/duel.h"

#include "features/duel/game.h"

namespace kelvaro::duel {

void defineScreens(Screens& table)
{
    table.define<RandomDuelScreen>(screens::game);
}

} // namespace kelvaro::duel
