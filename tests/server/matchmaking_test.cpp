/*
 * Checks how searching players are put into duels: with each other by division, or with a computer
 * opponent after four seconds. A player needs an open presence channel to search, and the result
 * arrives there as a game_created event, which the tests read from each side. No real time passes,
 * so the four seconds are checked to the millisecond.
 */
#include "server/core_fixture.h"

#include <set>

namespace kelvaro::server {
namespace {

class Matchmaking : public CoreTest {
protected:
    // The order matters: a search is refused without the channel that online() opens, and the
    // division has to be set before the search that uses it.
    Player& searching(const std::string& name, int division)
    {
        Player& player = online(name);
        edit(player, [division](UserProfile& profile) { profile.statistics.division = division; });
        search(player);
        return player;
    }

    // Each side is told of the duel with itself as player1, so player2 is the opponent for whoever
    // received the event.
    static PlayerRecord opponentOf(const Player& player)
    {
        return player.presence->last(events::gameCreated).player2;
    }
};

TEST_F(Matchmaking, EachPlayerIsToldOfTheSameDuelFromTheirOwnSide)
{
    const Player& ada = online("ada_lovelace");
    const Player& ben = online("ben_franklin");
    EXPECT_EQ(search(ada).body, "");
    search(ada);
    EXPECT_THAT(ada.presence->take(), IsEmpty()) << "nobody is paired with themselves";
    search(ben);

    const GameCreated hers = ada.presence->last(events::gameCreated);
    const GameCreated his = ben.presence->last(events::gameCreated);
    EXPECT_EQ(hers.id, his.id);
    // The duel is the same, but each player gets a secret of their own.
    EXPECT_NE(hers.secret, his.secret);
    EXPECT_EQ(hers.player1.id, ada.id);
    EXPECT_EQ(encode(hers.player1), encode(his.player2));
    EXPECT_EQ(encode(hers.player2), encode(his.player1));
    EXPECT_EQ(encode(hers.data), encode(his.data));
    EXPECT_EQ(hers.data.size(), 6U);
    EXPECT_TRUE(hers.isPlayable());
    EXPECT_THAT(ada.presence->lastData("game_created"), Not(HasSubstr("@example.org")));
}

TEST_F(Matchmaking, TheNearestDivisionsMeetAndWhoeverIsLeftGetsAComputerAfterFourSeconds)
{
    // The gaps are 2 between Ada and Cleo, 5 between Ben and Cleo and 7 between Ada and Ben. Ada
    // therefore meets Cleo although Ben was waiting first, and Ben is left.
    const Player& ada = searching("ada_lovelace", 2);
    const Player& ben = searching("ben_franklin", 9);
    const Player& cleo = searching("cleopatra", 4);
    advance(3999ms);
    EXPECT_EQ(opponentOf(ada).id, cleo.id);
    EXPECT_THAT(ben.presence->take(), IsEmpty());
    advance(1ms);
    EXPECT_TRUE(opponentOf(ben).bot);
    EXPECT_EQ(opponentOf(ben).division, 9);
}

TEST_F(Matchmaking, AComputerStillComesAfterFourSecondsWhenTheClockIsSet)
{
    int searchers = 0;
    // The wait is 1 s + 2999 ms + 1 ms = 4 s of elapsed time in each round, whichever way the wall
    // clock jumps in between. Every round uses a new player, whose inbox holds no earlier duel.
    for (const Duration step : std::array<Duration, 4>{-1h, -1s, 1s, 1h}) {
        const Player& ada = searching("searcher_" + std::to_string(++searchers), 3);
        advance(1s);
        stepWallClock(step);
        advance(2999ms);
        EXPECT_THAT(ada.presence->take(), IsEmpty()) << step;
        advance(1ms);
        EXPECT_TRUE(opponentOf(ada).bot) << step;
        advance(20s);
    }
}

TEST_F(Matchmaking, LeavingOrLosingThePresenceChannelLeavesTheQueue)
{
    const Player& ada = searching("ada_lovelace", 10);
    request(ada, "DELETE", "/matchmaking");
    hangUp(*searching("ben_franklin", 10).presence);
    // Cleo is in the same division as both, so she would have met either one had they still been
    // in the queue.
    const Player& cleo = searching("cleopatra", 10);
    advance(4s);
    EXPECT_TRUE(opponentOf(cleo).bot);
    EXPECT_THAT(ada.presence->take(), IsEmpty());
}

TEST_F(Matchmaking, OneSlowNetworkRulesOutPhotos)
{
    const Player& ada = online("ada_lovelace");
    const Player& ben = online("ben_franklin");
    const auto categoriesOn = [&](const std::string& hers, const std::string& his) {
        std::set<Category> categories;
        for (int duel = 0; duel < 30; ++duel) {
            search(ada, hers);
            search(ben, his);
            categories.insert(ada.presence->last(events::gameCreated).category);
            // Gives up the duel just made, so that both can search again in the next round.
            request(ada, "DELETE", "/matchmaking");
        }
        return categories;
    };
    // Requires each of the five categories to turn up at least once in thirty duels, photos among
    // them.
    EXPECT_EQ(categoriesOn("medium", "high").size(), 5U);
    EXPECT_FALSE(categoriesOn("low", "high").contains(Category::photos));
    EXPECT_FALSE(categoriesOn("high", "low").contains(Category::photos));
}

TEST_F(Matchmaking, RefusesWithTheCodesThatTheGameKnows)
{
    Player& ada = signUp("ada_lovelace");
    EXPECT_EQ(search(ada).outcome(), "401 client_not_connected");

    // An old client version is reported twice: as an event on the channel when it subscribes, and
    // as a refusal when it searches.
    Inbox& outdated = subscribe(presenceName(ada.token, "1.9.0"), ada.token);
    EXPECT_EQ(outdated.count("invalid_client_version"), 1);
    EXPECT_EQ(search(ada).outcome(), "403 invalid_client_version");

    connect(ada);
    edit(ada, [](UserProfile& profile) { profile.nbLives = 0; });
    EXPECT_EQ(search(ada).outcome(), "403 no_more_lives");

    // Gets past the check on lives, so that the search can lead to a duel with the computer after
    // four seconds and the next one meets the last refusal.
    edit(ada, [](UserProfile& profile) { profile.nbLives = unlimitedLives; });
    search(ada);
    advance(4s);
    EXPECT_EQ(search(ada).outcome(), "409 client_already_in_game");
}

} // namespace
} // namespace kelvaro::server
