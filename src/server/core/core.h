// The whole server but for its transport and clock: accounts, friends, matchmaking, duels and channels.
#pragma once

#include "rules/profile.h"
#include "server/core/host.h"
#include "server/core/http.h"
#include "server/core/settings.h"

#include <memory>
#include <string>
#include <string_view>

namespace kelvaro::server {

/// Reads "server/questions.json" under the baked assets. Throws `std::runtime_error` when it is missing or
/// too thin to play with.
std::shared_ptr<const QuestionBank> loadQuestionBank(const std::string& assetsFolder);

/// Every call is made on one thread. Destroying a core is, to its database, the same as a crash: it sends
/// nothing, books nothing and drops the replies that it still owed.
class Core {
public:
    /// Throws `std::runtime_error` when the database cannot be opened. `host` must outlive the core.
    Core(Settings settings, Host& host);
    ~Core();

    /// Calls `respond` once: before returning, or later when a password has to be hashed. A reply is always
    /// given before the channel events that its request causes.
    void handleRequest(const HttpRequest& request, const Respond& respond);

    /// A WebSocket handshake for `target` ("/app/KEY?protocol=7") has succeeded.
    void socketOpened(SocketId socket, std::string_view target);
    void textReceived(SocketId socket, std::string_view text);

    /// The socket is gone, whoever closed it. Unknown sockets are ignored.
    void socketClosed(SocketId socket);

    /// Runs the timers that are due. An early or spare call is harmless.
    void wake();

    /// What "USER_INFO" would carry at this moment.
    std::optional<UserProfile> profileOf(std::string_view username);

    /// Changes an account outside the rules, to set a scene, and sends an idle player the new profile. All
    /// that is stored may be changed: lives, statistics, games, the premium right, the division lock (which
    /// holds while both its members are above 0), but not friends. Throws when nobody has that name. It is
    /// a write like any other, done once the host has run it.
    void editProfile(std::string_view username, const std::function<void(UserProfile&)>& edit);

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

} // namespace kelvaro::server
