/*
 * Ties each screen name of the friends feature to the class that implements it, so that the rest
 * of the program can reach these screens by name, without including their headers.
 */
#include "features/friends/friends.h"

#include "features/friends/game_friends.h"
#include "features/friends/home_friends.h"
#include "features/friends/stats_end_friends.h"
#include "features/friends/stats_friends.h"
#include "features/friends/waiting_opponent.h"

namespace kelvaro::friends {

void defineScreens(Screens& table)
{
    table.define<FriendsScreen>(screens::home_friends);
    table.define<HeadToHeadScreen>(screens::stats_friends);
    table.define<LobbyScreen>(screens::waiting_opponent);
    table.define<FriendDuelScreen>(screens::game_friends);
    table.define<FriendResultsScreen>(screens::stats_end_friends);
}

} // namespace kelvaro::friends
