#pragma once

#include "core/session/AppContext.h"

#include <QMainWindow>

class QMdiArea;

// The main window: hosts the managers as child windows.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(dv::AppContext& context, QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_area; }

private:
    dv::AppContext& m_context;
    QMdiArea* m_area;
};
