/*
 * Starts the game and the bench's own empty window by turns, each in a new process, and times
 * their first frames. The empty window shows how much of the time any window would take. One more
 * launch of the game is then left alone to measure its idle processor use.
 */
#include "drawing/measures.h"
#include "support/program.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <thread>

namespace kelvaro::bench {
namespace {

using namespace std::chrono_literals;

constexpr int launches = 9;
constexpr auto settling = 2s;
constexpr auto idling = 10s;

} // namespace

void measureLaunch(Figures& figures)
{
    // Resolves the running program's own path, so the game is found beside it from any working
    // directory.
    const QFileInfo bench(QFile::symLinkTarget("/proc/self/exe"));
    const QString game = bench.path() + "/kelvaro";
    const QTemporaryDir dataHome;

    std::vector<double> empty;
    std::vector<double> real;
    for (int i = 0; i < launches; ++i) {
        empty.push_back(Program(dataHome.path()).launch(bench.filePath(), emptyWindowFlag));
        real.push_back(Program(dataHome.path()).launch(game, "--debug"));
    }
    figures.atMost("first frame, very first launch", real.front(), 400, "ms");
    figures.atMost("first frame, median launch", percentile(real, 50), 400, "ms");
    Figures::beside("an empty window's first frame", percentile(empty, 50), "ms");

    Program idle(dataHome.path());
    idle.launch(game, "--debug");
    std::this_thread::sleep_for(settling);
    const double before = idle.processorSeconds();
    std::this_thread::sleep_for(idling);
    // 0.1 s of processor time over the 10 s comes to 1 %.
    figures.atMost("idle, with its server and the connectivity probe",
                   (idle.processorSeconds() - before) / idling.count() * 100, 2, "% core");
}

} // namespace kelvaro::bench
