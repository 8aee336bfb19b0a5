#include "gui/app/ProgramLook.h"

#include "gui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QFont>

void applyProgramLook() {
    // The windows' layouts are measured in a narrow 8-point sans serif;
    // the desktop's usual wider font would cut their captions.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // A few captions name a font that has no metric twin here; the narrow
    // sans serif stands in, as it does for the rest.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setStyle(new ProgramStyle);
}
