/*
 * Plays challenges between friends on complete simulated phones joined to one fake server, and
 * checks what each player sees and what the server is asked. A challenge or an accept is a POST
 * whose reply races with the events pushed over the presence connection, so the parameterised
 * suites shift one step against another in small amounts of simulated time. Whatever the order,
 * two players must end in the same friend duel or in none, with no wait screen and no held
 * invitation left behind.
 */
#include "features/friends/challenge_queue.h"
#include "friends/moments.h"
#include "rig/world/duel_play.h"
#include "rig/world/world.h"
#include "ui/params/duel_start_params.h"
#include "ui/screen/navigation_bar.h"
#include "ui/session.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvaro::rig {
namespace {

constexpr const char* challenges = "/matchmaking/users/";
constexpr const char* requests = "/matchmaking/requests/";

class Challenge : public testing::Test {
protected:
    /// Ada's request reaches Ben without the server knowing of it.
    void inviteBen(const std::string& request)
    {
        ben.receive(events::gameRequest, {ChallengeId(request), {ada.profile().id, ada.name, ""}});
    }

    /// The server deals with the player's challenges at once, but its replies take this long.
    void delayReplies(Player& player, Millis delay)
    {
        // Only challenge requests are caught; returning false lets the others through as usual.
        // The server handles the request at once, so its pushed events can overtake the delayed
        // reply. The inner callbacks copy respond and reply, because both outlive this call.
        player.phone.network.intercept = [this, &player, delay](const HttpRequest& request,
                                                                const auto& respond) {
            if (request.url.find(challenges) == std::string::npos)
                return false;
            world.server.handle(request, [&player, respond, delay](const HttpReply& reply) {
                player.game().lifetime.after(delay, [respond, reply] { respond(reply); });
            });
            return true;
        };
    }

    void expectSameDuel()
    {
        // The screens come first because two players without a friend duel would both give an
        // empty id, and those compare equal.
        ada.expectScreen(screens::game_friends);
        ben.expectScreen(screens::game_friends);
        EXPECT_EQ(friendDuelOf(ada), friendDuelOf(ben));
        for (const Player* player : {&ada, &ben}) {
            EXPECT_FALSE(isBusy(*player));
            EXPECT_FALSE(holdsInvitation(*player));
        }
    }

    /// The friend duel that the player's screen shows, or nothing.
    static std::string friendDuelOf(const Player& player)
    {
        // The parameters hold a DuelStartParams only while this screen is current; casting those
        // of another screen could throw, so the screen is checked first.
        const Screens& screens = player.game().screens;
        return screens.isCurrent(screens::game_friends)
                   ? std::any_cast<DuelStartParams>(screens.params()).GameID.text()
                   : std::string();
    }
    static bool isBusy(const Player& player) { return player.game().waitScreen.isOnScreen(); }
    static bool holdsInvitation(const Player& player)
    {
        return friends::ChallengeQueue::of(player.game()).hasInvit();
    }
    static std::size_t noted(const Player& player, std::string_view event)
    {
        // The whole log line must match, so an event with a suffix needs that suffix in the
        // argument.
        return std::ranges::count(player.phone.log, "design event withfriends:" + std::string(event));
    }
    static std::size_t cancellations(const Player& player, const std::string& request = "")
    {
        // Without a request the bare path counts the withdrawals and refusals of all requests
        // together.
        return player.phone.network.count("DELETE", requests + request);
    }

