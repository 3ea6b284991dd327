/*
 * Exercises the server's economy of lives and division locks by sending HTTP requests and reading
 * the profile and the events that follow. The tests share two players, Ada and Ben, who are online
 * and already friends when a test body begins. Time moves by advance(), so waits of minutes or
 * days are checked to their exact edge. Gifts go through the notifications address: POST sends,
 * GET lists, DELETE accepts. A lock begins with a won promotion and ends by friends' help, by
 * time, or at once for a premium player.
 */
#include "server/core_fixture.h"

namespace kelvaro::server {
namespace {

class Economy : public CoreTest {
protected:
    // Members are initialised before this body runs, so both players are online by the time they
    // become friends.
    Economy() { befriend(ada, ben); }

    // Gives back just the status, which is 204 even when some or all of the lives are not
    // delivered; what arrived has to be read with waitingFor(). The request takes the social ids
    // before the user ids, the reverse of the order here.
    int sendLife(const Player& from, std::vector<UserId> to, std::vector<SocialId> toSocial = {})
    {
        return request(from, "POST", inbox,
                       encode(SendNotificationRequest{"SEND_LIFE", std::move(toSocial), std::move(to)}))
            .status;
    }

    // Listing does not accept anything, so a test may call this repeatedly and still find the same
    // gifts.
    std::vector<LifeNotification> waitingFor(const Player& player)
    {
        return request(player, "GET", inbox).as<NotificationsReply>().data;
    }
    int helpAda(const Player& helper)
    {
        return request(helper, "PUT", "/friends/help/" + std::to_string(ada.id)).status;
    }

    // Puts Ada at eight wins in eight games, so that the duel played here takes her up one
    // division: from 10 to 9 the first time, to 8 the second. Both players leave the channel at
    // the end, which lets a test call this again.
    void promoteAda()
    {
        edit(ada, [](UserProfile& profile) {
            profile.statistics.nbGamesForSeason = profile.statistics.nbWinsForSeason = 8;
        });
        startRandomDuel(ada, ben);
        play(ada, ben);
        leaveChannel(ben);
        leaveChannel(ada);
    }

