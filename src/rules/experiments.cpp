/*
 * Maps the A/B testing records to and from JSON. An attribute's value stays raw JSON until
 * `number` or `text` decodes it, since its kind varies.
 */
#include "rules/experiments.h"

#include "rules/json.h"

namespace kelvaro {

std::optional<double> ABAttribute::number() const
{
    return decode<double>(value.text);
}

// A value that does not decode as text gives the same result as an empty text, so callers cannot
// tell the two apart.
std::string ABAttribute::text() const
{
    return decode<std::string>(value.text).value_or("");
}

void ABAttribute::members(JsonValue& json)
{
    json("name", name);
    json("value", value);
    json("type", type);
}

void ABExperiment::members(JsonValue& json)
{
    json("name", name);
    json("active", active);
    json("goals", goals);
    json("attributes", attributes);
    json.rest(unknown);
}

void ABTokenRequest::members(JsonValue& json)
{
    json("device_id", device_id);
    json("country", country);
}

void ABExperimentsReply::User::members(JsonValue& json)
{
    json("apiToken", apiToken);
}

// Both members are optional because one record serves two replies.
void ABExperimentsReply::members(JsonValue& json)
{
    json("user", user);
    json("experiments", experiments);
}

void ABEvent::members(JsonValue& json)
{
    json("timestamp", timestamp);
    json("name", name);
    json("value", value);
}

void ABEventsRequest::members(JsonValue& json)
{
    json("events", events);
}

} // namespace kelvaro
