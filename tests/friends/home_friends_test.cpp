/*
 * Plays the friends screen of a simulated game through taps and events, and reads the two lists
 * off the rows on the stage, so that order and split are checked as a player would see them.
 * Friends come from outside through befriend, which restarts the game and so goes before open, or
 * through the screen itself with addByName. Presence is then changed by launching and quitting a
 * second player, or by announce, which hands the event to Ada's game directly. Scripted replies
 * stand in where a test needs a failing server or an unusual answer.
 */
#include "features/friends/friend_list.h"
#include "rig/world/sight.h"
#include "rig/world/world.h"
#include "ui/avatar/round_avatar.h"
#include "ui/screen/hooks.h"
#include "ui/screen/navigation_bar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvaro::rig {
namespace {

using Words = std::vector<std::string>;

/// The lists from top to bottom, with a "-" where the second begins.
Words listed(Player& player)
{
    // Keyed by height, the entries come out from top to bottom whatever order the stage yields
    // them in. A row at 100, the title at 200 and a row at 300 read as name, "-", name. The
    // second's wait comes before the first height is read, so that rows still on the move can
    // settle.
    std::multimap<double, std::string> byHeight{
        {player.wait(1s).find("OFFLINE_FRIENDS_TITLE").stageBounds().top, "-"}};
    for (const DisplayObject* object : shownObjects(player.game().stage)) {
        if (const auto* row = dynamic_cast<const friends::FriendRow*>(object))
            byHeight.emplace(row->stageTransform().dy, row->player().username);
    }
    Words names;
    for (const auto& entry : byHeight)
        names.push_back(entry.second);
    return names;
}

// Returns without waiting for the outcome of the request. Callers go on with an expectation or
// with listed, which waits a second itself.
Player& addByName(Player& player, const std::string& name)
{
    return player.tap("images/home_friends/icn_addfriend2.png")
        .tap("ADD_FRIENDS_NO_FB_BUTTON")
        .type("SEARCH", name)
        .tap("SEND");
}

class FriendsScreen : public testing::Test {
protected:
    /// Adds friends who are not playing.
    void befriend(const Words& names)
    {
        // The accounts get no running game, so these friends stay offline until a test announces
        // something else.
        for (const std::string& name : names)
            world.befriend(world.makeAccount(name), ada.name);
        world.wait(1s); // for the last profile that tells of them
        // Ends on the home screen, where open finds its button.
        ada.restart().expectScreen(screens::home2).wait(500ms);
    }

    void announce(const std::string& name, PresenceState state)
    {
        ada.receive(events::clientStateChanged, {world.server.profileOf(name).id, state});
    }

    void open() { ada.tap("FRIENDS_MODE").expectScreen(screens::home_friends); }

    std::size_t noted(std::string_view event) const
    {
        // Compares whole lines, so an event that is logged with a further suffix is not counted
        // under its shorter name.
        return std::ranges::count(ada.phone.log, "design event withfriends:" + std::string(event));
    }

