// Finds the handler of a request, checks its token, and turns whatever the handler throws into a reply.
#pragma once

#include "rules/endpoints.h"
#include "rules/json.h"
#include "server/core/channels/sockets.h"
#include "server/core/http.h"
#include "server/core/storage/writer.h"
#include "server/core/support/refusal.h"
#include "server/core/support/target.h"

#include <deque>
#include <unordered_set>
#include <variant>

namespace kelvaro::server {

struct Call {
    const HttpRequest& request;
    Target target;
    std::string id;  ///< The segment that stood for "*".
    UserId user = 0; ///< Whose token the request carried, on routes that need one.

    /// Refuses a body that is not such a record.
    template <class Record>
    Record body() const
    {
        std::optional<Record> record =
            decode<Record>(request.body.empty() ? "{}" : request.body, Decoding::strict);
        if (!record)
            throw Refusal(Status::badRequest, "malformed_request");
        return std::move(*record);
    }

    /// Refuses an `id` that is not a number.
    std::int64_t numericId() const;
};

struct Deferred;
struct Stored;
using Reply = std::variant<HttpResponse, Deferred, Stored>;

/// A reply that has to wait for slow work. `work` runs on another thread and touches only what it owns.
struct Deferred {
    std::function<void()> work;
    std::function<Reply()> finish;

    /// Waits in a line of its own, of which one runs at a time beside the rest: for work that the callers of
    /// others must not wait behind, such as making accounts.
    bool queued = false;
};

/// A reply that has to wait for a write, which is given up when the caller has gone before it begins. On a
/// route that needs a token, `write` first checks that the token is still the account's, as part of it.
struct Stored {
    StorageWriter::Job write;
    std::function<Reply()> finish;
};
using Handler = std::function<Reply(const Call&)>;

template <class Record>
HttpResponse jsonResponse(const Record& record, Status status = Status::ok)
{
    return {static_cast<int>(status), "application/json", encode(record)};
}

inline HttpResponse emptyResponse()
{
    return {static_cast<int>(Status::noContent)};
}

struct Route {
    /// "*" in the path stands for any one segment.
    Route(std::string_view verb, std::string_view path);
    Route(const Endpoint& endpoint) : Route(endpoint.method, endpoint.path) {}

    /// The endpoint's path, followed by an id.
    static Route withId(const Endpoint& endpoint);

    std::string method;
    std::vector<std::string> segments;
};

class Router {
public:
    Router(CredentialStore& credentials, StorageWriter& writer, Sockets& sockets, Host& host)
        : credentials_(credentials), writer_(writer), sockets_(sockets), host_(host)
    {
    }

    void addOpen(Route route, Handler handler);
    void addSignedIn(Route route, Handler handler);

    void handle(const HttpRequest& request, const Respond& respond);

private:
    struct Entry {
        Route route;
        Handler handler;
    };

    Reply dispatch(const HttpRequest& request);
    Reply guarded(Reply reply, const std::string& authorization, UserId user);
    /// A use of the token is noted, now and then, for a token that is not used for long dies.
    enum class Use { noted, unnoted };
    UserId authenticate(std::string_view authorization, Use use = Use::unnoted);
    void noteUse(const std::string& token);
    void answer(const std::function<Reply()>& produce, const Respond& respond, const Abandonment& abandoned);
    Reply attempt(const std::function<Reply()>& produce);
    void runQueued();

    CredentialStore& credentials_;
    StorageWriter& writer_;
    Sockets& sockets_;
    Host& host_;
    std::vector<Entry> entries_;
    int deferred_ = 0;
    int writing_ = 0;

    struct Queued {
        Deferred deferred;
        Respond respond;
        Abandonment abandoned;
    };
    std::deque<Queued> queue_;
    std::unordered_set<std::string> notingUse_;
    bool runningQueued_ = false;
};

} // namespace kelvaro::server
