/*
 * Checks how a signed-in player links a social account: the login on the phone, the PUT that
 * stores the link, and the overlay and alerts around them. Some tests tap through the popups,
 * while others call linkSocialAccount through link() to choose its options and count its failures.
 * A test first sets up logins, replies, latency or connection on the fake phone, then acts, then
 * waits in virtual time. The waits are part of the checks, since they decide which step is still
 * under way when a test looks.
 */
#include "features/lives/social_link.h"
#include "lives/lives_test.h"
#include "ui/session.h"

#include <algorithm>

namespace kelvaro::rig {
namespace {

using lives::SocialLink;

constexpr const char* linkPath = "/users/me/facebook";

class SocialLinking : public LivesTest {
protected:
    /// Only its lifetime matters, so any device's loop will do.
    Scope owner{world.newDevice().phone.device.loop};
    // Counts the onFailed calls of every link() in one test, so a test that links twice expects
    // the sum.
    int failed = 0;

    // Gives the phone's social login the player's own name, so that a login can succeed. The
    // default of 2 lives and a value of 0 lead to different popups behind the hearts.
    Player& unlinked(const std::string& name, int livesLeft = 2)
    {
        Player& player = world.signedIn(name, {.edit = withLives(livesLeft)});
        player.phone.social.name = name;
        return player;
    }

