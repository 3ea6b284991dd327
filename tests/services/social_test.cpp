/*
 * Drives the social manager and the sharing code against a scripted plugin. An answer is either
 * scripted beforehand under the name of its call, or held back in `held` and given by hand in
 * whatever order the test picks. Friend lists are noted as strings in `lists` in the order they
 * arrive, so one comparison covers both content and order. Sessions, scripts and stored records
 * last through a test, so later steps build on earlier ones, and settle() or a longer timeline run
 * is what lets answers come in.
 */
#include "services/services_fixture.h"

namespace kelvaro {
namespace {

using Outcome = SocialPlugin::Answer::Outcome;

struct Social : ServicesFixture {
    void answer(const std::string& what, const std::string& text)
    {
        fake.social.script(what, {Outcome::Done, text});
    }

    // Must come before holdAnswers(), or the login itself would be held and no session would open.
    void logIn()
    {
        answer("login", "token");
        social.login(screen, [](const auto&) {});
        settle();
    }

    /// Leaves every Graph request and dialog unanswered, in `held`.
    void holdAnswers()
    {
        // Returning true keeps the call from its scripted answer. An index in `held` is therefore
        // the order in which the calls were made.
        fake.social.intercept = [this](const auto&, const SocialPlugin::Done& done) {
            held.push_back(done);
            return true;
        };
    }

    // Adds one string for each callback: the names run together, each followed by its picture URL
    // if it has one, or "failed". An empty list adds an empty string, so it still counts as an
    // answer.
    FBManager::OnFriends noteNames()
    {
        return [this](const SocialFriends& friends) {
            std::string& names = lists.emplace_back(friends.failed ? "failed" : "");
            for (const SocialFriend& entry : friends.list)
                names += entry.name + entry.pictureUrl.value_or("");
        };
    }

    FBManager& social = services.social;
    std::vector<SocialPlugin::Done> held;
    std::vector<std::string> lists;
};

TEST_F(Social, ACancelledLoginFailsAndASessionKeepsItsTokenUntilLogout)
{
    // No login is scripted yet, so no token comes. The flag starts false, so the check below also
    // proves that the callback ran.
    bool failed = false;
    social.login(screen, [&](const auto& token) { failed = !token; });
    settle();
    EXPECT_TRUE(failed);
    EXPECT_EQ(social.status(), FBManager::Status::Disconnected);

    logIn();
    // A second store on the same files sees only what was written, so login and logout both have
    // to save by themselves; nothing here calls synchronize().
    EXPECT_EQ(NSUserDefault(fake.files).valueForKey(keys::facebook_token), "token");
    social.logout();
    settle();
    EXPECT_FALSE(NSUserDefault(fake.files).getObjectForKey(keys::facebook_token));
    EXPECT_EQ(social.status(), FBManager::Status::Disconnected);
}

TEST_F(Social, OverlappingRequestsGetTheirOwnAnswers)
{
    logIn();
    holdAnswers();
    social.getFriends(screen, noteNames());
    social.getFriends(screen, noteNames());
    social.getInvitableFriends(screen, noteNames());
    // Answered from the newest request to the oldest, with an empty list, an error object and a
    // real list. The expected strings follow the order of the answers, not of the requests.
    held.at(2)({Outcome::Done, R"({"data": []})"});
    held.at(1)({Outcome::Done, R"({"error": {}})"});
    held.at(0)({Outcome::Done, R"({"data": [{"id": "1", "name": "Ada"}]})"});
    settle();
    EXPECT_THAT(lists, ElementsAre("", "failed", "Ada"));
}

TEST_F(Social, FriendListsFailWithoutALoginAndInvitableFriendsAreReadOncePerLogin)
{
    // The ids are plain numbers here and strings in the test above; both forms have to decode.
    answer("me/friends", R"({"data": [{"id": 1, "name": "B"}]})");
    answer("me/invitable_friends",
           R"({"data": [{"id": 2, "name": "A", "picture": {"data": {"url": "+"}}}]})");
    social.getAllFriends(screen, noteNames());
    timeline.run(1s);
    EXPECT_THAT(fake.social.calls, IsEmpty());
    logIn();
    social.getAllFriends(screen, noteNames());
    timeline.run(1s);

    answer("me/invitable_friends", R"({"data": [{"id": 3, "name": "C"}]})");
    // The new script must not show yet: the list read under this login is reused, giving "A+". No
    // time passes before the logout, and the callback still gets its list. Only the next login
    // reads "C".
    social.getInvitableFriends(screen, noteNames());
    social.logout();
    logIn();
    social.getInvitableFriends(screen, noteNames());
    settle();
    EXPECT_THAT(lists, ElementsAre("failed", "A+B", "A+", "C"));
}

TEST_F(Social, AnImpatientRequestWaitsOnlyForALoginUnderWay)
{
    constexpr auto impatient = FBManager::Patience::WhileLoggingIn;
    answer("me/friends", R"({"data": [{"id": 1, "name": "B"}]})");
    // No login is under way, so this has to fail within the 100 ms of settle().
    social.getFriends(screen, noteNames(), impatient);
    settle();

    SocialPlugin::Done login;
    // Holds back only the login; the friends request passes through to its scripted answer.
    fake.social.intercept = [&](const auto& call, const SocialPlugin::Done& done) {
        if (call.what == "login")
            login = done;
        return call.what == "login";
    };
    for (const Outcome outcome : {Outcome::Done, Outcome::Failed}) {
        social.logout();
        social.login(screen, [](const auto&) {});
        social.getFriends(screen, noteNames(), impatient);
        timeline.run(1s);
        // The request has waited a whole second by now. A token lets it go on and note "B", a
        // failed login makes it fail.
        login({outcome, "token"});
        timeline.run(1s);
    }
    EXPECT_THAT(lists, ElementsAre("failed", "B", "failed"));
}

TEST_F(Social, InvitesGoOutInFiftiesLastFirstAndAreRecorded)
{
    // The name holds a format specifier on purpose: it has to reach the message as plain text,
    // followed by the division, 4.
    services.store.setObjectForKey(keys::profil, {.username = "%d_ada", .statistics = {.division = 4}});
    std::vector<SocialId> ids;
    for (int id = 1; id <= 102; ++id)
        ids.push_back(std::to_string(id));
    holdAnswers();
    std::vector<InviteAnswer> answers;
    social.inviteFriends(screen, ids, RequestKind::askForHelp,
                         [&](const InviteAnswer& each) { answers.push_back(each); });

    // The groups are cut from the front, 1-50, 51-100 and 101-102, and sent from the last to the
    // first.
    const auto& calls = fake.social.calls;
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0].parameters.at("to"), "101,102");
    EXPECT_THAT(calls[1].parameters.at("to"), testing::AllOf(StartsWith("51,"), EndsWith(",100")));
    EXPECT_THAT(calls[2].parameters.at("message"), testing::MatchesRegex("%d_ada .* 4.*"));

