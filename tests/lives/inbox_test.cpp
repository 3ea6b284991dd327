/*
 * Tests the messages popup, which lists lives sent by friends, locked friends who need help, and
 * friends to send a life to. Accounts and lives are first put on the server, then the popup opens
 * at launch or through lives::openMessages, and the tests tap one row or accept all. Results are
 * checked in the player's profile, on the server, and in the calls that the network and the social
 * service received. Scripted failures and delays show how the popup copes when one of its sources
 * is missing or late.
 */
#include "features/lives/inbox.h"
#include "lives/lives_test.h"

namespace kelvaro::rig {
namespace {

class Inbox : public LivesTest {
protected:
    // Not launched yet, so each test can fill the server before the game asks for its lists.
    // Starting at 0 lives makes every accepted life visible in the count.
    Player& player = world.returning("Camille", {.social = true, .edit = withLives(0)});

    void receiveLifeFrom(const std::string& name) { sendLife(makeFriend(name, player.token), player); }

    // Three helps are needed, so a single accepted request must leave 2.
    void makeLockedFriend(const std::string& name)
    {
        makeFriend(name, player.token, [](UserProfile& profile) {
            profile.nbHelpNeeded = 3;
            profile.unblockedIn = 1h;
        });
    }

    // Waits for the old popup to go before opening a new one, which fetches its lists again.
    // Replies scripted before this call are therefore the ones it shows.
    Player& reopen()
    {
        return player.tap("bt_close").expectGone("bt_close").wait(500ms).run(lives::openMessages);
    }

