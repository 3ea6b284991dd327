/*
 * Brings two players into a duel, then boils down what a game or the server holds to a string or a
 * short list, so that a test can compare both sides with one equality. The server's reply goes
 * through the same recordOf as the game's own map.
 */
#include "duel/duel_books.h"

#include "rules/json.h"
#include "rules/replies.h"

namespace kelvaro::rig {

void startDuel(Player& first, Player& second, bool friendly)
{
    if (friendly) {
        first.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
        second.tap("ACCEPT_FRIEND_CHALLENGE");
    } else {
        first.tap("START_A_NEW_GAME");
        second.tap("START_A_NEW_GAME");
    }
    const ScreenName duel = friendly ? screens::game_friends : screens::game;
    first.expectScreen(duel);
    second.expectScreen(duel);
}

std::string booksOf(UserProfile profile)
{
    UserStatistics& statistics = profile.statistics;
    // The profile is a copy, so blanking what need not agree leaves the caller's untouched.
    statistics.playTime = {};
    statistics.lastGameAt = {};
    statistics.bestDivision = statistics.rank = 0;
    std::string books = encode(statistics) + " lives " + std::to_string(profile.nbLives);
    for (const SeasonGameEntry& entry : profile.games)
        books += ' ' + entry.player2.username + ':' + std::to_string(entry.player1.score) + '-' +
                 std::to_string(entry.player2.score);
    return books;
}

std::vector<int> recordOf(const FriendStatsMap& records)
{
    for (const auto& [id, entry] : records) {
        // Friends without a game are passed over and the first with one is taken, so the result is
        // meaningful for one played friend. No games gives an empty list, which differs from {0,
        // 0, 0}.
        if (entry.nbGames > 0)
            return {entry.w, entry.d, entry.l};
    }
    return {};
}

std::vector<int> recordOf(DuelResult result)
{
    switch (result) {
    case DuelResult::won: return {1, 0, 0};
    case DuelResult::drawn: return {0, 1, 0};
    case DuelResult::lost: break;
    }
    return {0, 0, 1};
}

std::vector<int> serverRecordOf(World& world, const Player& player)
{
    const auto reply =
        decode<FriendsStatsReply>(world.server.call("GET", "/friends/statistics/", "", player.token));
    return recordOf(reply.value().byFriend());
}

} // namespace kelvaro::rig
