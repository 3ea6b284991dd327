/*
 * Ties the three training screen names to their classes, so that the rest of the game can open
 * them by name.
 */
#include "features/training/training.h"

#include "features/training/tr_choose.h"
#include "features/training/tr_game.h"
#include "features/training/tr_stats.h"

namespace kelvaro::training {

void defineScreens(Screens& table)
{
    table.define<TrainingChoiceScreen>(screens::tr_choose);
    table.define<TrainingGameScreen>(screens::tr_game);
    table.define<TrainingResultsScreen>(screens::tr_stats);
}

} // namespace kelvaro::training