    // Replaces any onFailed in the options with the counter. The 300 ms wait is part of the
    // result: callers that check what is still pending rely on it.
    Player& link(Player& player, SocialLink how)
    {
        how.onFailed = [this] { ++failed; };
        return player.run([&](Game& game) { lives::linkSocialAccount(game, owner, how); }).wait(300ms);
    }
};

TEST_F(SocialLinking, KeepsTheSeasonsDuelsAndGoesOnEvenAfterTheBackKey)
{
    // With a latency of 500 ms, the 300 ms wait ends before the reply is in, so the overlay must
    // still be up although the back key was pressed. The later invite button shows that the key
    // did not abandon the link.
    Player& player = unlinked("Camille");
    player.profile().games = {{.id = DuelId("kept")}};
    player.phone.network.latency = 500ms;

    player.tap("hearts").tap("BT_CONNECTION_FACEBOOK").backKey().wait(300ms);
    EXPECT_TRUE(isBusy(player));
    player.expect("INVITE_BUTTON");

    // Reads the profile back from the phone's files rather than from the running game, so it
    // proves that the link and the earlier duel were both saved.
    const UserProfile saved = NSUserDefault(player.phone.files).valueForKey(keys::profil);
    EXPECT_TRUE(saved.facebookId);
    EXPECT_EQ(saved.games.size(), 1U);
    EXPECT_EQ(std::ranges::count(player.phone.log, "design event profile:facebook:link:home_heart"), 1);
}

TEST_F(SocialLinking, EachFailureLeavesEitherPopupOpenForAnotherTry)
{
    // One way to fail: a login outcome or a scripted reply to the PUT, with the alert and the
    // number of logouts to expect. A login that fails leaves nothing to log out of, while a
    // refusal after the login must undo it once.
    struct Case {
        std::optional<Outcome> login;
        std::optional<HttpReply> reply;
        std::string_view deviceAlert;
        std::size_t logouts;
    };
    const std::vector<Case> cases{
        {Outcome::Failed, {}, "MESSAGE_FACEBOOK_CONNECTION_ERROR", 0},
        {{}, HttpReply{500, "oops"}, "MESSAGE_FACEBOOK_LINK_ERROR", 1},
        {{}, HttpReply{403, "{}"}, "MESSAGE_FACEBOOK_LINK_ERROR", 1},
        {{}, HttpReply{200, "no profile"}, "MESSAGE_FACEBOOK_LINK_ERROR", 1},
    };
    // Four failures with two life counts make eight players, named player_1 to player_8, so no two
    // runs share an account.
    int number = 0;
    for (const Case& failure : cases) {
        for (const int livesLeft : {0, 2}) {
            Player& player = unlinked("player_" + std::to_string(++number), livesLeft);
            SCOPED_TRACE(player.name);
            // Returning true tells that the call was answered here. The reply cases return false,
            // which lets the login go its usual way and the failure come from the PUT.
            player.phone.social.intercept = [&](const FakeSocial::Call&, const SocialPlugin::Done& done) {
                if (failure.login)
                    done({*failure.login});
                return failure.login.has_value();
            };
            if (failure.reply)
                player.phone.network.script("PUT", linkPath, *failure.reply);
            const char* connect = livesLeft == 0 ? "CONNECTION_FACEBOOK" : "BT_CONNECTION_FACEBOOK";

            player.tap("hearts").tap(connect).wait(1s);

            EXPECT_FALSE(isBusy(player));
            EXPECT_FALSE(player.profile().facebookId);
            EXPECT_EQ(socialCalls(player, "logout").size(), failure.logouts);
            // This has to be an ASSERT, because front() on an empty list would be undefined.
            ASSERT_EQ(player.phone.native.alerts.size(), 1U);
            EXPECT_EQ(player.phone.native.alerts.front().message,
                      player.game().texts.string(failure.deviceAlert));

            // Closes the alert and lets logins through again. The second tap on the same button
            // must then succeed, which shows that the popup stayed open and usable.
            player.phone.native.choose(1);
            player.phone.social.intercept = {};
            player.tap(connect).expect("INVITE_BUTTON").kill();
        }
    }
}

TEST_F(SocialLinking, ACancelledLoginLowersTheOverlayWithoutAWord)
{
    Player& player = world.signedIn("Camille");

    // Nothing is scripted and, unlike in unlinked(), the phone's social login has no name; the
    // test counts on that to give a cancelled login. It still reports to onFailed, but without an
    // alert.
    link(player, {});

    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(isBusy(player));
    EXPECT_TRUE(player.phone.native.alerts.empty());
}

TEST_F(SocialLinking, SomebodyElsesAccountIsRefusedAndStaysLoggedIn)
{
    world.makeAccount("marco_88", {.social = true});
    Player& player = unlinked("Camille");
    player.phone.social.name = "marco_88";

    player.tap("hearts").tap("BT_CONNECTION_FACEBOOK").expectAlert("ERROR_FACEBOOK_USED").tap("OK");

    player.expect("BT_CONNECTION_FACEBOOK");
    // Unlike the link errors above, a refusal because the account is taken does not log the phone
    // out.
    EXPECT_EQ(player.game().social.status(), FBManager::Status::Connected);
    EXPECT_FALSE(player.profile().facebookId);
}

TEST_F(SocialLinking, FailuresByStatusKeepTheLoginAndSayNothingOfAFailedOne)
{
    Player& player = unlinked("Camille");
    player.phone.network.script("PUT", linkPath, {503, ""});
    // The first link logs in and fails on the 503, which gives an alert. The second fails at the
    // login and must stay silent, yet both count, hence 2.
    link(player, {.failures = SocialLink::Failures::ByStatus}).expectAlert("ERROR_5XX").tap("OK");
    player.phone.social.script("login", {Outcome::Failed});
    link(player, {.failures = SocialLink::Failures::ByStatus});

    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(player.phone.native.alerts.empty());
    EXPECT_TRUE(socialCalls(player, "logout").empty());
}

TEST_F(SocialLinking, WaitsForThePresenceChannelForAsLongAsItsOwnerLives)
{
    Player& player = unlinked("Camille");
    player.phone.social.script("login", {Outcome::Done, "token"});
    player.phone.network.setOnline(false);
    player.wait(500ms);

    link(player, {.afterReconnection = 1s});
    EXPECT_TRUE(isBusy(player));
    // Ending the owner drops the pending link and lowers the overlay. The same scope then serves
    // the second link, and the single PUT at the end shows that the first one never sent its own.
    owner.cancel();
    EXPECT_FALSE(isBusy(player.wait(300ms)));

    link(player, {.afterReconnection = 1s}).wait(2s);
    player.phone.network.setOnline(true);
    // The delay runs from the moment the channel is up, not from the call: the 2 s spent offline
    // do not count. At 800 ms the 1 s delay is not over, so no PUT; at 1.8 s there is one.
    player.waitUntil("the channel is up", [&] { return player.game().PHManager.isConnected(); }).wait(800ms);
    EXPECT_EQ(player.phone.network.count("PUT", linkPath), 0U);
    player.wait(1s);
    EXPECT_EQ(player.phone.network.count("PUT", linkPath), 1U);
}

TEST_F(SocialLinking, AReplyAfterASignOutStoresNoProfile)
{
    Player& player = unlinked("Camille");
    // This latency and the 300 ms in link() together put the sign-out between the request and its
    // reply. Changing either may leave that case untested.
    player.phone.network.latency = 120ms;

    link(player, {}).run(logout).wait(2s);

    // Shows that the request did go out, so the absent profile is not just the result of a link
    // that never started.
    EXPECT_EQ(player.phone.network.count("PUT", linkPath), 1U);
    EXPECT_FALSE(player.game().store.getObjectForKey(keys::profil));
    EXPECT_FALSE(isBusy(player));
}

} // namespace
} // namespace kelvaro::rig
