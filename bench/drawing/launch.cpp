#include "drawing/measures.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <ctime>
#include <thread>

namespace kelvaro::bench {
namespace {

using namespace std::chrono_literals;

constexpr int launches = 9;
constexpr auto settling = 2s;
constexpr auto idling = 10s;

/// A program on the user's display, or on none where there is none.
class Program {
public:
    explicit Program(const QString& dataHome)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", dataHome);
        if (!environment.contains("DISPLAY") && !environment.contains("WAYLAND_DISPLAY"))
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        process_.setProcessEnvironment(environment);
        process_.setReadChannel(QProcess::StandardError);
    }

    ~Program()
    {
        process_.kill();
        process_.waitForFinished();
    }

    /// Gives the milliseconds until its first frame.
    double launch(const QString& path, const QString& flag)
    {
        return millisecondsFor([&] {
            process_.start(path, {flag});
            for (QByteArray log; !log.contains("first frame"); log += process_.readAll()) {
                if (!process_.waitForReadyRead())
                    throw std::runtime_error("no frame was shown: " + log.toStdString());
            }
        });
    }

    double processorSeconds() const
    {
        clockid_t clock{};
        timespec used{};
        if (clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) != 0 ||
            clock_gettime(clock, &used) != 0)
            return NAN;
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

private:
    QProcess process_;
};

} // namespace

void measureLaunch(Figures& figures)
{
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
    figures.atMost("idle, with its server and the connectivity probe",
                   (idle.processorSeconds() - before) / idling.count() * 100, 2, "% core");
}

} // namespace kelvaro::bench
