/*
 * Moves the device's records to and from JSON, and decides from the invite history whether a
 * friend may get another life. Each `members` serves both directions, so a key is spelt once.
 */
#include "rules/stored.h"

#include "rules/json.h"

namespace kelvaro {

void LastCloseRecord::members(JsonValue& json)
{
    json("time", time);
    json("channel", channel);
}

void PendingBotGame::members(JsonValue& json)
{
    json("gameID", gameID);
    json("bot_name", bot_name);
    json("country", country);
    json("avatar", avatar);
    json("status", status);
    json("progression", progression);
    json("pending", pending);
}

bool canSendLife(const InviteHistory& history, const SocialId& recipient, EpochSeconds now)
{
    const auto requests = history.find(recipient);
    if (requests == history.end())
        return true;
    const auto sent = requests->second.find(RequestKind::sendLife);
    // The limit itself passes: 86,400 seconds after the last life the answer is true, at 86,399 it
    // is false.
    return sent == requests->second.end() || now - sent->second >= std::chrono::days(1);
}

void ShareHistory::members(JsonValue& json)
{
    json("date", date);
    json("categories", categories);
    for (const Category category : allCategories) {
        // Stays empty for a category without an entry, so that reading makes none for it.
        std::optional<EpochSeconds> time;
        if (answered.contains(category))
            time = answered.at(category);
        json(wireName(category), time);
        if (time && json.isReading())
            answered[category] = *time;
    }
}

} // namespace kelvaro
