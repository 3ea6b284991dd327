/*
 * Tours the friends screen with a full list and with an empty one. Friends, presence and a
 * challenge are put in place through the test server and injected events, so a single running
 * player is enough for each scene.
 */
#include "rules/events.h"
#include "tour/tour.h"

namespace kelvaro::rig {
namespace {

constexpr const char* addIcon = "images/home_friends/icn_addfriend2.png";

Player& openFriends(Player& player)
{
    return player.run([](Game& game) { game.screens.gotoScene(screens::home_friends); });
}

const TourPage friendsPage("friends", [](Tour& tour) {
    // The accounts and friendships are made before launch(), so the player starts with them
    // already on the server.
    World& world = tour.world;
    Player& player = world.returning("Camille");
    for (const char* name : {"marco_88", "Linnea", "Amadou", "jonas_b", "Wolfgang_Mozart"})
        world.befriend(world.makeAccount(name), player.name);
    // The server hands out the ids, so events and records have to look them up by name.
    const auto idOf = [&](const char* name) { return world.server.profileOf(name).id; };
    openFriends(player.launch().expectScreen(screens::home2).wait(1s));
    // Only two of the five friends get a presence event; the others keep the state they start
    // with.
    player.receive(events::clientStateChanged, {idOf("marco_88"), PresenceState::available});
    player.receive(events::clientStateChanged, {idOf("Linnea"), PresenceState::busy});
    tour.shot(player, "friends", 1s);

    tour.shot(player.tap("EDIT_FRIENDS_BUTTON").tap("checkbox", "Linnea"), "removing");
    // Unticks the friend and cancels, so that nobody is removed: the records further down look
    // this friend up in the list.
    player.tap("checkbox", "Linnea").tap("CANCEL");

    const UserProfile rival = world.server.profileOf("Wolfgang_Mozart");
    player.receive(events::gameRequest, {ChallengeId("1"), {rival.id, rival.username, rival.avatar}});
    tour.shot(player, "challenged");
    player.tap("IGNORE_FRIEND_CHALLENGE");

    // The fourth number is the sum of the first three, as in 112 + 14 + 96 = 222.
    FriendStatsMap records{
        {idOf("marco_88"), {112, 14, 96, 222}}, {idOf("Linnea"), {3, 1, 0, 4}}, {rival.id, {0, 0, 2, 2}}};
    // The records above are written without avatars. These come from the stored friends, and at()
    // throws for an id that is not among them.
    for (auto& [friendId, record] : records)
        record.avatar = player.game().store.valueForKey(keys::friends).at(friendId).avatar;
    player.game().store.setObjectForKey(keys::friends_stats, records);
    tour.shot(player.tap("images/home_friends/icn_stats2.png"), "head to head", 1s);
});

const TourPage addFriendsPage("add-friends", [](Tour& tour) {
    Player& player = openFriends(tour.world.signedIn());
    tour.shot(player, "no friends yet");
    tour.shot(player.tap(addIcon), "add friends");
    tour.shot(player.tap("ADD_FRIENDS_NO_FB_BUTTON").type("SEARCH", "marco_88"), "by name");

    // These people sign in on the server alone, before the linked player opens the friends screen.
    for (const char* name : {"Ines Duarte", "Omar Haddad", "Priya Raman", "Tomas Novak", "Yuki Tanaka"})
        tour.world.server.call("POST", "/social/login", encode(Parameters{{"name", name}}));
    Player& linked = openFriends(tour.world.signedIn("Linnea", {.social = true}));
    tour.shot(linked.tap(addIcon), "invite", 1500ms);
});

} // namespace
} // namespace kelvaro::rig
