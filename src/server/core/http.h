// An HTTP exchange as the server core sees it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kelvaro::server {

struct HttpRequest {
    std::string method;        ///< "GET", "POST", "PUT" or "DELETE".
    std::string target;        ///< Path and query, as sent.
    std::string authorization; ///< The value of the "Authorization" header, or empty.
    std::string body;
    std::string peer; ///< The caller's network address, or an IPv6 caller's /64 network, by which failed
                      ///< logins are throttled.

    /// Set once the caller can no longer get the reply, when the transport can tell.
    std::shared_ptr<const std::atomic<bool>> abandoned;
};

struct HttpResponse {
    int status = 200;
    std::string contentType; ///< Empty when the body is.
    std::string body;
    /// In place of `body`, for bytes that many replies send at once: they are then held only once.
    std::shared_ptr<const std::string> sharedBody;

    std::string_view bytes() const { return sharedBody ? std::string_view(*sharedBody) : body; }
};

using Respond = std::function<void(HttpResponse)>;

} // namespace kelvaro::server
