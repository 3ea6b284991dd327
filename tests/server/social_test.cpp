/*
 * Drives social login, account linking, the social graph and dialogs, and the friends sync through
 * requests to the server. A name passed to socialToken gives a token and also becomes known to the
 * graph; the token is then traded at /sessions for a game session or linked to an account that
 * already exists. Friend tests depend on order, because a sync pairs two players once both are
 * linked, and the other player learns of it through a presence event.
 */
#include "loopback/folders.h"
#include "server/core_fixture.h"

namespace kelvaro::server {
namespace {

class Social : public CoreTest {
protected:
    Response logInWith(const std::string& token)
    {
        return request("POST", "/sessions", "",
                       encode(LoginRequest{.facebookToken = token, .country = "de"}));
    }

    // The empty update changes nothing; it is sent because its reply is the whole profile, which
    // the login reply is not read for.
    UserProfile signedInAs(const std::string& name)
    {
        return request("PUT", "/users/me", logInWith(socialToken(name)).as<SessionReply>().token, "{}")
            .as<UserProfile>();
    }

    // Removals come before additions in the argument list, as in the request, so a swapped call
    // would still compile.
    Response sync(const Player& player, std::vector<SocialId> remove, std::vector<SocialId> add)
    {
        return request(
            player, "PUT", "/friends",
            encode(UpdateFriendsRequest{FriendSource::facebook, std::move(remove), std::move(add)}));
    }
};

TEST_F(Social, AFirstLoginMakesAnAccountWhoseNamePassesTheForms)
{
    // Takes the name first, so that the later social login as "margaret" collides despite its case
    // and becomes Margaret_1000.
    signUp("Margaret");
    const std::vector<std::pair<std::string, std::string>> names{
        {"Zoé Durand", "Zoe_durand"},  {"Al", "Al_1000"}, {"Al!", "Al_1001"},
        {"margaret", "Margaret_1000"}, {"李", "Player"},  {"Wolfgang Amadeus Mozart", "Wolfgang_a_1000"}};
    // The order of the table matters. "Al" gets _1000 although nobody here holds that name, so
    // "Al!", which is reduced to the same letters, has to move on to _1001. A name with no usable
    // letter falls back to Player.
    for (const auto& [name, username] : names)
        EXPECT_EQ(signedInAs(name).username, username);

    // Another case of the same social name finds the account made for "Al" instead of making a
    // third one, whereas "Al!" above counted as a different person.
    const UserProfile again = signedInAs("AL");
    EXPECT_EQ(again.username, "Al_1000");
    EXPECT_FALSE(again.hasPassword);
    // The avatar is an absolute address, so the public prefix is cut off to leave a target that
    // the test can request.
    EXPECT_EQ(request("GET", again.avatar.substr(settings.publicUrl.size()), "").contentType, "image/png");
}

TEST_F(Social, TokensAreRefusedWhenUnknownOrWhenTheStandInIsOff)
{
    const ScratchFolder folder;
    // A file keeps the data across crash(), so the later refusal comes from the changed setting
    // and not from a forgotten token.
    settings.databaseFile = folder.path() + "/db";
    const std::string token = socialToken("Ada");
    EXPECT_EQ(logInWith("forged").outcome(), "401 authentication_failed");
    EXPECT_EQ(request("GET", "/social/graph/me?access_token=forged", "").status, 401);
    // A dialog reports a bad token inside its page, so the body is checked here and not the
    // status.
    EXPECT_THAT(request("POST", "/social/dialog/apprequests?access_token=forged", "").body,
                HasSubstr("error_code=190"));

    crash();
    settings.socialStandIn = false;
    EXPECT_EQ(logInWith(token).outcome(), "401 authentication_failed");
    EXPECT_EQ(request("POST", "/social/login", "", R"({"name":"Ada"})").status, 404);
}

TEST_F(Social, ALinkCannotBeTakenFromAnotherAccountNorLeaveOneWithoutAWayIn)
{
    const Player& ada = signUp("ada_lovelace");
    const Player& ben = signUp("ben_franklin");
    link(ada, "Ada");
    EXPECT_EQ(request(ben, "PUT", "/users/me/facebook", encode(LinkFacebookRequest{socialToken("Ada"), true}))
                  .outcome(),
              "403 facebook_account_already_used");
    // The body matters: a bare object is refused with 400, while the JSON string "{}", quotes
    // included, is what unlinks.
    EXPECT_EQ(request(ada, "PUT", "/users/me/facebook", "{}").status, 400);
    EXPECT_FALSE(request(ada, "PUT", "/users/me/facebook", R"("{}")").as<UserProfile>().facebookId);

    // Cleo's account was made by the social login and has no password, so unlinking would leave no
    // way to sign in. The same request succeeds once a password is set.
    const std::string cleo = logInWith(socialToken("Cleo")).as<SessionReply>().token;
    EXPECT_EQ(request("PUT", "/users/me/facebook", cleo, R"("{}")").outcome(), "403 password_required");
    request("PUT", "/users/me/password", cleo, R"({"password":"secret"})");
    EXPECT_EQ(request("PUT", "/users/me/facebook", cleo, R"("{}")").status, 200);
}

TEST_F(Social, TheGraphTellsPlayersFromThoseToInviteAndDialogsNameTheirRecipients)
{
    const std::string query = "?access_token=" + socialToken("Ada");
    const SocialId ben = link(signUp("ben_franklin"), "Ben");
    // Called for its side effect: Cleo becomes known to the graph without having a player, which
    // makes her invitable, while the linked Ben is listed as a friend.
    socialToken("Cleo");

    EXPECT_EQ(request("GET", "/social/graph/me/friends" + query, "").body,
              R"({"data":[{"id":")" + ben + R"(","name":"Ben"}]})");
    EXPECT_THAT(request("GET", "/social/graph/me/invitable_friends" + query, "").body,
                AllOf(HasSubstr(R"("name":"Cleo","picture":{"data":{"url":"http)"), Not(HasSubstr("Ben")),
                      Not(HasSubstr("Ada"))));
    // Of the two recipients "5" and Ben, the unknown one is dropped and Ben takes index 0. The
    // %5B0%5D is an encoded [0], and the closing quote proves that no other recipient follows.
    EXPECT_THAT(
        request("POST", "/social/dialog/apprequests" + query, "", R"({"to":"5,)" + ben + R"("})").body,
        HasSubstr("request=1&to%5B0%5D=" + ben + "\""));
}

TEST_F(Social, TheFriendsSyncNeverAnswersWithAProfileAndComesToRest)
{
    Player& ada = online("ada_lovelace");
    Player& ben = online("ben_franklin");
    const SocialId benId = link(ben, "Ben");
    EXPECT_TRUE(sync(ada, {}, {benId}).as<FriendsReply>().data.empty()) << "Ada is not linked yet";

    const SocialId adaId = link(ada, "Ada");
    EXPECT_EQ(sync(ada, {}, {benId, adaId, "5"}).as<FriendsReply>().data.at(0).facebookId, benId);
    EXPECT_EQ(ben.presence->last(events::userInfo).friends.at(0).facebookId, adaId);
    // Empties Ben's events, so that the final check sees just those sent after this point.
    ben.presence->take();

    // Ada's sync already joined both sides, so adding her back brings nothing new.
    EXPECT_TRUE(sync(ben, {}, {adaId}).as<FriendsReply>().data.empty());
    sync(ben, {adaId}, {});
    request(ada, "POST", "/devices", R"({"id":"d","token":"t","type":"APPLE","locale":"en"})");
    EXPECT_TRUE(profileOf(ada).friends.empty());
    // A sync that notified its own sender could set off another sync without end. Ada's events
    // were not taken earlier, so her own syncs are covered too.
    EXPECT_THAT(ada.presence->take(), IsEmpty());
    EXPECT_THAT(ben.presence->take(), IsEmpty());
}

TEST_F(Social, UnlinkingKeepsOnlyTheFriendsAlsoMadeByName)
{
    Player& ada = signUp("ada_lovelace");
    Player& ben = signUp("ben_franklin");
    link(ada, "Ada");
    const SocialId benId = link(ben, "Ben");
    befriend(ada, ben);
    // Both are linked, yet a friendship made by name does not reveal the social id.
    EXPECT_FALSE(profileOf(ada).friends.at(0).facebookId) << "a friend by name";
    EXPECT_EQ(sync(ada, {}, {benId, link(signUp("cleopatra"), "Cleo")}).as<FriendsReply>().totalCount, 2);

    // Ben is now a friend by name and through the sync, Cleo through the sync alone. Unlinking
    // drops Cleo and keeps Ben, again without a social id.
    const auto friends = request(ada, "PUT", "/users/me/facebook", R"("{}")").as<UserProfile>().friends;
    ASSERT_EQ(friends.size(), 1U);
    EXPECT_EQ(friends[0].id, ben.id);
    EXPECT_FALSE(friends[0].facebookId);
}

} // namespace
} // namespace kelvaro::server
