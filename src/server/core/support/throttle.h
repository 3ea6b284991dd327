// Counts attempts by key, and tells when a key has had its share for the time being.
#pragma once

#include "server/core/host.h"

#include <string>
#include <unordered_map>

namespace kelvaro::server {

/// A key's window opens with its first attempt; when it has passed, the key starts afresh.
class Throttle {
public:
    Throttle(int allowed, Duration window) : allowed_(allowed), window_(window) {}

    bool exhausted(const std::string& key, SteadyTime now) const;
    void count(const std::string& key, SteadyTime now);

    /// Takes back one attempt that turned out well.
    void forgive(const std::string& key);

private:
    struct Attempts {
        int count = 0;
        SteadyTime until;
    };

    int allowed_;
    Duration window_;
    std::unordered_map<std::string, Attempts> attempts_;
    SteadyTime nextSweep_;
};

} // namespace kelvaro::server
