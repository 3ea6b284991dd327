// Keeps memory ready for the pictures that a new screen decodes within a single frame.
#pragma once

#include <thread>

namespace kelvaro::desktop {

/// Left to itself, the C library asks the system for each large picture's memory and gives it back
/// afterwards, and faulting those pages in can cost more than the decoding. Make one first thing, on the main
/// thread.
class WarmHeap {
public:
    WarmHeap();

private:
    std::jthread warming_;
};

} // namespace kelvaro::desktop
