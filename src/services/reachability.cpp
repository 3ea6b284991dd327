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
    scope_.every(probePeriod, [this] { probe(); });
}

void Reachability::probe()
{
    const auto onReply = [this, number = ++probesSent_](const HttpReply& reply) {
        // A time-out is no answer either, but it is stale news once a later probe has got through.
        if (reply.status >= 0)
            newestAnswered_ = std::max(newestAnswered_, number);
        if (reply.status != HttpReply::timedOut || number > newestAnswered_)
            count(std::max(reply.status, HttpReply::noAnswer));
    };
    device_.network.request({.url = hostname_, .timeout = probeTimeout}, scope_.guard(onReply));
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
