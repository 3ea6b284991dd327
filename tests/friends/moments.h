// The rows of the friends' tests that sweep the moments about a boundary in time, at each latency they are
// played at, and the names of those rows.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace kelvaro::rig {

/// Something is done `offset` ms after the boundary that the test names (before it, when negative), with
/// `latency` ms each way for every player.
struct Moment {
    int latency;
    int offset;
};

/// Each of the offsets with no latency, with 80 ms and with 250 ms.
inline std::vector<Moment> momentsAt(std::initializer_list<int> offsets)
{
    std::vector<Moment> moments;
    for (const int latency : {0, 80, 250}) {
        for (const int offset : offsets)
            moments.push_back({latency, offset});
    }
    return moments;
}

/// "Before300ms", "After0ms".
inline std::string offsetName(int offset)
{
    return (offset < 0 ? "Before" : "After") + std::to_string(std::abs(offset)) + "ms";
}

/// "80msLatencyBefore300ms".
inline std::string momentText(const Moment& moment)
{
    return std::to_string(moment.latency) + "msLatency" + offsetName(moment.offset);
}

inline std::string momentName(const testing::TestParamInfo<Moment>& info)
{
    return momentText(info.param);
}

} // namespace kelvaro::rig
