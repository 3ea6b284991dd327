// The records that never leave the device.
#pragma once

#include "rules/category.h"
#include "rules/ids.h"
#include "rules/record.h"

#include <map>

namespace kelvaro {

/// The last close of the presence connection.
struct LastCloseRecord {
    EpochSeconds time;
    std::string channel;

    void members(JsonValue& json);
};

/// A duel against a computer opponent that has not reached its end.
struct PendingBotGame {
    DuelId gameID;
    std::string bot_name;
    std::string country;
    std::string avatar;
    std::string status = "start";
    int progression = 0;                ///< The last round that the computer answered.
    std::optional<std::string> pending; ///< "playing" from its first answer on.

    void members(JsonValue& json);
};

/// What a request through the social network asks or gives.
enum class RequestKind { askForLives, askForHelp, sendLife, inviteToPlay };

constexpr std::array<std::string_view, 4> wireNames(RequestKind)
{
    return {"ASK_FOR_LIVES", "ASK_FOR_HELP", "SEND_LIFE", "INVITE_TO_PLAY"};
}

/// When each friend last got a request of each kind.
using InviteHistory = std::map<SocialId, std::map<RequestKind, EpochSeconds>>;

/// False while the last life sent to that friend is less than a day old.
bool canSendLife(const InviteHistory& history, const SocialId& recipient, EpochSeconds now);

struct ShareHistory {
    EpochSeconds date;                           ///< The last share asked for or answered.
    std::map<Category, EpochSeconds> categories; ///< When a won duel's share was asked for.
    std::map<Category, EpochSeconds> answered;   ///< Stored beside `date`, under each category's name.

    void members(JsonValue& json);
};

} // namespace kelvaro
