// Builds one running game from a device, and takes the system's events to it.
#pragma once

#include "services/settings.h"

#include <cstdint>
#include <memory>

namespace kelvaro {

struct Device;
struct Game;
class Stage;

class Application {
public:
    /// Throws when the assets lack the layout file or the English texts. Nothing shows until start().
    Application(Device& device, Settings settings, std::uint64_t seed);
    ~Application();

    Game& game() const;
    /// For the host to feed with touches and frames, and to draw.
    Stage& stage() const;

    /// Chooses the first screen and starts watching the connection.
    void start();
    /// The host runs no frames between these two.
    void suspend();
    void resume();
    void exit();
    void backKey();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace kelvaro
