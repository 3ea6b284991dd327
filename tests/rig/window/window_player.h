// A person at the real desktop window, with real files, sockets and sound. Only the clock is the test's.
#pragma once

#include "desktop/host.h"
#include "rig/world/duel_play.h"

#include <thread>

namespace kelvaro::rig {

/// Moves a frame at a time, so that a game runs as fast as the machine can draw it, though never ahead of the
/// real time of the server that it plays against: the server believes no answer that comes sooner than a
/// round can be played.
class SteppedClock final : public Clock {
public:
    void step()
    {
        ++frames_;
        std::this_thread::sleep_until(begun_ + running());
    }

    Millis running() const override { return std::chrono::ceil<Millis>(frames_); }
    WallTime now() const override { return start_ + running(); }
    std::chrono::seconds utcOffset(WallTime /*at*/) const override { return {}; }

private:
    std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>> frames_{};
    WallTime start_ = desktop::SystemClock().now();
    std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now();
};

/// Makes an account on the server at that local port, and leaves its session in a game's data folder.
void signUpInto(const std::string& dataFolder, std::uint16_t port, const std::string& name);

/// Needs a QApplication.
class WindowPlayer {
public:
    /// Launches the game on a data folder that holds a session, against the server at that local port.
    WindowPlayer(const std::string& dataFolder, std::uint16_t port, const std::string& language = "en",
                 std::string_view device = "iphone-tall");

    Game& game() const { return host_.game(); }
    desktop::StageWindow& window() { return host_.window(); }

    /// Runs and paints the next frame. Throws a Failure when the game has swallowed an error.
    void step();

    /// Whether that screen is current and has stopped sliding.
    bool isOn(ScreenName screen) const;

    /// These two click with the mouse, if that can be done this instant.
    bool tryTap(std::string_view what);
    bool tryAnswer(Move::Choice choice);

private:
    void click(const DisplayObject& object);

    SteppedClock clock_;
    std::vector<std::string> errors_;
    desktop::DataFolder data_;
    desktop::Host host_;
};

} // namespace kelvaro::rig
