#include "services/reachability.h"

#include "engine/device/device.h"
#include "engine/device/network.h"

#include <algorithm>

namespace kelvaro {

namespace {

constexpr Millis probePeriod = 500ms;
/// Also bounds how many probes can be under way while the network swallows them.
constexpr Millis probeTimeout = 10s;
constexpr int countForReport = 3;

} // namespace

Reachability::Reachability(Device& device, std::string hostname)
    : device_(device), hostname_(std::move(hostname)), scope_(device.loop)
{
}

void Reachability::startNotifier(Listener listener)
{
    scope_.cancel();
    listener_ = std::move(listener);
    counter_ = 0;
    previousStatus_.reset();
    scope_.every(probePeriod, [this] {
        // A probe that timed out got no answer either.
        const auto onReply = [this](const HttpReply& reply) {
            count(std::max(reply.status, HttpReply::noAnswer));
        };
        device_.network.request({.url = hostname_, .timeout = probeTimeout}, scope_.guard(onReply));
    });
}

void Reachability::count(int status)
{
    if (status == previousStatus_) {
        counter_ = 1;
    } else if (++counter_ == countForReport) {
        counter_ = 1;
        previousStatus_ = status;
        listener_(isReachable());
    }
}

} // namespace kelvaro
