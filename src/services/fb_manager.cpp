/*
 * Logs the player in and out of the social network through the device's plug-in, and with that
 * session reads friend lists, checks permissions, posts stories and opens invite dialogs. Graph
 * requests go through send to attempt, which looks at status_ and hands them over, polls or fails
 * them. Callbacks carry guards: scope_ ties them to the manager, the caller's scope to the caller,
 * and session_ to the time until the next logout.
 */
#include "services/fb_manager.h"

#include "engine/device/device.h"
#include "rules/json.h"
#include "rules/outside_values.h"
#include "rules/text.h"
#include "services/keys.h"
#include "services/localizable.h"
#include "services/settings.h"

#include <algorithm>

namespace kelvaro {

namespace {

using Answer = SocialPlugin::Answer;

constexpr Millis connectionPoll = 200ms;
// Also covers the time that the request spends polling for a session, so a check without one
// reports Unknown after 5 s.
constexpr Millis permissionTimeout = 5s;
/// How long a friend list may keep a waiting player, whether the session or the plug-in holds it up.
constexpr Millis friendsPatience = 10s;
constexpr std::size_t idsPerDialog = 50;
constexpr const char* publishPermission = "publish_actions";

struct PermissionsAnswer {
    struct Entry {
        std::string permission;
        std::string status;

        void members(JsonValue& json)
        {
            json("permission", permission);
            json("status", status);
        }
    };

