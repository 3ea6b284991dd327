/*
 * Turns each server operation into an HTTP request and brings its reply back to a callback. The
 * public methods encode a body or an address tail and pass them to `sendRequest`; the reply goes
 * through `callbackRequestFunction`, which runs the callback and then looks for a lost presence
 * connection. Two lifetimes are kept apart: `scope_` guards the handling of the reply, while the
 * caller's scope guards just the caller's callback. Signing in sets `currentUserToken`, which
 * later requests carry in their header.
 */
#include "services/server_api.h"

#include "engine/device/device.h"
#include "engine/device/network.h"
#include "rules/endpoints.h"
#include "rules/json.h"
#include "rules/outside_values.h"
#include "services/device_class.h"
#include "services/keys.h"
#include "services/pusher.h"
#include "services/settings.h"

#include <algorithm>

namespace kelvaro {

namespace {

constexpr int unauthorized = 401;
constexpr int challengeRetries = 3;
constexpr Millis challengeRetryDelay = 250ms;

// Adds the decoded body to a reply. A body that does not decode turns a successful reply into an
// error with its status unchanged, so a cut-off body with status 200 arrives with `isError` set
// and a default `body`. Callbacks must therefore check `isError` and not the status.
template <class Body>
Reply<Body> withBody(const ServerReply& reply)
{
    Reply<Body> typed{reply, {}};
    if (std::optional<Body> body = reply.isError ? std::nullopt : decodeComplete<Body>(reply.response))
        typed.body = std::move(*body);
    else
        typed.isError = true;
    return typed;
}

/// A callback that is safe to call whether or not it is empty and its owner alive.
template <class Argument>
std::function<void(const Argument&)> owned(Scope& owner, std::function<void(const Argument&)> done)
{
    return owner.guard([done = std::move(done)](const Argument& reply) {
        if (done)
            done(reply);
    });
}

// Adapts a callback for a typed reply to the raw form that `sendRequest` takes. `Body` is deduced
// from the type of `done`, so a method's signature alone decides what its reply is decoded as.
template <class Body>
OnStatus decoded(Scope& owner, OnReply<Body> done)
{
    return [done = owned(owner, std::move(done))](const ServerReply& reply) { done(withBody<Body>(reply)); };
}

// The badge number: 2 blocked friends and 3 notifications give 5. It is 0 for a profile without a
// Facebook id, whatever the notifications hold.
int countMessages(const UserProfile& profile, const NotificationsReply& notifications)
{
    if (!profile.facebookId)
        return 0;
    return static_cast<int>(std::ranges::count_if(profile.friends, &FriendRecord::isBlocked) +
                            std::ssize(notifications.data));
}

} // namespace

ServerAPI::ServerAPI(Device& device, const Settings& settings, NSUserDefault& store, PHPusher& presence,
                     std::string language)
    : device_(device), settings_(settings), store_(store), presence_(presence),
      language_(std::move(language)), scope_(device.loop)
{
}

// The common way out for the requests of this class. `endpoint` supplies the method, the path and
// which of the two hosts is used; `tail` is appended as it stands, so callers escape any free text
// in it beforehand.
void ServerAPI::sendRequest(const Endpoint& endpoint, const std::string& tail, std::string body,
                            OnStatus done)
{
    const std::string& base =
        endpoint.host == Endpoint::Host::account ? settings_.BASE_URL : settings_.GAME_URL;
    HttpRequest request{.method = std::string(endpoint.method),
                        .url = base + std::string(endpoint.path) + tail,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = std::move(body),
                        .timeout = TIMEOUT};
    // The token is read when the request is made, so a later sign-in does not alter requests
    // already under way. Without a token the header is left out altogether.
    if (!currentUserToken.empty())
        request.headers["Authorization"] = "Token " + currentUserToken;
    // Guarded by the client's own scope and not the caller's, so the token, the badge and the
    // presence connection are still updated after a screen has closed.
    device_.network.request(std::move(request),
                            scope_.guard([this, done = std::move(done)](const HttpReply& reply) {
                                callbackRequestFunction({reply.status, reply.body, !reply.isSuccess()}, done);
                            }));
}

// The callback runs first, so the caller has dealt with the reply before the presence connection
// is dropped. Both the status 401 and the error code must match: a 401 for another reason leaves
// the connection alone.
void ServerAPI::callbackRequestFunction(const ServerReply& reply, const OnStatus& done)
{
    if (done)
        done(reply);
    if (reply.status == unauthorized && reply.error().code == errorCodes::clientNotConnected) {
        // The default handler reconnects, and without a name to rejoin it takes a fresh channel.
        presence_.channel_name.clear();
        // This tells `ask_close` before it returns, so the name has to be cleared by then for its
        // listeners to find it empty.
        presence_.disconnect();
    }
}

// Shared by sign-up and both logins. The token is stored outside the owner's guard and ahead of
// `done`, so the callback can already send signed requests. A failed attempt, or a reply that does
// not decode, leaves the previous token in place.
void ServerAPI::openSession(Scope& owner, const Endpoint& endpoint, std::string body,
                            OnReply<SessionReply> done)
{
    sendRequest(endpoint, "", std::move(body),
                [this, done = owned(owner, std::move(done))](const ServerReply& raw) {
                    const auto reply = withBody<SessionReply>(raw);
                    if (!reply.isError)
                        currentUserToken = reply.body.token;
                    done(reply);
                });
}

void ServerAPI::signUp(Scope& owner, const std::string& email, const std::string& username,
                       const std::string& password, const std::string& avatarId, OnReply<SessionReply> done)
{
    // The fields are filled by position, and the neighbouring arguments are strings, so their
    // order has to follow the struct's.
    const SignUpRequest body{email.empty() ? std::nullopt : std::optional(email), username, password,
                             avatarId, device_.info.country};
    openSession(owner, endpoints::signUp, encode(body), std::move(done));
}

void ServerAPI::login(Scope& owner, const std::string& username, const std::string& password,
                      OnReply<SessionReply> done)
{
    openSession(owner, endpoints::login, encode(LoginRequest{username, password}), std::move(done));
}

void ServerAPI::loginWithFacebook(Scope& owner, const std::string& facebookToken, OnReply<SessionReply> done)
{
    // Goes to the same endpoint as a login by name; the fields that are set tell the two apart.
    const LoginRequest body{.facebookToken = facebookToken, .country = device_.info.country};
    openSession(owner, endpoints::login, encode(body), std::move(done));
}

// As with the other methods that take an `OnStatus`, no body is decoded: `isError` reflects the
// success of the HTTP request alone.
void ServerAPI::forgetPassword(Scope& owner, const std::string& email, OnStatus done)
{
    sendRequest(endpoints::forgetPassword, "", encode(EmailRequest{email}), owned(owner, std::move(done)));
}

void ServerAPI::resetPassword(Scope& owner, const std::string& password, OnStatus done)
{
    sendRequest(endpoints::resetPassword, "", encode(PasswordRequest{password}),
                owned(owner, std::move(done)));
}

void ServerAPI::resetEmail(Scope& owner, const std::string& email, OnStatus done)
{
    sendRequest(endpoints::resetEmail, "", encode(EmailRequest{email}), owned(owner, std::move(done)));
}

void ServerAPI::resetAccount(Scope& owner, OnStatus done)
{
    sendRequest(endpoints::resetAccount, "", "", owned(owner, std::move(done)));
}

void ServerAPI::changeDefaultStatus(Scope& owner, PresenceState state, OnStatus done)
{
    sendRequest(endpoints::changeDefaultStatus, "", encode(StateRequest{state}),
                owned(owner, std::move(done)));
}

void ServerAPI::changeAvatar(Scope& owner, const std::string& avatarCode, OnReply<UserProfile> done)
{
    updateProfile(owner, {.avatarId = avatarCode}, std::move(done));
}

void ServerAPI::updateProfile(Scope& owner, const ProfileUpdate& changes, OnReply<UserProfile> done)
{
    sendRequest(endpoints::updateProfile, "", encode(changes), decoded(owner, std::move(done)));
}

void ServerAPI::linkFacebook(Scope& owner, const LinkFacebookRequest& link, OnReply<UserProfile> done)
{
    sendRequest(endpoints::linkFacebook, "", encode(link), decoded(owner, std::move(done)));
}

void ServerAPI::unlinkFacebook(Scope& owner, OnReply<UserProfile> done)
{
    // Linking and unlinking share one endpoint, and this fixed body is what makes it an unlink.
    sendRequest(endpoints::linkFacebook, "", std::string(unlinkFacebookBody),
                decoded(owner, std::move(done)));
}

void ServerAPI::getNotifications(Scope& owner, OnReply<NotificationsReply> done)
{
    sendRequest(endpoints::getNotifications, "", "",
                [this, done = owned(owner, std::move(done))](const ServerReply& raw) {
                    const auto reply = withBody<NotificationsReply>(raw);
                    // The count combines the stored profile, read now and not when the request was
                    // sent, with the notifications just received. A failed reply leaves the badge
                    // as it was, and the signal goes out before the callback runs.
                    if (!reply.isError)
                        messageCount(countMessages(store_.valueForKey(keys::profil), reply.body));
                    done(reply);
                });
}

void ServerAPI::cleanNotifications(Scope& owner, const std::optional<NotificationId>& id, OnStatus done)
{
    // An empty tail addresses the whole collection, which is how a missing id comes to clear
    // everything.
    sendRequest(endpoints::cleanNotifications, id ? addressPiece(id->text()) : "", "",
                owned(owner, std::move(done)));
}

void ServerAPI::sendNotification(Scope& owner, std::string_view type, std::vector<SocialId> targetFbIds,
                                 std::vector<UserId> targetIds, OnStatus done)
{
    const SendNotificationRequest body{std::string(type), std::move(targetFbIds), std::move(targetIds)};
    sendRequest(endpoints::sendNotification, "", encode(body), owned(owner, std::move(done)));
}

void ServerAPI::sendHelp(Scope& owner, UserId friendId, OnStatus done)
{
    // The id is a number, so it needs no escaping, unlike the textual ids that go through
    // `addressPiece`.
    sendRequest(endpoints::sendHelp, std::to_string(friendId), "", owned(owner, std::move(done)));
}

// Takes no owner because the answer goes out as a signal. Failures are signalled too, with
// `isError` set, so listeners must check it before they use the body.
void ServerAPI::addFriend(FriendSource source, std::vector<std::string> names)
{
    sendRequest(
        endpoints::addFriend, "", encode(AddFriendRequest{source, std::move(names)}),
        [this, source](const ServerReply& reply) { friendAdded(source, withBody<FriendsReply>(reply)); });
}

void ServerAPI::updateFriends(Scope& owner, const UpdateFriendsRequest& changes, OnReply<FriendsReply> done)
{
    sendRequest(endpoints::updateFriends, "", encode(changes), decoded(owner, std::move(done)));
}

void ServerAPI::getFriendsStats(Scope& owner, OnReply<FriendsStatsReply> done)
{
    sendRequest(endpoints::getFriendsStats, "", "", decoded(owner, std::move(done)));
}

void ServerAPI::getStatsCategories(Scope& owner, OnReply<CategoriesReply> done)
{
    sendRequest(endpoints::getStatsCategories, "", "", decoded(owner, std::move(done)));
}

void ServerAPI::getRanks(Scope& owner, OnReply<LadderReply> done)
{
    sendRequest(endpoints::getRanks, "", "", decoded(owner, std::move(done)));
}

void ServerAPI::usersByDivision(Scope& owner, OnReply<DivisionsReply> done)
{
    sendRequest(endpoints::usersByDivision, "", "", decoded(owner, std::move(done)));
}

void ServerAPI::linkDevice()
{
    const auto token = store_.getObjectForKey(keys::device_token);
    if (!token)
        return;
    // Whatever is not iOS is registered as Android.
    const char* const type = DeviceClass::of(device_.info).isiOS ? "APPLE" : "ANDROID";
    sendRequest(endpoints::linkDevice, "",
                encode(LinkDeviceRequest{device_.info.deviceId, *token, type, language_}));
}

// Names the device by the same id that `linkDevice` registered. Call it while `currentUserToken`
// is still set, or the request goes out without its authorization header.
void ServerAPI::unlinkDevice()
{
    sendRequest(endpoints::unlinkDevice, addressPiece(device_.info.deviceId), "");
}

void ServerAPI::askForMatchmaking(Scope& owner, NetworkClass network, OnStatus done)
{
    sendRequest(endpoints::askForMatchmaking, "", encode(MatchmakingRequest{network}),
                owned(owner, std::move(done)));
}

// No callback is needed here, but the reply still passes through `callbackRequestFunction`, so it
// can reveal a lost presence connection.
void ServerAPI::leaveMatchmaking()
{
    sendRequest(endpoints::leaveMatchmaking, "", "");
}

void ServerAPI::declineLastGame(Scope& owner, OnStatus done)
{
    const LastGameRequest body{.store = DeviceClass::of(device_.info).isiOS ? "APP_STORE" : "GOOGLE_PLAY"};
    sendRequest(endpoints::declineLastGame, "", encode(body), owned(owner, std::move(done)));
}

void ServerAPI::endBotGame(Scope& owner, const DuelId& gameId, const BotReport& bot, OnStatus done)
{
    sendRequest(endpoints::endBotGame, addressPiece(gameId.text()), encode(bot),
                owned(owner, std::move(done)));
}

void ServerAPI::challengeFriend(Scope& owner, UserId friendId, OnReply<ChallengeReply> done)
{
    // Three retries make at most four requests. If each one times out after 10 s, the callback
    // hears of the failure after about 40.75 s, including the three pauses of 250 ms.
    sendChallenge(friendId, challengeRetries, decoded(owner, std::move(done)));
}

// Calls itself with one retry fewer after each failure, and hands over just the first success or
// the last failure. A successful reply whose body does not decode is not tried again, since
// decoding happens later, inside `done`.
void ServerAPI::sendChallenge(UserId friendId, int retriesLeft, const OnStatus& done)
{
    const auto retry = [=, this] { sendChallenge(friendId, retriesLeft - 1, done); };
    // Captures by value because the reply comes after this call has returned; `done` is a
    // reference parameter and is copied as well.
    sendRequest(endpoints::challengeFriend, std::to_string(friendId), "",
                [=, this](const ServerReply& reply) {
                    if (reply.isError && retriesLeft > 0)
                        scope_.after(challengeRetryDelay, retry);
                    else
                        done(reply);
                });
}

void ServerAPI::cancelChallenge(Scope& owner, const ChallengeId& requestId, OnStatus done)
{
    // Forgotten before the request goes out, so the stored challenge is gone whether or not the
    // server accepts the cancellation.
    store_.removeObjectForKey(keys::opponent_confrontation);
    sendRequest(endpoints::cancelChallenge, addressPiece(requestId.text()), "",
                owned(owner, std::move(done)));
}

void ServerAPI::getTrainingQuestion(Scope& owner, const TrainingQuery& query, OnReply<QuestionsReply> done)
{
    // The category is free text and is escaped; the numbers need no escaping. A query for "random"
    // with count 10, min 1 and max 3 gives "random?count=10&min=1&max=3".
    const std::string tail = addressPiece(query.category) + "?count=" + std::to_string(query.count) +
                             "&min=" + std::to_string(query.min) + "&max=" + std::to_string(query.max);
    sendRequest(endpoints::getTrainingQuestion, tail, "", decoded(owner, std::move(done)));
}

void ServerAPI::reportQuestion(const QuestionId& questionId)
{
    sendRequest(endpoints::reportQuestion, "", encode(QuestionRef{questionId}));
}

} // namespace kelvaro
