// What the social network answers: lists of friends, and the addresses with which its dialogs end.
#pragma once

#include "rules/ids.h"
#include "rules/record.h"

#include <map>
#include <vector>

namespace kelvaro {

struct SocialFriend {
    SocialId id;
    std::string name;
    std::optional<std::string> pictureUrl; ///< Only those who do not play yet have one.

    void members(JsonValue& json);
};

struct SocialFriends {
    std::vector<SocialFriend> list;
    /// The list is empty because it could not be had, not because there are no friends.
    bool failed = false;

    static SocialFriends from(std::string_view graphAnswer);
};

/// The parameters of an "fbconnect://" address, not decoded; none for any other text.
std::map<std::string, std::string> parseParams(std::string_view text);

/// How one request dialog ended.
struct InviteAnswer {
    std::string response; ///< Empty when the dialog failed or was cancelled.
    std::vector<SocialId> invitedIDs;

    static InviteAnswer from(std::string response);

    bool wasSent() const;
    /// The social network no longer knows the player as a user of the game, who must then be signed out.
    bool sessionIsDead() const;
};

} // namespace kelvaro