    std::vector<Entry> data;
    void members(JsonValue& json) { json("data", data); }
};

// A failed or cancelled answer reads as empty text, so callers have one case to test for.
std::string textOf(const Answer& answer)
{
    return answer.outcome == Answer::Outcome::Done ? answer.text : "";
}

} // namespace

FBManager::FBManager(Device& device, const Settings& settings, NSUserDefault& store, const Localizable& texts)
    : device_(device), settings_(settings), store_(store), texts_(texts), scope_(device.loop),
      session_(device.loop)
{
}

void FBManager::login(Scope& owner, OnToken done, const std::vector<std::string>& extraPermissions,
                      Callback onCancelled)
{
    std::vector<std::string> permissions{"public_profile", "user_friends", "email"};
    permissions.insert(permissions.end(), extraPermissions.begin(), extraPermissions.end());
    // Asking for further permissions while connected must not end the session when the player
    // declines, so a failure then goes back to Connected.
    const Status afterFailure = status_ == Status::Connected ? Status::Connected : Status::Disconnected;
    status_ = Status::Connecting;

    // Copies done, so it must come before done is moved into finish.
    if (!onCancelled)
        onCancelled = [done] { done(std::nullopt); };

    // The caller's two callbacks are guarded by owner, but finish itself by scope_: status and
    // token are brought up to date even when the caller has gone.
    const auto finish = [this, afterFailure, done = owner.guard(std::move(done)),
                         cancelled = owner.guard(std::move(onCancelled))](const Answer& answer) {
        if (textOf(answer).empty()) {
            // A logout begun in the meantime has set Disconnecting, which a failed login must not
            // overwrite.
            if (status_ == Status::Connecting)
                status_ = afterFailure;
            if (answer.outcome == Answer::Outcome::Cancelled)
                cancelled();
            else
                done(std::nullopt);
            return;
        }
        status_ = Status::Connected;
        setToken(answer.text);
        done(answer.text);
    };
    device_.social.login(settings_.socialAppId, permissions, scope_.guard(finish));
}

void FBManager::logout()
{
    session_.cancel();
    // Held friends would otherwise be served to the next player, and customStory would go by the
    // last player's permissions.
    friends_.reset();
    permissions_.clear();
    status_ = Status::Disconnecting;
    device_.social.logout(scope_.guard([this](const Answer&) {
        if (status_ == Status::Disconnecting)
            status_ = Status::Disconnected;
        // After a new login has succeeded, the stored token is the new one and must stay. While
        // that login is still connecting, the stored token is the old one and can go.
        if (status_ != Status::Connected)
            setToken(std::nullopt);
    }));
}

void FBManager::setToken(const std::optional<std::string>& token)
{
    if (token)
        store_.setObjectForKey(keys::facebook_token, *token);
    else
        store_.removeObjectForKey(keys::facebook_token);
    store_.synchronize();
}

void FBManager::request(Scope& owner, const std::string& path, SocialPlugin::Done done,
                        const Parameters& parameters, const std::string& method)
{
    send(owner, path, std::move(done), parameters, method, Patience::UntilConnected);
}

void FBManager::send(Scope& owner, const std::string& path, SocialPlugin::Done done,
                     const Parameters& parameters, const std::string& method, Patience patience)
{
    if (patience == Patience::WhileLoggingIn) {
        // Whichever comes first, the answer or the time-out, is the only one heard.
        const auto pending = std::make_shared<SocialPlugin::Done>(std::move(done));
        // Both copies of this callback share pending. The first to run empties it before calling,
        // so the second finds nothing to call.
        done = [pending](const Answer& answer) {
            if (const SocialPlugin::Done heard = std::exchange(*pending, {}))
                heard(answer);
        };
        owner.after(friendsPatience, [done] { done({Answer::Outcome::Failed}); });
    }
    attempt(owner, path, std::move(done), parameters, method, patience);
}

void FBManager::attempt(Scope& owner, const std::string& path, SocialPlugin::Done done,
                        const Parameters& parameters, const std::string& method, Patience patience)
{
    if (status_ == Status::Connected) {
        device_.social.request(path, method, parameters, scope_.guard(owner.guard(std::move(done))));
        return;
    }
    // Disconnecting counts as no login under way, so it fails here too instead of polling.
    if (patience == Patience::WhileLoggingIn && status_ != Status::Connecting) {
        // The failure goes through the loop, so that done does not run inside this call.
        owner.after(0ms, [done = std::move(done)] { done({Answer::Outcome::Failed}); });
        return;
    }
    // Copies path, parameters and method, because the caller's references may be gone by the next
    // poll. The owner can stay a reference, as the timer belongs to it and ends with it.
    owner.after(connectionPoll, scope_.guard([=, this, &owner] {
        attempt(owner, path, done, parameters, method, patience);
    }));
}

void FBManager::getFriends(Scope& owner, OnFriends done, Patience patience)
{
    send(
        owner, "me/friends",
        [done = std::move(done)](const Answer& answer) { done(SocialFriends::from(textOf(answer))); }, {},
        "GET", patience);
}

void FBManager::getInvitableFriends(Scope& owner, OnFriends done)
{
    if (friends_) {
        // Runs done inside the call, so the caller must be ready for the answer before it asks.
        done(*friends_);
        return;
    }
    // Without a session, or without an answer, there is no list to hold.
    const auto hold = session_.guard([this](const SocialFriends& friends) {
        if (status_ == Status::Connected && !friends.failed)
            friends_ = friends;
    });
    send(
        owner, "me/invitable_friends",
        [hold, done = std::move(done)](const Answer& answer) {
            const SocialFriends friends = SocialFriends::from(textOf(answer));
            // Held first, so that a done that asks again is answered from the list. After a logout
            // hold does nothing, while done still gets its answer.
            hold(friends);
            done(friends);
        },
        {}, "GET", Patience::WhileLoggingIn);
}

void FBManager::getAllFriends(Scope& owner, OnFriends done)
{
    // The two lists are fetched one after the other, each with its own limit, so the answer can
    // take up to 20 s.
    const auto answered = [this, &owner, done = std::move(done)](const SocialFriends& playing) {
        getInvitableFriends(owner, [playing, done](const SocialFriends& invitable) {
            // One list is enough: the whole counts as failed only when both have.
            SocialFriends all{playing.list, playing.failed && invitable.failed};
            all.list.insert(all.list.end(), invitable.list.begin(), invitable.list.end());
            std::ranges::sort(all.list, {}, &SocialFriend::name);
            done(all);
        });
    };
    getFriends(owner, answered, Patience::WhileLoggingIn);
}

std::string FBManager::pictureUrl(const SocialId& id, int width, int height) const
{
    return settings_.socialUrl + "/graph/" + addressPiece(id) + "/picture?width=" + std::to_string(width) +
           "&height=" + std::to_string(height);
}

void FBManager::inviteFriends(Scope& owner, const std::vector<SocialId>& ids, RequestKind kind,
                              std::function<void(const InviteAnswer&)> done)
{
    // Watches the owner's lifetime instead of using its guard, because the invites must be
    // recorded even when the owner has gone. Only done is then left out.
    const auto onAnswer = [this, kind, alive = owner.lifetime(),
                           done = std::move(done)](const Answer& answer) {
        const InviteAnswer invite = InviteAnswer::from(answer.text);
        recordInvites(invite.invitedIDs, kind);
        if (done && !alive.expired())
            done(invite);
    };
    // The last batch comes first, so that the first one's dialog ends up on top.
    for (std::size_t end = ids.size(); end > 0;) {
        // With 120 ids, the first start is 119 / 50 * 50 = 100, so the batches are 100 to 119, 50
        // to 99 and 0 to 49. Without the - 1, an end of 100 would give a start of 100, an empty
        // batch and an endless loop.
        const std::size_t start = (end - 1) / idsPerDialog * idsPerDialog;
        const Parameters parameters{{"title", texts_.string("ASK_FOR_LIVES")},
                                    {"message", inviteMessage(kind)},
                                    {"to", join(std::span(ids).subspan(start, end - start), ",")},
                                    {"data", "invite_friends"},
                                    {"frictionless", "1"}};
        device_.social.showDialog("apprequests", parameters, scope_.guard(onAnswer));
        end = start;
    }
}

std::string FBManager::inviteMessage(RequestKind kind) const
{
    const UserProfile profile = store_.valueForKey(keys::profil);
    if (kind == RequestKind::askForHelp)
        return texts_.string("MESSAGE_NEEDS_HELP", {profile.username, profile.statistics.division});
    if (kind == RequestKind::sendLife)
        return texts_.string("MESSAGE_RECEIVED_LIFE", {profile.username});
    return texts_.string("FACEBOOK_INVITE_FRIENDS_MESSAGE");
}

void FBManager::recordInvites(const std::vector<SocialId>& ids, RequestKind kind)
{
    const auto now = std::chrono::floor<std::chrono::seconds>(device_.clock.now());
    // Each id keeps one time for each kind, so a new invite overwrites the last of its kind and
    // leaves the others.
    for (const SocialId& id : ids)
        (*store_.getOrCreate(keys::last_fb_invits))[id][kind] = now;
}

void FBManager::checkPermissions(Scope& owner, std::vector<std::string> names,
                                 std::function<void(Permission)> done)
{
    // The time-out keeps the attempt alive, and ends it: a late answer then finds no owner.
    const auto attempt = std::make_shared<Scope>(device_.loop);
    const auto report = owner.guard(std::move(done));
    const Task timeout = scope_.after(permissionTimeout, [attempt, report] {
        attempt->cancel();
        report(Permission::Unknown);
    });
    request(*attempt, "me/permissions",
            [this, timeout, report, names = std::move(names)](const Answer& answer) {
                // Stops the timer, which would otherwise report Unknown after the real answer. The
                // capture is const in this lambda, so a copy is cancelled.
                Task(timeout).cancel();
                // A failed or unreadable answer counts as an empty list, so permissions_ keeps
                // what earlier checks found and known goes by that.
                const auto listed = decode<PermissionsAnswer>(textOf(answer)).value_or(PermissionsAnswer{});
                for (const PermissionsAnswer::Entry& entry : listed.data)
                    permissions_[entry.permission] = entry.status == "granted";
                report(known(names));
            });
}

// With the first of two names granted and the second refused, this gives Granted; with the second
// unlisted, Unknown.
FBManager::Permission FBManager::known(const std::vector<std::string>& names) const
{
    const auto isListed = [this](const std::string& name) { return permissions_.contains(name); };
    if (names.empty() || !std::ranges::all_of(names, isListed))
        return Permission::Unknown;
    return permissions_.at(names.front()) ? Permission::Granted : Permission::Refused;
}

void FBManager::shareDivUp(Scope& owner, int division, Callback done)
{
    const std::string link =
        settings_.objectHost + "/kelvaro.php?type=reacheddivision&newDivision=" + std::to_string(division);
    customStory({"reach", "division", link}, owner.guard(std::move(done)));
}

void FBManager::shareWonSeasonGame(Scope& owner, Category category, Callback done)
{
    const std::string link =
        settings_.objectHost + "/kelvaro.php?type=wongame&catName=" + std::string(wireName(category));
    customStory({"win", "match", link}, owner.guard(std::move(done)));
}

void FBManager::customStory(const Story& story, const Callback& done)
{
    const auto post = [this, story, done](Permission permission) { postStory(story, permission, done); };
    // A permission learned since the last logout is used without asking again, a refusal as well
    // as a grant.
    if (const Permission permission = known({publishPermission}); permission != Permission::Unknown)
        post(permission);
    else
        checkPermissions(scope_, {publishPermission}, post);
}

void FBManager::postStory(const Story& story, Permission permission, const Callback& done)
{
    if (permission == Permission::Granted) {
        // Waits for the session as other requests do, and calls done for a failed post too.
        request(
            scope_, "me/" + settings_.socialNamespace + ":" + story.action, [done](const Answer&) { done(); },
            {{story.object, story.link}, {"fb:explicitly_shared", "true"}}, "POST");
        return;
    }
    // The feed dialog's answer is ignored, and done follows without waiting for it. Unknown gets
    // neither post nor dialog, just done.
    if (permission == Permission::Refused)
        device_.social.showDialog("feed", {{"link", story.link}}, [](const Answer&) {});
    done();
}

} // namespace kelvaro
