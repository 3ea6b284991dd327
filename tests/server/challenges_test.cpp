/*
 * Plays challenges between friends through HTTP requests and checks the events that reach each
 * presence socket: the invitation, its end with a reason, and the duel that may follow. Time
 * passes only as the tests advance it, so expiries can be hit to the second. Reading reasons,
 * ended requests or event names empties the inbox, so each check sees just what came since the one
 * before, and the order of the checks matters.
 */
#include "server/core_fixture.h"

namespace kelvaro::server {
namespace {

class Challenging : public CoreTest {
protected:
    // The players declared below are already online here, since members are initialised before
    // this body runs. Ada and Cleo are left without a friendship, which the test of refusals
    // relies on.
    Challenging()
    {
        befriend(ada, ben);
        befriend(cleo, ben);
    }

    // Really sends the challenge and takes the id from the reply, so a call has the effects of a
    // challenge and is no mere lookup.
    std::string requestPath(const Player& from, const Player& to)
    {
        return "/matchmaking/requests/" + challenge(from, to).as<ChallengeReply>().id.text();
    }

    /// The reasons of the cancellations that the player has been told of since the last call.
    static std::vector<std::string_view> reasons(const Player& player)
    {
        std::vector<std::string_view> told;
        // The exchange leaves the inbox empty while the loop runs over the old frames. Frames of
        // other events are dropped too, so a later check can't find them.
        for (const ChannelFrame& frame : std::exchange(player.presence->frames, {})) {
            if (frame.event == events::gameRequestCancelled.name)
                told.push_back(wireName(decode<ChallengeCancelled>(frame.data).value().reason));
        }
        return told;
    }

    /// The requests, as paths, whose end the player has been told of since the last call.
    static std::vector<std::string> endsTold(const Player& player)
    {
        std::vector<std::string> told;
        for (const ChannelFrame& frame : std::exchange(player.presence->frames, {})) {
            // A cancellation without an id is listed with a default ChallengeId, so it fails a
            // comparison with a real path and does not go unnoticed.
            if (frame.event == events::gameRequestCancelled.name)
                told.push_back(
                    "/matchmaking/requests/" +
                    decode<ChallengeCancelled>(frame.data).value().id.value_or(ChallengeId()).text());
        }
        return told;
    }