    // The references below point to players that belong to this world, so it has to be declared
    // before them.
    World world;
    std::pair<Player&, Player&> both = world.twoFriends();
    Player& ada = both.first;
    Player& ben = both.second;
};

TEST_F(Challenge, DeclinedSendsTheChallengerHome)
{
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
    ben.expect("Camille challenges you to a duel!").tap("IGNORE_FRIEND_CHALLENGE");
    ada.expectAlert("DECLINED_CHALLENGE").tap("OK").expectScreen(screens::home_friends);
    EXPECT_FALSE(isBusy(ben));
    EXPECT_EQ(noted(ada, "send_request"), 1U);
    EXPECT_EQ(noted(ben, "decline_request_btn"), 1U);
}

TEST_F(Challenge, WithdrawnClosesThePopupWithoutARequest)
{
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON").expectScreen(screens::waiting_opponent);
    ben.expect("FRIEND_CHALLENGE_RECEIVED");
    ada.tap("BACK").expectScreen(screens::home_friends);
    ben.expectGone("FRIEND_CHALLENGE_RECEIVED");
    // The server has already ended the request, so closing the popup must not send a refusal as
    // well.
    EXPECT_EQ(cancellations(ben), 0U);
}

TEST_F(Challenge, AcceptedOnTheHomeTabEndsOnTheFriendsTab)
{
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
    ben.tap("ACCEPT_FRIEND_CHALLENGE").expectScreen(screens::game_friends);
    // With Ada gone, Ben's duel ends in an alert. He had accepted on the home tab, but the way
    // back leads to the friends tab, and the navigation bar must agree with the screen.
    ada.kill();
    ben.tap("OK").expectScreen(screens::home_friends);
    EXPECT_EQ(ben.game().navigation_bar->activeTab(), NavigationBar::Tab::Friends);
}

TEST_F(Challenge, UnansweredExpiresForBoth)
{
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
    // A challenge lasts a minute: after 55 s the popup still stands, and the alert comes within
    // the wait that follows.
    EXPECT_TRUE(ben.wait(55s).sees("FRIEND_CHALLENGE_RECEIVED"));
    ada.expectAlert("CANCELLED_CHALLENGE").tap("OK").expectScreen(screens::home_friends);
    ben.expectGone("FRIEND_CHALLENGE_RECEIVED");
}

TEST_F(Challenge, OnlyTheLatestHeldInvitationIsDeclinedAfterItsOwnMinute)
{
    // The alert keeps invitations from being shown. The first arrives at 0 s and is replaced at 30
    // s by the second, whose own minute ends at 90 s. At 89 s nothing has been declined, although
    // the first one's minute is over, and at 91 s one refusal has gone out, for the second.
    ben.run([](Game& game) { game.alerts.showAlert("", "In the way"); });
    inviteBen("first");
    ben.wait(30s);
    inviteBen("second");
    ben.wait(59s);
    EXPECT_EQ(cancellations(ben), 0U);
    ben.wait(2s).tap("OK").wait(1s);
    EXPECT_EQ(cancellations(ben), 1U);
    EXPECT_EQ(cancellations(ben, "second"), 1U);
    EXPECT_FALSE(ben.sees("FRIEND_CHALLENGE_RECEIVED"));
}

TEST_F(Challenge, IsHeldThroughARandomDuelAndASuspension)
{
    // A random duel on screen makes the game hold the invitation back instead of showing it.
    openDuel(ben, sampleDuel(ben, Category::flags));
    inviteBen("held");
    EXPECT_FALSE(ben.wait(2s).sees("FRIEND_CHALLENGE_RECEIVED"));
    // The server has never heard of this duel, so giving it up costs nothing and goes home without a word.
    ben.suspend().wait(90s).resume().expectScreen(screens::home2).expect("FRIEND_CHALLENGE_RECEIVED");
    // The 90 s asleep are longer than the minute for which an invitation is held, yet it is
    // offered on return and not declined.
    EXPECT_EQ(cancellations(ben), 0U);
}

TEST(Invitation, TheBackKeyDeclinesItAndGoesNoFurther)
{
    // The back key needs an Android device.
    World world{{.device = {"android"}}};
    auto [ada, ben] = world.twoFriends();
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
    ben.expect("FRIEND_CHALLENGE_RECEIVED").wait(500ms).backKey().expectGone("FRIEND_CHALLENGE_RECEIVED");
    ada.expectAlert("DECLINED_CHALLENGE");
    // The key is used up by the popup: the home screen stays and no alert opens on it.
    ben.expectScreen(screens::home2);
    EXPECT_FALSE(ben.game().alerts.isAlert());
}

TEST(Invitation, ShowsAtOnceOverTrainingAndTheTutorial)
{
    World world{{.server = {.premiumForAll = true}}};
    auto [ada, ben] = world.twoFriends();
    waitForButtons(ben.tap("TRAINING").tap("START"));
    // The first turn runs over training and moves on to the tutorial at its end, which is the
    // screen that the second turn expects. Taking the id from the screen's name keeps the two
    // requests apart.
    for (const ScreenName screen : {ScreenName(screens::tr_game), ScreenName(screens::tutorial)}) {
        ben.expectScreen(screen).receive(
            events::gameRequest, {ChallengeId(std::string(screen.name)), {ada.profile().id, ada.name, ""}});
        EXPECT_TRUE(ben.wait(100ms).sees("FRIEND_CHALLENGE_RECEIVED")) << screen.name;
        ben.tap("IGNORE_FRIEND_CHALLENGE").wait(1s);
        ben.run([](Game& game) { game.screens.gotoScene(screens::tutorial); }).wait(1s);
    }
}

TEST_F(Challenge, ASecondInvitationWaitsForTheFirstAndSignOutForgetsBoth)
{
    inviteBen("first");
    // The second challenger has no name, and the popup then shows DebugName.
    ben.expect("FRIEND_CHALLENGE_RECEIVED")
        .receive(events::gameRequest, {ChallengeId("second"), {999, "", ""}});
    ben.wait(1s).tap("IGNORE_FRIEND_CHALLENGE").expect("DebugName challenges you to a duel!");
    EXPECT_EQ(cancellations(ben, "first"), 1U);

    inviteBen("third");
    // At sign-out the second invitation is on screen and the third is held. The 61 s outlast the
    // minute of both, so a forgotten timer would show up as another refusal in the count.
    ben.wait(1s).run(logout).wait(61s);
    EXPECT_FALSE(ben.sees("FRIEND_CHALLENGE_RECEIVED"));
    EXPECT_EQ(cancellations(ben), 1U);
}

// Runs each test in both orders. When the parameter is true, Ben's replies are 2 s late and the
// duel arrives first; when it is false, the duel's frame is kept back until the reply has been
// dealt with.
class ReplyOrder : public Challenge, public testing::WithParamInterface<bool> {
protected:
    ReplyOrder()
    {
        if (GetParam())
            delayReplies(ben, 2s);
    }

