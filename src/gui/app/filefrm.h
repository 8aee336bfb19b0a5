#pragma once

#include "core/session/AppContext.h"

#include <QWidget>

class Forms;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QPushButton;

// The Teams dialog: lists the teams below the program folder and selects
// (Apply), adds (Add) or deletes (Delete) one, by TeamsDialogMode as it was
// when the dialog opened.
class filefrm : public QWidget {
    Q_OBJECT
public:
    static constexpr bool IsMdiChild = true;
    filefrm(dv::AppContext& context, Forms& forms);
    void hostedIn(QMdiSubWindow& frame);

    void RefreshTeamList();
    void filelist_Click();
    void filelist_DblClick();
    void Command1_Click(); // Add
    void Command3_Click(); // Delete
    void Command4_Click(); // Apply
    void Form_LostFocus();

    QLabel* Label1;
    QListWidget* filelist;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* lblfile;
    // The folder of the team last clicked: the one Delete removes.
    QString SelectedTeamPath;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();
    // The name box and Add, for a new team.
    void showNameBox();
    // The selected list entry, or nothing when none is selected.
    QString selectedName() const;
    void selectRow(int row);
    void setMainCaption(const QString& caption);

    dv::AppContext& m_context;
    Forms& m_forms;
};
