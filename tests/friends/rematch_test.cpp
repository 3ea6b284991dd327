/*
 * Drives the rematch between two friends from the results of a duel: asking, accepting, declining,
 * failing, and the races between these and a player who leaves, withdraws or quits. The lighter
 * fixture opens the results scene directly with prepared values, while the one for withdrawn
 * requests plays a real duel first. Network hooks on Ada's phone hold back, drop or time single
 * messages, which fixes an order that would otherwise depend on latency. The swept tests mostly
 * don't predict who wins a race; they require that both games end in states that fit together,
 * with no overlay or stale offer left behind.
 */
#include "friends/moments.h"
#include "rig/world/duel_play.h"
#include "rig/world/world.h"
#include "rules/events.h"
#include "ui/params/friend_duel_result_params.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvaro::rig {
namespace {

// Part of the address by which the tests recognise a challenge request, both to hold its reply and
// to script a failure.
const std::string challenges = "/matchmaking/users/";

// Goes straight to the results scene without a duel having been played. The scores and the record
// are fixed, and only the result and the opponent vary, so a test may call it again to open the
// scene anew.
void openResults(Player& player, const Player& opponent, DuelResult result)
{
    const UserProfile& other = opponent.profile();
    const FriendDuelResultParams params{
        .result = result,
        .gameID = DuelId(1),
        .player1 = {90, {true, false}, 3456ms},
        .player2 = {{40, {false}, 3s}, other.id, other.username, other.avatar, 2, 0, 1, 3}};
    player.run([&](Game& game) {
        game.screens.gotoScene(screens::stats_end_friends, game.screens.forward(), params);
    });
}

/// Two friends who have just finished a duel.
class Rematch : public testing::Test {
protected:
    // Each player is given the result from their own side. The second that follows lets both
    // scenes settle before a test taps anything.
    Rematch()
    {
        openResults(ada, ben, DuelResult::won);
        openResults(ben, ada, DuelResult::lost);
        world.wait(1s);
    }

    // The order of these members matters: the friends are made by the world, and the references
    // are bound from the pair.
    World world{{.server = {.premiumForAll = true}, .device = {.device = "android"}}};
    std::pair<Player&, Player&> friends = world.twoFriends();
    Player& ada = friends.first;
    Player& ben = friends.second;
};

// Which of the two messages reaches Ada first; the fixture below holds back the other.
enum class First { reply, duel };

/// The reply to Ada's challenge and the created duel reach her in the order that the test names.
class RematchOrder : public Rematch, public testing::WithParamInterface<First> {
protected:
    RematchOrder()
    {
        if (GetParam() == First::duel) {
            // For the duel to come first, the reply must be late but the request must not be. The
            // request therefore goes to the server at once, and only the answer is stored in
            // `release`. Returning true tells the network that the request has been taken over;
            // false lets other requests take their usual way.
            ada.phone.network.intercept = [this](const HttpRequest& request,
                                                 const Backend::Respond& respond) {
                if (request.url.find(challenges) == std::string::npos)
                    return false;
                world.server.handle(request, [this, respond](const HttpReply& reply) {
                    release = [respond, reply] { respond(reply); };
                });
                return true;
            };
        } else {
            ada.phone.network.filterIncoming = [this](const std::string& text) {
                // Only the first frame about the created duel is held. Once `release` is set,
                // whatever comes later passes, including further frames of the same kind.
                if (release || text.find(events::gameCreated.name) == std::string::npos)
                    return true;
                // The text is copied into the callback because the filter's argument may be gone
                // by the time the frame is delivered.
                release = [this, text] { ada.connection("presence-")->deliver(text); };
                return false;
            };
        }
    }

    void expectTheRematchIsPlayed()
    {
        world.wait(1s);
        // Without this stop, a run in which nothing was held back would go on to call an empty
        // callback.
        ASSERT_TRUE(release);
        release();
        // Ada loses here although the fixture opened her results with a win, so the texts below
        // cannot come from the results that were on the screen before.
        playDuel(ada, wrongAfter(), ben, rightAfter());
        ada.expectScreen(screens::stats_end_friends).expect("YOU_LOOSE");
        ben.expectScreen(screens::stats_end_friends).expect("YOU_WIN");

        world.wait(20s);
        for (const Player* player : {&ada, &ben}) {
            // Six lines with this prefix are expected for each player, whoever asked and whichever
            // message came first. A step that is logged twice or left out changes the count.
            EXPECT_EQ(std::ranges::count_if(player->phone.log,
                                            [](const std::string& line) {
                                                return line.starts_with("design event withfriends:rematch:");
                                            }),
                      6);
            const Game& game = player->game();
            EXPECT_FALSE(game.alerts.isAlert() || game.popups.Current_MO_Ref || game.waitScreen.isOnScreen());
            // The key must be gone too: a leftover would show that the game still takes itself to
            // be waiting for a duel.
            EXPECT_FALSE(game.store.getObjectForKey(keys::waiting_game_created));
        }
    }

