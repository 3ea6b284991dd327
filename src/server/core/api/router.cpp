/*
 * Finds the handler for a request, checks the session and carries the reply through its stages
 * until there is an HttpResponse to send. A Deferred runs in the background, either at once or one
 * at a time through a queue, and a Stored goes to the writer; the finish of each goes through
 * answer again and may return another stage. For signed-in routes guarded wraps those stages, so
 * the session is checked again after a wait. Limits on the number waiting turn overload into a
 * server_busy reply.
 */
#include "server/core/api/router.h"

#include "rules/text.h"

namespace kelvaro::server {
namespace {

// The most background jobs outside the queue that may be under way at once; a further one is
// answered with server_busy.
constexpr int mostDeferred = 256;
/// Hashed one after the other, these are answered within a few seconds.
constexpr std::size_t mostQueued = 32;
// The same limit for writes that answers are waiting for. The notes of session use are not counted
// in it.
constexpr int mostWriting = 256;
constexpr std::string_view tokenScheme = "Token ";
constexpr std::string_view anySegment = "*";

/// The segment that stood for "*", or the empty text on a path without one.
std::optional<std::string> match(const std::vector<std::string>& pattern,
                                 const std::vector<std::string>& path)
{
    // The lengths must be equal, so "*" stands for exactly one segment: a pattern of two segments
    // does not match a path of three.
    if (pattern.size() != path.size())
        return std::nullopt;
    std::string id;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (pattern[at] == anySegment)
            id = path[at];
        else if (pattern[at] != path[at])
            return std::nullopt;
    }
    return id;
}

} // namespace

std::int64_t Call::numericId() const
{
    // An id that is no whole number cannot name anything, so it is answered like an unknown one
    // and not as an invalid field.
    const std::optional<std::int64_t> number = parseWholeNumber(id);
    if (!number)
        throw Refusal::notFound();
    return *number;
}

Route::Route(std::string_view verb, std::string_view path) : method(verb), segments(split(path, "/")) {}

Route Route::withId(const Endpoint& endpoint)
{
    Route route(endpoint);
    route.segments.emplace_back(anySegment);
    return route;
}

void Router::addOpen(Route route, Handler handler)
{
    entries_.push_back({std::move(route), std::move(handler)});
}

void Router::addSignedIn(Route route, Handler handler)
{
    addOpen(std::move(route), [this, handler = std::move(handler)](Call call) {
        // The call is taken by value, so the user can be filled in before the handler sees it. A
        // failed sign-in throws here, and the handler does not run.
        call.user = authenticate(call.request.authorization, Use::noted);
        return guarded(handler(call), call.request.authorization, call.user);
    });
}

/// A session that has been displaced meanwhile must not take the account back.
Reply Router::guarded(Reply reply, const std::string& authorization, UserId user)
{
    // After the background work the session is checked before finish runs. The reply of finish is
    // guarded in turn, since it may be another stage: a password change returns a Deferred and
    // then a Stored.
    if (auto* slow = std::get_if<Deferred>(&reply)) {
        slow->finish = [this, authorization, user, finish = std::move(slow->finish)] {
            authenticate(authorization);
            return guarded(finish(), authorization, user);
        };
    } else if (auto* stored = std::get_if<Stored>(&reply)) {
        stored->write = [token = authorization.substr(tokenScheme.size()), user,
                         write = std::move(stored->write)](Storage& storage) {
            // Asked of the storage within the write itself, so a session ended by an earlier write
            // is refused before this one changes anything.
            if (storage.credentials.ownerOf(token) != user)
                throw Refusal(Status::unauthorised, "invalid_token");
            write(storage);
        };
        // The session is not checked again before this finish, because the write may have ended it
        // on purpose, as signOut does.
        stored->finish = [this, authorization, user, finish = std::move(stored->finish)] {
            return guarded(finish(), authorization, user);
        };
    }
    return reply;
}

void Router::handle(const HttpRequest& request, const Respond& respond)
{
    // Dispatching happens inside answer, so a Refusal thrown while routing, signing in or handling
    // becomes a reply.
    answer([&] { return dispatch(request); }, respond, request.abandoned);
}

Reply Router::dispatch(const HttpRequest& request)
{
    const Target target(request.target);
    bool pathIsKnown = false;
    // The first entry that fits both path and method wins, so the order of registration matters
    // where an exact segment and "*" overlap.
    for (const Entry& entry : entries_) {
        const std::optional<std::string> id = match(entry.route.segments, target.segments);
        // Tests whether the path matched and not whether the id has text: a route without "*"
        // matches with an empty id.
        if (id && entry.route.method == request.method)
            return entry.handler({request, target, *id});
        // Remembers a path that matched under another method, which is answered with
        // method_not_allowed instead of not found.
        pathIsKnown = pathIsKnown || id.has_value();
    }
    throw pathIsKnown ? Refusal(Status::methodNotAllowed, "method_not_allowed") : Refusal::notFound();
}

