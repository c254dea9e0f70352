// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a Qt Widgets program (LD_PRELOAD), this reports when the
// program has painted its first frame and ends it there, so that the program
// itself is measured unchanged. It prints one line:
//   first-frame wall-ns N cpu-ns N peak-kib N audio-cpu-ns N
// wall-ns is the realtime clock, to be compared with the moment of launch;
// cpu-ns is the user and system time of all the process's threads so far;
// audio-cpu-ns is the part of it spent by the threads of a sound output
// (FluidSynth names them "alsa-audio", "pulse-audio" ...). On a sound device
// that never blocks, as the measurements use, such a thread renders as fast
// as it can instead of in real time, so its time is reported apart.
// With FIRST_FRAME_PROBE_PEAK_AFTER_MS=N in the environment, the program runs
// on for N milliseconds after its first frame and peak-kib is the peak up to
// then, so that work a program leaves for after its first frame (the tile
// game's music) is in the memory figure; the times are still those of the
// first frame.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

long long nanoseconds(const timeval& time)
{
    return static_cast<long long>(time.tv_sec) * 1000000000LL + static_cast<long long>(time.tv_usec) * 1000LL;
}

// The time on a processor of every thread whose name says it plays audio,
// from the scheduler's statistics (nanoseconds, unlike the ticks of stat).
long long audioThreadsNanoseconds()
{
    long long total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.find("audio") == std::string::npos)
            continue;
        long long onProcessor = 0;
        if (std::ifstream(task.path() / "schedstat") >> onProcessor)
            total += onProcessor;
    }
    return total;
}

struct FirstFrameFigures {
    long long wallNs = 0;
    long long cpuNs = 0;
    long long audioCpuNs = 0;
};

void report(const FirstFrameFigures& figures)
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("first-frame wall-ns %lld cpu-ns %lld peak-kib %ld audio-cpu-ns %lld\n", figures.wallNs, figures.cpuNs,
                usage.ru_maxrss, figures.audioCpuNs);
    std::fflush(stdout);
    // Nothing of the program's ending is measured, and no file is written.
    std::_Exit(0);
}

// Runs after the paint events of the first frame have been handled and the
// frame has gone to the screen.
void reportAndEnd()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const FirstFrameFigures figures{
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count()),
        nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime), audioThreadsNanoseconds()};
    const char* peakAfter = std::getenv("FIRST_FRAME_PROBE_PEAK_AFTER_MS");
    if (peakAfter == nullptr || *peakAfter == '\0') {
        report(figures);
        return;
    }
    QTimer::singleShot(std::atoi(peakAfter), [figures] { report(figures); });
}

class FirstFrame final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
            seen_ = true;
            QMetaObject::invokeMethod(this, &reportAndEnd, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

void watchForTheFirstFrame()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrame(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstFrame)
