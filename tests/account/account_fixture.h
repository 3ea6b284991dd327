// What the tests of the account's screens share.
#pragma once

#include "rig/world/world.h"
#include "services/keys.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvaro::rig {

struct AccountTest : testing::Test {
    Player& at(ScreenName screen, const PlayerOptions& options = {})
    {
        Player& player = world.signedIn("Camille", options);
        player.run([screen](Game& game) { game.screens.gotoScene(screen); });
        return player.expectScreen(screen).wait(1s);
    }

    UserProfile onServer() { return world.server.profileOf("Camille"); }

    /// Whether the switch with that knob is on, once all has settled.
    static bool isOn(Player& player, std::string_view knob) { return player.wait(1s).find(knob).x > 0; }
    static bool isBusy(const Player& player) { return player.game().waitScreen.isOnScreen(); }

    static bool showsNativeFields(const Player& player)
    {
        return std::ranges::any_of(player.phone.native.inputs,
                                   [](const FakeInput* input) { return input->area.has_value(); });
    }

    const DeviceOptions android{.device = "android-long"};
    const DeviceOptions tablet{.device = "ipad"};
    World world;
};

} // namespace kelvaro::rig
