// The client of the A/B testing server: tuning values from experiments, and goals reported back.
#pragma once

#include "engine/core/signal.h"
#include "rules/experiments.h"

#include <map>
#include <set>

namespace kelvaro {

struct Device;
struct HttpRequest;
struct Settings;

/// By attribute name, without its place and kind.
using ABAttributes = std::map<std::string, ABAttribute>;

/// Until `signIn` it talks to nobody and answers from its files.
class ABManager {
public:
    /// The measure that runs from a sign-in or a resume to the next suspend.
    static constexpr const char* sessionLength = "session-length";

    ABManager(Device& device, const Settings& settings);

    /// For each arrival of a player: fetches a token or the experiments the first time, and from then on is
    /// `changeUser`.
    void signIn(UserId userId);

    /// Posts the measures so far and asks for a new token; without a user it posts none. Does nothing before
    /// the first `signIn`.
    void changeUser(std::optional<UserId> userId);

    /// The values for one kind of use at one place: those of the experiments, then the shipped defaults.
    /// Using an experiment activates it and its goals.
    ABAttributes getAttributes(std::string_view kind, std::string_view place);

    void activeExperiment(const std::string& name);

    /// Reaches `goal` at each emission of `action`, for as long as `owner` lives.
    template <class... Arguments>
    void trackAction(Scope& owner, Signal<Arguments...>& action, std::string goal)
    {
        action.connect(owner,
                       scope_.guard([this, goal = std::move(goal)](const auto&...) { achieveGoal(goal); }));
    }

    // Only active goals are reported, timed or counted.
    void achieveGoal(const std::string& goal);
    void startSessionTimer(const std::string& name);
    void stopSessionTimer(const std::string& name);
    void sessionCount(const std::string& name, int amount);

    /// Posts every measure, and blocks until the server has answered.
    void endSession();

private:
    struct Measure {
        std::optional<EpochSeconds> t_start;
        std::optional<EpochSeconds> t_end;
        std::int64_t data = 0;
    };

    EpochSeconds now() const;
    std::string address(std::string_view path) const;
    void requestToken();
    void fetchExperiments(HttpRequest request);
    std::optional<HttpRequest> eventsRequest(std::vector<ABEvent> events) const;

    Device& device_;
    const Settings& settings_;
    Scope scope_;
    /// Owns the one token or experiments request whose answer still matters.
    Scope fetching_;
    bool started_ = false;
    std::optional<UserId> userID_;
    std::string apiToken_;
    std::set<std::string> activeGoals_;
    std::map<std::string, Measure> sessionData_;
    ABAttributes defaultAttributes_;
};

} // namespace kelvaro
