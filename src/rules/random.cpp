#include "rules/random.h"

namespace kelvaro {

// SplitMix64. The standard distributions differ between libraries, and a seed must replay anywhere.
std::uint64_t Random::next()
{
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

int Random::between(int low, int high)
{
    if (high <= low)
        return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::unit()
{
    return static_cast<double>(next() >> 11U) * 0x1p-53;
}

} // namespace kelvaro
