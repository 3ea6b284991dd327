#include "features/friends/friends.h"

#include "features/friends/game_friends.h"

namespace kelvaro::friends {

void defineScreens(Screens& table)
{
    table.define<FriendDuelScreen>(screens::game_friends);
}

} // namespace kelvaro::friends
