// Measures the download speed, so that matchmaking can spare a slow line the photos.
#pragma once

#include "engine/core/scope.h"
#include "rules/requests.h"

namespace kelvaro {

struct Device;
struct Settings;

enum class ConnectionType { Offline, GPRS, EDGE, ThreeG, DSL, Wifi };

struct SpeedTestResult {
    bool isError = true;
    ConnectionType connectionType = ConnectionType::Offline;
    double speed = 0; ///< Megabits a second, of whatever arrived.

    /// What to ask matchmaking for.
    NetworkClass networkClass() const;
};

/// Reports once, within about a second.
void speedTest(Scope& owner, Device& device, const Settings& settings,
               std::function<void(const SpeedTestResult&)> done);

} // namespace kelvaro
