/*
 * Shows which work goes on while the database writer is held up and which has to wait for it. The
 * tests call holdWrites, act, look at the state in between, then call releaseWrites and look
 * again. Requests that are expected to wait go through start, whose reply keeps status 0 until it
 * is answered.
 */
#include "loopback/folders.h"
#include "server/core_fixture.h"

namespace kelvaro::server {
namespace {

/// On a file, so that the writer has a connection of its own, and with a disk that stalls at will.
using StalledWrites = TwoOnlineTest;

TEST_F(StalledWrites, ProbesReadsAndRelaysGoOnWhileAWriteWaits)
{
    startRandomDuel(ada, ben);
    holdWrites();
    const auto change = start({"PUT", "/users/me", "Token " + ada.token, R"({"city":"Paris"})"});

    EXPECT_EQ(request("GET", "/probe", "").outcome(), "204");
    EXPECT_EQ(request(ben, "GET", "/ladder").outcome(), "200");
    answer(ada, 0, rightAnswer);
    EXPECT_THAT(ben.duel->take(), ElementsAre(events::gameAnswer.name));
    // The change is neither answered nor visible to readers before it is written, so the profile
    // still shows the old empty city.
    EXPECT_EQ(change->status, 0);
    EXPECT_EQ(profileOf(ada).city, "");

    releaseWrites();
    EXPECT_EQ(change->outcome(), "200");
    EXPECT_EQ(change->as<UserProfile>().city, "Paris");
}

TEST_F(StalledWrites, TheLastAnswerIsRelayedAtOnceAndTheProfileWaitsForTheBooking)
{
    startRandomDuel(ada, ben);
    holdWrites();
    play(ada, ben);
    // The count includes the final answer, the one that also ends the duel and starts its booking.
    EXPECT_EQ(ada.duel->count(events::gameAnswer.name), questionsPerDuel);
    EXPECT_EQ(ben.duel->count(events::gameAnswer.name), questionsPerDuel);

    leaveChannel(ada);
    // Sending the profile now would show statistics without this duel, so nothing may arrive
    // before the release.
    EXPECT_THAT(ada.presence->take(), IsEmpty());
    releaseWrites();
    EXPECT_EQ(ada.presence->last(events::userInfo).statistics.totalScore, GAME_MAX_POINTS);
}

TEST_F(StalledWrites, ASearchWaitsForTheBookingThatTookTheLastLife)
{
    // With a single life, the lost duel leaves none, but that is recorded by the held write. A
    // search judged on the stored profile would still find one life and be let through.
    edit(ben, [](UserProfile& profile) { profile.nbLives = 1; });
    startRandomDuel(ada, ben);
    holdWrites();
    play(ada, ben);
    leaveChannel(ben);
    const auto searching = start({"POST", "/matchmaking", "Token " + ben.token, R"({"network":"high"})"});
    EXPECT_EQ(searching->status, 0);
    releaseWrites();
    EXPECT_EQ(searching->outcome(), "403 no_more_lives");
}

TEST_F(StalledWrites, HeadToHeadRecordsWaitForTheBookingOfADuelJustLeft)
{
    befriend(ada, ben);
    startFriendDuel(ada, ben);
    play(ada, ben, 0, 1);
    advance(3s);
    holdWrites();
    leaveChannel(ben);
    // Ben's defeat is still waiting to be booked, so an immediate reply would miss it.
    const auto records = start({"GET", "/friends/statistics/", "Token " + ben.token});
    EXPECT_EQ(records->status, 0);
    releaseWrites();
    ASSERT_EQ(records->outcome(), "200");
    const FriendStatsMap byFriend = records->as<FriendsStatsReply>().byFriend();
    ASSERT_TRUE(byFriend.contains(ada.id));
    EXPECT_EQ(byFriend.at(ada.id).l, 1);
}

TEST_F(StalledWrites, ALoginIsCarriedOutOnlyIfItsCallerIsStillThere)
{
    // A login that is carried out ends the earlier session, so the old token tells whether it
    // happened: it turns invalid when the caller waited and keeps working when the caller gave up.
    for (const bool givenUp : {false, true}) {
        SCOPED_TRACE(givenUp ? "given up" : "waited for");
        const std::string before = logIn(ada.name, testPassword).as<SessionReply>().token;
        holdWrites();
        const auto abandoned = std::make_shared<std::atomic<bool>>(false);
        const auto login = start({.method = "POST",
                                  .target = "/sessions",
                                  .body = encode(LoginRequest{ada.name, testPassword}),
                                  .peer = peer,
                                  .abandoned = abandoned});
        // Lets the login get as far as the held write before the flag is set, so that giving up is
        // noticed late and not at the start.
        finishBackgroundWork();
        *abandoned = givenUp;
        releaseWrites();

        EXPECT_EQ(request("GET", "/ladder", before).outcome(), givenUp ? "200" : "401 invalid_token");
        EXPECT_EQ(login->status / 100 == 2, !givenUp);
    }
}

} // namespace
} // namespace kelvaro::server
