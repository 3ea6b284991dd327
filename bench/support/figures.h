// Prints a bench's figures, one a line, each against its target.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kelvaro::bench {

class Figures {
public:
    void atMost(const char* name, double measured, double target, const char* unit)
    {
        print(name, measured, "<=", target, unit, measured <= target);
    }

    void atLeast(const char* name, double measured, double target, const char* unit)
    {
        print(name, measured, ">=", target, unit, measured >= target);
    }

    /// A figure without a target, to judge the one above it by.
    static void beside(const char* name, double measured, const char* unit)
    {
        std::printf("  %-54s %10.2f %10s %s\n", name, measured, "", unit);
    }

    /// For `main` to return.
    int exitCode() const { return missed_ ? EXIT_FAILURE : EXIT_SUCCESS; }

private:
    void print(const char* name, double measured, const char* relation, double target, const char* unit,
               bool met)
    {
        std::printf("%-56s %10.2f %s %-7g %-8s %s\n", name, measured, relation, target, unit,
                    met ? "ok" : "MISS");
        std::fflush(stdout);
        missed_ = missed_ || !met;
    }

    bool missed_ = false;
};

template <class Work>
double millisecondsFor(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The least sample that `percent` per cent of them do not exceed. Without samples it meets no target.
inline double percentile(std::vector<double> samples, double percent)
{
    if (samples.empty())
        return NAN;
    std::sort(samples.begin(), samples.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

} // namespace kelvaro::bench
