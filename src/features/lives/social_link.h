// The one way in which the player's account is linked to the social network, wherever that is offered.
#pragma once

#include "engine/core/scope.h"

#include <optional>
#include <string_view>

namespace kelvaro {
struct Game;
struct ServerReply;
} // namespace kelvaro

namespace kelvaro::lives {

struct SocialLink {
    /// From when the busy overlay is up. It is down again before either callback runs.
    enum class Overlay { FromLogin, FromRequest };

    /// An account that belongs to another player always gives the same alert, and keeps the login.
    enum class Failures {
        /// A device alert tells of a failed login or link, and a failed link ends the social session.
        Alert,
        /// The same, and a failed login ends it too.
        AlertAndLogOut,
        /// A failed login shows nothing, and a failed link is explained by its status.
        ByStatus,
    };

    Overlay overlay = Overlay::FromLogin;
    Failures failures = Failures::Alert;
    /// When set and the presence channel is down, the request leaves this long after it is up again. If the
    /// owner ends before the channel is up, nothing is sent; after 30 s without it the link fails.
    std::optional<Millis> afterReconnection;
    /// The stored profile now carries the social id.
    Callback onLinked;
    /// Also when the player cancels the login, which shows no alert.
    Callback onFailed;
    /// Where the link was offered, for the analytics event of a successful one.
    std::string_view source = "unknown";
};

/// Logs in, links and stores the new profile. `owner` owns the two callbacks; the rest goes on without it.
void linkSocialAccount(Game& game, Scope& owner, SocialLink link);

/// The alert that explains a failed request by its status.
void showStatusAlert(Game& game, const ServerReply& reply);

} // namespace kelvaro::lives
