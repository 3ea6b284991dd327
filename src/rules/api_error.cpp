/*
 * Pairs each field of a refusal with the JSON key of the same name.
 */
#include "rules/api_error.h"

#include "rules/json.h"

namespace kelvaro {

void FieldError::members(JsonValue& json)
{
    json("field", field);
    json("message", message);
    json("value", value);
}

void ApiError::members(JsonValue& json)
{
    json("code", code);
    json("errors", errors);
}

} // namespace kelvaro
