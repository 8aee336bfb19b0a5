#include "core/app/InstanceLock.h"
#include "core/app/StartOutcome.h"
#include "core/session/AppContext.h"
#include "gui/app/Form2.h"
#include "gui/app/ProgramLook.h"
#include "gui/windows/Forms.h"
#include "gui/platform/QtPlatform.h"

#include <QApplication>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dugvane"));
    applyProgramLook();

    dv::AppPaths paths = dv::AppPaths::fromEnvironment();
    dv::InstanceLock lock(paths.programFolder());
    // A copy that was just told to exit may still be finishing its saves: it
    // is given a few seconds to let go.
    const dv::StartOutcome start =
        dv::takeProgramFolder(paths, lock, dv::InstanceLock::waitingUpTo(std::chrono::seconds(5)));
    if (!start.terminal.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(start.terminal));
    // Before the program's windows exist, so no window asks.
    if (!start.box.isEmpty())
        dv::QtPrompts().tell(dv::Asker{}, dv::Prompts::Icon::Stop, QString(), start.box);
    if (!start.runs)
        return start.exitStatus;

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
