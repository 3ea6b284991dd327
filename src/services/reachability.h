// Watches whether the network can be reached, by probing one address twice a second.
#pragma once

#include "engine/core/scope.h"

#include <optional>
#include <string>

namespace kelvaro {

struct Device;

class Reachability {
public:
    using Listener = std::function<void(bool isReachable)>;

    Reachability(Device& device, std::string hostname);

    /// Reports at the third answer, and from then on whenever two answers in a row differ from the last
    /// report. Any HTTP status counts as reachable.
    void startNotifier(Listener listener);

    bool isReachable() const { return previousStatus_ >= 0; }

private:
    void probe();
    void count(int status);

    Device& device_;
    std::string hostname_;
    Scope scope_;
    Listener listener_;
    long probesSent_ = 0;
    long newestAnswered_ = 0;
    int counter_ = 0;
    std::optional<int> previousStatus_;
};

} // namespace kelvaro
