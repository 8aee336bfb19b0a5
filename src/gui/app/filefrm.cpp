/*
 * Builds the Teams dialog, a fixed-size green MDI child laid out in twips, with three modes: add a
 * team by name, delete the selected team, or apply the selected team. The session's mode at
 * construction decides which box and button show and which button Enter presses. An empty team
 * list forces the name box whatever the mode. Selecting a row records that team's folder and
 * trimmed name; Apply loads the team, retitles the main window and closes the dialog, and Add
 * creates the folder, selects it and applies it. A grey shadow window is placed under the dialog
 * when it is hosted and hidden again when it closes.
 */
#include "gui/app/filefrm.h"

#include "gui/windows/DialogKeys.h"
#include "gui/windows/TwipsLayout.h"
#include "core/app/Captions.h"
#include "core/app/TeamsDialogLogic.h"
#include "core/store/FixedText.h"
#include "core/store/TeamFolders.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "gui/windows/Forms.h"
#include "gui/app/MDIForm1.h"
#include "gui/app/frmShadow.h"
#include "render/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using dv::twipsToPixels;

namespace {

} // namespace

filefrm::filefrm(dv::AppContext& context, Forms& forms) : m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("filefrm"));
    setWindowTitle(dv::kTeamsDialogTitle);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(pal);
    setFixedSize(twipsToPixels(4080), twipsToPixels(2700));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(150, 510, 2865, 495));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);

    filelist = new QListWidget(this);
    filelist->setObjectName(QStringLiteral("filelist"));
    filelist->setGeometry(twipsRect(120, 1020, 3855, 1620));

    // Hidden until showNameBox shows it together with Add, either in mode 2 or when the list is
    // empty.
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(150, 120, 2295, 345));
    Text1->hide();

    Command1 = new QPushButton(QStringLiteral("Add"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(2730, 120, 1245, 375));
    Command1->hide();
    // Delete and Apply stand in nearly the same place; the mode shows at most one of them, and an
    // empty list hides both.
    Command3 = new QPushButton(QStringLiteral("Delete"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twipsRect(1470, 60, 1245, 375));
    Command3->hide();
    Command4 = new QPushButton(QStringLiteral("Apply"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(twipsRect(1470, 90, 1245, 345));
    Command4->hide();

    // Kept hidden. It holds a path as text: the clicked team's folder, or the program folder after
    // a delete.
    lblfile = new QLabel(this);
    lblfile->setObjectName(QStringLiteral("lblfile"));
    lblfile->hide();

    // A selection moved by mouse or keyboard counts as a click.
    connect(filelist, &QListWidget::itemSelectionChanged, this, [this] {
        // selectedName is null when the current item is not selected, for example after
        // clearSelection, so a deselection is not treated as a click.
        if (!selectedName().isNull())
            filelist_Click();
    });
    connect(filelist, &QListWidget::itemDoubleClicked, this, [this] { filelist_DblClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // Return in the name box adds the team, just like pressing Add.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });

    // Form_Load
    switch (m_context.session.TeamsDialogMode) {
    // Mode 2 adds and mode 3 deletes; any other value, including the default, applies.
    case 2:
        showNameBox();
        Label1->setText(QStringLiteral("Type in Team Name then Click Add"));
        break;
    case 3:
        Command3->show();
        Label1->setText(QStringLiteral("Select Team to Remove then Click Delete"));
        break;
    default:
        Command4->show();
        Label1->setText(QStringLiteral("Select Team then Click Apply"));
        break;
    }
    // Filled after the mode's label is set, so that an empty list can replace it with the
    // get-started note and hide Delete and Apply.
    RefreshTeamList();
    m_context.prompts().beep();

    // Enter does what the dialog's one button of its mode does; the name box
    // adds by itself.
    DialogKeys::install(*this)
        .setDefault([this] {
            switch (m_context.session.TeamsDialogMode) {
            case 2:
                return Command1;
            case 3:
                return Command3;
            default:
                return Command4;
            }
        })
        .leaveEnterTo(*Text1);

    // Activating the shadow must not count as leaving the dialog. The shadow is fetched only when
    // a work area exists to host it.
    CloseOnDeactivate& closer = CloseOnDeactivate::install(*this, m_forms);
    if (m_forms.workArea())
        closer.ignore(m_forms.get<frmShadow>());
}

// Gives the frame only a title and a close button, places it at 1000,600 twips, and fixes it at
// the size it takes from its content.
void filefrm::hostedIn(QMdiSubWindow& frame) {
    frame.setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    frame.move(twipsToPixels(1000), twipsToPixels(600));
    frame.adjustSize();
    frame.setFixedSize(frame.size());
    // The shadow sits behind the dialog, a little to the right and below.
    frmShadow& shadow = m_forms.get<frmShadow>();
    // Acts only when the shadow is hosted in a sub-window. stackUnder runs after show so the
    // shadow ends up beneath the dialog's frame, offset 250 by 200 twips.
    if (auto* shadowFrame = qobject_cast<QMdiSubWindow*>(shadow.parentWidget())) {
        shadowFrame->move(frame.pos() + QPoint(twipsToPixels(250), twipsToPixels(200)));
        shadowFrame->show();
        shadowFrame->stackUnder(&frame);
    }
}

void filefrm::showNameBox() {
    Text1->show();
    Command1->show();
    // The dialog asks for a name: the user's first keys go into the box, not
    // to the list before it.
    Text1->setFocus(Qt::OtherFocusReason);
}

// Returns a null string, not an empty one, when nothing is selected, which is why callers test
// isNull; an entry whose text is empty still counts as selected.
QString filefrm::selectedName() const {
    const QListWidgetItem* item = filelist->currentItem();
    if (!item || !item->isSelected())
        return {};
    return item->text();
}

void filefrm::selectRow(int row) {
    // ClearAndSelect makes this row the only selection; a changed selection fires
    // itemSelectionChanged and so runs filelist_Click.
    filelist->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void filefrm::RefreshTeamList() {
    filelist->clear();
    filelist->addItems(dv::listTeams(m_context.paths.programFolder()));
    // With no teams there is nothing to apply or delete, so the dialog falls back to adding,
    // whatever mode it opened in.
    if (filelist->count() == 0) {
        showNameBox();
        m_context.prompts().beep();
        Label1->setText(QStringLiteral("NOTE: Type in Team Name then click 'Add' to get started"));
        Command4->hide();
        Command3->hide();
    }
}

void filefrm::filelist_Click() {
    const QString name = selectedName();
    if (name.isNull())
        return;
    // lblfile and SelectedTeamPath both receive the team's folder under the program folder; the
    // session keeps the name with blanks trimmed.
    lblfile->setText(dv::teamPathOf(m_context.paths.programFolder(), name));
    SelectedTeamPath = lblfile->text();
    m_context.session.TeamFolderName = dv::trimBlanks(name);
}

void filefrm::filelist_DblClick() {
    filelist_Click();
    Command4_Click();
}

void filefrm::setMainCaption(const QString& caption) {
    if (MDIForm1* main = m_forms.ifLoaded<MDIForm1>())
        main->setWindowTitle(caption);
}

// Does nothing without a selection. On failure the main caption drops the team name, the error is
// shown, and the list is reread; the dialog stays open.
void filefrm::Command4_Click() {
    const QString name = selectedName();
    if (name.isNull())
        return;
    const dv::Status loaded = dv::applyTeam(m_context, name);
    if (!loaded) {
        // The team that was loaded is gone from memory: the caption must not
        // name it.
        setMainCaption(dv::deletedCaption());
        m_context.prompts().tell(dv::Asker(this), dv::Prompts::Icon::Stop, dv::kTeamsDialogTitle,
                                 loaded.error());
        RefreshTeamList();
        return;
    }
    if (MDIForm1* main = m_forms.ifLoaded<MDIForm1>())
        main->TeamManagerOpen();
    setMainCaption(dv::appliedCaption(dv::teamSettingValue(name)));
    Forms::unload(this);
    // Set after the unload, so NoTeam ends at 0 whatever Form_Unload set.
    m_context.team.NoTeam = 0;
}

// Blank names are ignored. After the folder is made, the row whose text equals the trimmed name is
// selected, which runs filelist_Click, and Apply then loads that team.
void filefrm::Command1_Click() {
    const QString name = dv::trimBlanks(Text1->text());
    if (name.isEmpty())
        return;
    const dv::Status made = dv::addTeamFolder(m_context.paths.programFolder(), name);
    if (!made) {
        m_context.prompts().tell(dv::Asker(this), dv::Prompts::Icon::Stop, dv::kTeamsDialogTitle,
                                 made.error());
        return;
    }
    RefreshTeamList();
    // With the old selection cleared, a name that matches no row leaves Apply with no selection,
    // so it does nothing.
    filelist->clearSelection();
    for (int row = 0; row < filelist->count(); ++row) {
        if (filelist->item(row)->text() == name) {
            selectRow(row);
            break;
        }
    }
    Command4_Click();
}

// Any answer but OK keeps the team. After deleting, the list is reread, lblfile points back at the
// program folder, the first row (if there is one) is selected, and the main caption drops the team
// name.
void filefrm::Command3_Click() {
    const QString name = selectedName();
    if (name.isNull())
        return;
    m_context.prompts().beep();
    const auto answer = m_context.prompts().ask(
        dv::Asker(this), dv::Prompts::Icon::Question, QStringLiteral("Delete Team"),
        QStringLiteral("Are you sure you want to delete  ") + name, dv::Prompts::Buttons::OkCancel);
    if (answer != dv::Prompts::Answer::Ok)
        return;
    dv::deleteTeam(m_context, name);
    RefreshTeamList();
    lblfile->setText(m_context.paths.programFolder());
    if (filelist->count() > 0)
        selectRow(0);
    setMainCaption(dv::deletedCaption());
}

// Hides the shadow's frame rather than the shadow itself, so hostedIn can show the frame again
// next time.
void filefrm::Form_LostFocus() {
    if (frmShadow* shadow = m_forms.ifLoaded<frmShadow>()) {
        if (QWidget* frame = shadow->parentWidget())
            frame->hide();
    }
}

// Always accepts the close; Form_Unload first hides the shadow and flags NoTeam if no team exists.
void filefrm::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void filefrm::Form_Unload() {
    Form_LostFocus();
    // An empty list at close means no team is loaded.
    if (filelist->count() == 0)
        m_context.team.NoTeam = 1;
}