    Player& ada = online("ada_lovelace");
    Player& ben = online("ben_franklin");
    Player& cleo = online("cleopatra");
};

TEST_F(Challenging, TheReplyComesBeforeTheEventsAndRepeatsChangeNothing)
{
    // Optional, so that a callback that has not run by the comparison fails it; a plain 0 would
    // pass.
    std::optional<std::size_t> eventsAtReply;
    core().handleRequest({"POST", "/matchmaking/users/" + std::to_string(ben.id), "Token " + ada.token},
                         [&](const HttpResponse&) { eventsAtReply = ben.presence->frames.size(); });
    EXPECT_EQ(eventsAtReply, 0U);

    const ChallengeRequest invitation = ben.presence->last(events::gameRequest);
    EXPECT_EQ(invitation.user.username, ada.name);
    // The repeated challenge returns the first one's id, and the single game_request shows that
    // Ben was not invited twice.
    EXPECT_EQ(challenge(ada, ben).as<ChallengeReply>().id, invitation.id);
    EXPECT_THAT(ben.presence->take(), ElementsAre("game_request"));

    // Ben accepts by challenging Ada in return. Deleting the request after that still answers 204,
    // but neither player hears of a cancellation: the duel stands.
    const std::string accepted = challenge(ben, ada).body;
    EXPECT_EQ(challenge(ben, ada).body, accepted);
    EXPECT_EQ(request(ada, "DELETE", "/matchmaking/requests/" + invitation.id.text()).status, 204);
    for (const Player* player : {&ada, &ben})
        EXPECT_THAT(player->presence->take(), ElementsAre("game_created", "client_state_changed"));
}

TEST_F(Challenging, WhoeverDeletesARequestIsNotToldOfIt)
{
    request(ben, "DELETE", requestPath(ada, ben));
    EXPECT_THAT(reasons(ada), ElementsAre("declined"));
    EXPECT_THAT(reasons(ben), IsEmpty());

    // Cleo has no part in this request, so she gets 404 and it stays open. Ben's deletion after
    // Ada's answers 204 without a second notice, and the two minutes show that an ended request
    // does not time out as well.
    const std::string path = requestPath(ada, ben);
    EXPECT_EQ(request(cleo, "DELETE", path).status, 404);
    request(ada, "DELETE", path);
    EXPECT_EQ(request(ben, "DELETE", path).status, 204);
    advance(2min);
    EXPECT_THAT(reasons(ada), IsEmpty());
    EXPECT_THAT(reasons(ben), ElementsAre("cancelled"));
}

TEST_F(Challenging, ARequestEndsAfterAMinuteOrWhenItsSenderTurnsAway)
{
    challenge(ada, ben);
    // 59 s leave the request standing; one more second makes exactly 60 s, and both sides are told
    // of the timeout.
    advance(59s);
    EXPECT_THAT(reasons(ada), IsEmpty());
    advance(1s);
    EXPECT_THAT(reasons(ada), ElementsAre("timeout"));
    EXPECT_THAT(reasons(ben), ElementsAre("timeout"));

    challenge(ada, ben);
    search(ada);
    EXPECT_THAT(reasons(ben), ElementsAre("cancelled"));

    challenge(ada, ben);
    hangUp(*ada.presence);
    EXPECT_THAT(reasons(ben), ElementsAre("cancelled"));
}

TEST_F(Challenging, TheChallengedIsToldOfTheRequestThatEndedAndWhileBusyLaterOfTheNewest)
{
    const std::string older = requestPath(ada, ben);
    const std::string newer = requestPath(cleo, ben);
    request(ada, "DELETE", older);
    EXPECT_THAT(endsTold(ben), ElementsAre(older)) << "his game may show it, and hold the newer one back";
    request(cleo, "DELETE", newer);
    EXPECT_THAT(endsTold(ben), ElementsAre(newer));

    // His game holds the invitation back meanwhile, and would offer it after.
    const std::string own = requestPath(ben, ada);
    // Cleo's request comes and goes while Ben's own challenge to Ada is open, so its notice is
    // kept. Waiting a second does not release it. Ada's refusal does, which is why "declined"
    // comes ahead of "cancelled".
    request(cleo, "DELETE", requestPath(cleo, ben));
    advance(1s);
    EXPECT_THAT(reasons(ben), IsEmpty()) << "a challenge of his own is under way";
    request(ada, "DELETE", own);
    advance(1ms);
    EXPECT_THAT(reasons(ben), ElementsAre("declined", "cancelled"));

    startFriendDuel(ada, ben);
    challenge(cleo, ben);
    // Cleo's request runs out during the duel. The notice is still kept after play(), and Ben's
    // challenge to Cleo keeps it longer. Once he has deleted that, it arrives as "cancelled",
    // though the request had expired.
    advance(60s);
    play(ada, ben);
    EXPECT_THAT(reasons(ben), IsEmpty()) << "a friend duel is under way";
    const std::string next = requestPath(ben, cleo);
    advance(1ms);
    EXPECT_THAT(reasons(ben), IsEmpty()) << "leaving a duel to challenge is not being free";
    request(ben, "DELETE", next);
    advance(1ms);
    EXPECT_THAT(reasons(ben), ElementsAre("cancelled")) << "an expiry might be taken for his own";

    startFriendDuel(ada, ben);
    request(cleo, "DELETE", requestPath(cleo, ben));
    challenge(cleo, ben);
    play(ada, ben);
    leaveChannel(ben);
    advance(1ms);
    EXPECT_THAT(reasons(ben), IsEmpty()) << "a newer invitation has taken its place";
    request(cleo, "DELETE", requestPath(cleo, ben));
    EXPECT_THAT(reasons(ben), ElementsAre("cancelled"));

    const std::string last = requestPath(ada, ben);
    hangUp(*ben.presence);
    request(ada, "DELETE", last);
    connect(ben);
    advance(1ms);
    EXPECT_THAT(reasons(ben), ElementsAre("cancelled")) << "he was offline";
}

TEST_F(Challenging, AnOfflineFriendGetsTheInvitationOnceOnArrival)
{
    // The invitation waits for Ben's first subscription and comes after his profile. A second
    // connection must not bring it again.
    hangUp(*ben.presence);
    challenge(ada, ben);
    connect(ben);
    EXPECT_THAT(ben.presence->take(),
                ElementsAre(events::subscriptionSucceeded.name, "USER_INFO", "game_request"));
    connect(ben);
    EXPECT_EQ(ben.presence->count("game_request"), 0);
}

TEST_F(Challenging, NeedAFriendAndAFreeChallenger)
{
    EXPECT_EQ(challenge(ada, cleo).status, 404);
    EXPECT_EQ(challenge(ada, ada).status, 404);
    startFriendDuel(ada, ben);
    EXPECT_EQ(challenge(ben, cleo).outcome(), "409 client_already_in_game");
    EXPECT_EQ(cleo.presence->count("game_request"), 0);
}

TEST_F(Challenging, FriendDuelsCountOnlyHeadToHead)
{
    // Ben has no life left, yet both duels start and his count is still 0 at the end: friend duels
    // need no life.
    edit(ben, [](UserProfile& profile) { profile.nbLives = 0; });
    startFriendDuel(ada, ben);
    play(ada, ben);
    startFriendDuel(ben, ada); // a rematch, before either has closed the channel
    // The rematch already carries the first duel's result.
    EXPECT_EQ(ada.game.player1.nbWins, 1);
    play(ben, ada, 0, 2);
    leaveChannel(ben);

    // Ada won both duels, so her record and the friend reply give her 2 wins. Her profile's entry
    // for Ben counts his wins, hence 0, and her own statistics leave friend duels out, hence 0
    // games.
    const HeadToHead record = request(ada, "GET", "/friends/statistics/").as<FriendsStatsReply>().data.at(0);
    EXPECT_EQ(encode(record), encode(HeadToHead{{ben.id, freeAvatar()}, 2, 2, 0}));
    const std::string addBen = encode(AddFriendRequest{.friends = {ben.name}});
    EXPECT_EQ(request(ada, "POST", "/friends", addBen).as<FriendsReply>().data.at(0).nbWins, 2);
    EXPECT_EQ(profileOf(ada).friends.at(0).nbWins, 0) << "a profile counts the friend's wins";
    EXPECT_EQ(profileOf(ada).statistics.nbGames, 0);
    EXPECT_EQ(profileOf(ben).nbLives, 0);
}

} // namespace
} // namespace kelvaro::server
