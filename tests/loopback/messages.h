// What a game sends, for tests that play its part.
#pragma once

#include "rules/events.h"
#include "rules/json.h"

namespace kelvaro::server {

inline const std::string testPassword = "secret1";

/// Needs no premium right.
std::string freeAvatar();
std::string signUpBody(const std::string& username);

/// The address of the channels, below the server's root.
std::string channelsTarget();

std::string presenceName(const std::string& token, std::string_view version = APP_VERSION);

/// Signed as the game signs. A presence channel's data names `token`.
std::string subscribeFrame(const std::string& socketId, const std::string& channel,
                           const std::string& token = "");

template <class Data>
std::string clientFrame(ChannelEvent<Data> event, const std::string& channel, const Data& data)
{
    return encodeFrame({std::string(event.name), channel, encode(data)}, DataForm::object);
}

} // namespace kelvaro::server
