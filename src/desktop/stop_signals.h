// Turns SIGTERM and SIGINT into an event, so that the game can end as it does when its window is closed.
#pragma once

#include "engine/core/scope.h"

#include <QSocketNotifier>

namespace kelvaro::desktop {

/// One to a process, made after its QApplication. The same signal a second time kills a game that is stuck.
class StopSignals {
public:
    explicit StopSignals(Callback onStop);
    ~StopSignals();

private:
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

} // namespace kelvaro::desktop
