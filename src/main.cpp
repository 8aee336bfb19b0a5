#include "core/app/InstanceLock.h"
#include "core/session/AppContext.h"
#include "gui/app/Form2.h"
#include "gui/windows/Forms.h"
#include "gui/platform/QtPlatform.h"
#include "gui/widgets/ProgramStyle.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dugvane"));
    applyProgramLook();

    dv::AppPaths paths = dv::AppPaths::fromEnvironment();
    // A second start ends here, silently: the lock is the only file it
    // touches, and the running program is left alone.
    paths.ensureProgramFolder();
    dv::InstanceLock lock(paths.programFolder());
    if (!lock.acquire())
        return 0;

    dv::AppContext context(std::move(paths), dv::makeQtPlatform(dv::defaultHelpFolder()));
    Forms forms(context);
    forms.get<Form2>();
    return QApplication::exec();
}