    /// Lets the reply overtake the duel, unless it is the reply that is late.
    void withDuelInItsTurn(const std::function<void()>& step)
    {
        std::string duel;
        // Returning false drops the frame, of which a copy is kept for later. The filter refers to
        // the local string, so it has to be removed before this method returns.
        ben.phone.network.filterIncoming = [&](std::string& frame) {
            const bool holds = !GetParam() && frame.find(events::gameCreated.name) != std::string::npos;
            if (holds)
                duel = frame;
            return !holds;
        };
        step();
        ben.wait(1s).phone.network.filterIncoming = {};
        EXPECT_EQ(duel.empty(), GetParam()) << "the duel is held back only when the reply is to come first";
        if (!duel.empty()) {
            // Between the reply and the duel the player must still be waiting, with the wait
            // screen up.
            EXPECT_TRUE(isBusy(ben));
            ben.connection("presence-")->deliver(duel);
        }
    }
};

TEST_P(ReplyOrder, AnAcceptedChallengeLeadsToTheDuel)
{
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
    withDuelInItsTurn([&] { ben.tap("ACCEPT_FRIEND_CHALLENGE"); });
    expectSameDuel();
    EXPECT_FALSE(ben.sees("FRIEND_CHALLENGE_RECEIVED"));
}

TEST_P(ReplyOrder, CrossingChallengesMakeOneDuel)
{
    ada.tap("FRIENDS_MODE").expectScreen(screens::home_friends);
    ben.tap("FRIENDS_MODE").expectScreen(screens::home_friends);
    // Ben's requests and news travel slowly, so that his challenge and Ada's can cross on the way.
    ben.phone.network.latency = 300ms;
    withDuelInItsTurn([&] {
        ben.tap("CHALLENGE_FRIEND_BUTTON");
        ada.tap("CHALLENGE_FRIEND_BUTTON");
    });
    expectSameDuel();
    // The server pairs the two requests, so neither player has one left to withdraw.
    EXPECT_EQ(cancellations(ada) + cancellations(ben), 0U);
}

INSTANTIATE_TEST_SUITE_P(, ReplyOrder, testing::Bool(),
                         [](const auto& order) { return order.param ? "DuelFirst" : "ReplyFirst"; });

TEST_F(Challenge, SomeoneElsesInvitationStaysHeldWhileThePlayerChallenges)
{
    // The late reply leaves Ada's own challenge unanswered while the other invitation arrives. It
    // may appear only after she has left the waiting screen.
    delayReplies(ada, 1s);
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
    ada.receive(events::gameRequest, {ChallengeId("other"), {999, "Linnea", ""}});
    ada.expectScreen(screens::waiting_opponent).tap("BACK").expect("Linnea challenges you to a duel!");
}

/// Linnea is Ada's friend too.
class ThreeFriends : public Challenge {
protected:
    ThreeFriends()
    {
        // The friendship is made before the launch, so Linnea's game starts with Ada among her
        // friends.
        world.befriend(linnea.token, ada.name);
        linnea.launch().expectScreen(screens::home2);
    }

    /// Linnea challenges Ada, whose game holds it back, and withdraws it. Her list may not have heard yet
    /// that Ada is busy.
    void linneaChallengesAndWithdraws()
    {
        linneaChallengesAda();
        // The withdrawal must find the invitation already held, or the test would pass without
        // trying the case.
        ada.waitUntil("Linnea's invitation is held", [&] { return holdsInvitation(ada); });
        linnea.tap("BACK").expectScreen(screens::home_friends);
    }

    /// From her game's own queue, as a challenge from her list does.
    void linneaChallengesAda()
    {
        linnea.run([&](Game& game) {
            friends::ChallengeQueue::of(game).challenge(
                game.lifetime, {.opponent = {ada.profile().id, ada.name, ""}, .origin = "send_request"});
        });
        linnea.expectScreen(screens::waiting_opponent);
    }

