/*
 * Times one download of a hosted file, turns the bytes received into megabits a second, and maps
 * that speed to a connection type, from which `networkClass` derives the coarser class.
 */
#include "services/speed_test.h"

#include "engine/device/device.h"
#include "engine/device/network.h"
#include "rules/endpoints.h"
#include "services/settings.h"

#include <algorithm>

namespace kelvaro {

namespace {

constexpr Millis timeLimit = 1s;
// A megabit counts as 1024 * 1024 bits here, which is 131072 bytes.
constexpr double bytesPerMegabit = 1024 * 1024 / 8.0;

ConnectionType connectionTypeAt(double speed)
{
    using enum ConnectionType;
    // Must run from fastest to slowest, because the first bound reached wins: 0.5 misses 15 and 1
    // and gives `ThreeG`. Anything below 0.025 is `Offline`.
    constexpr std::array<std::pair<double, ConnectionType>, 5> lowestSpeeds{
        {{15, Wifi}, {1, DSL}, {0.375, ThreeG}, {0.125, EDGE}, {0.025, GPRS}}};
    for (const auto& [lowest, type] : lowestSpeeds) {
        if (speed >= lowest)
            return type;
    }
    return Offline;
}

} // namespace

NetworkClass SpeedTestResult::networkClass() const
{
    // Relies on the enumerators standing from slowest to fastest.
    if (isError || connectionType < ConnectionType::ThreeG)
        return NetworkClass::low;
    return connectionType == ConnectionType::ThreeG ? NetworkClass::medium : NetworkClass::high;
}

void speedTest(Scope& owner, Device& device, const Settings& settings,
               std::function<void(const SpeedTestResult&)> done)
{
    const Clock& clock = device.clock;
    const auto report = [&clock, start = clock.running(), done = std::move(done)](const HttpReply& reply) {
        // The floor of 1 ms keeps the division below from dividing by zero. For example, 65536
        // bytes in 0.25 s are 0.5 megabits, so the speed is 2, which is `DSL`.
        const std::chrono::duration<double> elapsed = std::max(clock.running() - start, 1ms);
        const double speed = static_cast<double>(reply.body.size()) / bytesPerMegabit / elapsed.count();
        done({!reply.isSuccess(), connectionTypeAt(speed), speed});
    };
    device.network.request(
        {.url = settings.fileHost + std::string(hostedFiles::speedTest), .timeout = timeLimit},
        owner.guard(report));
}

} // namespace kelvaro
