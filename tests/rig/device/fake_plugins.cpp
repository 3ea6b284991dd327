/*
 * Records the sounds and social calls of a game and sees that the social calls are answered. Such
 * a call is first noted and offered to the test, by script and then by hook; what is left goes to
 * the backend as an HTTP request, with the token from the last login. Answers from the test are
 * posted to the loop, so they do not come inside the game's own call.
 */
#include "rig/device/fake_plugins.h"

#include "rules/json.h"

#include <algorithm>

namespace kelvaro::rig {

using Outcome = SocialPlugin::Answer::Outcome;

std::size_t FakeAudio::count(std::string_view name) const
{
    return static_cast<std::size_t>(std::ranges::count_if(
        played, [&](const std::string& path) { return path.find(name) != std::string::npos; }));
}

Audio::Channel FakeAudio::play(const std::string& resource, Repeat repeat)
{
    if (!files_.exists(resource))
        loop_.reportError("missing sound " + resource);
    played.push_back(resource);
    // Channels number the sounds from 1: the third sound played gets 3. Emptying `played` midway
    // would hand out the same numbers again.
    const auto channel = static_cast<Channel>(played.size());
    if (repeat == Repeat::Forever)
        loops[channel] = resource;
    return channel;
}

void FakeSocial::answer(const Done& done, const Answer& with)
{
    loop_.post([done, with] { done(with); });
}

bool FakeSocial::isTakenOver(const Call& call, const Done& done)
{
    calls.push_back(call);
    if (const auto scripted = scripted_.find(call.what); scripted != scripted_.end()) {
        answer(done, scripted->second);
        return true;
    }
    return intercept && intercept(call, [this, done](const Answer& with) { answer(done, with); });
}

void FakeSocial::forward(const std::string& method, const std::string& path, const Parameters& body,
                         const std::string& member, Done done)
{
    // A path such as "/graph/me?fields=id" already has a query, so the token is joined with "&"
    // there.
    const char* separator = path.find('?') == std::string::npos ? "?" : "&";
    network_.request(
        {.method = method,
         .url = url_ + path + separator + "access_token=" + token_,
         .body = method == "GET" ? "" : encode(body)},
        [member, done = std::move(done)](const HttpReply& reply) {
            // A failure gives the whole body even when a member was asked for. A body that cannot
            // be decoded still counts as Done, but as an empty set of parameters.
            if (!reply.isSuccess() || member.empty())
                done({reply.isSuccess() ? Outcome::Done : Outcome::Failed, reply.body});
            else
                done({Outcome::Done, decode<Parameters>(reply.body).value_or(Parameters{})[member]});
        });
}

void FakeSocial::login(const std::string& /*appId*/, const std::vector<std::string>& /*permissions*/,
                       Done done)
{
    if (isTakenOver({"login"}, done))
        return;
    if (name.empty())
        return answer(done, {Outcome::Cancelled, ""});
    forward("POST", "/login", {{"name", name}}, "access_token",
            [this, done = std::move(done)](const Answer& result) {
                // The token is stored before the game hears, so requests made from its handler
                // carry it. A failed login drops the old one, but a login that the test answers
                // leaves it alone.
                token_ = result.outcome == Outcome::Done ? result.text : "";
                done(result);
            });
}

void FakeSocial::logout(Done done)
{
    // Forgotten even when the test answers the logout itself.
    token_.clear();
    if (!isTakenOver({"logout"}, done))
        answer(done, {Outcome::Done, ""});
}

void FakeSocial::request(const std::string& path, const std::string& method, const Parameters& parameters,
                         Done done)
{
    if (!isTakenOver({path, method, parameters}, done))
        forward(method, "/graph/" + path, parameters, "", std::move(done));
}

void FakeSocial::showDialog(const std::string& kind, const Parameters& parameters, Done done)
{
    if (!isTakenOver({kind, "", parameters}, done))
        forward("POST", "/dialog/" + kind, parameters, "response", std::move(done));
}

} // namespace kelvaro::rig
