// Keeps, until their duel is created, how many duels the player and a challenger have played.
#pragma once

#include "rules/events.h"
#include "services/keys.h"

namespace kelvaro {

inline void rememberConfrontation(NSUserDefault& store, const ChallengeRequest& request)
{
    if (request.nbGames)
        store.setObjectForKey(keys::opponent_confrontation, *request.nbGames);
    else
        store.removeObjectForKey(keys::opponent_confrontation);
}

} // namespace kelvaro
