/*
 * Each entry pairs a name for the test's messages with a callback that breaks the connection when
 * called, not when the list is made. The callbacks hold references, so the world and the player
 * must outlive them.
 */
#include "rig/world/reconnections.h"

#include "rules/api_error.h"
#include "rules/channel.h"
#include "rules/events.h"

#include <algorithm>

namespace kelvaro::rig {

std::vector<std::pair<std::string, Callback>> waysOfReconnecting(World& world, Player& player)
{
    return {{"a missed pong",
             [&player] {
                 // A text that can't be decoded becomes an empty frame and passes; just the pongs
                 // are dropped.
                 player.phone.network.filterIncoming = [](const std::string& text) {
                     return decodeFrame(text).value_or(ChannelFrame{}).event != events::pong.name;
                 };
                 // The filter goes once the wait is over, so that the new connection gets its
                 // pongs. This also removes an edit made with editCreatedDuels().
                 player.wait(91s).phone.network.filterIncoming = {};
             }},
            {"client_not_connected",
             [&player] {
                 player.phone.network.script(
                     "POST", "/games/data/report",
                     {401, encode(ApiError{std::string(errorCodes::clientNotConnected)})});
                 player.run([](Game& game) { game.server.reportQuestion(QuestionId(7)); });
             }},
            {"client_already_connected",
             [&player] {
                 // The channel name is read at the moment of the call, as it may differ after an
                 // earlier reconnection.
                 player.receive(events::clientAlreadyConnected, {player.game().PHManager.channel_name});
             }},
            {"a server restart", [&world] {
                 world.server.stop();
                 world.wait(5s);
                 world.server.start();
             }}};
}

std::size_t pingsSent(const Player& player)
{
    std::size_t count = 0;
    // Closed connections count as long as they are in the list, so tests should compare two
    // counts.
    for (const auto& connection : player.phone.network.connections)
        count += std::ranges::count_if(connection->sent, [](const std::string& text) {
            return decodeFrame(text).value_or(ChannelFrame{}).event == events::ping.name;
        });
    return count;
}

} // namespace kelvaro::rig
