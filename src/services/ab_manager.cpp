/*
 * Keeps an A/B token and a set of experiments in two files, refreshes them from the server, and
 * reports goals and session measures. `signIn` leads to a token or experiments request, whose
 * reply updates the token and the files; `getAttributes` reads the experiments file afresh at each
 * call. That lookup also fills `activeGoals_`, and `achieveGoal`, `startSessionTimer` and
 * `sessionCount` ignore a name not in it. `endSession` posts the measures but keeps them, while
 * `changeUser` posts and then clears them.
 */
#include "services/ab_manager.h"

#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/network.h"
#include "rules/json.h"
#include "rules/outside_values.h"
#include "rules/time_zones.h"
#include "services/device_class.h"
#include "services/settings.h"

namespace kelvaro {

namespace {

/// The game stands still while `endSession` waits.
constexpr Millis blockingTimeout = 2s;

/// Holds the A/B token; the stored key of the same name is the session token.
File tokenFile()
{
    return {Folder::Documents, "usk"};
}

File experimentsFile()
{
    return {Folder::Documents, "MyABProfile"};
}

// A missing file counts as empty text, and text that does not decode gives a default `Value`, so
// callers need no error path.
template <class Value>
Value readOrDefault(const Files& files, const File& file)
{
    return decode<Value>(files.read(file).value_or("")).value_or(Value{});
}

void ignoreReply(const HttpReply&) {}

} // namespace

ABManager::ABManager(Device& device, const Settings& settings)
    : device_(device), settings_(settings), scope_(device.loop), fetching_(device.loop),
      defaultAttributes_(readOrDefault<ABAttributes>(device.files, "data/AB_test/DefaultAB.json"))
{
}

EpochSeconds ABManager::now() const
{
    return std::chrono::floor<std::chrono::seconds>(device_.clock.now());
}

// Callers first make sure that `apiToken_` is not empty.
std::string ABManager::address(std::string_view path) const
{
    return settings_.abTestingUrl + std::string(path) + "?api_token=" + addressPiece(apiToken_);
}

void ABManager::signIn(UserId userId)
{
    if (std::exchange(started_, true)) {
        changeUser(userId);
        return;
    }
    userID_ = userId;
    apiToken_ = readOrDefault<std::string>(device_.files, tokenFile());
    // A token kept from an earlier run is enough to fetch experiments, even for user 0; without
    // one, a token is requested only for a user other than 0.
    if (!apiToken_.empty())
        fetchExperiments({.url = address(abPaths::experiments), .headers = {{"Accept", "application/json"}}});
    else if (userId != 0)
        requestToken();
    sessionData_[sessionLength] = {.t_start = now()};
}

void ABManager::changeUser(std::optional<UserId> userId)
{
    if (!started_)
        return;
    userID_ = userId;
    // Must come before the clearing, which drops the measures. `userID_` is already the new one,
    // so nothing is posted when that is absent or 0.
    endSession();
    sessionData_.clear();
    requestToken();
    if (userId)
        sessionData_[sessionLength] = {.t_start = now()};
}

// The address carries no token here; the project key goes in a header instead.
void ABManager::requestToken()
{
    const DeviceInfo& info = device_.info;
    const std::string country = DeviceClass::of(info).isiOS ? info.language.substr(0, 2) : info.country;
    fetchExperiments(
        {.method = "POST",
         .url = settings_.abTestingUrl + std::string(abPaths::token),
         .headers = {{"Content-Type", "application/json"}, {"X-Project-Key", settings_.abProjectKey}},
         .body = encode(ABTokenRequest{userID_, country})});
}

void ABManager::fetchExperiments(HttpRequest request)
{
    // Keeps a late reply to an earlier request, perhaps for another user, from replacing the token
    // and the experiments.
    fetching_.cancel();
    device_.network.request(std::move(request), fetching_.guard([this](const HttpReply& reply) {
        const auto body = decode<ABExperimentsReply>(reply.body);
        if (!reply.isSuccess() || !body)
            return;
        // Each part of the reply is optional, and one that is absent leaves what is stored as it
        // was.
        if (body->user && !body->user->apiToken.empty()) {
            apiToken_ = body->user->apiToken;
            device_.files.write(tokenFile(), encode(apiToken_));
        }
        if (body->experiments)
            device_.files.write(experimentsFile(), encode(*body->experiments));
    }));
}

ABAttributes ABManager::getAttributes(std::string_view kind, std::string_view place)
{
    // For the place "shop" and the kind "price" the prefix is "shop_price_", and an attribute
    // "shop_price_gold" is returned as "gold".
    const std::string prefix = std::string(place) + "_" + std::string(kind) + "_";
    ABAttributes found;
    for (const ABExperiment& experiment :
         readOrDefault<std::vector<ABExperiment>>(device_.files, experimentsFile())) {
        for (const ABAttribute& attribute : experiment.attributes) {
            // The scan ends here on purpose: existing experiments may rely on it.
            if (!attribute.name.starts_with(prefix))
                break;
            activeGoals_.insert(experiment.goals.begin(), experiment.goals.end());
            // `active` comes from the stored file and is not changed here, so lookups keep posting
            // until a fetch brings a file that says otherwise.
            if (!experiment.active)
                activeExperiment(experiment.name);
            found[attribute.name.substr(prefix.size())] = attribute;
        }
    }
    // `emplace` leaves an existing entry alone, so a default only fills a name that no experiment
    // has set. Among experiments the last one wins.
    for (const auto& [name, attribute] : defaultAttributes_) {
        if (name.starts_with(prefix))
            found.emplace(name.substr(prefix.size()), attribute);
    }
    return found;
}

void ABManager::activeExperiment(const std::string& name)
{
    if (!apiToken_.empty())
        device_.network.request(
            {.method = "POST", .url = address(std::string(abPaths::experiments) + addressPiece(name))},
            ignoreReply);
}

std::optional<HttpRequest> ABManager::eventsRequest(std::vector<ABEvent> events) const
{
    const Clock& clock = device_.clock;
    const auto timestamp = localTimestamp(now() + clock.utcOffset(clock.now()), device_.info.timeZone);
    // Callers send nothing when there is no token or the local time cannot be worked out.
    if (apiToken_.empty() || !timestamp)
        return std::nullopt;
    // All events of one request carry the time of sending, not that of measuring.
    for (ABEvent& event : events)
        event.timestamp = *timestamp;
    return HttpRequest{.method = "POST",
                       .url = address(abPaths::events),
                       .headers = {{"Content-Type", "application/json"}},
                       .body = encode(ABEventsRequest{std::move(events)})};
}

void ABManager::achieveGoal(const std::string& goal)
{
    if (!activeGoals_.contains(goal))
        return;
    if (std::optional<HttpRequest> request = eventsRequest({{.name = goal}}))
        device_.network.request(std::move(*request), ignoreReply);
}

// Starting a name again replaces its whole measure, with any earlier end and count.
void ABManager::startSessionTimer(const std::string& name)
{
    if (activeGoals_.contains(name))
        sessionData_[name] = {.t_start = now()};
}

void ABManager::stopSessionTimer(const std::string& name)
{
    // Looked up with `find`, since `[]` would add a measure for a name that was never started.
    if (const auto found = sessionData_.find(name); found != sessionData_.end())
        found->second.t_end = now();
}

// The first count of a name starts from 0. If the name also has a running or stopped timer,
// `endSession` replaces the count with the seconds.
void ABManager::sessionCount(const std::string& name, int amount)
{
    if (activeGoals_.contains(name))
        sessionData_[name].data += amount;
}

void ABManager::endSession()
{
    if (apiToken_.empty() || userID_.value_or(0) == 0)
        return;
    std::vector<ABEvent> events;
    for (auto& [name, measure] : sessionData_) {
        if (measure.t_start) {
            // A timer still running ends now: started at second 100 and posted at 160, it gives
            // 60. The end is stored, so a second call gives 60 again unless the timer was
            // restarted.
            measure.t_end = measure.t_end.value_or(now());
            measure.data = (*measure.t_end - *measure.t_start).count();
        }
        events.push_back({.name = name, .value = measure.data});
    }
    if (std::optional<HttpRequest> request = eventsRequest(std::move(events))) {
        request->timeout = blockingTimeout;
        device_.network.requestBlocking(std::move(*request));
    }
}

} // namespace kelvaro
