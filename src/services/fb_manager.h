// The game's one client of the social network.
#pragma once

#include "engine/device/plugins.h"
#include "rules/stored.h"
#include "services/social_answers.h"

namespace kelvaro {

struct Device;
struct Settings;
class Localizable;
class NSUserDefault;

/// `owner` owns the callback. Each call gets its own answer.
class FBManager {
public:
    enum class Status { Disconnected, Connecting, Connected, Disconnecting };
    enum class Permission { Granted, Refused, Unknown };
    /// Whether a request made without a session waits for one that nobody has begun to make.
    enum class Patience { UntilConnected, WhileLoggingIn };

    /// Gets nothing when the login failed or was cancelled.
    using OnToken = std::function<void(const std::optional<std::string>& token)>;
    using OnFriends = std::function<void(const SocialFriends&)>;

    FBManager(Device& device, const Settings& settings, NSUserDefault& store, const Localizable& texts);

    Status status() const { return status_; }

    /// When there is an `onCancelled`, a login that the player cancels calls it in place of `done`.
    void login(Scope& owner, OnToken done, const std::vector<std::string>& extraPermissions = {},
               Callback onCancelled = {});
    void logout();

    /// A Graph request. It waits for as long as its owner lives and the session is not connected.
    void request(Scope& owner, const std::string& path, SocialPlugin::Done done,
                 const Parameters& parameters = {}, const std::string& method = "GET");

    /// The friends who play. `WhileLoggingIn` fails at once when no session is connected or being made, and
    /// after ten seconds whatever holds the list up.
    void getFriends(Scope& owner, OnFriends done, Patience patience = Patience::UntilConnected);
    /// The friends who do not. They are read once for each login, and later calls are answered at once.
    /// Like the two below, it waits as `WhileLoggingIn` does; a failed list is not held.
    void getInvitableFriends(Scope& owner, OnFriends done);
    /// Both, sorted by name.
    void getAllFriends(Scope& owner, OnFriends done);

    /// The address of someone's profile picture, `width` by `height` pixels.
    std::string pictureUrl(const SocialId& id, int width, int height) const;

    /// Opens a request dialog for each 50 ids, calls `done` for each, and records whom the requests reached.
    void inviteFriends(Scope& owner, const std::vector<SocialId>& ids, RequestKind kind,
                       std::function<void(const InviteAnswer&)> done = {});

    /// Gives the state of the first permission; `Unknown` when any is unlisted or no answer comes in 5 s.
    void checkPermissions(Scope& owner, std::vector<std::string> names, std::function<void(Permission)> done);

    /// Posts a story, or opens the feed dialog without the permission to. Goes on when the owner has gone.
    void shareDivUp(Scope& owner, int division, Callback done);
    void shareWonSeasonGame(Scope& owner, Category category, Callback done);

private:
    struct Story {
        std::string action;
        std::string object; ///< The parameter that carries `link`.
        std::string link;
    };

    void send(Scope& owner, const std::string& path, SocialPlugin::Done done, const Parameters& parameters,
              const std::string& method, Patience patience);
    void attempt(Scope& owner, const std::string& path, SocialPlugin::Done done, const Parameters& parameters,
                 const std::string& method, Patience patience);
    void setToken(const std::optional<std::string>& token);
    std::string inviteMessage(RequestKind kind) const;
    void recordInvites(const std::vector<SocialId>& ids, RequestKind kind);
    Permission known(const std::vector<std::string>& names) const;
    void customStory(const Story& story, const Callback& done);
    void postStory(const Story& story, Permission permission, const Callback& done);

    Device& device_;
    const Settings& settings_;
    NSUserDefault& store_;
    const Localizable& texts_;
    Scope scope_;
    /// Ends at logout, so that a late answer does not reach the next player's session.
    Scope session_;
    Status status_ = Status::Disconnected;
    std::map<std::string, bool> permissions_;
    std::optional<SocialFriends> friends_;
};

} // namespace kelvaro
