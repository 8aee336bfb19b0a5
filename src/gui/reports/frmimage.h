#pragma once

#include "core/session/AppContext.h"

#include <QWidget>

class Forms;
class QLabel;
class QPixmap;
class QPushButton;

// Graph Image: shows a saved graph image, centred across the window.
class frmimage : public QWidget {
    Q_OBJECT
public:
    frmimage(dv::AppContext& context, Forms& forms);

    // Shows the picture under its path as the caption; the picture keeps its
    // size and is centred (a wider one is cut on both sides).
    void showGraph(const QString& path, const QPixmap& picture);

    void Command1_Click();
    void Command2_Click();

    QLabel* Image1;
    QPushButton* Command2;
    QPushButton* Command1;

private:
    dv::AppContext& m_context;
};

// Shows a graph image in the Graph Image window, loading the window when
// needed; false, and no window is loaded, when the picture cannot be read.
bool openGraphImage(Forms& forms, const QString& path);
