#pragma once

#include "core/session/AppContext.h"

#include <QWidget>

class Forms;
class QMdiSubWindow;

// The Teams dialog's drop shadow: a plain grey child window of the main
// window, without border, caption or behaviour of its own.
class frmShadow : public QWidget {
    Q_OBJECT
public:
    static constexpr bool IsMdiChild = true;
    frmShadow(dv::AppContext& context, Forms& forms);
    void hostedIn(QMdiSubWindow& frame);
};
