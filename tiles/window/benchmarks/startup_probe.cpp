// Starts the tile game as the program does and ends it as soon as its first
// frame has been painted, printing the wall-clock time of that moment and the
// peak memory so far. scripts/measure-startup.sh runs it and takes the
// difference from the moment it launched the process.

#include "error_box.h"
#include "game_clock.h"
#include "tiles_application.h"

#include <QApplication>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace {

class FirstFrame final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(this, &FirstFrame::report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report()
    {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        std::printf("first-frame-ns %lld peak-kib %ld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MessageBoxErrorBox errorBox;
    SystemTimeSource clock;
    const auto form = startTilesProgram(errorBox, clock);
    if (!form)
        return 1;
    FirstFrame firstFrame;
    form->installEventFilter(&firstFrame);
    form->show();
    return app.exec();
}
