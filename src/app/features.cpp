/*
 * Registers the screens of every feature and fills in the hooks through which the rest of the game
 * reaches the side menu and the challenge queue.
 */
#include "app/features.h"

#include "features/account/account.h"
#include "features/duel/duel.h"
#include "features/friends/challenge_queue.h"
#include "features/friends/friends.h"
#include "features/home/home.h"
#include "features/signin/signin.h"
#include "features/stats/screens.h"
#include "features/training/training.h"
#include "features/tutorial/screens.h"
#include "ui/game.h"
#include "ui/screen/hooks.h"

namespace kelvaro {

Features::Features(Game& game) : challengeQueue_(std::make_unique<friends::ChallengeQueue>(game))
{
    account::defineScreens(game.screens);
    duel::defineScreens(game.screens);
    friends::defineScreens(game.screens);
    home::defineScreens(game.screens);
    signin::defineScreens(game.screens);
    stats::defineScreens(game.screens);
    training::defineScreens(game.screens);
    tutorial::defineScreens(game.screens);

    game.rebuildSideMenu = [&game] { account::rebuildSideMenu(game); };
    // The game gets a plain pointer. Ownership stays with this object, which must live as long as
    // the queue is used.
    game.challengeQueue = challengeQueue_.get();
}

// Defaulted here because the header only declares `Invitations`, too little for `unique_ptr` to
// delete it.
Features::~Features() = default;

} // namespace kelvaro
