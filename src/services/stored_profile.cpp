/*
 * Replaces the stored profile and saves at once; `storeProfileReply` clears `carriesGames` so that
 * `storeUserInfo` takes the path that keeps the duels.
 */
#include "services/stored_profile.h"

#include "services/keys.h"

namespace kelvaro {

void storeUserInfo(NSUserDefault& store, UserProfile profile)
{
    // The old duels have to be read before the new record takes their place.
    if (!profile.carriesGames)
        profile.games = store.valueForKey(keys::profil).games;
    store.setObjectForKey(keys::profil, std::move(profile));
    store.synchronize();
}

void storeProfileReply(NSUserDefault& store, UserProfile profile)
{
    profile.carriesGames = false;
    storeUserInfo(store, std::move(profile));
}

} // namespace kelvaro
