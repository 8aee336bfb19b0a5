#pragma once

#include "core/session/AppContext.h"

#include <QStringList>
#include <QWidget>

class Forms;
class FolderPicker;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Backup Data: copies the chosen teams' folders into a folder or onto a
// removable disk, one subfolder per team.
class copydat : public QWidget {
    Q_OBJECT
public:
    copydat(dv::AppContext& context, Forms& forms);

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    QLabel* Label1;
    QListWidget* filelist;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command1;
    QLabel* Label2;
    FolderPicker* Dir2;
    QComboBox* Drive1;
    QPushButton* Command3;
    QLineEdit* l13;
    QLabel* l12;
    QLabel* l11;

    // The names shown in filelist, in the same order.
    QStringList ListedTeamNames;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ListBackupTeams();
    void Form_Unload();

    dv::AppContext& m_context;
    Forms& m_forms;
    bool m_unloaded = false;
};
