// What the game and the A/B testing server say to each other.
#pragma once

#include "rules/ids.h"
#include "rules/record.h"

#include <vector>

namespace kelvaro {

/// Paths below the A/B server's base address. All but the first take the query "?api_token=TOKEN".
namespace abPaths {

inline constexpr std::string_view base = "/abtesting/www/web";
inline constexpr std::string_view token = "/api/token/";
inline constexpr std::string_view experiments =
    "/api/experiments/"; ///< GET lists; POST plus a name activates.
inline constexpr std::string_view events = "/api/events/";

} // namespace abPaths

struct ABAttribute {
    std::string name; ///< "PLACE_KIND_ATTRIBUTE"
    RawJson value;
    std::string type;

    /// The value, when it is a number or a text that holds one.
    std::optional<double> number() const;
    /// The value, when it is a text; else empty.
    std::string text() const;
    void members(JsonValue& json);
};

struct ABExperiment {
    std::string name;
    bool active = false;
    std::vector<std::string> goals;
    std::vector<ABAttribute> attributes;
    UnknownMembers unknown;

    void members(JsonValue& json);
};

struct ABTokenRequest {
    std::optional<UserId> device_id;
    std::string country;

    void members(JsonValue& json);
};

/// The reply to a token request, and, without `user`, to a request for the experiments.
struct ABExperimentsReply {
    struct User {
        std::string apiToken;
        void members(JsonValue& json);
    };

    std::optional<User> user;
    std::optional<std::vector<ABExperiment>> experiments;

    void members(JsonValue& json);
};

struct ABEvent {
    std::string timestamp;
    std::string name;
    std::optional<std::int64_t> value; ///< None for a goal.

    void members(JsonValue& json);
};

struct ABEventsRequest {
    std::vector<ABEvent> events;

    void members(JsonValue& json);
};

} // namespace kelvaro
