/*
 * Exercises the popups that list friends to invite, to ask for lives or help, or to send lives to.
 * The fixture scripts the friend list and catches each "apprequests" dialog in `dialogs`, so a
 * test decides when, in what order and with what answer a dialog ends. From there the tests follow
 * the selection count, the split into several dialogs, the logged events, and the sign-out when
 * the social session turns out to be dead. The last two tests open every entry of `pickers` in
 * turn, without a session or with a network that stays silent.
 */
#include "features/friends/add_friend_popups.h"
#include "features/lives/request_pickers.h"
#include "lives/lives_test.h"
#include "rules/text.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kelvaro::rig {
namespace {

constexpr const char* sentLayer = "images/popup/ask_for_lives/bar_sending.png";

class FriendPicking : public LivesTest {
protected:
    // A request dialog the game has opened and is still waiting on: whom it addresses, and the
    // callback that ends it.
    struct Dialog {
        std::vector<std::string> ids;
        SocialPlugin::Done done;

        // Answers as if every recipient was accepted. The brackets are percent-encoded, so the
        // first id becomes "&to%5B0%5D=Linnea", which stands for to[0]=Linnea.
        void accept() const
        {
            std::string address = "fbconnect://success?request=7";
            for (std::size_t index = 0; index < ids.size(); ++index)
                address += "&to%5B" + std::to_string(index) + "%5D=" + ids[index];
            done({Outcome::Done, address});
        }
    };

    std::vector<Dialog> dialogs;
    Player& player = world.signedIn("Camille", {.social = true});

    /// Each one's id is their name, and the test answers the request dialogs.
    void giveInvitableFriends(const std::vector<std::string>& names)
    {
        std::vector<SocialFriend> friends;
        for (const std::string& name : names)
            friends.push_back({name, name});
        player.phone.social.script("me/invitable_friends",
                                   {Outcome::Done, R"({"data":)" + encode(friends) + "}"});
        // Returning true takes the call over, and the game hears nothing until a test calls
        // `done`. Other calls return false and get their usual answer.
        player.phone.social.intercept = [this](const FakeSocial::Call& call, const SocialPlugin::Done& done) {
            if (call.what == "apprequests")
                dialogs.push_back({split(call.parameters.at("to"), ","), done});
            return call.what == "apprequests";
        };
    }

    /// Their ids hold the letters "to", which a count of the answer's "to" parameters must not mistake.
    void giveManyFriends()
    {
        std::vector<std::string> names;
        // 100 to 219 gives 120 names, enough to need three dialogs and more rows than fit in view.
        for (int number = 100; number < 220; ++number)
            names.push_back("toto" + std::to_string(number));
        giveInvitableFriends(names);
    }

