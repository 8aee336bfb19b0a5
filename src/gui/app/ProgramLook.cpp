#include "gui/app/ProgramLook.h"

#include "gui/app/Artwork.h"
#include "gui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>

namespace {

// A picture drawn for each size a desktop asks for (task bar, title bars,
// Alt+Tab, launchers), so none is a blurred scaling of another. Title bars
// and panels also ask for the sizes between 16 and 24: a sub-window's title
// bar in the program's style draws the icon at 18 pixels.
QIcon programIcon() {
    QIcon icon;
    for (const int side : {16, 18, 20, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(drawProgramIcon(side)));
    return icon;
}

} // namespace

void applyProgramLook() {
    // The windows' layouts are measured in a narrow 8-point sans serif;
    // the desktop's usual wider font would cut their captions.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // A few captions name a font that has no metric twin here; the narrow
    // sans serif stands in, as it does for the rest.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setStyle(new ProgramStyle);
    QApplication::setWindowIcon(programIcon());
}