    /// Lets the later of the two through.
    Callback release;
};

TEST_P(RematchOrder, ThePlayerAsksFirst)
{
    ada.tap("REMATCH_BUTTON");
    ben.expect("ASKED_REMATCH").tap("ACCEPT_FRIEND_CHALLENGE");
    expectTheRematchIsPlayed();
}

TEST_P(RematchOrder, TheFriendAsksFirst)
{
    // Ada sends no request of her own here except by accepting, so where the duel comes first it
    // is the reply to her accept that is held.
    ben.tap("REMATCH_BUTTON");
    ada.expect("ASKED_REMATCH").tap("ACCEPT_FRIEND_CHALLENGE");
    expectTheRematchIsPlayed();
}

TEST_P(RematchOrder, BothAskAtOnce)
{
    // At 300 ms each way, news of Ben's request needs about 600 ms to reach Ada through the
    // server. Her tap comes before that, and the duel must start without either of them accepting.
    ada.phone.network.latency = ben.phone.network.latency = 300ms;
    ben.tap("REMATCH_BUTTON");
    ada.tap("REMATCH_BUTTON");
    expectTheRematchIsPlayed();
}

INSTANTIATE_TEST_SUITE_P(, RematchOrder, testing::Values(First::reply, First::duel), [](const auto& run) {
    return run.param == First::reply ? "ReplyFirst" : "DuelFirst";
});

TEST_F(Rematch, TheResultsShowBothPlayersAndTheirRecord)
{
    // The 3456 ms of the prepared score are shown cut to tenths, as 3.4s and not 3.5s, and a whole
    // number of seconds has no decimals.
    ada.expect("YOU_WIN").expect("90").expect("3.4s").expect("3s").expect("Won 2, drawn 0, lost 1");
    EXPECT_EQ(ada.phone.audio.count("Victory"), 1U);
    EXPECT_EQ(ben.phone.audio.count("Defeat"), 1U);

    // The second opening passes the same record as the first, yet an error is expected in its
    // place, because the friends have been removed from the store in between.
    ada.tap("BACK").expectScreen(screens::home_friends).game().store.removeObjectForKey(keys::friends);
    openResults(ada, ben, DuelResult::drawn);
    ada.expect("DEUCE").expect("CONFRONTATIONS_ERROR");
}

TEST_F(Rematch, DecliningTellsTheFriendAndLeaves)
{
    ben.tap("REMATCH_BUTTON");
    // Ada declines by leaving with the back key, and Ben must be told so in an alert.
    ada.expect("ASKED_REMATCH").wait(500ms).backKey().expectScreen(screens::home_friends);
    ben.expectAlert("DECLINED_CHALLENGE");
}

TEST_F(Rematch, ARequestThatComesBeforeTheResultsIsHandedToThem)
{
    // Ada is moved to another scene first, so Ben's request finds no friends' results to appear
    // on. It must be kept and shown once they open.
    ada.run([](Game& game) { game.screens.gotoScene(screens::stats_end_game); });
    ben.tap("REMATCH_BUTTON").expectScreen(screens::waiting_opponent);
    openResults(ada, ben, DuelResult::won);
    ada.expect("ASKED_REMATCH").tap("ACCEPT_FRIEND_CHALLENGE").expectScreen(screens::game_friends);
}

TEST_F(Rematch, SomebodyElsesChallengeWaitsUntilThePlayerHasLeft)
{
    // The challenge comes from id 99 and not from Ben, so it must not be shown over the results.
    // It is not lost either: it appears when she goes back.
    ada.receive(events::gameRequest, {ChallengeId(77), {99, "Linnea", ""}}).wait(2s);
    EXPECT_FALSE(ada.game().popups.Current_MO_Ref);
    ada.tap("BACK").expect("FRIEND_CHALLENGE_RECEIVED");
}

TEST_F(Rematch, AFailedRequestLeavesTheScreenOpenToTheFriends)
{
    // Ada's own request fails with status 500. After the alert her results must still be able to
    // show a request from Ben.
    ada.phone.network.script("POST", challenges, {500, ""}, 4);
    ada.tap("REMATCH_BUTTON").expectAlert("ERROR_CHALLENGE_FAILED").tap("OK");
    ben.tap("REMATCH_BUTTON");
    ada.expect("ASKED_REMATCH");
}

/// The server takes the accept for a challenge of Ada's own, and names it in the reply. The news of the
/// withdrawal, which would close the popup, has not reached her.
TEST_F(Rematch, AcceptingAWithdrawnRequestEndsAtOnceAndWithdrawsItsOwn)
{
    ada.phone.network.filterIncoming = [](const std::string& frame) {
        return frame.find(events::gameRequestCancelled.name) == std::string::npos;
    };
    ben.tap("REMATCH_BUTTON")
        .expectScreen(screens::waiting_opponent)
        .backKey()
        .expectScreen(screens::home_friends);
    // Her popup is still open because the filter above dropped the news, so this accept answers a
    // request that has already ended.
    ada.wait(1s).tap("ACCEPT_FRIEND_CHALLENGE").wait(1s);
    EXPECT_TRUE(ada.sees("ERROR_CHALLENGE_FAILED"));
    // Exactly one withdrawal: the challenge that her accept opened must not stay on the server,
    // where it would reach Ben.
    EXPECT_EQ(ada.phone.network.count("DELETE", "/matchmaking/requests/"), 1U);
    EXPECT_FALSE(ben.sees("FRIEND_CHALLENGE_RECEIVED"));
    ada.tap("OK").expectScreen(screens::stats_end_friends);
    EXPECT_FALSE(ada.game().waitScreen.isOnScreen());
    // Ben is looked at again after 2 s, so that an invitation that arrives late is caught as well.
    EXPECT_FALSE(ben.wait(2s).sees("FRIEND_CHALLENGE_RECEIVED"));

    // The request that she answered is over, so her own rematch is a new challenge.
    ada.tap("REMATCH_BUTTON").expectScreen(screens::waiting_opponent);
    ben.expect("FRIEND_CHALLENGE_RECEIVED");
}

/// Ben asks for a rematch while Ada leaves the results, `offset` ms after his tap (before it, when negative),
/// with that much latency for both.
class ARematchBesideTheLeaving : public Rematch, public testing::WithParamInterface<Moment> {};

TEST_P(ARematchBesideTheLeaving, IsOfferedWhileItStandsAndOnlyThen)
{
    const auto [latency, offset] = GetParam();
    ada.phone.network.latency = ben.phone.network.latency = Millis(latency);
    // The sign decides who acts first. At -100 Ada goes back and Ben asks 100 ms later; at 100 Ben
    // asks first and Ada leaves after that time. By then a duel or a popup may have changed her
    // screen, hence tryTap.
    if (offset < 0)
        ada.tap("BACK").wait(Millis(-offset));
    ben.tap("REMATCH_BUTTON");
    if (offset >= 0)
        ada.wait(Millis(offset)).tryTap("BACK");
    world.wait(3s);

    // The offer may take either form, depending on whether it finds Ada on the results or after
    // she has left them. It must be there exactly when Ben is still waiting and has not been told
    // that it is over: an offer without a waiting friend fails, and so does a friend who waits for
    // nothing.
    const bool offered = ada.sees("FRIEND_CHALLENGE_RECEIVED") || ada.sees("ASKED_REMATCH");
    const bool stands = ben.game().screens.isCurrent(screens::waiting_opponent) &&
                        !ben.sees("DECLINED_CHALLENGE") && !ben.sees("CANCELLED_CHALLENGE");
    EXPECT_EQ(offered, stands) << "Ada on " << ada.game().screens.currentName().name << ", Ben on "
                               << ben.game().screens.currentName().name;
    if (offered) {
        ada.tap("ACCEPT_FRIEND_CHALLENGE");
        ada.expectScreen(screens::game_friends);
        ben.expectScreen(screens::game_friends);
        return;
    }
    ben.tryTap("OK");
    world.wait(1s);
    for (const Player* player : {&ada, &ben}) {
        EXPECT_FALSE(player->game().waitScreen.isOnScreen()) << player->name;
        EXPECT_FALSE(player->game().screens.isCurrent(screens::game_friends)) << player->name;
    }
}

// Three latencies with nine offsets make 27 rows.
INSTANTIATE_TEST_SUITE_P(, ARematchBesideTheLeaving,
                         testing::ValuesIn(momentsAt({-300, -100, -40, 0, 40, 100, 200, 300, 500})),
                         momentName);

/// Ben asks for a rematch and then withdraws it in his lobby, or quits the game, `offset` ms after Ada taps
/// accept in the popup (before it, when negative), with that much latency for both.
struct RematchEndRow {
    // True when Ben's whole game closes; false when he only goes back from the waiting screen.
    bool quits;
    int latency;
    int offset;
};

// Unlike the fixture above, this one reaches the results by a duel that was really played, so the
// server knows of it too.
class ARematchBesideItsEnd : public testing::TestWithParam<RematchEndRow> {
protected:
    /// The two play a friend duel to its results.
    ARematchBesideItsEnd()
    {
        ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
        ben.tap("ACCEPT_FRIEND_CHALLENGE");
        playDuel(ada, rightAfter(), ben, wrongAfter());
        ada.expectScreen(screens::stats_end_friends);
        ben.expectScreen(screens::stats_end_friends);
        world.wait(1s);
    }

