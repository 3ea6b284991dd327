// Whole duels from home to home in the real window, and the real program's way from its launch to home.

#include "desktop/warm_heap.h"
#include "rig/window/window_player.h"
#include "support/figures.h"
#include "support/program.h"

#include <QApplication>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <thread>

namespace kelvaro::bench {
namespace {

/// The server draws the categories, so it takes a few duels to meet most of them.
constexpr int duels = 5;
constexpr int launches = 9;
constexpr Millis longestStage = 5min;
/// Spent on the results, while the scores count up and the season bar moves.
constexpr Millis timeOnResults = 5s;

struct FrameTimes {
    std::vector<double> elapsed;
    /// On the main thread's processor clock. Far less than `elapsed` means that the machine was busy.
    std::vector<double> worked;
};

double threadMilliseconds()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

/// Times every frame that repaints the window, and any other that was slow.
class Stopwatch final : public QObject {
public:
    Stopwatch(rig::WindowPlayer& player, FrameTimes& times) : player_(player), times_(times)
    {
        player.window().installEventFilter(this);
    }

    void runUntil(const std::function<bool()>& done)
    {
        const Game& game = player_.game();
        for (const Millis start = game.clock.running(); !done();) {
            if (game.clock.running() - start > longestStage)
                throw rig::Failure("stuck on " + std::string(game.screens.currentName().name));
            painted_ = false;
            const double workBefore = threadMilliseconds();
            const double time = millisecondsFor([this] { player_.step(); });
            if (painted_ || time > 1) {
                times_.elapsed.push_back(time);
                times_.worked.push_back(threadMilliseconds() - workBefore);
            }
            // The server keeps real time while it looks for an opponent.
            if (!game.screens.isCurrent(screens::game) && !game.PHGameManager.isConnected())
                std::this_thread::sleep_for(
                    std::chrono::duration<double, std::milli>(1000.0 / framesPerSecond - time));
        }
    }

    void run(Millis time)
    {
        const Clock& clock = player_.game().clock;
        runUntil([&clock, end = clock.running() + time] { return clock.running() >= end; });
    }

private:
    bool eventFilter(QObject* /*window*/, QEvent* event) override
    {
        painted_ = painted_ || event->type() == QEvent::Paint;
        return false;
    }

    rig::WindowPlayer& player_;
    FrameTimes& times_;
    bool painted_ = false;
};

void playDuel(rig::WindowPlayer& player, FrameTimes& times)
{
    player.window().resize(640, 1136);
    FrameTimes startUp;
    Stopwatch beforehand(player, startUp);
    beforehand.runUntil([&] { return player.isOn(screens::home2); });
    beforehand.run(1s);

    Stopwatch watch(player, times);
    watch.runUntil([&] { return player.tryTap("START_A_NEW_GAME"); });
    watch.runUntil([&] {
        player.tryAnswer(rig::Move::Choice::right);
        return player.isOn(screens::stats_end_game);
    });
    watch.run(timeOnResults);
    watch.runUntil([&] {
        player.tryTap("NEXT");
        return player.isOn(screens::home2);
    });
    watch.run(1s);
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Each duel is a new player's first, in a game whose caches are as cold as after any launch.
void measureDuels(Figures& figures)
{
    const QTemporaryDir scratch;
    const server::Server server({.port = 0,
                                 .dataFolder = scratch.filePath("server").toStdString(),
                                 .assetsFolder = desktop::findAssets()});
    FrameTimes times;
    for (int i = 0; i < duels; ++i) {
        const std::string name = "player_" + std::to_string(i);
        const std::string folder = scratch.path().toStdString() + '/' + name;
        rig::signUpInto(folder, server.port(), name);
        rig::WindowPlayer player(folder, server.port());
        playDuel(player, times);
    }
    figures.atMost("frames of a duel, 99th percentile", percentile(times.elapsed, 99), 8, "ms");
    Figures::beside("the main thread's processor time", percentile(times.worked, 99), "ms");
    figures.atMost("frames of a duel, the slowest", percentile(times.elapsed, 100), 33, "ms");
    Figures::beside("the main thread's processor time", percentile(times.worked, 100), "ms");
    figures.atMost("resident at most, with the server", peakResidentMegabytes(), 200, "MB");
}

void measureLaunchToHome(Figures& figures)
{
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    {
        const server::Server server(desktop::LocalServer::optionsFor(Settings(), desktop::findAssets()));
        rig::signUpInto(desktop::userDataFolder("game"), server.port(), "Camille");
    }
    std::vector<double> times(launches);
    std::ranges::generate(times, [&] {
        return Program(dataHome.path())
            .launch(QCoreApplication::applicationDirPath() + "/kelvaro", "--debug", screens::home2.name);
    });
    figures.atMost("launch to home with the server, the slowest", percentile(times, 100), 1000, "ms");
    Figures::beside("median", percentile(times, 50), "ms");
}

} // namespace
} // namespace kelvaro::bench

int main(int argc, char** argv)
{
    using namespace kelvaro::bench;
    const kelvaro::desktop::WarmHeap heap;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    const QApplication application(argc, argv);
    try {
        Figures figures;
        measureDuels(figures);
        measureLaunchToHome(figures);
        return figures.exitCode();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
