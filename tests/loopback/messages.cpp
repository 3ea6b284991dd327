/*
 * Builds the request bodies, names and frames that a game would send, using the same rules code
 * for encoding and signing, so that tests need not spell out the formats by hand.
 */
#include "loopback/messages.h"

#include "rules/avatar_model.h"
#include "rules/random.h"
#include "rules/requests.h"
#include "rules/server_defaults.h"
#include "server/core/support/secrets.h"

namespace kelvaro::server {

std::string freeAvatar()
{
    // A fresh Random from the same constant on each call, so no state carries over from one test
    // to the next.
    Random random(1);
    return AvatarModel::getRandomAvatar(random, {.elements = AvatarElements::free}).code;
}

std::string signUpBody(const std::string& username)
{
    // The mail address is derived from the username, so different usernames never clash on it.
    return encode(SignUpRequest{username + "@example.org", username, testPassword, freeAvatar(), "fr"});
}

std::string channelsTarget()
{
    return "/app/" + std::string(defaultChannelKey) + "?client=test&version=2.0&protocol=7";
}

std::string presenceName(const std::string& token, std::string_view version)
{
    return PresenceChannel{token, "1234", std::string(version)}.name();
}

std::string subscribeFrame(const std::string& socketId, const std::string& channel, const std::string& token)
{
    SubscribeRequest request{.channel = channel};
    // The request has to be complete before textToSign reads it, so channel_data is filled in
    // first. The socket id goes into the signed text as well, which ties the frame to one
    // connection.
    if (!token.empty())
        request.channel_data = encode(PresenceIdentity{token});
    request.auth =
        std::string(defaultChannelKey) + ":" + sign(defaultChannelSecret, request.textToSign(socketId));
    return encodeFrame({.event = std::string(events::subscribe.name), .data = encode(request)},
                       DataForm::object);
}

} // namespace kelvaro::server
