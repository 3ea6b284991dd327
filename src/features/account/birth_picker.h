// The date wheel under its bar, which slides up over the bottom of the profile editor.
#pragma once

#include "engine/core/clock.h"
#include "engine/display/group.h"
#include "services/layout.h"

namespace kelvaro {
class DateWheel;
struct Game;
} // namespace kelvaro

namespace kelvaro::account {

/// It is open for as long as it exists.
class BirthPicker : public Group {
public:
    /// `onChosen` comes when the player closes it; it then slides away and removes itself.
    BirthPicker(Stage& stage, Game& game, std::optional<WallTime> start,
                std::function<void(WallTime)> onChosen);

    /// The date on show, once the player has turned the wheel away from where it started.
    std::optional<WallTime> turnedDate() const;

private:
    void close();

    std::function<void(WallTime)> onChosen_;
    Ref<DateWheel> birth_;
    WallTime startDate_;
    Task slide_;
};

} // namespace kelvaro::account
