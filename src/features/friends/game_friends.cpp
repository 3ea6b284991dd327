#include "features/friends/game_friends.h"

#include "rules/season.h"
#include "ui/params/friend_duel_result_params.h"

namespace kelvaro::friends {
namespace {

using duel::Player;

FriendDuelResultParams::Player summaryOf(const duel::Tally& tally)
{
    FriendDuelResultParams::Player summary{.score = tally.score, .answers = tally.answers};
    if (!tally.answers.empty())
        summary.averageTime = tally.totalTime / static_cast<double>(tally.answers.size());
    return summary;
}

} // namespace

FriendDuelScreen::FriendDuelScreen(Stage& stage, Game& game)
    : DuelScreen(stage, game, {.screen = screens::game_friends, .home = screens::home_friends})
{
}

void FriendDuelScreen::willShow()
{
    game.store.setObjectForKey(keys::previous_friend_game_infos, questionRefs(gameInfos().data));
    game.store.removeObjectForKey(keys::waiting_game_created);
    game.store.synchronize();
    DuelScreen::willShow();
}

/// The player's own answers are noted by how the duel started. A challenger who is not yet in the list of
/// friends joins it once the duel is properly under way.
void FriendDuelScreen::answerScored(Player player)
{
    if (player == Player::user) {
        const std::string origin = game.GAME_ORIGIN.empty() ? "unknown" : game.GAME_ORIGIN;
        game.analytics.designEvent("withfriends:" + origin + ':' +
                                   std::string(wireName(gameInfos().category)) + ':' +
                                   std::to_string(engine().questionNumber()));
    }
    const std::size_t ownAnswersBefore =
        engine().tally(Player::user).answers.size() - (player == Player::user ? 1 : 0);
    if (ownAnswersBefore == 0)
        return;
    const PlayerRecord& opponent = gameInfos().player2;
    const FriendRecord record{.id = opponent.id,
                              .username = opponent.username,
                              .avatar = opponent.avatar,
                              .state = PresenceState::busy,
                              .nbGames = 1};
    if (game.store.getOrCreate(keys::friends)->try_emplace(opponent.id, record).second)
        game.store.synchronize();
}

void FriendDuelScreen::endGameBehaviour(EndReason reason)
{
    const DuelResult result =
        duelResult(endingOf(reason), finalTally(Player::user).score, finalTally(Player::opponent).score);
    showResults(result, bookHeadToHead(result), reason);
}

void FriendDuelScreen::showResults(DuelResult result, const FriendStatsEntry& record, EndReason reason)
{
    const PlayerRecord& opponent = gameInfos().player2;
    const FriendDuelResultParams results{.result = result,
                                         .gameID = gameID(),
                                         .category = gameInfos().category,
                                         .player1 = summaryOf(finalTally(Player::user)),
                                         .player2 = {summaryOf(finalTally(Player::opponent)), opponent.id,
                                                     opponent.username, opponent.avatar, record.w, record.d,
                                                     record.l, record.w + record.d + record.l}};
    leadToResults(reason, [this, results] {
        game.screens.gotoScene(screens::stats_end_friends, slideLeft(slideTime), results);
    });
}

/// The server's head-to-head records tell: a duel that counts has been booked on top of the record the duel
/// began with. They are then the game's own, as they would be after signing in again.
void FriendDuelScreen::askHeadToHead(std::function<void(const FriendStatsEntry*)> told)
{
    const auto tell = awaitServersWord<const FriendStatsEntry*>(std::move(told), nullptr);
    game.server.getFriendsStats(visit(), [this, tell](const Reply<FriendsStatsReply>& reply) {
        if (reply.isError)
            return tell(nullptr);
        const auto records = game.store.getOrCreate(keys::friends_stats);
        *records = reply.body.byFriend();
        game.store.synchronize();
        const auto record = records->find(gameInfos().player2.id);
        tell(record != records->end() ? &record->second : nullptr);
    });
}

void FriendDuelScreen::learnWhatGivingUpBooked(std::function<void(std::optional<DuelResult>)> told)
{
    askHeadToHead([this, told = std::move(told)](const FriendStatsEntry* record) {
        const PlayerRecord& before = gameInfos().player1;
        if (record && record->w > before.nbWins)
            return told(DuelResult::won);
        if (record && record->d > before.nbDraws)
            return told(DuelResult::drawn);
        told(record && record->nbGames > before.nbGames ? std::optional{DuelResult::lost} : std::nullopt);
    });
}

/// The friend may have left with the news of it lost on the way, or this game may have been taken to have
/// left: the server has booked the duel either way, and the results say what it booked.
void FriendDuelScreen::endCutOff(EndReason reason)
{
    askHeadToHead([this, reason](const FriendStatsEntry* record) {
        const PlayerRecord& before = gameInfos().player1;
        if (record && record->w > before.nbWins)
            return showResults(DuelResult::won, *record, EndReason::player_left);
        // The server keeps no scores of a friend duel: the results show the tallies here only where they
        // hold what it took, and otherwise the lists show the loss.
        if (record && record->l > before.nbLosses() && holdsWhatTheServerTook())
            return showResults(DuelResult::lost, *record, EndReason::game_succeed);
        goHomeUnderAlert(reason);
    });
}

/// The head-to-head records have just come from the server, with the duel booked in them.
void FriendDuelScreen::showBookedResults(DuelResult booked)
{
    const FriendStatsMap& records = *game.store.getOrCreate(keys::friends_stats);
    const auto record = records.find(gameInfos().player2.id);
    if (record == records.end())
        return endGameBehaviour(EndReason::game_succeed);
    showResults(booked, record->second, EndReason::game_succeed);
}

const FriendStatsEntry& FriendDuelScreen::bookHeadToHead(DuelResult result)
{
    const PlayerRecord& opponent = gameInfos().player2;
    FriendStatsMap& records = *game.store.getOrCreate(keys::friends_stats);
    FriendStatsEntry& record =
        records.try_emplace(opponent.id, FriendStatsEntry{.avatar = opponent.avatar}).first->second;
    bookFriendDuel(record, result);
    return record;
}

} // namespace kelvaro::friends
