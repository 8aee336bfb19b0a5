/*
 * Builds the Restore/Import Teams dialog: a folder picker for the source, a multi-select list of
 * the team folders found there, and a progress strip that stays hidden until a restore runs. On
 * opening it sets the help topic, opens at the remembered folder or the picker's fallback, lists
 * the teams, closes every window except the main one, and centres itself. Restore/Import asks for
 * confirmation with No as the default, runs the restore over the list's rows and closes the
 * dialog. However the dialog closes, Form_Unload runs once, re-enables the main window and
 * remembers the folder shown at that moment.
 */
#include "gui/backup/restore.h"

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
constexpr qint16 kRestoreHelpTopic = 515;
} // namespace

// Drive1 comes from the picker's own drive box, so Dir1 is declared, and therefore built, before
// it.
restore::restore(dv::AppContext& context, Forms& forms)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Label2(new QLabel(this)),
      Dir1(new FolderPicker(this)), Drive1(Dir1->drives()), Label1(new QLabel(this)),
      filelist(new QListWidget(this)), Command4(new QPushButton(this)), Command5(new QPushButton(this)),
      Command2(new QPushButton(this)), Command3(new QPushButton(this)), l13(new QLineEdit(this)),
      l11(new QLabel(this)), l12(new QLabel(this)), m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("restore"));
    setWindowTitle(QStringLiteral("Restore/Import Teams"));
    resize(dv::twipsToPixels(5790), dv::twipsToPixels(5670));

    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(QStringLiteral("Select Folder to Restore/Import from"));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    placeTwips(*Label2, 60, 1200, 2145, 465);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Drive1->setObjectName(QStringLiteral("Drive1"));
    placeTwips(*Dir1, 60, 1770, 2265, 3435);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Select Teams to Restore/Import  Then click Restore/Import"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    placeTwips(*Label1, 2580, 1290, 3015, 465);
    filelist->setObjectName(QStringLiteral("filelist"));
    filelist->setSelectionMode(QAbstractItemView::MultiSelection);
    placeTwips(*filelist, 2430, 2190, 3135, 2790);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setText(QStringLiteral("Select All"));
    placeTwips(*Command4, 2610, 1830, 1245, 285);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setText(QStringLiteral("Deselect All"));
    placeTwips(*Command5, 4200, 1830, 1245, 285);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setText(QStringLiteral("Restore/Import"));
    placeTwips(*Command2, 3060, 870, 1815, 345);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setText(QStringLiteral("E&xit"));
    placeTwips(*Command3, 3600, 5250, 1215, 315);
    l13->setObjectName(QStringLiteral("l13"));
    l13->setReadOnly(true);
    l13->setFrame(false);
    l13->setStyleSheet(QStringLiteral("background: palette(button);"));
    placeTwips(*l13, 210, 60, 3105, 345);
    l11->setObjectName(QStringLiteral("l11"));
    l11->setAutoFillBackground(true);
    l11->setStyleSheet(QStringLiteral("background: rgb(0, 0, 192);"));
    placeTwips(*l11, 210, 570, 2895, 75);
    l11->hide();
    l12->setObjectName(QStringLiteral("l12"));
    placeTwips(*l12, 150, 480, 3015, 255);
    l12->hide();
    // The bar lies inside l12's area, so it is raised to draw on top of it.
    l11->raise();

    connect(Command2, &QPushButton::clicked, this, &restore::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &restore::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &restore::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &restore::Command5_Click);
    // Every change of folder relists the teams found there, so any selection made in the old list
    // is dropped.
    connect(Dir1, &FolderPicker::pathChanged, this, &restore::Dir1_Change);
    DialogKeys::install(*this).setDefault(Command2).setCancel(Command3);

    // Form_Load
    m_context.session.HelpContext = kRestoreHelpTopic;
    if (!Dir1->setPath(dv::openingFolder(m_context, Dir1->fallback())))
        Dir1->setPath(Dir1->fallback());
    ListRestoreTeams();
    UnloadOtherForms(m_forms, objectName());
    CloseOnDeactivate::install(*this, m_forms);
    // Closed by its own buttons, it leaves the coach where he opened it.
    ActivationKeeper::returnOnClose(*this);
    centreOnScreen(*this, m_context.screen());
}

void restore::Dir1_Change() { ListRestoreTeams(); }

void restore::ListRestoreTeams() {
    filelist->clear();
    filelist->addItems(dv::listTeamFolders(Dir1->path()));
}

void restore::Command4_Click() { filelist->selectAll(); }

void restore::Command5_Click() { filelist->clearSelection(); }

void restore::Command3_Click() { close(); }

void restore::Command2_Click() {
    {
        BusyCursor busy;
        const QString source = Dir1->path();
        // The question names the source folder. Any answer but Yes closes the dialog without
        // restoring.
        const auto answer =
            m_context.prompts().ask(dv::Asker(this), dv::Prompts::Icon::Stop, dv::kRestoreTitle,
                                    dv::kRestoreQuestion + source, dv::Prompts::Buttons::YesNoDefaultNo);
        if (answer != dv::Prompts::Answer::Yes) {
            close();
            return;
        }
        l12->show();
        l11->show();
        Command2->hide();
        Command3->hide();
        const dv::TransferRequest request = transferRequest(source, *filelist);
        if (request.items.isEmpty())
            close();
        // The progress reporter lives only inside this block, so it is gone before the dialog
        // closes.
        TransferBar bar(*l11, *filelist, *l13);
        dv::runRestore(m_context, dv::Asker(this), request, bar);
    }
    // The dialog closes after the restore; close runs closeEvent and so Form_Unload.
    close();
    enableMainWindow(m_forms);
}

void restore::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void restore::Form_Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    enableMainWindow(m_forms);
    // Unlike Backup, the folder remembered is whatever the picker shows when the dialog closes.
    dv::writeLastTransferFolder(m_context, Dir1->path());
}
