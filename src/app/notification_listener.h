// Acts on the device's notification events: the push token, and a friend's challenge.
#pragma once

#include "engine/device/plugins.h"
#include "rules/events.h"

namespace kelvaro {

struct Game;

class NotificationListener {
public:
    explicit NotificationListener(Game& game);

private:
    void handle(const NotificationPlugin::Event& event);
    void handleChallenge(const ChallengeRequest& challenge);
    void accept(const ChallengeRequest& challenge);

    Game& game_;
    Scope scope_;
    /// Owns the one challenge that waits for the presence channel.
    Scope waiting_;
};

} // namespace kelvaro
