// Requests to friends through the social network's dialogs, and who may be sent a life.
#pragma once

#include "rules/stored.h"
#include "services/social_answers.h"

#include <functional>
#include <string_view>

namespace kelvaro {
struct Game;
}

namespace kelvaro::lives {

/// The analytics event that each dialog logs when it has sent its requests, counting either the friends whom
/// that dialog reached or all who were selected. An empty path logs nothing.
struct SentEvent {
    enum class Count { recipients, selected };

    std::string_view path;
    Count count = Count::recipients;
};

/// Opens a dialog for each 50 ids, and tells `onSent` how many friends each one reached: pass it through a
/// scope's guard. An answer which says that a social session that was up is dead signs the player out.
void sendRequests(Game& game, const std::vector<SocialId>& ids, RequestKind kind, SentEvent event = {},
                  std::function<void(std::size_t recipients)> onSent = {});

/// Leaves out those who were sent a life less than a day ago.
std::vector<SocialFriend> sendableFriends(const Game& game, std::vector<SocialFriend> friends);

} // namespace kelvaro::lives
