#include "rules/text.h"
#include "soak/soak.h"

#include <cstdlib>
#include <iostream>
#include <random>

int main(int count, char** arguments)
{
    using namespace kelvaro;
    std::uint64_t seed = std::random_device()();
    double hours = 1;
    for (int i = 1; i < count; i += 2) {
        const std::string_view flag = arguments[i];
        if (i + 1 < count && flag == "--seed") {
            seed = std::strtoull(arguments[i + 1], nullptr, 10);
        } else if (i + 1 < count && flag == "--hours") {
            hours = std::strtod(arguments[i + 1], nullptr);
        } else {
            std::cerr << "Usage: kelvaro-soak [--seed N] [--hours H]\nThe hours are virtual.\n";
            return 2;
        }
    }

    // Printed first, so that it also shows after a crash.
    std::cout << "Replay with: ./dev soak --seed " << seed << " --hours " << hours << std::endl;
    rig::Soak soak(seed);
    try {
        soak.run(std::chrono::duration_cast<Millis>(hours * 1h));
    } catch (const std::exception& fault) {
        std::cerr << "Seed " << seed << " failed after " << soak.elapsed().count() << " ms: " << fault.what()
                  << '\n';
        return 1;
    }
    const rig::Watch& watch = soak.watch();
    std::cout << soak.elapsed() / 1min << " minutes, " << watch.duelsSeen() << " duels finished, "
              << watch.duelsCompared() << " seen from both sides, " << watch.bookingsCompared()
              << " results held against the server's books.\nReached "
              << join(std::vector(watch.reached().begin(), watch.reached().end()), ", ") << ".\n";
}
