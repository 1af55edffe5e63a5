// Loaded into a Qt Widgets program with LD_PRELOAD by the start-up timer. When the program's
// first top-level window has painted for the first time, it writes the moment (monotonic
// clock, nanoseconds) and the window's widgets, counted by their Qt kind, to the file
// descriptor named by VESTORA_STARTUP_FD, and ends the process at once, so that the timer
// also reads the peak memory up to that moment.
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// The nearest Qt class of a widget: our own classes count as the Qt widget they build on.
std::string qtKind(const QWidget& widget) {
    const QMetaObject* meta = widget.metaObject();
    while (meta->superClass() && !std::string_view(meta->className()).starts_with('Q')) {
        meta = meta->superClass();
    }
    return meta->className();
}

[[noreturn]] void reportAndEnd(const QWidget& window) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::map<std::string, int> kinds;
    ++kinds[qtKind(window)];
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        ++kinds[qtKind(*child)];
    }
    std::string report =
        "shown " + std::to_string(now.tv_sec * 1'000'000'000LL + now.tv_nsec) + "\nkinds";
    for (const auto& [kind, count] : kinds) {
        report += ' ' + kind + ':' + std::to_string(count);
    }
    report += '\n';
    const int fd = qEnvironmentVariableIntValue("VESTORA_STARTUP_FD");
    if (fd > 2) {
        for (std::size_t written = 0; written < report.size();) {
            const ssize_t n = ::write(fd, report.data() + written, report.size() - written);
            if (n <= 0) {
                break;
            }
            written += static_cast<std::size_t>(n);
        }
    }
    ::_exit(0);
}

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->windowType() == Qt::Window) {
                seen_ = true;
                // Runs once this paint has been drawn and flushed to the screen.
                QTimer::singleShot(0, widget, [widget] { reportAndEnd(*widget); });
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

void installProbe() {
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