UserId Router::authenticate(std::string_view authorization, Use use)
{
    const std::string_view token = authorization.starts_with(tokenScheme)
                                       ? authorization.substr(tokenScheme.size())
                                       : std::string_view();
    // A missing scheme leaves the token empty, and an empty token is refused without asking the
    // credentials.
    const std::optional<Session> session = token.empty() ? std::nullopt : credentials_.session(token);
    if (!session)
        throw Refusal(Status::unauthorised, "invalid_token");
    // The last use is written again only after useNotedEvery has passed, which spares a write for
    // each request.
    if (use == Use::noted && host_.now() - session->usedAt >= CredentialStore::useNotedEvery)
        noteUse(std::string(token));
    return session->user;
}

void Router::noteUse(const std::string& token)
{
    // Only one note for a token is under way at a time. The token is removed again when the write
    // ends, well or badly, so a later request can try anew.
    if (!notingUse_.insert(token).second)
        return;
    writer_.write([token](Storage& storage) { storage.credentials.noteUse(token); },
                  [this, token](const std::exception_ptr& failure) {
                      notingUse_.erase(token);
                      // Rethrown only to get at the message. A failed note is logged and does not
                      // affect the request that caused it.
                      try {
                          if (failure)
                              std::rethrow_exception(failure);
                      } catch (const std::exception& reason) {
                          host_.log(reason.what());
                      }
                  });
}

// Carries one reply a stage further. It returns while background work or a write is under way, and
// the completion calls it again with finish until a response is left.
void Router::answer(const std::function<Reply()>& produce, const Respond& respond,
                    const Abandonment& abandoned)
{
    // Games expect the reply to a challenge before the events that it causes.
    sockets_.holdDuring([&] {
        Reply reply = attempt(produce);
        // Has to be tested before the general case below, which would start the work at once
        // beside other jobs.
        if (auto* slow = std::get_if<Deferred>(&reply); slow != nullptr && slow->queued) {
            // The job that is running has already left the queue, so up to 32 can wait behind it.
            if (queue_.size() >= mostQueued)
                return respond(jsonResponse(ApiError{"server_busy"}, Status::unavailable));
            queue_.push_back({std::move(*slow), respond, abandoned});
            return runQueued();
        }
        if (auto* slow = std::get_if<Deferred>(&reply)) {
            if (deferred_ >= mostDeferred)
                return respond(jsonResponse(ApiError{"server_busy"}, Status::unavailable));
            ++deferred_;
            return host_.runInBackground(std::move(slow->work),
                                         [this, finish = std::move(slow->finish), respond, abandoned] {
                                             // The place is given back before finish is answered,
                                             // so that a further Deferred from the same request
                                             // can use it.
                                             --deferred_;
                                             answer(finish, respond, abandoned);
                                         });
        }
        if (auto* stored = std::get_if<Stored>(&reply)) {
            if (writing_ >= mostWriting)
                return respond(jsonResponse(ApiError{"server_busy"}, Status::unavailable));
            ++writing_;
            return writer_.write(
                std::move(stored->write),
                [this, finish = std::move(stored->finish), respond,
                 abandoned](const std::exception_ptr& failure) {
                    --writing_;
                    answer(
                        [&]() -> Reply {
                            // Rethrown inside the function that attempt calls, so a Refusal from
                            // the write keeps its own status and error. finish is skipped then.
                            if (failure)
                                std::rethrow_exception(failure);
                            return finish();
                        },
                        respond, abandoned);
                },
                abandoned);
        }
        // The other kinds of reply have returned above, so only an HttpResponse can be left.
        respond(std::get<HttpResponse>(std::move(reply)));
    });
}

void Router::runQueued()
{
    // Starts at most one job, as runningQueued_ ends the loop; it goes round again only past
    // abandoned entries. Calling it while a job runs does nothing.
    while (!runningQueued_ && !queue_.empty()) {
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        if (next.abandoned && *next.abandoned) {
            next.respond(
                jsonResponse(ApiError{"server_busy"}, Status::unavailable)); // nobody is left to read it
            continue;
        }
        runningQueued_ = true;
        // Moved out beforehand, because the call below moves next into the completion, and the
        // order in which arguments are evaluated is not fixed.
        std::function<void()> work = std::move(next.deferred.work);
        host_.runInBackground(std::move(work), [this, next = std::move(next)] {
            // Cleared first, since answering may queue another job and start it at once. The call
            // to runQueued at the end then finds it running, or else starts the next one waiting.
            runningQueued_ = false;
            answer(next.deferred.finish, next.respond, next.abandoned);
            runQueued();
        });
    }
}

Reply Router::attempt(const std::function<Reply()>& produce)
{
    // A Refusal is an expected outcome and is not logged. Another std::exception is logged with
    // its message, while the client is told only server_error.
    try {
        return produce();
    } catch (const Refusal& refusal) {
        return jsonResponse(refusal.error, refusal.status);
    } catch (const Abandoned&) {
        return jsonResponse(ApiError{"server_busy"}, Status::unavailable); // nobody is left to read it
    } catch (const std::exception& failure) {
        host_.log(failure.what());
        return jsonResponse(ApiError{"server_error"}, Status::serverError);
    }
}

} // namespace kelvaro::server
