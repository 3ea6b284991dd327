// Launches a program and watches it from outside.
#pragma once

#include "support/figures.h"

#include <QProcess>

#include <ctime>
#include <stdexcept>

namespace kelvaro::bench {

/// A program on the user's display, or on none where there is none.
class Program {
public:
    explicit Program(const QString& dataHome)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces any inherited value, so the program keeps its data under the given folder and
        // not in the user's own.
        environment.insert("XDG_DATA_HOME", dataHome);
        if (!environment.contains("DISPLAY") && !environment.contains("WAYLAND_DISPLAY"))
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        process_.setProcessEnvironment(environment);
        // `launch` waits on the current read channel, and Qt logs to standard error by default.
        process_.setReadChannel(QProcess::StandardError);
    }

    ~Program()
    {
        // Waiting after the kill lets the process end before its QProcess is destroyed.
        process_.kill();
        process_.waitForFinished();
    }

    /// Gives the milliseconds until its log holds `awaited`.
    double launch(const QString& path, const QString& flag, std::string_view awaited = "first frame")
    {
        return millisecondsFor([&] {
            process_.start(path, {flag});
            // Output is gathered, not judged piece by piece, because the awaited text may arrive
            // split over two reads. The clock already runs when the process is started.
            for (std::string log; log.find(awaited) == std::string::npos;
                 log += process_.readAll().toStdString()) {
                // Fails when the program ends or stays silent for Qt's default of 30 seconds. That
                // limit holds for each wait, not for the whole launch.
                if (!process_.waitForReadyRead())
                    throw std::runtime_error("waited in vain for " + std::string(awaited) + ": " + log);
            }
        });
    }

    // Processor time used so far, not time elapsed, so the cost of a period is the difference of
    // two readings. NAN stands for a failed reading, and meets no target in `Figures`.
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

} // namespace kelvaro::bench
