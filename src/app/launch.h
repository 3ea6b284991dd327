// The steps from the start of a run to its first screen.
#pragma once

#include "engine/core/signal.h"
#include "engine/display/display_object.h"

namespace kelvaro {

struct Game;

class Launch {
public:
    explicit Launch(Game& game);

    /// Opens the tutorial or the sign-in screen, or waits without limit for the stored player's profile and
    /// then opens the home screen.
    void run();

private:
    void showLoadingBackground();
    void restoreSession();
    void enterWithProfile(bool isLinked);
    void finish();

    Game& game_;
    Scope waiting_;
    Subscription profileWait_;
    Ref<DisplayObject> background_;
};

} // namespace kelvaro
