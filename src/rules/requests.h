// The bodies of the requests to the account and game servers.
#pragma once

#include "rules/profile.h"

namespace kelvaro {

struct SignUpRequest {
    std::optional<std::string> email;
    std::string username;
    std::string password;
    std::string avatarId;
    std::string country;

    void members(JsonValue& json);
};

/// Either a name and a password, or a social token and a country.
struct LoginRequest {
    std::optional<std::string> username;
    std::optional<std::string> password;
    std::optional<std::string> facebookToken;
    std::optional<std::string> country;

    void members(JsonValue& json);
};

/// Of `forgetPassword` and `resetEmail`.
struct EmailRequest {
    std::string email;

    void members(JsonValue& json);
};

struct PasswordRequest {
    std::string password;

    void members(JsonValue& json);
};

/// The `avatarId` that asks for the player's picture at the social network.
inline constexpr std::string_view socialPictureAvatar = "facebook";

/// Only what is present changes.
struct ProfileUpdate {
    std::optional<std::string> username;
    std::optional<std::string> city;
    std::optional<Gender> gender;
    std::optional<EpochMs> birthDate;
    std::optional<std::string> country;
    std::optional<std::string> email;
    std::optional<std::string> password;
    std::optional<std::string> avatarId;

    void members(JsonValue& json);
};

struct LinkFacebookRequest {
    std::string facebookToken;
    std::optional<bool> override;

    void members(JsonValue& json);
};

/// The body of `linkFacebook` that unlinks: a JSON string, not an object.
inline constexpr std::string_view unlinkFacebookBody = R"("{}")";

struct StateRequest {
    PresenceState state = PresenceState::offline;

    void members(JsonValue& json);
};

inline constexpr std::string_view sendLifeNotification = "SEND_LIFE";

struct SendNotificationRequest {
    std::string type;
    std::vector<SocialId> targetFbIds;
    std::vector<UserId> targetIds;

    void members(JsonValue& json);
};

enum class FriendSource { regular, facebook };

constexpr std::array<std::string_view, 2> wireNames(FriendSource)
{
    return {"regular", "facebook"};
}

struct AddFriendRequest {
    FriendSource source = FriendSource::regular;
    std::vector<std::string> friends; ///< User names.

    void members(JsonValue& json);
};

/// The lists hold social ids for the source `facebook` and user ids, in decimal, for `regular`.
struct UpdateFriendsRequest {
    FriendSource source = FriendSource::regular;
    std::vector<std::string> remove;
    std::vector<std::string> add;

    void members(JsonValue& json);
};

struct LinkDeviceRequest {
    std::string id;
    std::string token;
    std::string type; ///< "APPLE" or "ANDROID".
    std::string locale;

    void members(JsonValue& json);
};

struct LastGameRequest {
    bool playOn = false; ///< Travels as "continue".
    std::string store;   ///< "APP_STORE" or "GOOGLE_PLAY".

    void members(JsonValue& json);
};

enum class NetworkClass { high, medium, low };

constexpr std::array<std::string_view, 3> wireNames(NetworkClass)
{
    return {"high", "medium", "low"};
}

struct MatchmakingRequest {
    NetworkClass network = NetworkClass::medium;

    void members(JsonValue& json);
};

/// How the game dressed a computer opponent.
struct BotReport {
    std::string botUsername;
    std::string botAvatar;
    std::string botCountry;

    void members(JsonValue& json);
};

} // namespace kelvaro