    void endBensRequest()
    {
        // Going back makes sense only while Ben still waits. If the accept has already taken him
        // into the duel, the back key would act on that screen instead, so nothing is done.
        if (GetParam().quits)
            ben.quit();
        else if (ben.game().screens.isCurrent(screens::waiting_opponent))
            ben.backKey();
    }

    World world{{.device = {.device = "android"}}};
    std::pair<Player&, Player&> friends = world.twoFriends();
    Player& ada = friends.first;
    Player& ben = friends.second;
    /// When the news that Ben's request has ended reaches Ada's game.
    std::optional<Millis> toldAt;
};

TEST_P(ARematchBesideItsEnd, EndsInOneDuelOrInNoneWithNothingWithdrawnOffered)
{
    const auto [quits, latency, offset] = GetParam();
    ada.phone.network.latency = ben.phone.network.latency = Millis(latency);
    // The filter only observes: it returns true for each frame. It sees a frame before the latency
    // has passed, so the latency is added; a frame seen at 1000 ms with 250 ms of latency is noted
    // as arriving at 1250. Only the first such frame is noted.
    ada.phone.network.filterIncoming = [&](const std::string& frame) {
        if (!toldAt && frame.find(events::gameRequestCancelled.name) != std::string::npos)
            toldAt = world.timeline.elapsed() + Millis(latency);
        return true;
    };
    ben.tap("REMATCH_BUTTON").expectScreen(screens::waiting_opponent);
    ada.expect("ASKED_REMATCH").wait(500ms);

    if (offset < 0) {
        endBensRequest();
        world.wait(Millis(-offset));
    }
    // The popup gets 300 ms to close after the news. When Ben withdraws 600 ms ahead at 80 ms
    // latency, the news arrives after about 160 ms and the check applies; at 250 ms it arrives
    // after about 500 ms, and only 100 ms are left, so the check is skipped.
    if (toldAt && world.timeline.elapsed() - *toldAt >= 300ms) {
        EXPECT_FALSE(ada.sees("ASKED_REMATCH")) << "a withdrawn rematch is still offered";
    }
    // The result is used only to label a failure. Either outcome is allowed, as long as the final
    // states below agree.
    const bool accepted = ada.tryTap("ACCEPT_FRIEND_CHALLENGE");
    if (offset >= 0) {
        world.wait(Millis(offset));
        endBensRequest();
    }
    world.wait(3s);
    ada.tryTap("OK");
    // A player who has quit has no screen to tap, so Ben is touched only while his game runs.
    if (ben.isRunning())
        ben.tryTap("OK");
    world.wait(20s);
    ada.tryTap("OK");
    world.wait(2s);

    SCOPED_TRACE(accepted ? "accepted" : "not accepted");
    const Game& game = ada.game();
    EXPECT_FALSE(game.waitScreen.isOnScreen());
    EXPECT_FALSE(ada.sees("ASKED_REMATCH") || ada.sees("FRIEND_CHALLENGE_RECEIVED"));
    EXPECT_FALSE(game.screens.isCurrent(screens::waiting_opponent));
    if (ben.isRunning()) {
        // Either both are in the duel or neither is; one player alone in it would mean that the
        // accept and the withdrawal were both honoured.
        EXPECT_EQ(game.screens.isCurrent(screens::game_friends),
                  ben.game().screens.isCurrent(screens::game_friends));
        EXPECT_FALSE(ben.game().waitScreen.isOnScreen());
        EXPECT_FALSE(ben.sees("FRIEND_CHALLENGE_RECEIVED"));
        if (game.screens.isCurrent(screens::stats_end_friends)) {
            // Ada may still ask for a rematch herself.
            ada.tap("REMATCH_BUTTON").expectScreen(screens::waiting_opponent);
            ben.expect("FRIEND_CHALLENGE_RECEIVED");
        }
    } else {
        EXPECT_FALSE(game.screens.isCurrent(screens::game_friends));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ARematchBesideItsEnd, testing::ValuesIn([] {
        std::vector<RematchEndRow> rows;
        // Two ways of ending, three latencies and eleven offsets make 66 rows, named like
        // "Withdraws80msLatencyBefore300ms".
        for (const bool quits : {false, true}) {
            for (const Moment& moment : momentsAt({-600, -300, -100, -40, 0, 40, 100, 200, 300, 500, 700}))
                rows.push_back({quits, moment.latency, moment.offset});
        }
        return rows;
    }()),
    [](const auto& info) {
        return std::string(info.param.quits ? "Quits" : "Withdraws") +
               momentText({info.param.latency, info.param.offset});
    });

} // namespace
} // namespace kelvaro::rig
