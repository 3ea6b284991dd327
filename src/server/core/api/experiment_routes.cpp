/*
 * Answers the game's A/B testing calls from one list of experiments in the settings. The list
 * comes with a new token or by itself, while reports sent back get an empty reply.
 */
#include "rules/experiments.h"
#include "server/core/api/context.h"
#include "server/core/support/secrets.h"

#include <stdexcept>

namespace kelvaro::server {
namespace {

Route abRoute(std::string_view method, std::string_view path, std::string_view ending = "")
{
    return {method, std::string(abPaths::base).append(path).append(ending)};
}

} // namespace

// Everyone gets the same experiments and nothing is measured, so the tokens stand for nothing and are not
// kept.
void addExperimentRoutes(Router& router, Context& context)
{
    // Decoded once, as the routes are added, so a faulty setting throws before any of them exists.
    // The handlers hold copies of the list, and a later change of the setting does not reach them.
    const auto experiments =
        decode<std::vector<ABExperiment>>(context.settings.experiments, Decoding::strict);
    if (!experiments)
        throw std::runtime_error("the experiments are not a JSON list of experiments");

    router.addOpen(abRoute("POST", abPaths::token), [&context, experiments](const Call& call) {
        call.body<ABTokenRequest>();
        return jsonResponse(
            ABExperimentsReply{ABExperimentsReply::User{makeToken(context.host)}, experiments});
    });
    router.addOpen(abRoute("GET", abPaths::experiments), [experiments](const Call&) {
        return jsonResponse(ABExperimentsReply{.experiments = experiments});
    });
    router.addOpen(abRoute("POST", abPaths::experiments, "*"), [](const Call&) { return emptyResponse(); });
    router.addOpen(abRoute("POST", abPaths::events), [](const Call& call) {
        call.body<ABEventsRequest>();
        return emptyResponse();
    });
}

} // namespace kelvaro::server
