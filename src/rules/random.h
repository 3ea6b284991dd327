// The one source of chance: a seeded generator that draws the same sequence on every platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace kelvaro {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// 64 uniform bits. Not for secrets.
    std::uint64_t next();

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);

    /// A number in [0, 1).
    double unit();

    /// A position in a list of `size` entries, which must not be empty.
    std::size_t index(std::size_t size) { return next() % size; }

    /// One entry of a list that is not empty.
    template <class List>
    const auto& pick(const List& list)
    {
        return list[index(std::size(list))];
    }

    template <class List>
    void shuffle(List& list)
    {
        for (std::size_t left = std::size(list); left > 1; --left)
            std::swap(list[left - 1], list[index(left)]);
    }

private:
    std::uint64_t state_;
};

} // namespace kelvaro
