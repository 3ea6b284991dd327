/*
 * Takes a signed-in player through the search for an opponent and checks where each visit ends: in
 * the duel, or at home after a refusal, a failure or a change of mind. A test usually starts with
 * `search`, waits for a mark such as a joined channel or a sound, and bends the server's side with
 * scripted replies, held requests or events handed straight to the game. `hold` and `release` work
 * as a pair through the network's one `intercept` slot and the `held` list. Two derived fixtures
 * run the same search against a parameter, one to break it off at a given stage and one to time an
 * opponent's answer around the hand-over.
 */
#include "rig/world/duel_play.h"
#include "rig/world/duel_setup.h"
#include "rig/world/world.h"
#include "rules/events.h"

#include <gtest/gtest.h>

namespace kelvaro::rig {
namespace {

// A 400 whose body carries the code, which lets the game tell one refusal from another; a code it
// has no special way for, such as "busy", ends in the connection alert.
HttpReply refusal(std::string_view code)
{
    return {400, encode(ApiError{.code = std::string(code)})};
}

class Matchmaking : public testing::Test {
protected:
    Player& search() { return ada.tap("START_A_NEW_GAME").expectScreen(screens::search_oponent); }

    // The connection is null until the channel is there, so this also marks the point from which
    // there is a duel.
    Player& untilDuelIsJoined()
    {
        return ada.waitUntil("the duel's channel is joined",
                             [&] { return ada.connection("private-") != nullptr; });
    }

    // Counts from the start of the phone's record, so a sound already heard once ends the wait
    // immediately.
    Player& untilSound(std::string_view name)
    {
        return ada.waitUntil(name, [&] { return ada.phone.audio.count(name) > 0; });
    }

    /// Keeps the requests whose address holds `path` from the server, until `release`.
    void hold(const std::string& path)
    {
        network.intercept = [this, path](const HttpRequest& request, const Backend::Respond& respond) {
            if (request.url.find(path) == std::string::npos)
                return false;
            // Copies the request and the responder, because both are references to the caller's
            // objects and the callback runs long after that call. Returning true then keeps the
            // request from going on to the server.
            held.emplace_back([=, this] { world.server.handle(request, respond); });
            return true;
        };
    }

    void release()
    {
        // The slot is cleared first, or requests that follow from the released replies would be
        // held as well. `exchange` empties the list, so a second release sends nothing twice.
        network.intercept = {};
        for (const Callback& request : std::exchange(held, {}))
            request();
    }

    bool isOn(ScreenName screen) const { return ada.game().screens.isCurrent(screen); }