    // Has to be declared before the player, whose initializer already uses it.
    World world{{.device = {"android"}}};
    Player& ada = world.signedIn();
};

TEST_F(FriendsScreen, AFriendAddedByNameIsListedOnceAndFollowedLive)
{
    Player& ben = world.signedIn("marco_88");
    open();
    ada.expect("NO_ONLINE_FRIEND").expect("NO_OFFLINE_FRIEND");
    EXPECT_FALSE(ada.sees("EDIT_FRIENDS_BUTTON"));

    addByName(ada, ben.name).expect("CONNECTED_STATE").expect("EDIT_FRIENDS_BUTTON");
    EXPECT_EQ(ada.game().navigation_bar->friendsOnline(), 1U);
    EXPECT_EQ(NSUserDefault(ada.phone.files).valueForKey(keys::friends).size(), 1U);

    const FriendRecord again = ada.game().store.valueForKey(keys::friends).begin()->second;
    // The reply names the friend that is already listed, so the second adding brings a duplicate,
    // which must not become a second row.
    ada.phone.network.script("POST", "/friends", {200, encode(FriendsReply{1, {again}})});
    EXPECT_EQ(listed(addByName(ada, ben.name)), (Words{"marco_88", "-"}));

    ben.quit();
    ada.expect("NO_ONLINE_FRIEND");
    EXPECT_EQ(listed(ada), (Words{"-", "marco_88"}));
    ben.launch();
    ada.expect("NO_OFFLINE_FRIEND").expect("CONNECTED_STATE");
}

TEST_F(FriendsScreen, AddingNobodyEndsInAnAlertAndOnlyPlausibleNamesAreSent)
{
    open();
    // Each name is paired with whether a request goes out for it. "Camille" and "camille" differ
    // in the capital alone, and just the second is sent.
    const std::vector<std::pair<std::string, bool>> cases{{"", false},         {"two words", false},
                                                          {"Zoé_2000", false}, {"Camille", false},
                                                          {"camille", true},   {"stranger", true}};
    for (const auto& [name, isSent] : cases) {
        // Every case ends in the same alert, so the request count is what tells them apart, and it
        // has to start from zero each time.
        ada.phone.network.requests.clear();
        addByName(ada, name).expectAlert("ADD_FRIENDS_ERROR").tap("OK");
        EXPECT_EQ(ada.phone.network.count("POST", "/friends"), isSent ? 1U : 0U) << name;
    }
    // The two are "camille" and "stranger", the names that were sent. The failing request below
    // comes after this count.
    EXPECT_EQ(noted("add_friend"), 2U);
    ada.phone.network.script("POST", "/friends", {500, ""});
    addByName(ada, "stranger").expectAlert("ERROR");
    EXPECT_FALSE(ada.game().waitScreen.isOnScreen());
}

TEST_F(FriendsScreen, SortsByDuelsThenByNameAndKeepsAnOldFriendsRecord)
{
    befriend({"Bob_bb", "zoe_zz", "alice_a"});
    (*ada.game().store.getOrCreate(keys::friends_stats))[world.server.profileOf("zoe_zz").id].nbGames = 2;
    open();
    // Two duels put zoe_zz first. The other two have none and go by name regardless of case: by
    // character codes, the capital B would come before the small a.
    EXPECT_EQ(listed(ada), (Words{"-", "zoe_zz", "alice_a", "Bob_bb"}));

    // Six duels with three wins and one draw leave two losses, which gives the "3/1/2" below. Six
    // is also more than the two of zoe_zz, so the old friend goes to the top.
    const FriendRecord old{.id = 77, .username = "old_pal", .nbGames = 6, .nbWins = 3, .nbDraws = 1};
    ada.phone.network.script("POST", "/friends", {200, encode(FriendsReply{1, {old}})});
    EXPECT_EQ(listed(addByName(ada, "old_pal")), (Words{"-", "old_pal", "zoe_zz", "alice_a", "Bob_bb"}));
    ada.tap("images/home_friends/icn_stats2.png").expect("Friends (2)").expect("3/1/2");
}

TEST_F(FriendsScreen, PresenceThatChangesFasterThanTheListsStillEndsRight)
{
    using enum PresenceState;
    befriend({"alice_a", "Bob_bb"});
    open();
    // No time passes between the events, so new ones arrive before the lists can have settled, and
    // one state comes twice in a row. Alice ends busy and therefore online, while Bob, who gets
    // the opposite each time, ends offline.
    for (const PresenceState state : {available, offline, offline, busy}) {
        announce("alice_a", state);
        announce("Bob_bb", state == offline ? available : offline);
    }
    // The id is none of the friends added here, so its event must not add a row.
    ada.receive(events::clientStateChanged, {4242, available}).wait(2s);
    EXPECT_EQ(listed(ada), (Words{"alice_a", "-", "Bob_bb"}));
    EXPECT_TRUE(ada.sees("images/home3/photo_frame_orange.png"));
    EXPECT_EQ(findShown(ada.game(), "CHALLENGE_FRIEND_BUTTON").size(), 1U);

    announce("alice_a", waiting);
    ada.expect("images/home3/photo_frame_yellow.png").expect("WAITING_STATE");
    announce("alice_a", busy);
    ada.expect("images/home3/photo_frame_red.png").expect("BUSY_STATE");

    ada.backKey().expectScreen(screens::home2);
    EXPECT_EQ(ada.game().navigation_bar->activeTab(), NavigationBar::Tab::Home);
    open();
    EXPECT_EQ(listed(ada), (Words{"alice_a", "-", "Bob_bb"}));
}

TEST_F(FriendsScreen, CatchesUpWithPresenceAfterAPause)
{
    Player& ben = world.returning("marco_88");
    world.befriend(ben.token, ada.name);
    // Adds nobody, but its restart makes Ada's game load the friendship made just above.
    befriend({});
    open();
    // Ben comes online while Ada's game is suspended, so his state has to be fetched or delivered
    // on resuming.
    ada.suspend();
    ben.launch().expectScreen(screens::home2);
    ada.resume().expect("CONNECTED_STATE");
}

TEST_F(FriendsScreen, RemovesTheFriendsTickedInBothLists)
{
    befriend({"alice_a", "Bob_bb", "zoe_zz"});
    open();
    announce("zoe_zz", PresenceState::available);
    ada.wait(1s).tap("EDIT_FRIENDS_BUTTON").tap("checkbox", "alice_a").tap("checkbox", "zoe_zz");
    // With one of two ticks taken back, the button for removing must still be there. After the
    // second, the edit is cancelled with nothing ticked.
    ada.tap("checkbox", "alice_a").expect("REMOVE_FRIENDS_BUTTON").tap("checkbox", "zoe_zz").tap("CANCEL");

    // A removal that the server refuses must leave both lists as they were, with zoe_zz still
    // online.
    ada.phone.network.script("PUT", "/friends", {500, ""});
    ada.tap("EDIT_FRIENDS_BUTTON").tap("checkbox", "alice_a").tap("REMOVE_FRIENDS_BUTTON");
    ada.expectAlert("ERROR_REMOVE").tap("OK");
    EXPECT_EQ(listed(ada), (Words{"zoe_zz", "-", "alice_a", "Bob_bb"}));

    ada.tap("EDIT_FRIENDS_BUTTON").tap("checkbox", "Bob_bb").tap("checkbox", "zoe_zz");
    // The back key comes right after the removal is sent and must neither undo it nor leave the
    // screen, as the lists are read next.
    ada.tap("REMOVE_FRIENDS_BUTTON").backKey();
    EXPECT_EQ(listed(ada), (Words{"-", "alice_a"}));
    EXPECT_EQ(ada.game().navigation_bar->friendsOnline(), 0U);
    EXPECT_EQ(ada.game().store.valueForKey(keys::friends).size(), 1U);
    EXPECT_EQ(world.server.profileOf(ada.name).friends.size(), 1U);
    // The refused removal counts too, which makes two with the one that succeeded.
    EXPECT_EQ(noted("remove_friend"), 2U) << "each removal, and no cancel";
}

TEST_F(FriendsScreen, AFriendWhoEndsTheFriendshipLeavesTheListEvenWhileTicked)
{
    Player& ben = world.signedIn("marco_88");
    open();
    addByName(ada, ben.name).wait(1s).tap("EDIT_FRIENDS_BUTTON").tap("checkbox");
    ben.tap("FRIENDS_MODE").tap("EDIT_FRIENDS_BUTTON").tap("checkbox").tap("REMOVE_FRIENDS_BUTTON");
    EXPECT_EQ(listed(ada), Words{"-"});
    // With the last friend gone there is nothing to edit, so the edit mode has to end by itself,
    // though Ada has tapped neither of its buttons.
    EXPECT_FALSE(ada.sees("REMOVE_FRIENDS_BUTTON") || ada.sees("CANCEL") || ada.sees("EDIT_FRIENDS_BUTTON"));

    // Ben does the adding, and Ada's open screen has to gain him without a tap of hers.
    addByName(ben, ada.name);
    EXPECT_EQ(listed(ada), (Words{ben.name, "-"}));
    EXPECT_TRUE(ada.sees("CHALLENGE_FRIEND_BUTTON"));
}

TEST_F(FriendsScreen, SocialFriendsComeAndGoWithTheSyncAndCannotBeTicked)
{
    befriend({"alice_a"});
    open();
    const FriendRecord social{.id = 77, .username = "social_pal", .facebookId = "s77"};
    auto* screen = ada.game().screens.currentAs<FriendListHooks>();
    // The first list holds the friends that go and the second those that come, as the opposite
    // call further down shows.
    ada.tap("EDIT_FRIENDS_BUTTON").run([&](Game&) { screen->handleUpdateEvent({}, {social}); });
    EXPECT_EQ(listed(ada), (Words{"-", "alice_a", "social_pal"}));
    // Two rows are shown but one checkbox, the one of alice_a.
    EXPECT_EQ(findShown(ada.game(), "checkbox").size(), 1U);
    EXPECT_FALSE(ada.sees("CHALLENGE_FRIEND_BUTTON"));

    ada.run([&](Game&) { screen->handleUpdateEvent({social}, {}); });
    EXPECT_EQ(listed(ada), (Words{"-", "alice_a"}));
}

TEST_F(FriendsScreen, ALongListLoadsOnlyTheFacesThatComeNear)
{
    FriendMap crowd;
    // Sixty friends whose numbers all have three digits, so the order by name is that of the ids:
    // pal_100 is at the top and pal_159 at the bottom.
    for (UserId id = 100; id < 160; ++id)
        crowd[id] = {.id = id, .username = "pal_" + std::to_string(id), .avatar = ada.profile().avatar};
    ada.game().store.setObjectForKey(keys::friends, crowd);
    // Looks for an avatar beside the name in the same row. One without a file name has not been
    // given its picture yet.
    const auto hasFace = [&](const char* name) {
        return std::ranges::any_of(ada.find(name).parent()->children(), [](const DisplayObject* part) {
            const auto* face = dynamic_cast<const RoundAvatar*>(part);
            return face != nullptr && !face->file().name.empty();
        });
    };
    open();
    ada.wait(1s);
    EXPECT_TRUE(hasFace("pal_100"));
    EXPECT_FALSE(hasFace("pal_159"));
    ada.tap("EDIT_FRIENDS_BUTTON").tap("checkbox", "pal_159").wait(1s);
    EXPECT_TRUE(hasFace("pal_159"));
}

} // namespace
} // namespace kelvaro::rig
