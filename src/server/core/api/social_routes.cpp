/*
 * Answers as a small social network, so that the game can log in, list friends and open dialogs
 * against this server. `logIn` gives a person a token, which later requests carry as the
 * `access_token` parameter. `asPerson` turns that token into a `SocialPerson` before an operation
 * runs, while the picture route needs none and `appRequests` looks the caller up itself. Graph
 * routes answer with records or a `data` list, dialogs with an address whose query holds the
 * result. Who already plays is read from the game's own accounts.
 */
#include "rules/text.h"
#include "server/core/api/context.h"
#include "server/core/api/validation.h"
#include "server/core/content/portrait.h"
#include "server/core/support/secrets.h"

namespace kelvaro::server {
namespace {

// In bytes, as `validLabel` counts them, so accented names fit fewer characters.
constexpr std::size_t longestName = 40;
// Bounds the lookups that one request can cause.
constexpr std::size_t mostRecipients = 50;

/// The stand-in's records are flat objects of texts.
using Fields = std::map<std::string, std::string>;

// A person as the graph shows them; `members` names the fields for the JSON encoder.
struct Person {
    SocialPerson person;
    // Two levels of maps give `picture.data.url`. Set just for invitable friends.
    std::optional<std::map<std::string, Fields>> picture;

    void members(JsonValue& json)
    {
        json("id", person.id);
        json("name", person.name);
        json("picture", picture);
    }
};

template <class Entry>
HttpResponse dataResponse(std::vector<Entry> entries)
{
    return jsonResponse(std::map<std::string, std::vector<Entry>>{{"data", std::move(entries)}});
}

// The query is appended as it stands, so callers must pass it already percent-encoded.
HttpResponse dialogResponse(const std::string& query)
{
    return jsonResponse(Fields{{"response", "fbconnect://success?" + query}});
}

std::optional<SocialPerson> caller(Context& context, const Call& call)
{
    return context.storage.social.ownerOf(call.target.parameter("access_token"));
}

/// A handler that calls `operation` with the person whose token the request carries.
template <class Operation>
Handler asPerson(Context& context, Operation operation)
{
    // The handler outlives this call, so it copies `operation`; `context` is held by reference and
    // must live on.
    return [&context, operation](const Call& call) -> Reply {
        if (const std::optional<SocialPerson> person = caller(context, call))
            return operation(*person);
        // Returned as a finished response, not thrown as a `Refusal`, so the nested `error` object
        // goes out exactly as written.
        return HttpResponse{static_cast<int>(Status::unauthorised), "application/json",
                            R"({"code":"invalid_social_token","errors":[],"error":{"code":190}})"};
    };
}

Reply logIn(Context& context, const Call& call)
{
    // A form without a name yields an empty text from the map, which `validLabel` refuses.
    const std::string name = validLabel(call.body<Fields>()["name"], longestName, "name");
    const std::string token = makeToken(context.host);
    return Stored{.write = [name, token](Storage& storage) { storage.social.logIn(name, token); },
                  .finish =
                      [&context, token] {
                          // The write has just stored this token, so an owner is expected; the
                          // lookup brings the id, which is not known before.
                          const SocialPerson person = context.storage.social.ownerOf(token).value();
                          return jsonResponse(
                              Fields{{"access_token", token}, {"id", person.id}, {"name", person.name}});
                      }};
}

enum class Friends { playing, invitable };

// Treats everyone else as a friend and splits them by whether they have a game account. The limit
// applies before the split, so each list may be shorter than `mostFriends`.
HttpResponse listFriends(Storage& storage, const SocialPerson& me, Friends wanted)
{
    std::vector<Person> friends;
    for (const SocialPerson& other : storage.social.othersThan(me.id, FriendStore::mostFriends)) {
        // Skips on a mismatch: someone with an account is left out when invitable friends are
        // wanted, and someone without one when players are.
        if (storage.accounts.idOfSocial(other.id).has_value() != (wanted == Friends::playing))
            continue;
        friends.push_back({other});
        if (wanted == Friends::invitable)
            friends.back().picture.emplace()["data"]["url"] = storage.social.pictureAddress(other.id);
    }
    return dataResponse(std::move(friends));
}

// The same for everyone; the unused parameter makes it fit `asPerson`.
HttpResponse listPermissions(const SocialPerson&)
{
    std::vector<Fields> permissions;
    for (const char* name : {"public_profile", "user_friends", "email", "publish_actions"})
        permissions.push_back({{"permission", name}, {"status", "granted"}});
    return dataResponse(std::move(permissions));
}

// Draws the portrait from the number in the path, and only for a person who exists.
Reply picture(Context& context, const Call& call)
{
    if (!context.storage.social.find(call.id))
        throw Refusal::notFound();
    return HttpResponse{.contentType = "image/png", .body = drawPortrait(call.numericId())};
}

Reply appRequests(Context& context, const Call& call)
{
    // A failed dialog is still an ordinary response, with the error in its query, which is why
    // this route does not go through `asPerson`.
    if (!caller(context, call))
        return dialogResponse("error_code=190");
    const std::vector<std::string> recipients = split(call.body<Fields>()["to"], ",");
    if (recipients.size() > mostRecipients)
        throw Refusal::invalid("to", "too_long");
    std::string query = "request=" + std::to_string(context.storage.nextId());
    // Counts just the ids that are found, so the indices have no gaps: for "7,8,9" with 8 unknown,
    // the query ends in `&to%5B0%5D=7&to%5B1%5D=9`.
    int named = 0;
    for (const std::string& id : recipients) {
        if (context.storage.social.find(id))
            query += "&to%5B" + std::to_string(named++) + "%5D=" + id;
    }
    return dialogResponse(query);
}

} // namespace

void addSocialRoutes(Router& router, Context& context)
{
    Storage& storage = context.storage;
    // Runs only while the routes are being added, so it may capture by reference; the inner
    // closure lives on and therefore copies `wanted`.
    const auto friends = [&](Friends wanted) {
        return asPerson(
            context, [&storage, wanted](const SocialPerson& me) { return listFriends(storage, me, wanted); });
    };
    const auto me = [](const SocialPerson& person) { return jsonResponse(Person{person}); };
    // Gives out a fresh id and keeps nothing of the story; `feed` does the same for its dialog.
    const auto story = [&storage](const SocialPerson&) {
        return jsonResponse(Fields{{"id", std::to_string(storage.nextId())}});
    };
    const auto feed = [&storage](const SocialPerson&) {
        return dialogResponse("post_id=" + std::to_string(storage.nextId()));
    };

    router.addOpen({"POST", "/social/login"}, with(context, logIn));
    router.addOpen({"GET", "/social/graph/me"}, asPerson(context, me));
    router.addOpen({"GET", "/social/graph/me/friends"}, friends(Friends::playing));
    router.addOpen({"GET", "/social/graph/me/invitable_friends"}, friends(Friends::invitable));
    router.addOpen({"GET", "/social/graph/me/permissions"}, asPerson(context, listPermissions));
    router.addOpen({"GET", "/social/graph/*/picture"}, with(context, picture));
    router.addOpen({"POST", "/social/graph/me/*"}, asPerson(context, story));
    router.addOpen({"POST", "/social/dialog/apprequests"}, with(context, appRequests));
    router.addOpen({"POST", "/social/dialog/feed"}, asPerson(context, feed));
}

} // namespace kelvaro::server
