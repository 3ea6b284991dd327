#include "desktop/stop_signals.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <system_error>

namespace kelvaro::desktop {
namespace {

constexpr std::array stopSignals{SIGTERM, SIGINT};

// A handler can reach nothing but a global. Blocking the signals and reading them would need none, but the
// browser and the mail program that the game starts would inherit the block.
std::atomic<int> doorbell = -1;

void ring(int /*signal*/)
{
    eventfd_write(doorbell, 1);
}

void handleWith(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    for (const int signal : stopSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

StopSignals::StopSignals(Callback onStop)
{
    doorbell = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (doorbell < 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen for signals");
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this, onStop = std::move(onStop)] {
        notifier_.setEnabled(false);
        onStop();
    });
    notifier_.setSocket(doorbell);
    notifier_.setEnabled(true);
    handleWith(ring);
}

StopSignals::~StopSignals()
{
    handleWith(SIG_DFL);
    notifier_.setEnabled(false);
    close(doorbell.exchange(-1));
}

} // namespace kelvaro::desktop
