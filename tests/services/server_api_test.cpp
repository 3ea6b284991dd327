/*
 * Checks the requests that the client builds and how it judges the replies. A scripted reply is
 * prepared, a call is made, and settle delivers the answer to the callback. A successful sign-in
 * changes later calls, since its token goes into their headers. Callbacks belong to a screen and
 * stay silent once it is cancelled, while effects on the connection still take place.
 */
#include "services/services_fixture.h"

namespace kelvaro {
namespace {

struct Server : ServicesFixture {
    // The parts are joined by spaces, so a request without a body ends in one; the expected
    // strings rely on it.
    std::string lastCall() const
    {
        return lastRequest().method + " " + lastRequest().url + " " + lastRequest().body;
    }

    ServerAPI& server = services.server;
};

TEST_F(Server, CarriesTheTokenOfASuccessfulSignInOnly)
{
    std::vector<bool> failures;
    // A token in a refused reply and a success without a token both count as failures. Only the
    // last reply signs the player in.
    for (const HttpReply& reply :
         {HttpReply{401, R"({"token": "no"})"}, HttpReply{200, "{}"}, HttpReply{201, R"({"token": "t"})"}}) {
        fake.network.script("POST", "/sessions", reply);
        server.login(screen, "ada", "secret",
                     [&](const Reply<SessionReply>& answer) { failures.push_back(answer.isError); });
        settle();
        // Holds for the successful round too, because its token arrives after the request has gone
        // out.
        EXPECT_FALSE(lastRequest().headers.contains("Authorization"));
    }
    EXPECT_THAT(failures, ElementsAre(true, true, false));
    server.leaveMatchmaking();
    EXPECT_EQ(lastRequest().headers.at("Authorization"), "Token t");
}

TEST_F(Server, BuildsItsRequestsFromOutsideValuesSafely)
{
    server.signUp(screen, "", "ada", "pw", "1;", {});
    EXPECT_EQ(lastCall(),
              R"(POST http://host/users {"avatarId":"1;","country":"FR","password":"pw","username":"ada"})");
    server.unlinkFacebook(screen, {});
    EXPECT_EQ(lastCall(), R"(PUT http://host/users/me/facebook "{}")");
    // The id must remain a single path segment: its slashes and question mark are escaped, so it
    // cannot lead to another resource.
    server.cancelChallenge(ChallengeId("../../users/me?x"));
    EXPECT_EQ(lastCall(), "DELETE http://host/matchmaking/requests/..%2F..%2Fusers%2Fme%3Fx ");
    // An id without a value is sent as a tilde, so the address does not shrink to that of the
    // whole collection.
    server.cleanNotifications(screen, NotificationId());
    EXPECT_EQ(lastCall(), "DELETE http://host/users/me/notifications/~ ");
    server.getTrainingQuestion(screen, {"flags", 5, 0, 30}, {});
    // Sends nothing here, so the training question is still the last call.
    server.linkDevice();
    EXPECT_EQ(lastCall(), "GET http://host/games/data/flags?count=5&min=0&max=30 ");
    settle();
}

TEST_F(Server, ASuccessWithoutItsRecordIsAFailure)
{
    // The status is 200 throughout; what fails is a body that is empty, not JSON, without the
    // expected fields or cut short.
    for (const char* body : {"", "<html>", "{}", R"({"id": 1, "username": )"}) {
        // Starts out empty, so a callback that never ran is told apart from one that reported
        // success.
        std::optional<bool> failed;
        fake.network.script("PUT", "/users/me", {200, body});
        server.changeAvatar(screen, "code", [&](const Reply<UserProfile>& reply) { failed = reply.isError; });
        settle();
        EXPECT_EQ(failed, true) << body;
    }
}

TEST_F(Server, ExplainsAFailureByItsStatus)
{
    // A 200 can end up here when its body was unusable, and is explained as a connection problem,
    // as is 600, which lies beyond the known classes. Note that -1001 loses its sign in the key
    // while -1 keeps it.
    const std::pair<int, std::string_view> cases[]{
        {302, "ERROR_3XX"},    {404, "ERROR_4XX"},        {599, "ERROR_5XX"},       {-1, "ERROR_-1"},
        {-1001, "ERROR_1001"}, {200, "ERROR_CONNECTION"}, {600, "ERROR_CONNECTION"}};
    for (const auto& [status, key] : cases)
        EXPECT_EQ(ServerReply{status}.statusTextKey(), key);
}

TEST_F(Server, OnlyClientNotConnectedDropsThePresenceChannelEvenWhenTheCallerHasGone)
{
    services.PHManager.connect();
    acceptSubscription();
    for (const std::string code : {"other", "client_not_connected"}) {
        // In the second round this also proves that the code "other" left the channel alone.
        EXPECT_TRUE(services.PHManager.isConnected());
        fake.network.script("GET", "/ladder", {401, encode(ApiError{code})});
        server.getRanks(screen, [](const auto&) { ADD_FAILURE() << "called after its owner ended"; });
        // Cancelled before the reply arrives, so the callback must not run although the error code
        // is still acted on.
        screen.cancel();
        settle();
    }
    EXPECT_FALSE(services.PHManager.isConnected());
    EXPECT_EQ(services.PHManager.channel_name, "");
}

TEST_F(Server, EachChallengeIsTriedFourTimesAtMostAndAnsweredOnce)
{
    std::vector<std::string> ids;
    const auto note = [&](const Reply<ChallengeReply>& reply) {
        ids.push_back(reply.isError ? "failed" : reply.body.id.text());
    };
    // Two failures and then a success make three requests for player 2. Player 1 has no scripted
    // success and is given up after four.
    fake.network.script("POST", "/users/2", {500, ""}, 2);
    fake.network.script("POST", "/users/2", {200, R"({"id": 9})"});
    server.challengeFriend(screen, 1, note);
    timeline.run(400ms);
    // Starts while the first challenge is still being retried, so the two must keep separate
    // counts of their attempts.
    server.challengeFriend(screen, 2, note);
    timeline.run(5s);
    EXPECT_EQ(fake.network.count("POST", "/users/1"), 4U);
    EXPECT_EQ(fake.network.count("POST", "/users/2"), 3U);
    EXPECT_THAT(ids, testing::UnorderedElementsAre("failed", "9"));
}

TEST_F(Server, CountsMessagesForALinkedPlayer)
{
    std::vector<int> counts;
    server.messageCount.connect(screen, [&](int count) { counts.push_back(count); });
    const auto fetch = [this](int status) {
        fake.network.script("GET", "/notifications/", {status, R"({"data": [{"id": 1}, {"id": 2}]})"});
        server.getNotifications(screen);
        settle();
    };
    services.store.setObjectForKey(keys::profil, {.friends = {{.isBlocked = true}, {}}});
    fetch(200);
    // Edits the stored profile in place, which makes the player linked for the next two fetches.
    services.store.getObjectForKey(keys::profil)->facebookId = "f";
    fetch(500);
    fetch(200);
    // Three fetches give two counts. The linked and successful one gives 3, although its reply
    // holds two records.
    EXPECT_THAT(counts, ElementsAre(0, 3));
}

} // namespace
} // namespace kelvaro