    // The order matters: `ada` refers into the world and `network` into her phone.
    World world;
    Player& ada = world.signedIn();
    FakeNetwork& network = ada.phone.network;
    std::vector<Callback> held;
};

TEST_F(Matchmaking, AComputerOpponentIsDressedReportedAndIntroduced)
{
    forceCategory(ada, Category::capitals);
    search().expect("0-0-0").expect("W-D-L");
    EXPECT_EQ(ada.phone.native.idle, NativeUi::Idle::StayAwake);

    // The back key comes after the duel is joined and must do nothing: the game still starts, and
    // no DELETE leaves the queue.
    untilDuelIsJoined().backKey();
    const PendingBotGame bot = ada.game().store.valueForKey(keys::previous_bot);
    ASSERT_FALSE(bot.bot_name.empty());
    ada.expect(bot.bot_name).expect(ada.game().places.GET_FULL_COUNTRY(bot.country));
    ada.expect("CATEGORY_CAPITALS").expectScreen(screens::game);

    EXPECT_EQ(network.count("PUT", "/games/" + bot.gameID.text()), 1U);
    EXPECT_EQ(network.count("DELETE", "/matchmaking"), 0U);
}

TEST_F(Matchmaking, ALoneSearcherMeetsTheComputerAlthoughTheServersClockIsSetBack)
{
    search().wait(1s);
    // Set back in the middle of the search, so a wait measured by the wall clock would last an
    // hour longer.
    world.server.stepWallClock(-1h);
    untilDuelIsJoined();
    EXPECT_FALSE(ada.game().store.valueForKey(keys::previous_bot).bot_name.empty());
}

TEST_F(Matchmaking, GoingBackBeforeThereIsADuelLeavesTheQueue)
{
    // The last ten seconds give a duel the chance to come after all, which the missing channel
    // then rules out.
    search().wait(2s).tap("BACK").expectScreen(screens::home2).wait(10s);
    EXPECT_EQ(network.count("DELETE", "/matchmaking"), 1U);
    EXPECT_EQ(ada.connection("private-"), nullptr);
}

TEST_F(Matchmaking, OfflineTheDevicesOwnAlertOffersAnotherTry)
{
    ada.tap("START_A_NEW_GAME");
    network.setOnline(false);
    // The first choice, 2, must bring the native alert back; the second, 1, must lead home.
    for (const int choice : {2, 1}) {
        ada.waitUntil("the native alert", [&] { return ada.phone.native.alerts.size() == 1; }).wait(2s);
        EXPECT_FALSE(ada.game().alerts.isAlert());
        ada.phone.native.choose(choice);
    }
    ada.expectScreen(screens::home2);
    EXPECT_EQ(network.count("POST", "/matchmaking"), 0U);
}

TEST_F(Matchmaking, EachRefusalLeadsHomeInItsOwnWay)
{
    network.script("POST", "/matchmaking", refusal(errorCodes::clientAlreadyInGame));
    search().expectAlert("POPUP_TEXT_CLIENT_ALREADY_IN_GAME").tap("OK").expectScreen(screens::home2);

    network.script("POST", "/matchmaking", refusal(errorCodes::invalidClientVersion));
    search().tap("POPUP_NEED_UPDATE_BUTTON").expectScreen(screens::home2);
    EXPECT_EQ(ada.phone.native.openedUrls, std::vector{ada.settings.appleStoreUrl});

    network.script("POST", "/matchmaking", refusal(errorCodes::mustChooseLastGame));
    network.script("PUT", "/last-game", {204});
    search().expectScreen(screens::home2);
    EXPECT_EQ(network.count("PUT", "/last-game"), 1U);
    // One DELETE for each of the three refusals so far. The count stays at 3 after `noMoreLives`,
    // which leads home without one.
    EXPECT_EQ(network.count("DELETE", "/matchmaking"), 3U);

    network.script("POST", "/matchmaking", refusal(errorCodes::noMoreLives));
    search().expectScreen(screens::home2);
    EXPECT_EQ(network.count("DELETE", "/matchmaking"), 3U);
}

TEST_F(Matchmaking, ARequestThatFailsWithOrWithoutABodyCanBeRetried)
{
    network.script("POST", "/matchmaking", {HttpReply::noAnswer});
    search().expectAlert("AV_TITLE_CONNECTION_ERROR").wait(3s);
    // Two counts taken three seconds apart must be equal, which shows that the search has stopped
    // moving behind the alert.
    const std::size_t swipes = ada.phone.audio.count("Swipe");
    EXPECT_EQ(ada.wait(3s).phone.audio.count("Swipe"), swipes);

    network.script("POST", "/matchmaking", refusal("busy"));
    // Both alerts have the same title, so the first must be gone before the second is looked for.
    // The requests are the lost one, the refused one and the one that succeeds: three.
    ada.tap("RETRY").expectGone("RETRY").expectAlert("AV_TITLE_CONNECTION_ERROR").tap("RETRY");
    ada.expectScreen(screens::game);
    EXPECT_EQ(network.count("POST", "/matchmaking"), 3U);
}

TEST_F(Matchmaking, ADuelThatComesAlthoughTheReplyWasLostTakesTheAlertAway)
{
    network.intercept = [&](const HttpRequest& request, const Backend::Respond& respond) {
        if (!request.url.ends_with("/matchmaking"))
            return false;
        // The server does its work and makes the duel, but its reply is swapped for an empty one,
        // so the game sees a failure until the duel arrives by channel.
        world.server.handle(request, [respond](const HttpReply&) { respond({}); });
        return true;
    };
    search().expectAlert("AV_TITLE_CONNECTION_ERROR").expectScreen(screens::game);
    EXPECT_FALSE(ada.game().alerts.isAlert());
}

TEST_F(Matchmaking, ALostPresenceConnectionOffersAnotherTry)
{
    search().wait(2s).connection("presence-")->close();
    ada.expectAlert("AV_TITLE_CONNECTION_ERROR").wait(2s).tap("RETRY").expectScreen(screens::game);
}

TEST_F(Matchmaking, ADuelThatCannotBePlayedCountsAsAFailedCreation)
{
    // Three replies cover the search and the two retries in the loop, so the server makes no duel
    // of its own and the broken ones are all that arrive.
    network.script("POST", "/matchmaking", {204}, 3);
    GameCreated noQuestions = sampleDuel(ada, Category::flags);
    // Copied while the questions are still there; after the `clear` below, `back()` would have
    // nothing to refer to.
    GameCreated missingAnswer = noQuestions;
    noQuestions.data.clear();
    missingAnswer.data.back().answers.values.back().clear();

    search();
    for (const GameCreated& duel : {noQuestions, missingAnswer}) {
        ada.wait(2s).receive(events::gameCreated, duel).expectAlert("AV_DESCRIPTION_TIMEOUT_MATCH");
        ada.tap("RETRY").expectGone("RETRY");
    }
    ada.receive(ChannelEvent<std::string>{events::gameCreated.name}, std::string("no record"));
    ada.expectAlert("AV_DESCRIPTION_TIMEOUT_MATCH").tap("CANCEL").expectScreen(screens::home2);
    EXPECT_EQ(ada.phone.audio.count("Player Found"), 0U);
}

TEST_F(Matchmaking, ARetryAfterTheWheelHasShownStartsFromTheShuffle)
{
    search();
    untilSound("Wheel").receive(events::gameCreationFailed).wait(2s);
    ada.tap("RETRY").expect("W-D-L").expectScreen(screens::game);
    waitForButtons(ada);
}

TEST_F(Matchmaking, TheHandOverComesTwoSecondsAfterALateReportOfTheComputerOpponent)
{
    forceCategory(ada, Category::flags);
    hold("/games/");
    search().expect("CATEGORY_FLAG").wait(500ms);
    release();
    // 1900 ms and then 200 ms more bracket the two seconds: still searching at 1.9 s after the
    // release, in the duel at 2.1 s.
    ada.wait(1900ms);
    EXPECT_TRUE(isOn(screens::search_oponent));
    ada.wait(200ms);
    EXPECT_TRUE(isOn(screens::game));
}

TEST_F(Matchmaking, AFailedReportOfTheComputerOpponentEndsTheVisit)
{
    network.script("PUT", "/games/", {500});
    search().expectAlert("ERROR_DOWNLOAD_PHOTO").wait(15s).tap("OK").expectScreen(screens::home2);
    EXPECT_FALSE(ada.game().PHGameManager.isUpOrComing());
}

TEST_F(Matchmaking, TheHandOverWaitsForEveryPhoto)
{
    forceCategory(ada, Category::photos);
    hold("/photos/");
    search().expect("CATEGORY_MONUMENTS").wait(2s);
    // Each photo is on its first or second attempt.
    ASSERT_GE(held.size(), 6U);
    EXPECT_TRUE(isOn(screens::search_oponent));

    release();
    ada.wait(300ms);
    EXPECT_TRUE(isOn(screens::game));
    playRounds(ada, rightAfter(), questionsPerDuel);
}

TEST_F(Matchmaking, APhotoThatNeverComesEndsTheVisit)
{
    forceCategory(ada, Category::photos);
    // A hundred 404s, so that repeated attempts do not run out of failures and reach the server.
    network.script("GET", "/photos/", {404}, 100);
    search().expectAlert("ERROR_DOWNLOAD_PHOTO").wait(15s).tap("OK").expectScreen(screens::home2);
    EXPECT_FALSE(ada.game().alerts.isAlert());
}

TEST_F(Matchmaking, APhotoThatHangsEndsTheVisitWithinItsTime)
{
    forceCategory(ada, Category::photos);
    hold("/photos/");
    search().expect("CATEGORY_MONUMENTS");
    // Nothing is released, so the game has to give up by itself, and within these 16 s.
    ada.patience = 16s;
    ada.expectAlert("ERROR_DOWNLOAD_PHOTO").tap("OK").expectScreen(screens::home2);
    EXPECT_FALSE(ada.game().PHGameManager.isUpOrComing());
}

TEST_F(Matchmaking, NewerNameListsAreFetchedWithoutHoldingTheDuelUp)
{
    const std::size_t atLaunch = network.count("GET", "/kelvaro/c");
    editCreatedDuels(ada, [](GameCreated& duel) { duel.assetsVersion += 1; });
    hold("/kelvaro/c");
    search().expectScreen(screens::game);
    // The lists are asked for although their replies are held for good, and the duel has started
    // all the same.
    EXPECT_EQ(network.count("GET", "/kelvaro/c"), atLaunch + 2);
}

/// The parameter is the sound that marks a stage, and how long after it the duel falls through.
class MatchmakingCutShort : public Matchmaking,
                            public testing::WithParamInterface<std::pair<const char*, Millis>> {
protected:
    // The bases are complete by now, so the world and the parameter can be used here, and each
    // test body begins at its stage.
    MatchmakingCutShort()
    {
        search();
        untilSound(GetParam().first).wait(GetParam().second);
    }

    void expectAllToHaveStopped(std::string_view alert, std::string_view button)
    {
        // The count is taken a second after the alert; in the 20 s that follow not one more sound
        // may play, and the search screen must stay until the button is tapped.
        const std::size_t sounds = ada.expectAlert(alert).wait(1s).phone.audio.played.size();
        ada.wait(20s);
        EXPECT_EQ(ada.phone.audio.played.size(), sounds);
        EXPECT_TRUE(isOn(screens::search_oponent));
        EXPECT_FALSE(ada.game().PHGameManager.isUpOrComing());
        ada.tap(button).expectScreen(screens::home2).expectGone(alert);
    }
};

TEST_P(MatchmakingCutShort, ByTheOpponentLeaving)
{
    ada.receive(events::playerLeft);
    expectAllToHaveStopped("AV_DESCRIPTION_PLAYER_LEFT_CANCEL", "OK");
}

TEST_P(MatchmakingCutShort, ByTheOpponentPausingAndThenLeaving)
{
    // The pause comes first, yet the alert must be the one for leaving.
    ada.receiveInDuel(events::pauseApp).wait(100ms).receive(events::playerLeft);
    expectAllToHaveStopped("AV_DESCRIPTION_PLAYER_LEFT_CANCEL", "OK");
}

TEST_P(MatchmakingCutShort, ByAFailedCreation)
{
    ada.receive(events::gameCreationFailed);
    expectAllToHaveStopped("AV_DESCRIPTION_TIMEOUT_MATCH", "CANCEL");
}

TEST_P(MatchmakingCutShort, ByTheDuelsChannelClosing)
{
    ada.connection("private-")->close();
    expectAllToHaveStopped("AV_TITLE_CONNECTION_ERROR", "CANCEL");
}

INSTANTIATE_TEST_SUITE_P(AtEachStage, MatchmakingCutShort,
                         testing::Values(std::pair("Player Found", 100ms), std::pair("Player Found", 2100ms),
                                         std::pair("Wheel", 500ms), std::pair("Next Round", 1900ms)));

/// The parameter is when the answer arrives, counted from the moment when the hand-over is due.
class EarlyAnswer : public Matchmaking, public testing::WithParamInterface<Millis> {};

TEST_P(EarlyAnswer, ReachesTheFirstRound)
{
    Player& ben = world.signedIn("marco_88");
    ben.tap("START_A_NEW_GAME");
    search();
    untilSound("Next Round");
    const GameAnswer answer{.answer = rightAnswer, .time = 1500ms, .index = 0};
    // Sent one latency early so that it arrives on time: with -1500 ms it reaches Ada 500 ms after
    // the sound, the hand-over being due at 2 s.
    world.timeline.after(2s + GetParam() - network.latency,
                         [&] { ben.game().PHGameManager.send(events::gameAnswer, answer); });
    // Ben's own latency would delay the answer further, so it is removed before the timeline moves
    // on.
    ben.phone.network.latency = 0ms;

    waitForButtons(ada).wait(2s).expect("19");
    // Exactly one: an answer that comes before the first round is neither lost nor played twice.
    EXPECT_EQ(ada.phone.audio.count("Opponent Good Answer"), 1U);
}

INSTANTIATE_TEST_SUITE_P(AroundTheHandOver, EarlyAnswer, testing::Values(-1500ms, -17ms, 0ms, 17ms, 200ms));

} // namespace
} // namespace kelvaro::rig