    /// Every friend picker, and what it says without a social session.
    struct Picker {
        void (*open)(Game&);
        const char* unlinked;
    };
    // MOAskForLives has to stay last: the test without a session leaves the last picker open and
    // connects from it, then checks that this very text has gone.
    static constexpr Picker pickers[] = {
        {[](Game& game) { game.popups.open<lives::MOSendLives>(); }, "DESCRIPTION_CONNECTION_FACEBOOK"},
        {[](Game& game) { game.popups.open<lives::MOInviteFriends>(); }, "DESCRIPTION_CONNECTION_FACEBOOK"},
        {[](Game& game) { game.popups.open<friends::AddFriendFB>(); }, "ADD_FRIENDS_NO_FB_DESCRIPTION"},
        {[](Game& game) { game.popups.open<lives::MOAskForHelp>(); }, "DESCRIPTION_CONNECTION_FACEBOOK2"},
        {[](Game& game) { game.popups.open<lives::MOAskForLives>(); }, "DESCRIPTION_CONNECTION_FACEBOOK"},
    };
};

// A friend hidden by the search loses the selection and does not get it back when the search is
// cleared.
TEST_F(FriendPicking, SearchingDeselectsThoseItHides)
{
    giveInvitableFriends({"Linnea", "AMADOU", "marco(88%", "Émile"});
    player.tap("hearts").expect("4/4").tap("Linnea").expect("3/4");

    // Case is ignored, so "mA" finds AMADOU and marco. Linnea was deselected by hand, while Émile
    // drops out because the search hides that row.
    player.type("searchField", "mA").expect("2/2").expectGone("Linnea").expectGone("SEARCH");
    // Brackets and percent signs are matched as plain characters.
    player.type("searchField", "(88%").expect("1/1");
    // All four rows return, but marco is the only one that stayed selected through both searches.
    player.type("searchField", "").submit().expect("1/4").expect("SEARCH");
    player.tap("INVITE_BUTTON");
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(dialogs[0].ids, std::vector<std::string>{"marco(88%"});

    // With nobody selected the button must open no dialog, which is why the count of dialogs is
    // still 1 at the end.
    player.tap("SELECT_ALL").expect("4/4").tap("sw_select_all").expect("0/4").tap("INVITE_BUTTON");
    // Unlike "mA", the accented letter is matched by its exact case: "émile" does not find
    // "Émile".
    player.type("searchField", "émile").expect("0/0");
    EXPECT_EQ(dialogs.size(), 1U);
}

TEST_F(FriendPicking, TheListStartsAfreshOnlyWhenAllOfThreeDialogsAreAnswered)
{
    giveManyFriends();
    player.tap("hearts").expect("120/120").tap("toto101").expect("119/120");
    EXPECT_FALSE(player.sees("toto150")) << "rows out of view are not built";

    player.tap("INVITE_BUTTON");
    ASSERT_EQ(dialogs.size(), 3U);
    // The 119 selected are split into 50, 50 and 19, and the odd 19 go into the first dialog, not
    // the last.
    EXPECT_EQ(dialogs[0].ids.size(), 19U);
    dialogs[1].accept();
    dialogs[2].accept();
    const DisplayObject& sent = player.wait(100ms).find(sentLayer);
    // The layer slides in from the left by the share already sent. Two dialogs of 50 are done, so
    // 20 of the 120 friends remain and 20/120 of its width is still outside.
    EXPECT_NEAR(sent.x, -sent.width * 20 / 120, 0.01);
    EXPECT_TRUE(player.sees("119/120"));

    // The first dialog is answered last, so a list that reset on the final dialog's answer instead
    // of on the third answer would already have failed above.
    dialogs[0].accept();
    player.expect("120/120").expectGone(sentLayer);
    EXPECT_EQ(std::ranges::count(player.phone.log, "design event virals:sent:lives 50"), 2);
    EXPECT_EQ(std::ranges::count(player.phone.log, "design event virals:sent:lives 19"), 1);
}

TEST_F(FriendPicking, ADeadSocialSessionSignsOutOnceAndHidesThePicker)
{
    giveManyFriends();
    player.tap("hearts").expect("120/120").tap("INVITE_BUTTON");

    // Each of the three answers reports the dead session, yet just one logout may follow.
    for (const Dialog& dialog : dialogs)
        dialog.done({Outcome::Done, "fbconnect://success?error_code=190"});

    player.expectScreen(screens::co_connection).expectGone("INVITE_BUTTON");
    EXPECT_FALSE(player.game().store.getObjectForKey(keys::usk));
    EXPECT_EQ(socialCalls(player, "logout").size(), 1U);
}

TEST_F(FriendPicking, InvitingClosesAtOnceAndStillHearsOfADeadSession)
{
    giveInvitableFriends({"Linnea"});
    // The popup goes as soon as the button is tapped, while the dialog is still unanswered.
    // Handling of the answer therefore cannot depend on the popup being there.
    open<lives::MOInviteFriends>(player).expect("1/1").tap("INVITE_BUTTON").expectGone("bt_close");

    ASSERT_EQ(dialogs.size(), 1U);
    dialogs[0].done({Outcome::Done, "fbconnect://success?error_code=190"});
    player.expectScreen(screens::co_connection);
}

TEST_F(FriendPicking, AnInvitationCountsEveryoneSelected)
{
    giveInvitableFriends({"Linnea", "Amadou", "sofia_r"});
    player.expectScreen(screens::home2);
    open<lives::MOInviteFriends>(player).tap("Amadou").expect("2/3").tap("INVITE_BUTTON");

    ASSERT_EQ(dialogs.size(), 1U);
    // The answer names one recipient although two were selected; the event must still say 2.
    dialogs[0].done({Outcome::Done, "fbconnect://success?request=7&to%5B0%5D=Linnea"});
    player.wait(100ms);
    EXPECT_THAT(player.phone.log, testing::Contains("design event virals:sent:hearts 2"));
}

TEST_F(FriendPicking, LivesThatTheServerRefusesShowAnErrorAndCanBeSentAgain)
{
    makeFriend("marco_88", player.token);
    // Fails the first POST only, so the second tap on SEND gets through.
    player.phone.network.script("POST", notifications, {500, ""});

    open<lives::MOSendLives>(player).expect("1/1").tap("SEND").expectAlert("ERROR_5XX").tap("OK");
    // The server comes first: no request dialog opens for lives it has refused.
    EXPECT_TRUE(socialCalls(player, "apprequests").empty());
    player.tap("SEND").expectGone("SEND_LIVES").wait(1s);
    EXPECT_EQ(socialCalls(player, "apprequests").size(), 1U);

    open<lives::MOSendLives>(player)
        .expect("0/0")
        .expect("SEND_LIVES_PICKER_EMPTY")
        .tap("bt_close")
        .expectGone("SEND_LIVES")
        .wait(1s);
    // Moves each recorded sending back by a day instead of waiting one. That makes the friend
    // eligible again, and the list goes from 0/0 to 1/1.
    for (auto& sent : *player.game().store.getObjectForKey(keys::last_fb_invits))
        sent.second[RequestKind::sendLife] -= 24h;
    open<lives::MOSendLives>(player).expect("1/1");
}

TEST_F(FriendPicking, WithoutASocialSessionEachPickerSaysWhyAndCanMakeOne)
{
    makeFriend("marco_88", player.token);
    player.expectScreen(screens::home2).game().social.logout();
    for (const auto& picker : pickers) {
        SCOPED_TRACE(picker.unlinked);
        player.run(picker.open).wait(1s).expect(picker.unlinked).expect("0/0");
        EXPECT_FALSE(player.sees("spinner"));
        // Compares addresses to spot the last entry, so the loop must bind `picker` by reference;
        // a copy would never match and the last popup would be closed too.
        if (&picker != &std::end(pickers)[-1])
            player.tap("bt_close").wait(1s);
    }

    // Connecting from inside the popup fills the same popup with friends, with no need to open it
    // again.
    player.tap("BT_CONNECTION_FACEBOOK").expect("marco_88").expect("1/1");
    EXPECT_FALSE(player.sees("DESCRIPTION_CONNECTION_FACEBOOK"));
    EXPECT_EQ(player.game().social.status(), FBManager::Status::Connected);
}

TEST_F(FriendPicking, AFriendListThatNeverComesEndsThePickersWaitWithinTenSeconds)
{
    makeFriend("marco_88", player.token);
    // The social network takes the requests and never answers them.
    player.phone.social.intercept = [](const FakeSocial::Call& call, const SocialPlugin::Done&) {
        return call.what == "me/friends" || call.what == "me/invitable_friends";
    };
    for (const Picker& picker : pickers) {
        SCOPED_TRACE(picker.unlinked);
        // Still spinning at 9 s and given up by 11 s, which brackets the ten-second limit.
        player.run(picker.open).wait(9s).expect("spinner").wait(2s).expect("ERROR_CONNECTION");
        EXPECT_FALSE(player.sees("spinner"));
        player.tap("bt_close").wait(1s);
    }

    // A social login that never ends leaves the player without a session.
    player.game().social.logout();
    // Replaces the earlier hook, so the friend lists are no longer held back; now it is the login
    // that never ends.
    player.phone.social.intercept = [](const FakeSocial::Call& call, const SocialPlugin::Done&) {
        return call.what == "login";
    };
    // Declared outside the lambda so that it is still alive while the pickers below wait on the
    // unfinished login.
    Scope login(player.game().device.loop);
    player.run([&](Game& game) { game.social.login(login, [](const auto&) {}); }).wait(1s);
    ASSERT_EQ(player.game().social.status(), FBManager::Status::Connecting);
    for (const Picker& picker : pickers) {
        SCOPED_TRACE(picker.unlinked);
        player.run(picker.open).wait(11s).expect(picker.unlinked).expect("BT_CONNECTION_FACEBOOK");
        EXPECT_FALSE(player.sees("spinner"));
        player.tap("bt_close").wait(1s);
    }
}

} // namespace
} // namespace kelvaro::rig
