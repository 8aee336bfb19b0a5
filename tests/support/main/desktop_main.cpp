#include "gui/app/ProgramLook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <cstdio>

// Runs on a real X display (scripts/on-desktop.sh provides one), where
// windows gain and lose activation through the window manager.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("desktop tests need an X display: run them through scripts/on-desktop.sh\n", stderr);
        return 1;
    }
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    // As the program starts: what is cut off here is cut off for a user.
    applyProgramLook();
    return RUN_ALL_TESTS();
}
