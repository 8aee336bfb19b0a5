#include "gui/app/MDIForm1.h"

#include "gui/app/Captions.h"

#include <QMdiArea>

MDIForm1::MDIForm1(dv::AppContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_area(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setCentralWidget(m_area);
    setWindowTitle(dv::kVersionCaption);
    resize(800, 600);
}
