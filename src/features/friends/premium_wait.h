// The countdown that holds two friends back before a duel unless both have the premium right.
#pragma once

#include "engine/display/group.h"

namespace kelvaro {
struct Game;
class Label;
} // namespace kelvaro

namespace kelvaro::friends {

struct PremiumRights {
    bool mine = false;
    bool other = false;
};

/// Nothing before the first duel of two friends, then 5 s more for each one played, up to 15 s.
std::chrono::seconds waitBeforeDuel(int duelsPlayed, PremiumRights rights);

class PremiumWait : public Group {
public:
    /// Counts while `owner` lasts. At 0 it turns invisible and calls `done`.
    PremiumWait(Stage& stage, Game& game, Scope& owner, std::chrono::seconds wait, PremiumRights rights,
                Callback done);

private:
    void addTexts(Game& game, PremiumRights rights);
    void relaunchPremiumSpinner();
    void animateSecond();

    Scope& owner_;
    std::chrono::seconds left_;
    Callback done_;
    /// Holds the spinner and the number, which fade together.
    Ref<Group> count_;
    Ref<DisplayObject> spinner_;
    Ref<Label> timeLabel_;
};

} // namespace kelvaro::friends