    void expectNothingOffered()
    {
        // The 2 s give a popup that comes late the time to appear.
        ada.expectScreen(screens::home_friends).wait(2s);
        EXPECT_FALSE(ada.sees("FRIEND_CHALLENGE_RECEIVED"));
        EXPECT_FALSE(holdsInvitation(ada));
    }

    Player& linnea = world.returning("Linnea");
};

TEST_F(ThreeFriends, AChallengeWithdrawnDuringTheLobbyIsNotOfferedAfterIt)
{
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON", ben.name).expectScreen(screens::waiting_opponent);
    linneaChallengesAndWithdraws();
    ben.tap("IGNORE_FRIEND_CHALLENGE");
    // Looked for twice, a second apart, since the end of Linnea's challenge must not replace or
    // close the alert about Ben's.
    ada.expectAlert("DECLINED_CHALLENGE").wait(1s).expect("DECLINED_CHALLENGE").tap("OK");
    expectNothingOffered();
}

TEST_F(ThreeFriends, AChallengeWithdrawnDuringADuelIsNotOfferedAfterIt)
{
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON", ben.name);
    ben.tap("ACCEPT_FRIEND_CHALLENGE");
    ada.expectScreen(screens::game_friends);
    linneaChallengesAndWithdraws();
    playDuel(ada, rightAfter(), ben, rightAfter());
    ada.expectScreen(screens::stats_end_friends).tap("BACK");
    expectNothingOffered();
}

/// Ada accepts Ben's challenge while Linnea withdraws the one that Ada's game holds back behind its popup,
/// this many milliseconds after the accept (before it, when negative). Ada's game hears of its end too.
/// The duel reaches Ada late, and a player who is told that the accept failed goes to play meanwhile.
class AWithdrawalBesideTheAccept : public ThreeFriends, public testing::WithParamInterface<int> {};

TEST_P(AWithdrawalBesideTheAccept, LeavesTheAcceptedDuelAFriendDuel)
{
    ben.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON").expectScreen(screens::waiting_opponent);
    ada.expect("marco_88 challenges you to a duel!");
    linneaChallengesAda();
    ada.waitUntil("Linnea's invitation is held", [&] { return holdsInvitation(ada); });
    // Set only now, so that the latency slows the race itself and not the steps that lead up to
    // it.
    for (Player* player : {&ada, &ben, &linnea})
        player->phone.network.latency = 80ms;
    std::string duel;
    // Keeps back each new duel on its way to Ada until the filter is lifted below.
    ada.phone.network.filterIncoming = [&](std::string& frame) {
        const bool holds = frame.find(events::gameCreated.name) != std::string::npos;
        if (holds)
            duel = frame;
        return !holds;
    };

    const Millis offset(GetParam());
    // At -100 Linnea withdraws and Ada accepts 100 ms later; at 100 the order is reversed. With 80
    // ms of latency the news of one step can still be on its way when the other is taken.
    if (offset < 0ms)
        linnea.tap("BACK").wait(-offset);
    ada.tap("ACCEPT_FRIEND_CHALLENGE");
    if (offset >= 0ms) {
        ada.wait(offset);
        linnea.tap("BACK");
    }
    // These buttons are there only if Ada was told of a failure, hence tryTap. Going to a new game
    // moves her away from the friends screen before the duel arrives.
    ada.wait(500ms).tryTap("OK");
    ada.wait(500ms).tryTap("START_A_NEW_GAME");
    // The duel is handed over about 1.3 s after the accept. The filter goes first, because it
    // would catch the frame again and it refers to a local string.
    ada.wait(300ms).phone.network.filterIncoming = {};
    ASSERT_FALSE(duel.empty());
    ada.connection("presence-")->deliver(duel);

    ada.expectScreen(screens::game_friends);
    ben.expectScreen(screens::game_friends);
    // The duel must open as the friend duel that Ben is in, even after Linnea's cancellation and
    // the detour to a new game.
    EXPECT_EQ(friendDuelOf(ada), friendDuelOf(ben));
    EXPECT_FALSE(isBusy(ada));
}

// The end of the range is left out, so 101 includes 100 and gives eleven offsets in steps of 20.
INSTANTIATE_TEST_SUITE_P(, AWithdrawalBesideTheAccept, testing::Range(-100, 101, 20),
                         [](const auto& offset) { return offsetName(offset.param); });

/// Linnea's invitation is on Ada's screen and Ben's, newer, is held behind its popup; then one of the two
/// friends withdraws theirs, with that much latency for all three.
struct TwoInvitationsRow {
    // True withdraws Linnea's invitation, false Ben's.
    bool shownOneWithdrawn;
    int latency;
};

/// The shown one or the held one withdrawn, at each latency.
std::vector<TwoInvitationsRow> twoInvitationsRows()
{
    std::vector<TwoInvitationsRow> rows;
    for (const bool shown : {true, false}) {
        for (const int latency : {0, 80, 250})
            rows.push_back({shown, latency});
    }
    return rows;
}

std::string twoInvitationsRowName(const testing::TestParamInfo<TwoInvitationsRow>& info)
{
    // Gives names such as TheShownOne80msLatency, made of letters and digits alone, as GoogleTest
    // requires.
    return std::string(info.param.shownOneWithdrawn ? "TheShownOne" : "TheHeldOne") +
           std::to_string(info.param.latency) + "msLatency";
}

class TwoInvitations : public ThreeFriends, public testing::WithParamInterface<TwoInvitationsRow> {
protected:
    void useRowLatency()
    {
        for (Player* player : {&ada, &ben, &linnea})
            player->phone.network.latency = Millis(GetParam().latency);
    }

