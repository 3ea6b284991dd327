// The tutorial: one scripted question and its results, on the very first launch or replayed from the account.
#pragma once

#include "ui/screen/screen.h"

#include <set>

namespace kelvaro::tutorial {

class EndScreen;
class MockDuel;

class TutorialScreen : public Screen {
public:
    TutorialScreen(Stage& stage, Game& game);

private:
    void willShow() override;
    void didShow() override;

    bool isReplay() const { return !previous_.empty(); }
    void startTutorial();
    void showStep3();
    EndScreen& createStatsEnd();
    void leave();
    /// Each step once a visit.
    void note(std::string_view step);

    /// The name of the screen to go back to; empty on the first launch.
    std::string previous_;
    std::set<std::string, std::less<>> noted_;
    Ref<MockDuel> group_;
    Ref<EndScreen> endScreen_;
};

} // namespace kelvaro::tutorial
