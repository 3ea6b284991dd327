// The hourglass that runs and turns over the friend's picture while the lobby waits for them.
#pragma once

#include "engine/display/group.h"
#include "services/layout.h"

namespace kelvaro::friends {

class Hourglass : public Group {
public:
    /// Full, and still until `launchFall`.
    Hourglass(Stage& stage, const LayoutFrame& frame);

    /// Runs for as long as `owner` lasts. Before each fall and each turn it asks `goOn`.
    void launchFall(Scope& owner, std::function<bool()> goOn);

private:
    Group& addSand();
    void showFallen(double share);
    void fall(Scope& owner);
    void rotateHourglass(Scope& owner);

    LayoutFrame filling_;
    Group& sand_top_;
    Group& sand_bottom_;
    std::function<bool()> goOn_;
};

} // namespace kelvaro::friends
