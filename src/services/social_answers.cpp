/*
 * Reads what the social network sends back: friend lists in JSON, and the addresses with which its
 * dialogs end. `SocialFriends::from` decodes through the `members` functions, which serve reading
 * and writing alike. `InviteAnswer::from` collects the invited ids once and keeps the address,
 * which `wasSent` and `sessionIsDead` parse again on each call.
 */
#include "services/social_answers.h"

#include "rules/json.h"
#include "rules/text.h"

namespace kelvaro {

namespace {

struct Picture {
    struct Data {
        std::optional<std::string> url;
        void members(JsonValue& json) { json("url", url); }
    };

    Data data;
    void members(JsonValue& json) { json("data", data); }
};

struct FriendsAnswer {
    std::optional<std::vector<SocialFriend>> data;
    void members(JsonValue& json) { json("data", data); }
};

} // namespace

void SocialFriend::members(JsonValue& json)
{
    json("id", id);
    json("name", name);
    // The address lies two objects deep, under "picture", "data" and "url". This temporary mirrors
    // that shape: it carries the current value out when writing, and is copied back only when
    // reading.
    Picture picture{{pictureUrl}};
    json("picture", picture);
    if (json.isReading())
        pictureUrl = picture.data.url;
}

SocialFriends SocialFriends::from(std::string_view graphAnswer)
{
    std::optional<FriendsAnswer> answer = decode<FriendsAnswer>(graphAnswer);
    // A missing `data` is a failure, whereas an empty array is a valid answer without friends.
    if (!answer || !answer->data)
        return {.failed = true};
    std::erase_if(*answer->data, [](const SocialFriend& entry) { return entry.id.empty(); });
    return {std::move(*answer->data)};
}

std::map<std::string, std::string> parseParams(std::string_view text)
{
    std::map<std::string, std::string> parameters;
    const std::size_t query = text.find('?');
    if (query == std::string_view::npos || text.find("fbconnect://") == std::string_view::npos)
        return parameters;
    // "a=1&b" gives "1" for a and an empty value for b; a repeated name keeps its last value.
    for (const std::string& piece : split(text.substr(query + 1), "&")) {
        if (const std::vector<std::string> sides = split(piece, "="); !sides.empty())
            parameters[sides[0]] = sides.size() > 1 ? sides[1] : "";
    }
    return parameters;
}

InviteAnswer InviteAnswer::from(std::string response)
{
    constexpr auto nowhere = std::string::npos;
    // Bringing both spellings of the brackets to one lets a single search find them; it has to
    // happen before `response` is moved from.
    const std::string text = replaceAll(replaceAll(response, "%5B", "["), "%5D", "]");
    InviteAnswer answer{std::move(response)};
    // "to[0]=12&to[1]=34" yields 12 and 34. After the last value `at` is `npos`: `substr` then
    // runs to the end of the text, and the next searches find nothing, which ends the loop.
    for (std::size_t at = text.find("to["); (at = text.find("]=", at)) != nowhere;
         at = text.find("to[", at)) {
        const std::size_t start = at + 2;
        at = text.find('&', start);
        answer.invitedIDs.push_back(text.substr(start, at - start));
    }
    return answer;
}

bool InviteAnswer::wasSent() const
{
    const auto parameters = parseParams(response);
    return parameters.contains("request") && !parameters.contains("error_code");
}

bool InviteAnswer::sessionIsDead() const
{
    return parseParams(response)["error_code"] == "190";
}

} // namespace kelvaro
