#include "gui/app/ProgramLook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <QWidget>

namespace {

// The windows' own timers (a manager's close-others step, the splash, the
// summary's flashing) never fire on their own here: whether half a second has
// passed would depend on how busy the machine is, not on the test. A test
// runs a timer's work by calling its handler; the timer still reports itself
// started and stopped. Timers that fire at once (queued work) run as usual.
class WindowTimersHeld : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            const auto* timer = qobject_cast<QTimer*>(watched);
            if (timer && timer->interval() > 0 && qobject_cast<QWidget*>(timer->parent()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    // The program's own font and style, so sizes measured here are a user's.
    applyProgramLook();
    WindowTimersHeld held;
    app.installEventFilter(&held);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
