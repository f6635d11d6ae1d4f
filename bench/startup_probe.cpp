// Measures how long start-up takes: starts the program exactly as its entry does and, once
// the menu has been painted, prints the wall-clock time in nanoseconds since the epoch and
// ends. A shell records the time before starting it; the difference is the start-up time:
//   t0=$(date +%s%N); t1=$(./kestrane_startup_probe); echo $(( (t1 - t0) / 1000000 )) ms
#include "app/app_start.h"
#include "app/main_menu.h"
#include "app/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once this paint has been flushed to the window.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("%lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow mainWindow;
    FirstPaint probe;
    MainMenu* menu = StartKestrane(mainWindow);
    menu->installEventFilter(&probe);
    return app.exec();
}
