/*
 * Names the JSON members of each request body. Most requests pass their fields straight through,
 * with enumerators such as the friend source travelling under their wire names. Updating friends
 * is the exception: its ids are held as texts but their written form depends on the source, which
 * `friendIds` settles for both lists.
 */
#include "rules/requests.h"

#include "rules/json.h"

namespace kelvaro {

namespace {

/// User ids travel as numbers and social ids as texts.
void friendIds(JsonValue& json, std::string_view name, std::vector<std::string>& ids, FriendSource source)
{
    // Reading fills the texts directly whatever the source is. It must not go on to the list
    // below, which is a local copy whose contents would never get back into `ids`.
    if (json.isReading() || source == FriendSource::facebook) {
        json(name, ids);
        return;
    }
    // For `regular`, each decimal text becomes an id of its own type before it is written, while
    // `ids` itself stays unchanged.
    std::vector<OpaqueId<UserId>> numbers(ids.begin(), ids.end());
    json(name, numbers);
}

} // namespace

void SignUpRequest::members(JsonValue& json)
{
    json("email", email);
    json("username", username);
    json("password", password);
    json("avatarId", avatarId);
    json("country", country);
}

// All four are optional because a login uses either name and password or token and country.
void LoginRequest::members(JsonValue& json)
{
    json("username", username);
    json("password", password);
    json("facebookToken", facebookToken);
    json("country", country);
}

void EmailRequest::members(JsonValue& json)
{
    json("email", email);
}

void PasswordRequest::members(JsonValue& json)
{
    json("password", password);
}

void ProfileUpdate::members(JsonValue& json)
{
    json("username", username);
    json("city", city);
    json("gender", gender);
    json("birthDate", birthDate);
    json("country", country);
    json("email", email);
    json("password", password);
    json("avatarId", avatarId);
}

void LinkFacebookRequest::members(JsonValue& json)
{
    json("facebookToken", facebookToken);
    json("override", override);
}

void StateRequest::members(JsonValue& json)
{
    json("state", state);
}

// Social ids and user ids have a list each with its own element type, so no conversion by source
// is needed here.
void SendNotificationRequest::members(JsonValue& json)
{
    json("type", type);
    json("targetFbIds", targetFbIds);
    json("targetIds", targetIds);
}

// These are user names, which stay texts for either source, so they do not go through `friendIds`.
void AddFriendRequest::members(JsonValue& json)
{
    json("source", source);
    json("friends", friends);
}

void UpdateFriendsRequest::members(JsonValue& json)
{
    json("source", source);
    friendIds(json, "remove", remove, source);
    friendIds(json, "add", add, source);
}

void LinkDeviceRequest::members(JsonValue& json)
{
    json("id", id);
    json("token", token);
    json("type", type);
    json("locale", locale);
}

void LastGameRequest::members(JsonValue& json)
{
    // `continue` is a C++ keyword and cannot name a field, hence the different name in the struct.
    json("continue", playOn);
    json("store", store);
}

void MatchmakingRequest::members(JsonValue& json)
{
    json("network", network);
}

void BotReport::members(JsonValue& json)
{
    json("botUsername", botUsername);
    json("botAvatar", botAvatar);
    json("botCountry", botCountry);
}

} // namespace kelvaro
