#include "core/app/InstanceLock.h"
#include "core/session/AppContext.h"
#include "gui/app/Form2.h"
#include "gui/windows/Forms.h"
#include "gui/platform/QtPlatform.h"
#include "gui/widgets/ProgramStyle.h"

#include <QApplication>

#include <chrono>
#include <cstdio>

namespace {

// Before the program's windows exist, so no window asks: the message goes
// to the terminal too, for a start from a script or a desktop that shows no
// box.
int cannotStart(const QString& why) {
    std::fprintf(stderr, "dugvane: %s\n", qPrintable(why));
    dv::QtPrompts().tell(dv::Asker{}, dv::Prompts::Icon::Stop, QString(), why);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dugvane"));
    applyProgramLook();

    dv::AppPaths paths = dv::AppPaths::fromEnvironment();
    if (const dv::Status made = paths.ensureProgramFolder(); !made)
        return cannotStart(made.error());
    dv::InstanceLock lock(paths.programFolder());
    // A copy that was just told to exit may still be finishing its saves: it
    // is given a few seconds to let go. One that keeps running leaves this
    // start to end silently: the lock is the only file it touches, and the
    // running program is left alone.
    switch (lock.acquire(dv::InstanceLock::waitingUpTo(std::chrono::seconds(5)))) {
    case dv::InstanceLock::Outcome::Taken:
        break;
    case dv::InstanceLock::Outcome::HeldByAnother:
        return 0;
    case dv::InstanceLock::Outcome::Failed:
        return cannotStart(lock.error());
    }

    int status = 0;
    {
        dv::AppContext context(std::move(paths), dv::makeQtPlatform(dv::defaultHelpFolder()));
        Forms forms(context);
        forms.get<Form2>();
        status = QApplication::exec();
    }
    // Every window is gone and every save made: the next start may take the
    // folder while this process still takes its leave of the desktop.
    lock.release();
    return status;
}
