#include "rig/world/world.h"

#include <gtest/gtest.h>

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
    ada.tap("BT_CONNECTION_FACEBOOK").expect("PICK_FB_FRIENDS_TITLE").expect("2/2").tap("Ines").tap("SEND");
    ada.expectGone("PICK_FB_FRIENDS_TITLE").wait(1s);
    EXPECT_EQ(ada.phone.social.calls.back().parameters.at("to"), "s2");

    ada.tap(addIcon).expect("PICK_FB_FRIENDS_TITLE").tap("ADD_FRIENDS_NO_FB_BUTTON");
    ada.expect("WRITE_FRIEND_NAME_TITLE");
}

} // namespace
} // namespace kelvaro::rig
