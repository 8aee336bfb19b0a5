/*
 * Declares the Restore/Import Teams dialog. Its button and folder-change handlers are public and
 * connected in the constructor, and its one-time unload is guarded by m_unloaded.
 */
#pragma once

#include "core/session/AppContext.h"

#include <QWidget>

class Forms;
class FolderPicker;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Restore/Import Teams: brings team folders from a backup or any other
// folder into the program folder.
class restore : public QWidget {
    Q_OBJECT
public:
    restore(dv::AppContext& context, Forms& forms);

    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Dir1_Change();

    QLabel* Label2;
    FolderPicker* Dir1;
    // The picker's own drive list. It is declared after Dir1 because it is initialised from Dir1.
    QComboBox* Drive1;
    QLabel* Label1;
    QListWidget* filelist;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command2;
    QPushButton* Command3;
    QLineEdit* l13;
    QLabel* l11;
    QLabel* l12;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ListRestoreTeams();
    void Form_Unload();

    dv::AppContext& m_context;
    Forms& m_forms;
    // Set by the first Form_Unload, so any later close skips the unload steps.
    bool m_unloaded = false;
};
