/*
 * Follows a player from the friends screen through linking a Facebook account to inviting friends,
 * with a scripted social plugin in place of the real one. The first login attempt is left without
 * a name and fails; the second leads to the picker. At the end the test compares the request sent,
 * the stored invitation history and the logged events.
 */
#include "rig/world/world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvaro::rig {
namespace {

constexpr const char* addIcon = "images/home_friends/icn_addfriend2.png";

TEST(AddFriends, LinkingTheAccountLeadsToThePickerWhichInvitesThoseLeftTicked)
{
    World world;
    Player& ada = world.signedIn();
    ada.phone.social.script("me/invitable_friends",
                            {SocialPlugin::Answer::Outcome::Done,
                             R"({"data":[{"id":"s1","name":"Ines"},{"id":"s2","name":"Omar"}]})"});
    ada.tap("FRIENDS_MODE").tap(addIcon).tap("BT_CONNECTION_FACEBOOK");
    // Nobody logs in the first time.
    ada.wait(1s).expect("ADD_FRIENDS_NO_FB_TITLE");

    ada.phone.social.name = "Camille";
    // Answers only the invitation request and returns false for other calls, which then take the
    // fake's usual path. The answer's address names s2 as the recipient, with the brackets of
    // to[0] percent-encoded.
    ada.phone.social.intercept = [](const FakeSocial::Call& call, const SocialPlugin::Done& done) {
        if (call.what == "apprequests")
            done({SocialPlugin::Answer::Outcome::Done, "fbconnect://success?request=7&to%5B0%5D=s2"});
        return call.what == "apprequests";
    };
    ada.tap("BT_CONNECTION_FACEBOOK").expect("PICK_FB_FRIENDS_TITLE").expect("2/2").tap("Ines").tap("SEND");
    ada.expectGone("PICK_FB_FRIENDS_TITLE").wait(1s);
    // Both friends start ticked, and the tap on Ines removes s1, so only s2 may be sent and
    // remembered.
    EXPECT_EQ(ada.phone.social.calls.back().parameters.at("to"), "s2");
    const InviteHistory invited = ada.game().store.valueForKey(keys::last_fb_invits);
    ASSERT_TRUE(invited.contains(SocialId("s2")));
    EXPECT_TRUE(invited.at(SocialId("s2")).contains(RequestKind::inviteToPlay));
    EXPECT_EQ(std::ranges::count(ada.phone.log, "design event profile:facebook:link:addFriends"), 1);
    EXPECT_EQ(std::ranges::count(ada.phone.log, "design event virals:sent:friends 1"), 1);

    // With the account linked, the same icon goes straight to the picker, and the link event must
    // not be needed again.
    ada.tap(addIcon).expect("PICK_FB_FRIENDS_TITLE").tap("ADD_FRIENDS_NO_FB_BUTTON");
    ada.expect("WRITE_FRIEND_NAME_TITLE");
}

} // namespace
} // namespace kelvaro::rig
