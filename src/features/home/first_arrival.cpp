/*
 * Prepares what the home screen relies on: the menus, the launch flag and the head-to-head
 * records, whose reply also refreshes the current screen if that shows them.
 */
#include "features/home/first_arrival.h"

#include "ui/game.h"
#include "ui/screen/hooks.h"
#include "ui/screen/navigation_bar.h"

namespace kelvaro::home {

bool comesFromSignIn(const Game& game)
{
    return game.screens.previous().name.starts_with(screens::signInPrefix);
}

void setUpMenus(Game& game)
{
    game.device.files.remove({Folder::Temporary, ""});
    game.server.getNotifications(game.lifetime);
    // Tablets have their side menu rebuilt on each call, whereas an existing navigation bar is
    // kept.
    if (game.deviceClass.IS_IPAD) {
        if (game.rebuildSideMenu)
            game.rebuildSideMenu();
    } else if (!game.navigation_bar) {
        game.navigation_bar = game.layers.navigation.add<NavigationBar>(game);
    }
    game.store.setObjectForKey(keys::already_launched, true);
}

void fetchFriendsStats(Game& game)
{
    game.store.setObjectForKey(keys::friends_stats, FriendStatsMap{});
    // The token of the asking user travels with the callback, so a reply that arrives after a
    // change of user is dropped.
    const auto keep = [&game, asker = game.server.currentUserToken](const Reply<FriendsStatsReply>& reply) {
        if (reply.isError || game.server.currentUserToken != asker)
            return;
        const FriendStatsMap statistics = reply.body.byFriend();
        game.store.setObjectForKey(keys::friends_stats, statistics);
        if (auto* screen = game.screens.currentAs<FriendStatsHooks>())
            screen->showList(statistics);
    };
    game.server.getFriendsStats(game.lifetime, keep);
}

} // namespace kelvaro::home
