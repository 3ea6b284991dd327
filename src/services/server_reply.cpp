/*
 * Turns a failed reply into something to show: the refusal record decoded from the body, or a text
 * key chosen by the status alone.
 */
#include "services/server_reply.h"

#include "engine/device/network.h"
#include "rules/json.h"

namespace kelvaro {

ApiError ServerReply::error() const
{
    return decode<ApiError>(response).value_or(ApiError{});
}

std::string_view ServerReply::statusTextKey() const
{
    // The negative statuses come before the division, which would turn -1 into 0 and -1001 into
    // -10, both ending in the default.
    if (status == HttpReply::noAnswer)
        return "ERROR_-1";
    if (status == HttpReply::timedOut)
        return "ERROR_1001";
    switch (status / 100) {
    case 3: return "ERROR_3XX";
    case 4: return "ERROR_4XX";
    case 5: return "ERROR_5XX";
    default: return "ERROR_CONNECTION";
    }
}

} // namespace kelvaro