    /// Linnea's invitation comes to Ada's screen and Ben's is held behind it; then the row's one is
    /// withdrawn. Gives the one who withdrew and the one whose invitation stands.
    std::pair<Player&, Player&> withdrawOneOfTwo()
    {
        linneaChallengesAda();
        ada.expect("Linnea challenges you to a duel!");
        ben.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON").expectScreen(screens::waiting_opponent);
        // Both invitations must be in place before one is withdrawn, or the shown and the held one
        // could change roles.
        ada.waitUntil("Ben's invitation is held", [&] { return holdsInvitation(ada); });

        Player& withdrawer = GetParam().shownOneWithdrawn ? linnea : ben;
        Player& stayer = GetParam().shownOneWithdrawn ? ben : linnea;
        withdrawer.tap("BACK").expectScreen(screens::home_friends);
        // Far longer than the largest latency of 250 ms, so the news of the withdrawal has arrived
        // when the caller looks.
        ada.wait(2s);
        return {withdrawer, stayer};
    }
};

using OneOfTwoInvitationsWithdrawn = TwoInvitations;

TEST_P(OneOfTwoInvitationsWithdrawn, LeavesTheOtherAndOffersNothingWithdrawn)
{
    useRowLatency();
    const auto [withdrawer, stayer] = withdrawOneOfTwo();
    const std::string withdrawn = withdrawer.name + " challenges you to a duel!";
    const std::string standing = stayer.name + " challenges you to a duel!";
    EXPECT_FALSE(ada.sees(withdrawn)) << "a withdrawn challenge is still offered";
    // After a failure the stale popup is cleared away, so that the rest still tells whether the
    // other invitation survives.
    if (ada.sees(withdrawn))
        ada.tap("IGNORE_FRIEND_CHALLENGE").wait(1s);
    ada.expect(standing).tap("ACCEPT_FRIEND_CHALLENGE");
    ada.expectScreen(screens::game_friends);
    stayer.expectScreen(screens::game_friends);
    // Dealing with one friend's withdrawal must not send a refusal to the other.
    EXPECT_FALSE(stayer.sees("DECLINED_CHALLENGE"));
}

INSTANTIATE_TEST_SUITE_P(, OneOfTwoInvitationsWithdrawn, testing::ValuesIn(twoInvitationsRows()),
                         twoInvitationsRowName);

/// The same two invitations from a server that names no request in the end of a challenge, as ours did before
/// it named one: it told the challenged only of the end of their newest invitation.
class OneOfTwoUnnamedEnds : public TwoInvitations {
protected:
    /// The text of the `id` member of a frame's data, or nothing.
    static std::string idIn(const std::string& frame)
    {
        // The data is JSON inside a JSON string, so its quotes carry backslashes in the frame, and
        // the raw literal matches them as they are.
        const std::string key = R"(\"id\":)";
        const std::size_t at = frame.find(key);
        if (at == std::string::npos)
            return {};
        const std::size_t from = at + key.size();
        // The value runs up to the next comma or closing brace: from \"id\":12,\"user\" it takes
        // 12.
        return frame.substr(from, frame.find_first_of(",}", from) - from);
    }

    /// Strips the request's id from the end of the newest invitation, and loses the end of any other.
    void serveUnnamedEnds()
    {
        ada.phone.network.filterIncoming = [this](std::string& frame) {
            // Remembers the id of each new invitation, so that the end of an older one can be told
            // apart.
            if (frame.find(R"("event":"game_request")") != std::string::npos)
                newest_ = idIn(frame);
            if (frame.find(R"("event":"game_request_cancelled")") == std::string::npos)
                return true;
            // Counted before the choice below, so ends that are then lost count too.
            ++ends_;
            if (idIn(frame) != newest_)
                return false;
            const std::size_t at = frame.find(R"(\"id\":)");
            // The comma after the value is removed with it, so the members that follow still form
            // a valid object.
            frame.erase(at, frame.find(',', at) + 1 - at);
            return true;
        };
    }

