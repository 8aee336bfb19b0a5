/*
 * Makes the grey, focusless shadow panel. When hosted, its frame is a borderless 4110 by 3180 twip
 * sub-window that takes neither focus nor activation and stays hidden until the Teams dialog shows
 * it.
 */
#include "gui/app/frmShadow.h"

#include "render/Twips.h"

#include <QMdiSubWindow>

frmShadow::frmShadow(dv::AppContext&, Forms&) {
    setObjectName(QStringLiteral("frmShadow"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);
    setFocusPolicy(Qt::NoFocus);
}

void frmShadow::hostedIn(QMdiSubWindow& frame) {
    frame.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    frame.setAttribute(Qt::WA_ShowWithoutActivating);
    frame.setFocusPolicy(Qt::NoFocus);
    frame.setFixedSize(dv::twipsToPixels(4110), dv::twipsToPixels(3180));
    frame.hide();
}