    // The brackets arrive percent-encoded here and plain in the third answer; both have to be
    // read.
    held[0]({Outcome::Done, "fbconnect://success?request=1&to%5B0%5D=101&to%5B1%5D=102"});
    held[1]({Outcome::Done, "fbconnect://success?error_code=190"});
    settle();
    // After this the third answer reaches no callback, so `answers` stays at two, yet its
    // invitation is still recorded: 101, 102 and 1 make the three stored entries.
    screen.cancel();
    held[2]({Outcome::Done, "fbconnect://success?request=2&to[0]=1"});
    settle();
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_THAT(answers[0].invitedIDs, ElementsAre("101", "102"));
    EXPECT_TRUE(answers[0].wasSent() && !answers[0].sessionIsDead());
    EXPECT_TRUE(answers[1].sessionIsDead() && !answers[1].wasSent());
    EXPECT_EQ(services.store.valueForKey(keys::last_fb_invits).size(), 3U);
}

TEST_F(Social, AStoryIsPostedWithThePermissionAndOfferedInADialogWithout)
{
    // Logs in afresh so that each run meets its own permission answer. The call is returned by
    // value because the next run adds to the list it came from.
    const auto share = [this](const std::string& status) {
        social.logout();
        logIn();
        answer("me/permissions",
               R"({"data": [{"permission": "publish_actions", "status": ")" + status + "\"}]}");
        services.sharing.shareWonSeasonGame(screen, Category::inversedFlags);
        // The screen goes away before the permission answer arrives, and the story has to go out
        // all the same.
        screen.cancel();
        settle();
        return fake.social.calls.back();
    };
    const std::string link = "http://host/kelvaro.php?type=wongame&catName=inversed_flags";
    const auto posted = share("granted");
    EXPECT_EQ(posted.method + " " + posted.what, "POST me/kelvaro:win");
    EXPECT_EQ(posted.parameters.at("match"), link);
    EXPECT_EQ(posted.parameters.at("fb:explicitly_shared"), "true");
    EXPECT_EQ(share("declined").parameters.at("link"), link);
    EXPECT_TRUE(services.store.valueForKey(keys::last_share).answered.contains(Category::inversedFlags));
}

TEST_F(Social, ALatePermissionAnswerPostsNothing)
{
    logIn();
    holdAnswers();
    int callbacks = 0;
    services.sharing.shareDivisionUp(screen, 3, [&] { ++callbacks; });
    // The answer grants the permission, but only after 5.1 seconds. It must neither post nor run
    // the callback a second time.
    timeline.run(5100ms);
    held.at(0)({Outcome::Done, R"({"data": [{"permission": "publish_actions", "status": "granted"}]})"});
    settle();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(fake.social.calls.back().what, "me/permissions");
}

TEST_F(Social, SharingNeedsALinkAndAnUntickedBoxStaysSoForADay)
{
    ShareManager& sharing = services.sharing;
    const auto profile = services.store.getOrCreate(keys::profil);
    EXPECT_FALSE(sharing.canShare());
    profile->facebookId = "f";
    EXPECT_TRUE(sharing.canShare() && sharing.getDefaultCheck());

    sharing.setLastCheck(ShareManager::Box::Unticked);
    // 23 hours after the box was unticked the choice still holds; two more hours make 25, and the
    // box is ticked by default again.
    timeline.run(23h);
    EXPECT_FALSE(sharing.getDefaultCheck());
    timeline.run(2h);
    EXPECT_TRUE(sharing.getDefaultCheck());

    // Zero hours turns sharing off even though the account is still linked.
    profile->nbHoursCheckShare = 0;
    EXPECT_FALSE(sharing.canShare());
}

} // namespace
} // namespace kelvaro