    std::string newest_;
    int ends_ = 0;
};

TEST_P(OneOfTwoUnnamedEnds, LeavesTheOtherAndTellsNobodyOfARefusal)
{
    useRowLatency();
    serveUnnamedEnds();
    const auto [withdrawer, stayer] = withdrawOneOfTwo();
    // One withdrawal gives one end, whether it was stripped or lost. More would mean that the
    // server had ended the other invitation too.
    EXPECT_EQ(ends_, 1);
    const std::string withdrawn = withdrawer.name + " challenges you to a duel!";
    const std::string standing = stayer.name + " challenges you to a duel!";
    // Linnea's invitation is the older one, so its end is lost and her popup stays up until Ada
    // tries to accept it. Ben's is the newest: its end arrives without an id and must remove the
    // held invitation, not the one on screen.
    if (GetParam().shownOneWithdrawn) {
        // Ada's game is never told: the reply to the accept says that the challenge had ended.
        ada.expect(withdrawn).tap("ACCEPT_FRIEND_CHALLENGE").expectAlert("ERROR_CHALLENGE_FAILED").tap("OK");
        // An accept that comes too late can become a new request from Ada to Linnea, which must
        // not be left on Linnea's screen.
        EXPECT_FALSE(linnea.wait(1s).sees("FRIEND_CHALLENGE_RECEIVED"));
    }
    EXPECT_FALSE(ada.sees(withdrawn)) << "a withdrawn challenge is still offered";
    EXPECT_FALSE(stayer.sees("DECLINED_CHALLENGE")) << "told of a refusal that the player never made";
    ada.expect(standing).tap("ACCEPT_FRIEND_CHALLENGE");
    ada.expectScreen(screens::game_friends);
    stayer.expectScreen(screens::game_friends);
    EXPECT_EQ(friendDuelOf(ada), friendDuelOf(stayer));
}

INSTANTIATE_TEST_SUITE_P(, OneOfTwoUnnamedEnds, testing::ValuesIn(twoInvitationsRows()),
                         twoInvitationsRowName);

/// Ben accepts Ada's challenge while she withdraws it, `offset` ms after his tap (before it, when negative),
/// with that much latency for both.
class AnAcceptBesideTheWithdrawal : public Challenge, public testing::WithParamInterface<Moment> {};

TEST_P(AnAcceptBesideTheWithdrawal, EndsInOneDuelForBothOrInNoneWithNothingLeftOpen)
{
    const auto [latency, offset] = GetParam();
    ada.phone.network.latency = ben.phone.network.latency = Millis(latency);
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON").expectScreen(screens::waiting_opponent);
    ben.expect("FRIEND_CHALLENGE_RECEIVED");
    // With -300 Ada withdraws and 300 ms pass before Ben's tap; with 300 she tries the same after
    // it. Her button may have gone by then, and so may his popup, hence tryTap for the later step.
    if (offset < 0)
        ada.tap("BACK").wait(Millis(-offset));
    const bool accepted = ben.tryTap("ACCEPT_FRIEND_CHALLENGE");
    if (offset >= 0)
        ada.wait(Millis(offset)).tryTap("BACK");
    // The first wait lets alerts come up so that they can be dismissed. The 20 s then outlast the
    // time for which a player waits for a duel that does not come.
    world.wait(3s);
    ben.tryTap("OK");
    ada.tryTap("OK");
    world.wait(20s);

    // Equal ids mean the same duel on both screens, or two empty ids and no duel; the loop below
    // examines the second case.
    EXPECT_EQ(friendDuelOf(ada), friendDuelOf(ben)) << (accepted ? "accepted" : "not accepted");
    for (Player* player : {&ada, &ben}) {
        SCOPED_TRACE(player->name);
        if (friendDuelOf(*player).empty()) {
            const Screens& screens = player->game().screens;
            // Ben has not opened the friends tab himself, so he may still be on the first home
            // screen.
            EXPECT_TRUE(screens.isCurrent(screens::home_friends) || screens.isCurrent(screens::home2))
                << screens.currentName().name;
            EXPECT_FALSE(player->sees("FRIEND_CHALLENGE_RECEIVED"));
            EXPECT_FALSE(holdsInvitation(*player));
        }
        EXPECT_FALSE(isBusy(*player));
    }
}

INSTANTIATE_TEST_SUITE_P(, AnAcceptBesideTheWithdrawal,
                         testing::ValuesIn(momentsAt({-300, -100, -40, 0, 40, 100, 200, 300, 500, 700})),
                         momentName);

/// Ben accepts Ada's challenge about the moment when it runs out on the server: `offset` ms after the minute
/// since she sent it, with that much latency for both.
class AnAcceptBesideTheExpiry : public Challenge, public testing::WithParamInterface<Moment> {};

TEST_P(AnAcceptBesideTheExpiry, EndsInOneDuelForBothOrInNoneWithNothingLeftOpen)
{
    const auto [latency, offset] = GetParam();
    ada.phone.network.latency = ben.phone.network.latency = Millis(latency);
    ada.tap("FRIENDS_MODE");
    // Read before the tap, so that the minute is counted from the moment of sending.
    const Millis sent = world.timeline.elapsed();
    ada.tap("CHALLENGE_FRIEND_BUTTON");
    ben.expect("FRIEND_CHALLENGE_RECEIVED");
    // Takes off the time that the steps above used up. If they took 200 ms, an offset of -600
    // leaves 60000 - 600 - 200 = 59200 ms to wait.
    world.wait(sent + 60s + Millis(offset) - world.timeline.elapsed());
    const bool accepted = ben.tryTap("ACCEPT_FRIEND_CHALLENGE");
    world.wait(3s);
    for (Player* player : {&ada, &ben})
        player->tryTap("OK");
    world.wait(20s);

    EXPECT_EQ(friendDuelOf(ada), friendDuelOf(ben)) << (accepted ? "accepted" : "not accepted");
    for (Player* player : {&ada, &ben}) {
        SCOPED_TRACE(player->name);
        if (friendDuelOf(*player).empty()) {
            // Without a duel the expiry must have cleared everything: Ben's popup, any held
            // invitation and Ada's waiting screen.
            EXPECT_FALSE(player->sees("FRIEND_CHALLENGE_RECEIVED"));
            EXPECT_FALSE(holdsInvitation(*player));
            EXPECT_FALSE(player->game().screens.isCurrent(screens::waiting_opponent));
        }
        EXPECT_FALSE(isBusy(*player));
    }
}

INSTANTIATE_TEST_SUITE_P(, AnAcceptBesideTheExpiry,
                         testing::ValuesIn(momentsAt({-600, -300, -150, -80, -40, 0, 40, 80, 150, 300})),
                         momentName);

/// Ada's own challenge to Ben ends while Linnea's to her is held back by the lobby.
class OwnChallengeEnds : public ThreeFriends, public testing::WithParamInterface<CancelReason> {};

TEST_P(OwnChallengeEnds, LeavesAFriendsInvitationToThePlayer)
{
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON", ben.name).expectScreen(screens::waiting_opponent);
    // Puts half a minute between the two challenges. Ada's own runs out at about 60 s, soon after
    // the further 25 s below, when Linnea's has used only half of its minute and can still be
    // accepted.
    world.wait(30s);
    linnea.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON").expectScreen(screens::waiting_opponent);
    if (GetParam() == CancelReason::declined) {
        ben.tap("IGNORE_FRIEND_CHALLENGE");
        ada.expectAlert("DECLINED_CHALLENGE");
    } else {
        ada.wait(25s).expectAlert("CANCELLED_CHALLENGE");
    }
    ada.tap("OK").expectScreen(screens::home_friends).expect("Linnea challenges you to a duel!");
    // The end of Ada's own challenge must not count as a refusal of the one that she was holding.
    EXPECT_FALSE(linnea.sees("DECLINED_CHALLENGE"));
    ada.tap("ACCEPT_FRIEND_CHALLENGE").expectScreen(screens::game_friends);
    linnea.expectScreen(screens::game_friends);
}

INSTANTIATE_TEST_SUITE_P(, OwnChallengeEnds, testing::Values(CancelReason::declined, CancelReason::timeout),
                         [](const auto& reason) { return std::string(wireName(reason.param)); });

TEST_F(Challenge, AWaitWithoutADuelEndsWithdrawsItsRequestAndLeavesNoMarks)
{
    // The reply names the accepted request when the server has paired the two, and a new one of the
    // player's own when the friend's had already ended. A cancel that names no request cannot end the wait.
    struct Ending {
        // The id that the server's reply names, which is also the one that Ben's game must
        // withdraw in the end.
        std::string request;
        Callback step;
    };
    // The keys are the ids that Ben accepts. In "timeout" an unnamed cancel arrives and the wait
    // goes on for at least 13 s more; in "failed" an event ends it; in "withdrawn" the reply names
    // another request, "fresh", which is enough by itself.
    const std::map<std::string, Ending> endings{
        {"timeout",
         {"timeout", [&] { EXPECT_TRUE(isBusy(ben.receive(events::gameRequestCancelled).wait(13s))); }}},
        {"failed", {"failed", [&] { ben.receive(events::gameCreationFailed); }}},
        {"withdrawn", {"fresh", [] {}}}};
    ben.patience = 2s;
    for (const auto& [accepted, ending] : endings) {
        SCOPED_TRACE(accepted);
        const std::string& request = ending.request;
        // Scripted, since the server knows nothing of these requests and would not give the ids
        // that the cases need.
        ben.phone.network.script("POST", challenges, {200, encode(ChallengeReply{ChallengeId(request)})});
        inviteBen(accepted);
        ben.tap("ACCEPT_FRIEND_CHALLENGE").wait(1s);
        ending.step();
        ben.expectAlert("ERROR_CHALLENGE_FAILED").tap("OK");
        EXPECT_FALSE(isBusy(ben));
        EXPECT_EQ(cancellations(ben, request), 1U);

        // A duel against Ada that arrives after the wait has failed must not open. If a mark of
        // the accepted challenge were left, it would be taken for that one.
        GameCreated late = sampleDuel(ben, Category::flags);
        late.player2.id = ada.profile().id;
        ben.receive(events::gameCreated, late).wait(1s).expectScreen(screens::home2);
    }
}

TEST_F(Challenge, AnAcceptThatAWithdrawalOvertookIsItselfWithdrawn)
{
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON").expectScreen(screens::waiting_opponent);
    // Ben's accept needs 500 ms to travel, so Ada's withdrawal reaches the server before it
    // although she taps later.
    ben.expect("FRIEND_CHALLENGE_RECEIVED").phone.network.latency = 500ms;
    ben.tap("ACCEPT_FRIEND_CHALLENGE");
    ada.tap("BACK");
    ben.expectAlert("ERROR_CHALLENGE_FAILED").wait(3s);
    // The overtaken accept has become a request of Ben's own. His game withdraws it once, so Ada
    // is not left with an invitation from him.
    EXPECT_EQ(cancellations(ben), 1U);
    EXPECT_FALSE(ada.sees("FRIEND_CHALLENGE_RECEIVED"));
}

TEST_F(Challenge, ARefusedOneLeavesTheFriendsScreenOpenToInvitations)
{
    ben.phone.network.script("POST", challenges, {500, ""}, 4);
    ben.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON").expectAlert("ERROR_CHALLENGE_FAILED").tap("OK");
    EXPECT_FALSE(isBusy(ben));
    // An invitation is held back while a challenge is under way, so its popup shows that the
    // refused one has been cleared away.
    inviteBen("next");
    ben.expectScreen(screens::home_friends).expect("FRIEND_CHALLENGE_RECEIVED");
}

TEST_F(Challenge, APresenceConnectionLostBeforeTheReplyFailsIt)
{
    delayReplies(ada, 2s);
    // The connection is lost at 500 ms, while the reply is due at 2 s. The wait of 5 s after the
    // alert lets that reply come in, and it must not bring the waiting screen back.
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON").wait(500ms).connection("presence-")->close();
    ada.expectAlert("ERROR_CHALLENGE_FAILED").wait(5s).expectScreen(screens::home_friends);
    EXPECT_FALSE(isBusy(ada));
}

TEST_F(Challenge, EachParkedDuelGetsItsOwnMinute)
{
    const auto isParked = [&] {
        return ben.game().store.getObjectForKey(keys::waiting_game_created) != nullptr;
    };
    const GameCreated duel = sampleDuel(ben, Category::flags);
    // The second duel is parked at 40 s and lasts until 100 s. At 80 s the first one's minute is
    // over but must not have removed the second; at 101 s the second is gone as well.
    ben.receive(events::gameCreated, duel).wait(40s).receive(events::gameCreated, duel).wait(40s);
    EXPECT_TRUE(isParked());
    ben.wait(21s);
    EXPECT_FALSE(isParked());
}

TEST_F(Challenge, ANotificationAcceptsItOrLowersTheOverlay)
{
    // The notification carries the challenger and leaves the request's id at its default.
    const NotificationPlugin::Event push{NotificationPlugin::Event::Kind::Remote,
                                         encode(ChallengeRequest{.user = {ada.profile().id, ada.name, ""}})};
    const auto launchFromNotification = [&] {
        ben.launch().run([&](Game& game) { game.device.notifications.received(push); });
    };
    // The game is started by the notification and the server refuses the accept. The overlay that
    // covered the start must then come down.
    ben.quit().phone.network.script("POST", challenges, {500, ""}, 4);
    launchFromNotification();
    ben.expectAlert("ERROR_CHALLENGE_FAILED");
    EXPECT_FALSE(isBusy(ben));

    ben.quit();
    // Ada challenges Ben while his game is closed, so only the notification can bring him into
    // this duel.
    ada.tap("FRIENDS_MODE").expect("NO_ONLINE_FRIEND").wait(1s).tap("CHALLENGE_FRIEND_BUTTON").wait(5s);
    launchFromNotification();
    expectSameDuel();
    playRounds(ben, rightAfter()).wait(1s);
    // The category comes from the duel that was opened, since the logged event ends with that
    // category's name and ":1".
    const Category category = std::any_cast<DuelStartParams>(ben.game().screens.params()).msg.category;
    EXPECT_EQ(noted(ben, "accept_request_notif:" + std::string(wireName(category)) + ":1"), 1U);
}

} // namespace
} // namespace kelvaro::rig
