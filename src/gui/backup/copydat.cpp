/*
 * Builds the Backup Data dialog: a multi-select list of the program folder's teams, a folder
 * picker for the destination, and a progress strip (l12, l11, l13) that stays hidden until a
 * backup runs. On opening it sets the help topic, opens the picker at the remembered folder or its
 * fallback, lists the teams, closes every window except the main one, and centres itself. Backup
 * hides the buttons, runs the backup for the selected rows, then closes the dialog. However the
 * dialog closes, Form_Unload runs once; it re-enables the main window and saves the folder to
 * remember.
 */
#include "gui/backup/copydat.h"

#include "core/backup/TeamTransfer.h"
#include "gui/windows/DialogKeys.h"
#include "gui/windows/Forms.h"
#include "gui/backup/TransferWindow.h"
#include "gui/windows/ActivationKeeper.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "gui/windows/WindowHelpers.h"
#include "gui/widgets/FolderPicker.h"
#include "render/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr qint16 kBackupHelpTopic = 515;
} // namespace

// Drive1 is the picker's own drive box, so Dir2 has to be built first; the header declares Dir2
// before Drive1, and members are initialised in that order.
copydat::copydat(dv::AppContext& context, Forms& forms)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Label1(new QLabel(this)),
      filelist(new QListWidget(this)), Command4(new QPushButton(this)), Command5(new QPushButton(this)),
      Command1(new QPushButton(this)), Label2(new QLabel(this)), Dir2(new FolderPicker(this)),
      Drive1(Dir2->drives()), Command3(new QPushButton(this)), l13(new QLineEdit(this)), l12(new QLabel(this)),
      l11(new QLabel(this)), m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("copydat"));
    setWindowTitle(QStringLiteral("Backup Data"));
    resize(dv::twipsToPixels(5865), dv::twipsToPixels(5475));

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Click Teams to Backup"));
    placeTwips(*Label1, 210, 1230, 2985, 225);
    filelist->setObjectName(QStringLiteral("filelist"));
    filelist->setSelectionMode(QAbstractItemView::MultiSelection);
    placeTwips(*filelist, 180, 1530, 3135, 3180);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setText(QStringLiteral("Select All"));
    placeTwips(*Command4, 360, 840, 1245, 285);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setText(QStringLiteral("Deselect All"));
    placeTwips(*Command5, 1830, 840, 1245, 285);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("Backup"));
    placeTwips(*Command1, 3840, 750, 1425, 345);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(QStringLiteral("Select Destination then click Backup"));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    placeTwips(*Label2, 3510, 1140, 2145, 375);
    Dir2->setObjectName(QStringLiteral("Dir2"));
    Drive1->setObjectName(QStringLiteral("Drive1"));
    placeTwips(*Dir2, 3480, 1560, 2175, 3405);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setText(QStringLiteral("E&xit"));
    placeTwips(*Command3, 4050, 5070, 1215, 315);
    l13->setObjectName(QStringLiteral("l13"));
    l13->setReadOnly(true);
    l13->setFrame(false);
    l13->setStyleSheet(QStringLiteral("background: palette(button);"));
    placeTwips(*l13, 0, 30, 3765, 345);
    l12->setObjectName(QStringLiteral("l12"));
    l12->setFrameShape(QFrame::Box);
    placeTwips(*l12, 210, 510, 3015, 255);
    l12->hide();
    l11->setObjectName(QStringLiteral("l11"));
    l11->setAutoFillBackground(true);
    l11->setStyleSheet(QStringLiteral("background: rgb(0, 0, 192);"));
    placeTwips(*l11, 270, 600, 2895, 105);
    l11->hide();

    connect(Command1, &QPushButton::clicked, this, &copydat::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &copydat::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &copydat::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &copydat::Command5_Click);
    DialogKeys::install(*this).setDefault(Command1).setCancel(Command3);

    // Form_Load
    m_context.session.HelpContext = kBackupHelpTopic;
    // If the remembered folder cannot be set, the picker's default is used instead.
    if (!Dir2->setPath(dv::openingFolder(m_context, Dir2->fallback())))
        Dir2->setPath(Dir2->fallback());
    ListBackupTeams();
    UnloadOtherForms(m_forms, objectName());
    CloseOnDeactivate::install(*this, m_forms);
    // Closed by its own buttons, it leaves the coach where he opened it.
    ActivationKeeper::returnOnClose(*this);
    centreOnScreen(*this, m_context.screen());
}

void copydat::ListBackupTeams() {
    filelist->clear();
    ListedTeamNames = dv::listTeamFolders(m_context.paths.programFolder());
    filelist->addItems(ListedTeamNames);
}

void copydat::Command4_Click() { filelist->selectAll(); }

void copydat::Command5_Click() { filelist->clearSelection(); }

void copydat::Command3_Click() { close(); }

// The inner block ends the busy cursor and the progress reporter before the dialog closes.
void copydat::Command1_Click() {
    {
        BusyCursor busy;
        l12->show();
        l11->show();
        Command1->hide();
        Command3->hide();
        TransferBar bar(*l11, *filelist, *l13);
        dv::TransferRequest request = transferRequest(Dir2->path(), *filelist);
        // Keeps each row's selected flag but takes the names from ListedTeamNames, which are
        // listed in the same order, so index i in both refers to the same team.
        request.items = ListedTeamNames;
        (void)dv::runBackup(m_context, dv::Asker(this), request, bar);
    }
    // Closes whatever runBackup returned; close triggers closeEvent and therefore Form_Unload.
    close();
    enableMainWindow(m_forms);
}

void copydat::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void copydat::Form_Unload() {
    // Makes sure the unload steps run only once per dialog, however many close events arrive.
    if (m_unloaded)
        return;
    m_unloaded = true;
    enableMainWindow(m_forms);
    // Once a backup was made in this run, it stays the folder to come back to,
    // whatever was browsed since.
    if (m_context.session.LastBackupFolder.isEmpty())
        m_context.session.LastBackupFolder = Dir2->path();
    // Writes the remembered folder, which is not necessarily the folder the picker shows now.
    dv::writeLastTransferFolder(m_context, m_context.session.LastBackupFolder);
}
