/*
 * Plays two befriended players, Ada and Ben, in a simulated world and compares what each game
 * knows of the other after Ada's connection has been lost and made again. One suite suspends Ada
 * for a length of time given by the row, with or without a challenge open, and checks whether she
 * returns to the same channel and whether both games agree on what is left. The other reconnects
 * her in several ways and counts pings over three minutes. Both share the fixture's world and its
 * helpers, which read the games' stores and connections. Time moves on the world's simulated
 * timeline, so the order of taps, waits and suspensions decides the outcome.
 */
#include "features/friends/challenge_queue.h"
#include "rig/world/reconnections.h"
#include "rig/world/world.h"
#include "rules/channel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvaro::rig {
namespace {

/// What stands between the two friends when Ada's game is suspended.
enum class InFlight { nothing, herChallenge, hisInvitation };

/// Ada's game is suspended for `away` ms, with that much latency for both.
struct SuspensionRow {
    InFlight inFlight;
    int away;
    int latency;
};

// Each row gets a fixture of its own, so a suspension starts with a new world and two new friends.
// The static helpers only read a player's state and can be polled inside waitUntil.
class ASuspension : public testing::TestWithParam<SuspensionRow> {
protected:
    static bool isOnlineFor(const Player& player, const Player& other)
    {
        // The answer is one-sided: it is what this player's own store says about the other. The
        // tests therefore ask in both directions. A friend who is missing from the map counts as
        // offline.
        const FriendMap friends = player.game().store.valueForKey(keys::friends);
        const auto found = friends.find(other.profile().id);
        return found != friends.end() && found->second.isOnline();
    }

    static bool hasSubscribed(const Player& player)
    {
        // Having a connection is not enough: the subscription must have been confirmed in a frame
        // received on it. Text that cannot be decoded is compared as a default ChannelFrame, so no
        // empty optional is dereferenced.
        const Connection* presence = player.connection("presence-");
        return presence != nullptr && std::ranges::any_of(presence->received, [](const std::string& text) {
                   return decodeFrame(text).value_or(ChannelFrame{}).event ==
                          events::subscriptionSucceeded.name;
               });
    }

    static bool isBusy(const Player& player) { return player.game().waitScreen.isOnScreen(); }
    static bool holdsInvitation(const Player& player)
    {
        // The queue belongs to the game, so this can still find an invitation that is no longer
        // shown on the screen.
        return friends::ChallengeQueue::of(player.game()).hasInvit();
    }

