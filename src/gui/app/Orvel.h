#pragma once

#include "core/session/AppContext.h"

#include <QWidget>

class Forms;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about box.
class Orvel : public QWidget {
    Q_OBJECT
public:
    Orvel(dv::AppContext& context, Forms& forms);

    void Command1_Click();

    QLabel* Image1;
    QPlainTextEdit* Text1;
    QPushButton* Command1;

private:
    void Form_Load();

    Forms& m_forms;
};

// The notice the about box shows.
QString aboutNotice();
