#include "soak/watch.h"

#include "ui/params/duel_result_params.h"
#include "ui/params/friend_duel_result_params.h"
#include "ui/screen/hooks.h"
#include "ui/screen/navigation_bar.h"
#include "ui/screen/screen.h"

#include <cxxabi.h>

namespace kelvaro::rig {
namespace {

/// Room for what may or may not be under way at any visit, such as the ping or a division's countdown.
constexpr std::size_t censusSlack = 4;

std::string classOf(const DisplayObject& object)
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string qualified = name.get();
    return qualified.substr(qualified.rfind(':') + 1);
}

std::size_t sizeOf(DisplayObject* object)
{
    std::size_t count = object ? 1 : 0;
    if (const Group* group = object ? object->asGroup() : nullptr) {
        for (DisplayObject* child : group->children())
            count += sizeOf(child);
    }
    return count;
}

std::size_t listenersOf(const Observer& observer)
{
    return observer.open.size() + observer.connected.size() + observer.message_received.size() +
           observer.ask_close.size() + observer.close.size() + observer.error.size();
}

} // namespace

void Watch::observe(const Player& player)
{
    if (!player.isRunning())
        return;
    const Game& game = player.game();
    if (const std::string_view screen = game.screens.currentName().name; !screen.empty())
        reached_.emplace(screen.substr(screen.rfind('.') + 1));
    if (const Modal* popup = game.popups.Current_MO_Ref.get())
        reached_.insert(classOf(*popup));

    if (const auto* duel = std::any_cast<DuelResultParams>(&game.screens.params())) {
        if (lastResult_[&player] != duel->gameID) {
            ++randomDuels_[&player];
            if (!isGarbling)
                compareBooking(player, *duel);
        }
        noteResult(player, duel->gameID, duel->userScore, duel->opponentScore);
    } else if (const auto* friendly = std::any_cast<FriendDuelResultParams>(&game.screens.params())) {
        noteResult(player, friendly->gameID, friendly->player1.score, friendly->player2.score);
    }
}

void Watch::noteResult(const Player& player, const DuelId& duel, int own, int other)
{
    if (std::exchange(lastResult_[&player], duel) == duel || isGarbling)
        return;
    const Score& first = scores_.try_emplace(duel, Score{&player, own, other}).first->second;
    if (first.witness == &player)
        return;
    ++compared_;
    if (first.own != other || first.other != own) {
        player.fail("saw " + std::to_string(own) + '-' + std::to_string(other) + " where " +
                    first.witness->name + " saw " + std::to_string(first.own) + '-' +
                    std::to_string(first.other));
    }
}

/// The server books a duel before the game can show it. The division may differ for now: the game holds it
/// after a near miss until the server's word comes.
void Watch::compareBooking(const Player& player, const DuelResultParams& duel)
{
    ++bookingsCompared_;
    const auto counted = [](UserStatistics statistics) {
        statistics.rank = statistics.division = statistics.bestDivision = 0;
        statistics.playTime = {};
        statistics.lastGameAt = {};
        return encode(statistics);
    };
    const UserProfile& own = player.profile();
    const UserProfile onServer = server_.profileOf(own.username);
    if (counted(own.statistics) != counted(onServer.statistics))
        player.fail("booked the duel " + duel.gameID.text() + " into " + counted(own.statistics) +
                    " but the server into " + counted(onServer.statistics));
    if (!onServer.games.empty() && onServer.games.front().id == duel.gameID) {
        const SeasonGameEntry& listed = onServer.games.front();
        if (listed.player1.score != duel.userScore || std::max(listed.player2.score, 0) != duel.opponentScore)
            player.fail("shows " + std::to_string(duel.userScore) + '-' + std::to_string(duel.opponentScore) +
                        " for the duel " + duel.gameID.text() + " where the server lists " +
                        std::to_string(listed.player1.score) + '-' + std::to_string(listed.player2.score));
    }
}

int Watch::randomDuelsOf(const Player& player) const
{
    const auto found = randomDuels_.find(&player);
    return found == randomDuels_.end() ? 0 : found->second;
}

void Watch::compareWithServer(const Player& player, TestServer& server)
{
    const auto counters = [](UserStatistics statistics) {
        statistics.rank = 0; // other players move it
        return encode(statistics);
    };
    const std::string own = counters(player.profile().statistics);
    const std::string servers = counters(server.profileOf(player.profile().username).statistics);
    if (own != servers)
        player.fail("has the statistics " + own + " but the server has " + servers);
}

void Watch::takeCensus(const Player& player)
{
    const Game& game = player.game();
    const Census now{game.stage.liveObjects() - sizeOf(game.screens.current()) -
                         sizeOf(game.option_view.get()) - sizeOf(game.navigation_bar.get()),
                     player.phone.loop.liveTasks(),
                     listenersOf(game.PHManager.observer) + listenersOf(game.PHGameManager.observer) +
                         game.server.messageCount.size() + game.server.friendAdded.size()};
    Census& least = smallest_.try_emplace(&player, now).first->second;
    for (const auto& [what, count] : {std::pair{"display objects", &Census::objects},
                                      {"timers", &Census::tasks},
                                      {"observers", &Census::observers}}) {
        least.*count = std::min(least.*count, now.*count);
        if (now.*count > least.*count + censusSlack)
            player.fail("has " + std::to_string(now.*count) + ' ' + what + " and once had " +
                        std::to_string(least.*count));
    }
}

} // namespace kelvaro::rig
