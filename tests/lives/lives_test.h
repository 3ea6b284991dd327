// A world in which players are each other's social friends, and ways to see what their games have sent.
#pragma once

#include "rig/world/world.h"

#include <gtest/gtest.h>

namespace kelvaro::rig {

class LivesTest : public testing::Test {
protected:
    using Outcome = SocialPlugin::Answer::Outcome;

    static constexpr const char* notifications = "/users/me/notifications/";

    /// On Android, for its back key.
    World world{{.device = {.device = "android"}}};

    static std::function<void(UserProfile&)> withLives(int count)
    {
        return [count](UserProfile& profile) {
            profile.nbLives = count;
            profile.nextLifeIn = 20min;
        };
    }

    /// An account at the social network, and a friend of the owner of `token`.
    std::string makeFriend(const std::string& name, const std::string& token,
                           std::function<void(UserProfile&)> edit = {})
    {
        std::string own = world.makeAccount(name, {.social = true, .edit = std::move(edit)});
        world.befriend(token, name);
        return own;
    }

    void sendLife(const std::string& senderToken, const Player& to)
    {
        const SendNotificationRequest life{.type = std::string(sendLifeNotification),
                                           .targetIds = {world.server.profileOf(to.name).id}};
        world.server.call("POST", notifications, encode(life), senderToken);
    }

    std::size_t livesWaitingFor(const Player& player)
    {
        return decode<NotificationsReply>(world.server.call("GET", notifications, "", player.token))
            ->data.size();
    }

    /// The parameters of each call of that kind to the social network.
    static std::vector<Parameters> socialCalls(const Player& player, std::string_view what)
    {
        std::vector<Parameters> found;
        for (const FakeSocial::Call& call : player.phone.social.calls) {
            if (call.what == what)
                found.push_back(call.parameters);
        }
        return found;
    }

    static bool isBusy(const Player& player) { return player.game().waitScreen.isOnScreen(); }

    template <class T>
    static Player& open(Player& player)
    {
        return player.run([](Game& game) { game.popups.open<T>(); });
    }
};

} // namespace kelvaro::rig
