// The client of the account and game servers: one method for each of their operations.
#pragma once

#include "engine/core/signal.h"
#include "rules/replies.h"
#include "rules/requests.h"
#include "services/server_reply.h"

namespace kelvaro {

struct Device;
struct Endpoint;
struct Settings;
class NSUserDefault;
class PHPusher;

struct TrainingQuery {
    std::string category; ///< A category's wire name, or "random".
    int count = 0;
    /// The range of difficulty.
    int min = 0;
    int max = 0;
};

/// `owner` owns the callback, which runs once and may be empty. The request goes out, and what this client
/// does with its reply is done, even when the owner has gone by then.
class ServerAPI {
public:
    static constexpr Millis TIMEOUT = 10s;

    ServerAPI(Device& device, const Settings& settings, NSUserDefault& store, PHPusher& presence,
              std::string language);

    // These three take the reply's token as `currentUserToken` before the callback runs.
    /// An empty `email` is left out. The country is the device's.
    void signUp(Scope& owner, const std::string& email, const std::string& username,
                const std::string& password, const std::string& avatarId, OnReply<SessionReply> done);
    void login(Scope& owner, const std::string& username, const std::string& password,
               OnReply<SessionReply> done);
    void loginWithFacebook(Scope& owner, const std::string& facebookToken, OnReply<SessionReply> done);

    void forgetPassword(Scope& owner, const std::string& email, OnStatus done);
    void resetPassword(Scope& owner, const std::string& password, OnStatus done);
    void resetEmail(Scope& owner, const std::string& email, OnStatus done);
    void resetAccount(Scope& owner, OnStatus done);
    void changeDefaultStatus(Scope& owner, PresenceState state, OnStatus done);

    // The caller keeps the profile with `storeProfileReply`.
    void changeAvatar(Scope& owner, const std::string& avatarCode, OnReply<UserProfile> done);
    void updateProfile(Scope& owner, const ProfileUpdate& changes, OnReply<UserProfile> done);
    void linkFacebook(Scope& owner, const LinkFacebookRequest& link, OnReply<UserProfile> done);
    void unlinkFacebook(Scope& owner, OnReply<UserProfile> done);

    /// Also tells `messageCount`.
    void getNotifications(Scope& owner, OnReply<NotificationsReply> done = {});
    /// Without an id, clears them all.
    void cleanNotifications(Scope& owner, const std::optional<NotificationId>& id, OnStatus done = {});
    void sendNotification(Scope& owner, std::string_view type, std::vector<SocialId> targetFbIds,
                          std::vector<UserId> targetIds, OnStatus done = {});
    void sendHelp(Scope& owner, UserId friendId, OnStatus done = {});

    /// The reply goes to `friendAdded`.
    void addFriend(FriendSource source, std::vector<std::string> names);
    void updateFriends(Scope& owner, const UpdateFriendsRequest& changes, OnReply<FriendsReply> done);
    void getFriendsStats(Scope& owner, OnReply<FriendsStatsReply> done);

    void getStatsCategories(Scope& owner, OnReply<CategoriesReply> done);
    void getRanks(Scope& owner, OnReply<LadderReply> done);
    void usersByDivision(Scope& owner, OnReply<DivisionsReply> done);

    /// Sends nothing while no push token is stored.
    void linkDevice();
    void unlinkDevice();

    void askForMatchmaking(Scope& owner, NetworkClass network, OnStatus done);
    void leaveMatchmaking();
    void declineLastGame(Scope& owner, OnStatus done);
    void endBotGame(Scope& owner, const DuelId& gameId, const BotReport& bot, OnStatus done);

    /// Challenges a friend, or accepts their challenge. A failure is tried again up to three times.
    void challengeFriend(Scope& owner, UserId friendId, OnReply<ChallengeReply> done = {});
    /// Declines or withdraws a challenge, and forgets the stored `opponent_confrontation`.
    void cancelChallenge(const ChallengeId& requestId) { cancelChallenge(scope_, requestId, {}); }
    void cancelChallenge(Scope& owner, const ChallengeId& requestId, OnStatus done);

    void getTrainingQuestion(Scope& owner, const TrainingQuery& query, OnReply<QuestionsReply> done);
    void reportQuestion(const QuestionId& questionId);

    /// Empty while nobody is signed in.
    std::string currentUserToken;

    /// The number for the message badge: lives received plus friends who ask for help.
    Signal<int> messageCount;
    /// Heard by the friends screen while it is the current one.
    Signal<FriendSource, Reply<FriendsReply>> friendAdded;

private:
    /// `tail` follows the endpoint's path and must already be safe for an address.
    void sendRequest(const Endpoint& endpoint, const std::string& tail, std::string body, OnStatus done = {});
    void callbackRequestFunction(const ServerReply& reply, const OnStatus& done);
    void openSession(Scope& owner, const Endpoint& endpoint, std::string body, OnReply<SessionReply> done);
    void sendChallenge(UserId friendId, int retriesLeft, const OnStatus& done);

    Device& device_;
    const Settings& settings_;
    NSUserDefault& store_;
    PHPusher& presence_;
    std::string language_;
    Scope scope_;
};

} // namespace kelvaro