    const std::string inbox = "/users/me/notifications/";
    Player& ada = online("ada_lovelace");
    Player& ben = online("ben_franklin");
};

TEST_F(Economy, ALifeComesBackEveryHalfHourUpToTheCap)
{
    const auto lives = [&] { return std::pair(profileOf(ada).nbLives, profileOf(ada).nextLifeIn); };
    advance(5h);
    edit(ada, [](UserProfile& profile) { profile.nbLives = 0; });
    advance(29min);
    // An unrelated change to the profile must not restart the wait: 29 minutes have passed, so one
    // is left.
    request(ada, "PUT", "/users/me", R"({"city":"London"})");
    EXPECT_EQ(lives(), std::pair(0, Duration(1min)));
    // 29 + 41 = 70 minutes since the lives were lost: two half hours are credited and 10 minutes
    // count towards the third, which leaves 20.
    advance(41min);
    EXPECT_EQ(lives(), std::pair(2, Duration(20min)));
    advance(5h);
    EXPECT_EQ(lives(), std::pair(3, 0ms));
}

TEST_F(Economy, EachFriendGivesOneLifeADayWhichIsCreditedOnceWhenDeleted)
{
    const Player& stranger = signUp("cleopatra");
    edit(ada, [](UserProfile& profile) { profile.nbLives = 0; });
    EXPECT_EQ(sendLife(ben, {}), 204);
    // Ada is named twice, and Ben himself and an unknown id are in the list, yet one life in all
    // is delivered.
    EXPECT_EQ(sendLife(ben, {ada.id, ada.id, ben.id, 999}), 204);
    sendLife(stranger, {ada.id});
    ASSERT_EQ(waitingFor(ada).size(), 1U);
    EXPECT_TRUE(waitingFor(ben).empty());

    const std::string gift = inbox + waitingFor(ada)[0].id.text();
    EXPECT_EQ(request(ben, "DELETE", gift).status, 404);
    EXPECT_EQ(request(ada, "DELETE", gift).status, 204);
    EXPECT_EQ(request(ada, "DELETE", gift).status, 404);
    EXPECT_EQ(profileOf(ada).nbLives, 1);
    EXPECT_THAT(ada.presence->take(), IsEmpty());

    // The day runs from the sending, not from the acceptance. One millisecond early the gift is
    // dropped without an error, and that attempt does not start a new day.
    advance(24h - 1ms);
    EXPECT_EQ(sendLife(ben, {ada.id}), 204);
    EXPECT_TRUE(waitingFor(ada).empty());
    advance(1ms);
    sendLife(ben, {ada.id});
    EXPECT_EQ(waitingFor(ada).size(), 1U);
}

TEST_F(Economy, LivesTravelBySocialIdAndAcceptingAllStopsAtTheCap)
{
    const Player& cleo = signUp("cleopatra");
    const SocialId adaId = link(ada, "Ada");
    const SocialId cleoId = link(cleo, "Cleo");
    sendLife(cleo, {}, {adaId, cleoId});
    sendLife(ben, {ada.id});
    EXPECT_EQ(waitingFor(ada).at(0).facebookId, cleoId);
    EXPECT_EQ(waitingFor(ada).at(0).senderName(), "Cleo");
    EXPECT_TRUE(waitingFor(cleo).empty());

    // Two lives and two waiting gifts would make four; the cap holds the total at 3, and both
    // gifts are used up.
    edit(ada, [](UserProfile& profile) { profile.nbLives = 2; });
    request(ada, "DELETE", inbox);
    EXPECT_EQ(profileOf(ada).nbLives, 3);
    EXPECT_TRUE(waitingFor(ada).empty());
}

TEST_F(Economy, APromotionLocksUntilThreeDifferentFriendsHaveHelped)
{
    Player& cleo = signUp("cleopatra");
    Player& dan = signUp("daniel_boone");
    promoteAda();
    EXPECT_EQ(ada.presence->last(events::userInfo).nbHelpNeeded, 3);
    EXPECT_EQ(ada.presence->last(events::userInfo).statistics.bestDivision, 9);
    EXPECT_EQ(search(ada).outcome(), "403 division_locked");
    EXPECT_TRUE(profileOf(ben).friends.at(0).isBlocked);
    EXPECT_EQ(helpAda(cleo), 404);

    befriend(cleo, ada);
    befriend(dan, ada);
    advance(1s); // for the profile that tells Ada of Dan
    ada.presence->take();
    // Ben's second help is answered like the first but changes nothing, so three requests give two
    // events and one help is still needed.
    for (const Player* helper : {&ben, &ben, &cleo})
        EXPECT_EQ(helpAda(*helper), 204);
    EXPECT_THAT(ada.presence->take(), ElementsAre("user_received_help", "user_received_help"));
    EXPECT_FALSE(profileOf(ben).friends.at(0).isBlocked) << "Ben is not asked again";

    helpAda(dan);
    EXPECT_FALSE(ada.presence->last(events::userInfo).isDivisionLocked());
    // Goes past the hour at which the lock would have ended by itself, to show that no second
    // USER_INFO follows.
    advance(2h);
    EXPECT_THAT(ada.presence->take(), ElementsAre("user_received_help", "USER_INFO"));

    promoteAda();
    helpAda(ben);
    EXPECT_EQ(profileOf(ada).nbHelpNeeded, 2) << "each lock takes its own helps";
}

TEST_F(Economy, ALockAlsoEndsAfterAnHourAndNeverHoldsAPremiumPlayer)
{
    promoteAda();
    hangUp(*ada.presence);
    // The hour keeps running while Ada is offline: 60 - 20 leaves 40 minutes when she connects
    // again.
    advance(20min);
    connect(ada);
    EXPECT_EQ(ada.presence->last(events::userInfo).unblockedIn, 40min);
    advance(40min);
    EXPECT_FALSE(ada.presence->last(events::userInfo).isDivisionLocked());

    edit(ada, [](UserProfile& profile) { profile.premium = true; });
    promoteAda();
    EXPECT_EQ(profileOf(ada).statistics.division, 8);
    EXPECT_EQ(search(ada).status, 204);
}

} // namespace
} // namespace kelvaro::server
