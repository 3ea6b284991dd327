// Every operation of the account and game servers: its verb and its path.
#pragma once

#include <string_view>

namespace kelvaro {

struct Endpoint {
    enum class Host { account, game };

    std::string_view method;
    Host host;
    std::string_view path;
};

/// The bodies are in "rules/requests.h" and the replies in "rules/replies.h".
namespace endpoints {

inline constexpr auto account = Endpoint::Host::account;
inline constexpr auto game = Endpoint::Host::game;

inline constexpr Endpoint signUp{"POST", account, "/users"};
inline constexpr Endpoint login{"POST", account, "/sessions"};
inline constexpr Endpoint forgetPassword{"POST", account, "/password/remind"};
inline constexpr Endpoint resetPassword{"PUT", account, "/users/me/password"};
inline constexpr Endpoint resetEmail{"PUT", account, "/users/me/credentials"};
inline constexpr Endpoint resetAccount{"DELETE", account, "/users/me/statistics"};
inline constexpr Endpoint updateProfile{"PUT", account, "/users/me"};
inline constexpr Endpoint linkFacebook{"PUT", account, "/users/me/facebook"};
inline constexpr Endpoint changeDefaultStatus{"PUT", account, "/users/me/state"};
inline constexpr Endpoint getNotifications{"GET", account, "/users/me/notifications/"};
inline constexpr Endpoint sendNotification{"POST", account, "/users/me/notifications/"};
inline constexpr Endpoint addFriend{"POST", account, "/friends"};
inline constexpr Endpoint updateFriends{"PUT", account, "/friends"};
inline constexpr Endpoint getFriendsStats{"GET", account, "/friends/statistics/"};
inline constexpr Endpoint getStatsCategories{"GET", account, "/users/me/categories"};
inline constexpr Endpoint getRanks{"GET", account, "/ladder"};
inline constexpr Endpoint usersByDivision{"GET", account, "/divisions"};
inline constexpr Endpoint linkDevice{"POST", account, "/devices"};
inline constexpr Endpoint declineLastGame{"PUT", account, "/users/me/last-game"};
inline constexpr Endpoint askForMatchmaking{"POST", game, "/matchmaking"};
inline constexpr Endpoint leaveMatchmaking{"DELETE", game, "/matchmaking"};
inline constexpr Endpoint reportQuestion{"POST", game, "/games/data/report"};

// These paths are followed by an id. `cleanNotifications` without one clears them all.
inline constexpr Endpoint cleanNotifications{"DELETE", account, "/users/me/notifications/"};
inline constexpr Endpoint sendHelp{"PUT", account, "/friends/help/"};
inline constexpr Endpoint unlinkDevice{"DELETE", account, "/devices/"};
inline constexpr Endpoint endBotGame{"PUT", game, "/games/"};
inline constexpr Endpoint challengeFriend{"POST", game, "/matchmaking/users/"};
inline constexpr Endpoint cancelChallenge{"DELETE", game, "/matchmaking/requests/"};

/// Followed by the category and the query "?count=N&min=D&max=D".
inline constexpr Endpoint getTrainingQuestion{"GET", game, "/games/data/"};

} // namespace endpoints

/// What the file host serves. The name lists are followed by a language code and ".json".
namespace hostedFiles {

inline constexpr std::string_view countries = "/kelvaro/countries/";
inline constexpr std::string_view cities = "/kelvaro/cities/";
inline constexpr std::string_view speedTest = "/kelvaro/speed-tests/500ko.jpg";

} // namespace hostedFiles

} // namespace kelvaro
