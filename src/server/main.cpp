#include "server/shell/command_line.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <vector>

namespace {

using namespace kelvaro::server;

constexpr int usageError = 2;

/// Every player in a duel holds two sockets, and the usual soft limit is a mere thousand.
void allowManySockets()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// Each socket adds a few kilobytes to the core thread's heap, which would otherwise grow by a page at a
/// time, each step a system call that every thread's processor must hear of. Untouched, the room costs no
/// memory.
void growHeapsInLargeSteps()
{
    constexpr int heapStep = 64 << 20;
    mallopt(M_TOP_PAD, heapStep);
}

void serveUntilSignalled(ServerOptions options)
{
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    allowManySockets();
    growHeapsInLargeSteps();

    options.assetsFolder =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    const Server server(options);
    std::cout << "listening on " << server.url() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int count, char** arguments)
{
    const std::vector<std::string_view> words(arguments + 1, arguments + count);
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
        std::cout << usage();
        return EXIT_SUCCESS;
    }
    try {
        serveUntilSignalled(parseCommandLine(words));
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "kelvaro-server: " << mistake.what() << "\n\n" << usage();
        return usageError;
    } catch (const std::exception& failure) {
        std::cerr << "kelvaro-server: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
