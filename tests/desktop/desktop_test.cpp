/*
 * Sets up Qt and SDL once for the whole test program, without a display or sound, and gives the
 * fixture its real-time waiting loop. Tests wait through eventually(), which alternates Qt's
 * events with the game loop's frames on the calling thread.
 */
#include "desktop/desktop_test.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace kelvaro::desktop {
namespace {

class HeadlessQt final : public testing::Environment {
    void SetUp() override
    {
        // Both must be set before the application object exists, as Qt picks its platform while
        // constructing it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("SDL_AUDIODRIVER", "dummy");
        application_.emplace(argc_, &argv_);
    }

    void TearDown() override { application_.reset(); }

    // QApplication keeps references to these, so they are declared before it and outlive it.
    int argc_ = 1;
    std::string name_ = "desktop_tests";
    char* argv_ = name_.data();
    std::optional<QApplication> application_;
};

// Registered during static initialisation, before the tests run; GoogleTest takes ownership of the
// object.
const auto* const headlessQt = testing::AddGlobalTestEnvironment(new HeadlessQt);

} // namespace

DesktopTest::DesktopTest()
{
    loop.onError = [](const std::string& what) { ADD_FAILURE() << what; };
}

bool DesktopTest::eventually(const std::function<bool()>& condition, Millis patience)
{
    for (const QDeadlineTimer watchdog(patience); !watchdog.hasExpired(); QThread::msleep(1)) {
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions pending when no event loop is running, so they
        // are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!isSuspended)
            loop.runFrame();
        // Checked after the events, so a condition is tried only once a round of work is done.
        if (condition())
            return true;
    }
    return false;
}

server::ServerOptions DesktopTest::serverOptions() const
{
    // Port 0 lets the system choose a free port.
    return {.port = 0, .dataFolder = folder + "/server", .assetsFolder = findAssets(), .socialStandIn = true};
}

} // namespace kelvaro::desktop