    /// Kept in a file, so that a restart of the server forgets nobody.
    World world{{.server = {.durable = true}}};
    // Members are initialised in the order of their declaration: the world must exist before it
    // can make the friends, and the two references below must come after the pair they are bound
    // from.
    std::pair<Player&, Player&> both = world.twoFriends();
    Player& ada = both.first;
    Player& ben = both.second;
};

TEST_P(ASuspension, RejoinsAsTheLimitSaysAndEndsWhatWasUnderWayTheSameForBoth)
{
    const auto [inFlight, away, latency] = GetParam();
    // The latency is set before either player enters the friends' mode, so that the traffic this
    // starts is already subject to it.
    ada.phone.network.latency = ben.phone.network.latency = Millis(latency);
    ada.tap("FRIENDS_MODE");
    ben.tap("FRIENDS_MODE");
    if (inFlight == InFlight::herChallenge) {
        ada.tap("CHALLENGE_FRIEND_BUTTON").expectScreen(screens::waiting_opponent);
        ben.expect("FRIEND_CHALLENGE_RECEIVED");
    } else if (inFlight == InFlight::hisInvitation) {
        ben.tap("CHALLENGE_FRIEND_BUTTON").expectScreen(screens::waiting_opponent);
        ada.expect("FRIEND_CHALLENGE_RECEIVED");
    }
    // This second is part of the age of the challenge, and is counted again where the test works
    // out whether the challenge still stands.
    world.wait(1s);
    const std::string channel = ada.game().PHManager.channel_name;
    const WallTime suspended = world.timeline.now();

    ada.suspend();
    // The look at Ben's side uses up 3 s of the absence, so it is made only where that fits: the
    // row of 1000 ms skips it.
    if (away >= 4000) {
        world.wait(3s);
        EXPECT_FALSE(isOnlineFor(ben, ada)) << "Ada is away";
    }
    // Only the rest of the absence is run. With 5000 ms, of which 3000 have gone in the look
    // above, 2000 remain; with 1000 ms the whole second is still to come.
    world.timeline.run(Millis(away) - (world.timeline.now() - suspended));
    ada.resume().waitUntil("the presence channel is back", [&] { return hasSubscribed(ada); });
    // The time is taken when the channel is back, not when the game resumes, so latency counts
    // too. Both ends are cut to whole seconds before they are subtracted: from 12.9 s to 23.1 s is
    // 11 although only 10.2 s have passed, and from 12.1 s to 22.9 s is 10 although 10.8 s have.
    const auto sinceClose = std::chrono::floor<std::chrono::seconds>(world.timeline.now()) -
                            std::chrono::floor<std::chrono::seconds>(suspended);
    const bool rejoined = ada.game().PHManager.channel_name == channel;
    if (sinceClose <= 10s)
        EXPECT_TRUE(rejoined) << "back " << Millis(world.timeline.now() - suspended).count() << " ms after";
    else
        EXPECT_FALSE(rejoined) << "back " << Millis(world.timeline.now() - suspended).count() << " ms after";
    world.wait(3s);
    EXPECT_TRUE(isOnlineFor(ben, ada));
    EXPECT_TRUE(isOnlineFor(ada, ben));

    // Her challenge went with her; his stands for its minute, and is then withdrawn for both.
    const bool stands = inFlight == InFlight::hisInvitation && away + 1000 + 3000 < 59000;
    // The sum adds the second before the suspension and the three after the return to the absence.
    // Away for 30000 ms gives 34000, so his invitation stands; away for 70000 ms gives 74000, so
    // it has ended.
    EXPECT_EQ(ada.sees("FRIEND_CHALLENGE_RECEIVED"), stands);
    EXPECT_FALSE(ada.game().screens.isCurrent(screens::waiting_opponent));
    EXPECT_FALSE(ben.sees("FRIEND_CHALLENGE_RECEIVED"));
    if (stands) {
        EXPECT_TRUE(ben.game().screens.isCurrent(screens::waiting_opponent));
        ada.tap("ACCEPT_FRIEND_CHALLENGE").expectScreen(screens::game_friends);
        ben.expectScreen(screens::game_friends);
        return;
    }
    // Whether an alert is open depends on the row, hence tryTap, which does not require the button
    // to be there.
    ben.tryTap("OK");
    ada.tryTap("OK");
    world.wait(2s);
    for (const Player* player : {&ada, &ben}) {
        SCOPED_TRACE(player->name);
        EXPECT_FALSE(isBusy(*player));
        EXPECT_FALSE(holdsInvitation(*player));
        EXPECT_FALSE(player->sees("FRIEND_CHALLENGE_RECEIVED"));
        EXPECT_FALSE(player->game().screens.isCurrent(screens::waiting_opponent));
    }
    // Neither has anything open on the server: a challenge now is a fresh one, and reaches the other.
    ada.tap("CHALLENGE_FRIEND_BUTTON").expectScreen(screens::waiting_opponent);
    ben.expect("FRIEND_CHALLENGE_RECEIVED")
        .tap("ACCEPT_FRIEND_CHALLENGE")
        .expectScreen(screens::game_friends);
    ada.expectScreen(screens::game_friends);
}

INSTANTIATE_TEST_SUITE_P(
    , ASuspension, testing::ValuesIn([] {
        // Three states, nine absences and three latencies make 81 rows. The absences lie closest
        // together around ten seconds, where the rejoining changes, and 70000 ms outlasts the
        // minute of an invitation.
        std::vector<SuspensionRow> rows;
        for (const InFlight inFlight : {InFlight::nothing, InFlight::herChallenge, InFlight::hisInvitation}) {
            for (const int away : {1000, 5000, 8500, 9600, 10400, 11000, 12000, 30000, 70000}) {
                for (const int latency : {0, 80, 250})
                    rows.push_back({inFlight, away, latency});
            }
        }
        return rows;
    }()),
    [](const auto& info) {
        const InFlight inFlight = info.param.inFlight;
        return std::string(inFlight == InFlight::nothing        ? "Nothing"
                           : inFlight == InFlight::herChallenge ? "HerChallenge"
                                                                : "HisInvitation") +
               "Away" + std::to_string(info.param.away) + "ms" + std::to_string(info.param.latency) +
               "msLatency";
    });

/// Two friends online; Ada's presence connection is made again in one of the ways a game reconnects, with
/// that much latency for both.
class KeepAlive : public ASuspension {};

TEST_P(KeepAlive, BothPingEveryMinuteAndSeeEachOtherOnlineAfterEachWayOfReconnecting)
{
    const int latency = GetParam().latency;
    ada.phone.network.latency = ben.phone.network.latency = Millis(latency);
    ada.tap("FRIENDS_MODE");
    ben.tap("FRIENDS_MODE");
    // The two suspensions added here fall on either side of the ten-second limit, so both the
    // return to the old channel and the move to another are followed by the count of pings.
    std::vector<std::pair<std::string, Callback>> ways = waysOfReconnecting(world, ada);
    ways.emplace_back("a short suspension", [&] { ada.suspend().wait(4s).resume(); });
    ways.emplace_back("a long suspension", [&] { ada.suspend().wait(40s).resume(); });

    for (const auto& [way, reconnect] : ways) {
        SCOPED_TRACE(way);
        // Counted before reconnecting, so that the wait below can end only on a connection that
        // was added afterwards.
        const std::size_t connections = ada.phone.network.connections.size();
        reconnect();
        ada.waitUntil("a new presence connection",
                      [&] { return ada.phone.network.connections.size() > connections; });
        for (Player* player : {&ada, &ben}) {
            player->waitUntil("the presence channel is back", [&] {
                return hasSubscribed(*player) && !player->sees("LOST_CONNECTION_WARNNIG");
            });
        }
        world.wait(2s);
        // The counts are taken afresh for each way, because pings from the earlier ways are still
        // included in the totals.
        const std::size_t adaBefore = pingsSent(ada);
        const std::size_t benBefore = pingsSent(ben);
        int offline = 0;
        // Twelve looks 15 s apart cover 180 s, and the extra second below leaves room for a ping
        // due at the very end. At one ping a minute that makes three. Each look adds one for each
        // direction that reads offline, so a single lapse at any look makes the sum differ from
        // zero.
        for (int look = 0; look < 12; ++look) {
            world.wait(15s);
            offline += !isOnlineFor(ada, ben) + !isOnlineFor(ben, ada);
        }
        world.wait(1s);
        EXPECT_EQ(offline, 0);
        EXPECT_EQ(pingsSent(ada) - adaBefore, 3U);
        EXPECT_EQ(pingsSent(ben) - benBefore, 3U);
    }
}

// KeepAlive reads only the latency of its row; the other two values just fill the struct.
INSTANTIATE_TEST_SUITE_P(, KeepAlive,
                         testing::Values(SuspensionRow{InFlight::nothing, 0, 0},
                                         SuspensionRow{InFlight::nothing, 0, 80},
                                         SuspensionRow{InFlight::nothing, 0, 250}),
                         [](const auto& info) { return std::to_string(info.param.latency) + "msLatency"; });

} // namespace
} // namespace kelvaro::rig