    // Watches the wait screen of `player` alone; tests on another device need their own wait.
    Player& settle()
    {
        return player.waitUntil("the replies are in", [&] { return !isBusy(player); }).wait(500ms);
    }
};

TEST_F(Inbox, AcceptAllAnswersWhatWasListedAndNothingElse)
{
    receiveLifeFrom("Amadou");
    receiveLifeFrom("Linnea");
    makeLockedFriend("jonas_b");
    player.launch().expect("MESSAGE_ACCEPT_SEND");
    // Arrives after the list was drawn, so accepting all must leave it on the server.
    receiveLifeFrom("latecomer");
    // -1 is no possible count, so a signal that never fires cannot pass for a result.
    int badge = -1;
    player.game().server.messageCount.connect(player.game().lifetime, [&](int count) { badge = count; });

    player.tap("MESSAGE_ACCEPT_ALL_BTN").expectGone("MESSAGE_POPUP_TITLE").wait(500ms);

    EXPECT_EQ(player.profile().nbLives, 2);
    EXPECT_EQ(world.server.profileOf("Camille").nbLives, 2);
    EXPECT_EQ(world.server.profileOf("jonas_b").nbHelpNeeded, 2);
    EXPECT_EQ(livesWaitingFor(player), 1U);
    EXPECT_EQ(badge, 1);
    // One entry each for Amadou, Linnea and jonas_b; the latecomer was not answered and has none.
    EXPECT_EQ(player.game().store.valueForKey(keys::last_fb_invits).size(), 3U);
}

TEST_F(Inbox, AcceptAllDoesNothingBeforeTheListsHaveArrived)
{
    receiveLifeFrom("Amadou");
    // Holds the friend list back for good, so the popup is open but its lists are incomplete when
    // the button is tapped.
    player.phone.social.intercept = [](const FakeSocial::Call& call, const auto&) {
        return call.what == "me/friends";
    };

    player.launch().tap("MESSAGE_ACCEPT_ALL_BTN").wait(1s);

    EXPECT_TRUE(player.sees("MESSAGE_POPUP_TITLE"));
    EXPECT_EQ(player.phone.network.count("POST", notifications), 0U);
    EXPECT_EQ(livesWaitingFor(player), 1U);

    // The social network never answers: its list is given up, and what the server has shows.
    player.wait(10s).expect("MESSAGE_ACCEPT_SEND");
    EXPECT_FALSE(player.sees("spinner"));
}

TEST_F(Inbox, AcceptedLivesStopAtTheCapAndNeverLowerTheCount)
{
    player.launch().expectScreen(screens::home2).wait(1s);
    int senders = 0;
    // Two lives are accepted in each round. From 2 the cap allows one, giving 3; 7 is already
    // above the cap and must not be cut down to it.
    for (const auto& [before, after] : {std::pair{2, 3}, {7, 7}, {unlimitedLives, unlimitedLives}}) {
        receiveLifeFrom("sender_" + std::to_string(++senders));
        receiveLifeFrom("sender_" + std::to_string(++senders));
        // The count is set once the list is up, just before accepting, so that it is the value the
        // lives are added to.
        player.run(lives::openMessages).expect("MESSAGE_ACCEPT_SEND").profile().nbLives = before;

        player.tap("MESSAGE_ACCEPT_ALL_BTN").expectGone("MESSAGE_POPUP_TITLE").wait(500ms);

        EXPECT_EQ(player.profile().nbLives, after);
    }
}

// Both ways of accepting are tried on a notification that has no id: no DELETE may go out and no
// life may be gained.
TEST_F(Inbox, ALifeWithoutAnIdDeletesNothing)
{
    receiveLifeFrom("Amadou");
    player.launch().expect("MESSAGE_ACCEPT_SEND");
    for (const char* button : {"MESSAGE_ACCEPT_SEND", "MESSAGE_ACCEPT_ALL_BTN"}) {
        player.phone.network.script("GET", notifications,
                                    {200, R"({"data":[{"facebookId":"9","from":"Nobody"}]})"}, 2);
        reopen().expect("Nobody").tap(button);
        settle();
    }

    EXPECT_EQ(player.phone.network.count("DELETE", notifications), 0U);
    EXPECT_EQ(player.profile().nbLives, 0);
}

TEST_F(Inbox, ALifeCountsOnlyOnceItsNotificationIsDeleted)
{
    receiveLifeFrom("Amadou");
    // Refuses the first deletion. The row still disappears, but the life stays on the server, so
    // it is listed again on reopening and can be accepted then.
    player.phone.network.script("DELETE", notifications, {500, ""});
    player.launch().expect("MESSAGE_ACCEPT_SEND");
    EXPECT_FALSE(player.sees("SEND")) << "a sender gets no second row";

    player.tap("MESSAGE_ACCEPT_SEND");
    EXPECT_FALSE(settle().sees("Amadou"));
    EXPECT_EQ(player.profile().nbLives, 0);

    // The reply comes after the inbox has gone.
    reopen().expect("Amadou").wait(500ms).phone.network.latency = 500ms;
    player.tap("MESSAGE_ACCEPT_SEND").backKey();
    EXPECT_FALSE(settle().sees("MESSAGE_POPUP_TITLE"));
    EXPECT_EQ(player.profile().nbLives, 1);
}

TEST_F(Inbox, TheOtherListsShowWhenTheNotificationsCannotBeHad)
{
    makeLockedFriend("jonas_b");
    player.launch().expect("MESSAGE_ACCEPT_BTN");
    // With the notifications failing, the locked friend and the friends to send to must still be
    // listed and usable.
    player.phone.network.script("GET", notifications, {500, ""}, 2);

    reopen().expect("MESSAGE_ACCEPT_BTN").tap("SEND");

    EXPECT_FALSE(settle().sees("MESSAGE_POPUP_LIFE_SUBTITLE"));
    EXPECT_EQ(socialCalls(player, "apprequests").size(), 1U);
}

TEST_F(Inbox, WithoutASocialSessionItListsWhatTheServerHas)
{
    receiveLifeFrom("Amadou");
    makeLockedFriend("jonas_b");
    Player& tablet = world.newDevice(DeviceOptions{.device = "ipad"});
    tablet.phone.files.write({Folder::Documents, "nsuserdefault"}, R"({"tutorial":true})");
    tablet.launch().tap("ALREADY_SIGNED");
    tablet.type("USERNAME", player.name).type("PASSWORD", World::password).tap("LOGIN");

    tablet.expect("Amadou").expect("jonas_b").tap("MESSAGE_ACCEPT_SEND");
    // settle() would look at the phone in `player`, while it is the tablet that is waiting here.
    tablet.waitUntil("the replies are in", [&] { return !isBusy(tablet); });
    EXPECT_EQ(tablet.profile().nbLives, 1);
    // The stand-in refuses the request dialog for want of a social session.
    tablet.wait(2s).tap("bt_close").expectGone("MESSAGE_POPUP_TITLE").expectScreen(screens::home2);
    // A failed social request must not sign the player out of the game.
    EXPECT_TRUE(tablet.game().store.getObjectForKey(keys::usk));
}

TEST_F(Inbox, APasswordSignInOfALinkedPlayerMakesTheSocialSessionAsStartUpDoes)
{
    // The sender's token is kept in order to read that account's own notifications at the end.
    const std::string amadou = makeFriend("Amadou", player.token);
    sendLife(amadou, player);
    Player& tablet = world.newDevice(DeviceOptions{.device = "ipad"});
    // Gives the tablet the social account of the same player, which is what lets the password
    // sign-in connect it. The previous test leaves this out and stays without a session.
    tablet.phone.social.name = player.name;
    tablet.phone.files.write({Folder::Documents, "nsuserdefault"}, R"({"tutorial":true})");
    tablet.launch().tap("ALREADY_SIGNED");
    tablet.type("USERNAME", player.name).type("PASSWORD", World::password).tap("LOGIN");

    tablet.expect("Amadou").tap("MESSAGE_ACCEPT_SEND");
    tablet.waitUntil("the replies are in", [&] { return !isBusy(tablet); }).wait(2s);
    EXPECT_EQ(tablet.game().social.status(), FBManager::Status::Connected);
    // Accepting also sends a life back, which needs the social session; one notification waiting
    // for Amadou shows that it went through.
    const auto sentBack = decode<NotificationsReply>(world.server.call("GET", notifications, "", amadou));
    EXPECT_EQ(sentBack->data.size(), 1U);
}

} // namespace
} // namespace kelvaro::rig
