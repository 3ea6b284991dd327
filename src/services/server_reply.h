// What the callers of the server client get back.
#pragma once

#include "rules/api_error.h"

#include <functional>

namespace kelvaro {

struct ServerReply {
    /// The HTTP status, or -1 when no answer came and -1001 when it came too late.
    int status = -1;
    std::string response;
    /// Set for every status outside 200 to 299, and for a body that lacks the record expected.
    bool isError = true;

    /// The body read as a refusal; without a code when it is none.
    ApiError error() const;

    /// The key of the text that explains a failure by its status alone, such as "ERROR_5XX".
    std::string_view statusTextKey() const;
};

/// A reply with its decoded body, which is a default one when `isError` is set.
template <class Body>
struct Reply : ServerReply {
    Body body;
};

using OnStatus = std::function<void(const ServerReply&)>;

template <class Body>
using OnReply = std::function<void(const Reply<Body>&)>;

} // namespace kelvaro
