#include "core/session/AppContext.h"
#include "gui/app/MDIForm1.h"
#include "gui/platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dugvane"));

    dv::AppContext context(dv::AppPaths::fromEnvironment(), dv::makeQtPlatform(dv::defaultHelpFolder()));
    context.paths.ensureProgramFolder();

    MDIForm1 main(context);
    main.show();
    return QApplication::exec();
}
