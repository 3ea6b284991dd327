/*
 * Parses the command line, then plays or prints the help or version. Errors end up in main as one
 * line on the error stream, with exit status 2 for a bad command line and EXIT_FAILURE for the
 * rest.
 */
#include "desktop/host.h"
#include "desktop/stop_signals.h"
#include "desktop/warm_heap.h"
#include "rules/constants.h"

#include <QApplication>

#include <iostream>

namespace kelvaro::desktop {
namespace {

constexpr int usageFailure = 2;

/// Qt would abort, with a page about its plug-ins.
void requireDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error("there is no display to open a window on");
}

int play(const Options& options, char** argv)
{
    const WarmHeap heap;
    const std::string assets = findAssets();
    const DataFolder data(options.dataFolder.empty() ? userDataFolder("game") : options.dataFolder);
    // Checked before a server is started or Qt is set up.
    requireDisplay();

    // Locals die in reverse order: the host goes first, while the application and the server it
    // refers to still exist.
    std::optional<LocalServer> server;
    if (options.usesLocalServer)
        server.emplace(LocalServer::optionsFor(options.settings, assets)).ensureRunning();

    // QApplication keeps a reference to this variable, so it has to live as long.
    int argc = 1; // the flags are the game's, not Qt's
    const QApplication application(argc, argv);
    const StopSignals stopSignals([] { QApplication::exit(); });
    const Host host(options, assets, data, server ? &*server : nullptr);
    return QApplication::exec();
}

} // namespace
} // namespace kelvaro::desktop

int main(int argc, char** argv)
{
    using namespace kelvaro::desktop;
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        switch (options.action) {
        case Options::Action::Play: return play(options, argv);
        case Options::Action::ShowHelp: std::cout << usage(); break;
        case Options::Action::ShowVersion: std::cout << "Kelvaro " << kelvaro::APP_VERSION << '\n'; break;
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::cerr << "kelvaro: " << error.what() << " (see --help)\n";
        return usageFailure;
    } catch (const std::exception& error) {
        std::cerr << "kelvaro: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
