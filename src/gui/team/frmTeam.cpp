/*
 * Builds the Team Manager window, which edits the team's administrative record and its roster of
 * players held in the context's TeamStore. The boxes are filled from the records by Form_Load,
 * ShowSelectedPlayer and the refresh helpers, and read back by adminValues and playerValues for
 * the dv save functions. Every edit sets the session's ChangesPending, and each routine that fills
 * the boxes clears it afterwards. askSaveChanges offers a save on list clicks, Add, Print and
 * unload. Adding a player swaps Save for a separate new-player Save and locks the list until the
 * player is saved or the add is cancelled.
 */
#include "gui/team/frmTeam.h"

#include "gui/windows/TwipsLayout.h"
#include "gui/team/FrmPrint.h"
#include "gui/windows/email2.h"

#include "core/common/LineBreaks.h"
#include "core/common/Names.h"
#include "core/team/TeamManagerRules.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/widgets/LengthValidator.h"
#include "gui/widgets/ShowStart.h"
#include "gui/windows/Forms.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>

namespace {

// The calendar's caller code for a birth date.
constexpr qint16 CalendarForBirthDate = 1;

// Sets the object name and returns the same pointer, so a control can be named where it is
// created.
template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Each caption is a plain label one row high, 285 twips, placed on the window.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    placeTwips(label, left, top, width, 285);
    return label;
}

// A caption in bold, used for the area headings.
QLabel* heading(QWidget* parent, const QString& text, int left, int top, int width) {
    QLabel* label = caption(parent, text, left, top, width);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// Height in twips of a single-line box or caption.
constexpr int kRowHeight = 285;

// The key filter turns every typed character into a digit from 5 to 9; a
// paste or a drop bypasses it, so the box itself refuses any other text.
class InningsValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The whole text is checked on every call; the cursor position is not used.
    State validate(QString& input, int&) const override {
        return dv::inningsBoxAccepts(input) ? Acceptable : Invalid;
    }
};

} // namespace

// Each row adds its caption and a single-line box at the same top, and stores the box through the
// member pointer the row carries.
void frmTeam::makeCaptionedBoxes(std::initializer_list<CaptionedBox> rows) {
    for (const CaptionedBox& row : rows) {
        caption(this, QString::fromLatin1(row.caption), row.captionLeft, row.top, row.captionWidth);
        this->*row.box = makeControl<QLineEdit>(this, {row.name, {}, row.left, row.top, row.width, kRowHeight});
    }
}

// The controls must exist before connectEdits wires them and Form_Load fills them.
frmTeam::frmTeam(dv::AppContext& context, Forms& forms) : m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("frmTeam"));
    setWindowTitle(QStringLiteral("Team Manager"));
    buildControls();
    connectEdits();
    Form_Load();
    // From here on, Timer1 calls CloseOthersTimer every 500 ms; chosenAgain restarts it.
    Timer1->start();
}

void frmTeam::buildControls() {
    // The window's size comes from DesignWidth and DesignHeight in twips.
    resize(dv::twipsToPixels(DesignWidth), dv::twipsToPixels(DesignHeight));

    // Administrative area: three columns (box, phone, e-mail) for the coaches.
    heading(this, QStringLiteral("  Administrative Information"), 120, 90, 4000);
    makeCaptionedBoxes({
        {&frmTeam::Textteamname, "Textteamname", "Team Name:", 120, 1560, 1720, 420, 2440},
        {&frmTeam::Texthometown, "Texthometown", "Home Town:", 120, 1560, 1720, 780, 2440},
        {&frmTeam::Texthomefield, "Texthomefield", "Home Field:", 120, 1560, 1720, 1140, 2440},
        {&frmTeam::Textleague, "Textleague", "League:", 120, 1560, 1720, 1500, 2440},
        {&frmTeam::Textheadcoach, "Textheadcoach", "Head Coach:", 120, 1560, 1720, 1860, 2440},
        {&frmTeam::Textheadphone, "Textheadphone", "Phone:", 4260, 660, 4920, 1860, 1500},
        {&frmTeam::Textheademail, "Textheademail", "email:", 6600, 660, 7260, 1860, 2220},
        {&frmTeam::Textass1, "Textass1", "Assist. Coach1:", 120, 1560, 1720, 2220, 2440},
        {&frmTeam::Textass1phone, "Textass1phone", "Phone:", 4260, 660, 4920, 2220, 1500},
        {&frmTeam::Textass1email, "Textass1email", "email:", 6600, 660, 7260, 2220, 2220},
        {&frmTeam::Textass2, "Textass2", "Assist. Coach2:", 120, 1560, 1720, 2580, 2440},
        {&frmTeam::Textass2phone, "Textass2phone", "Phone:", 4260, 660, 4920, 2580, 1500},
        {&frmTeam::Textass2email, "Textass2email", "email:", 6600, 660, 7260, 2580, 2220},
        {&frmTeam::Txtinnings, "Txtinnings", "Innings/Game", 4260, 1440, 5760, 420, 450},
    });
    Txtinnings->setAlignment(Qt::AlignCenter);
    Txtinnings->setValidator(new InningsValidator(Txtinnings));
    // The filter sees key presses before the box does, so eventFilter can swap the box's text for
    // a single digit.
    Txtinnings->installEventFilter(this);
    Cfloat = makeControl<QCheckBox>(this, {"Cfloat", "Allow Float? (4 Fielders)", 4260, 780, 2800, kRowHeight});

    // Roster area.
    heading(this, QStringLiteral("Player List"), 9600, 90, 2200);
    lstTeam = makeControl<QListWidget>(this, {"lstTeam", {}, 9600, 420, 2250, 4860});
    lstTeam->setFont(QFont(QStringLiteral("Arial"), 9.75));
    Lplayers = makeControl<QLabel>(this, {"Lplayers", {}, 9600, 5340, 2250, kRowHeight});
    // Word-wrapped, so the status hint can run over the 600-twip height.
    lblStatus = makeControl<QLabel>(this, {"lblStatus", {}, 9600, 5700, 2250, 600});
    lblStatus->setWordWrap(true);

    // Player area.
    heading(this, QStringLiteral("  Player Information"), 120, 3000, 4000);
    caption(this, QStringLiteral("Player Name:"), 120, 3330, 1400);
    makeControls<QLineEdit>(*this, {{&frmTeam::Textnamefirst, {"Textnamefirst", {}, 1720, 3330, 1400, kRowHeight}},
                                    {&frmTeam::Textnamelast, {"Textnamelast", {}, 3220, 3330, 1500, kRowHeight}}});
    // First and last names are each limited to 12 characters.
    for (QLineEdit* name : {Textnamefirst, Textnamelast})
        name->setValidator(new LengthValidator(12, name));
    caption(this, QStringLiteral("First"), 1720, 3630, 1400);
    caption(this, QStringLiteral("Last"), 3220, 3630, 1500);
    makeCaptionedBoxes({
        {&frmTeam::Textjerseynum, "Textjerseynum", "Jersey #:", 4800, 1560, 6400, 3330, 600},
        {&frmTeam::Textaddress, "Textaddress", "Address:", 120, 1560, 1720, 3960, 2900},
        {&frmTeam::Textphone1, "Textphone1", "Phone:", 4800, 1560, 6400, 3960, 1500},
        {&frmTeam::Textcity, "Textcity", "City:", 120, 1560, 1720, 4320, 1800},
        {&frmTeam::Textzip, "Textzip", "Postal/Zip:", 4800, 1560, 6400, 4320, 1500},
    });
    caption(this, QStringLiteral("Birthdate:"), 120, 4680, 1400);
    makeControls<CaptionLabel>(*this, {{&frmTeam::Lblbirth, {"Lblbirth", {}, 1720, 4680, 2400, kRowHeight}},
                                       {&frmTeam::lblage, {"lblage", {}, 6400, 4680, 600, kRowHeight}}});
    // Birth date and age are sunken panels that the user cannot type into; they change through
    // calendarBirthDatePicked or the fill routines.
    for (CaptionLabel* l : {Lblbirth, lblage}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    // Opens the calendar for the birth date.
    cmdcal = makeControl<QPushButton>(this, {"cmdcal", "---", 4180, 4680, 420, kRowHeight});
    caption(this, QStringLiteral("Age:"), 4800, 4680, 1400);
    makeCaptionedBoxes({
        {&frmTeam::Textconfirst, "Textconfirst", "Contact Name:", 120, 1560, 1720, 5040, 2900},
        {&frmTeam::textemail, "textemail", "email:", 4800, 1560, 6400, 5040, 2900},
        {&frmTeam::Textaltcon, "Textaltcon", "Alt. Contact:", 120, 1560, 1720, 5400, 2900},
        {&frmTeam::Textphone2, "Textphone2", "Alternate Phone:", 4800, 1560, 6400, 5400, 1500},
    });
    caption(this, QStringLiteral("Player Notes:"), 120, 5760, 1400);
    Textplayernotes = makeControl<QPlainTextEdit>(this, {"Textplayernotes", {}, 1720, 5760, 7680, 840});
    Textplayernotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Equipment area, left to right.
    heading(this, QStringLiteral("  Equipment Issued"), 120, 6720, 4000);
    makeControls<QCheckBox>(*this, {
                                       {&frmTeam::Chjersey, {"Chjersey", "Jersey", 120, 7020, 1100, kRowHeight}},
                                       {&frmTeam::Chpants, {"Chpants", "Pants", 1320, 7020, 1100, kRowHeight}},
                                       {&frmTeam::Chcap, {"Chcap", "Cap", 2520, 7020, 1100, kRowHeight}},
                                       {&frmTeam::Chsocks, {"Chsocks", "Socks", 3720, 7020, 1100, kRowHeight}},
                                       {&frmTeam::Chbat, {"Chbat", "Bat", 4920, 7020, 1100, kRowHeight}},
                                       {&frmTeam::Chglove, {"Chglove", "Glove", 6120, 7020, 1100, kRowHeight}},
                                       {&frmTeam::Chballs, {"Chballs", "Balls", 7320, 7020, 1100, kRowHeight}},
                                   });

    // One row of buttons; the new-player Save lies on top of Save, and the
    // hidden "save admin" after the last.
    makeControls<QPushButton>(*this, {
                                         {&frmTeam::Command6, {"Command6", "Save", 120, 7500, 1400, 420}},
                                         {&frmTeam::cmdsavenew, {"cmdsavenew", "Save", 120, 7500, 1400, 420}},
                                         {&frmTeam::Command1, {"Command1", "&Cancel Add", 1580, 7500, 1400, 420}},
                                         {&frmTeam::Command2, {"Command2", "&Add Player", 3040, 7500, 1400, 420}},
                                         {&frmTeam::Command4, {"Command4", "&Remove Player", 4500, 7500, 1400, 420}},
                                         {&frmTeam::Command8, {"Command8", "Send &email", 5960, 7500, 1400, 420}},
                                         {&frmTeam::Command3, {"Command3", "&Print", 7420, 7500, 1400, 420}},
                                         {&frmTeam::Command7, {"Command7", "&Help", 8880, 7500, 1400, 420}},
                                         {&frmTeam::Command5, {"Command5", "save admin", 10340, 7500, 1400, 420}},
                                     });
    // Hidden until an add begins. Cancel Add starts disabled with nothing to cancel, and save
    // admin stays hidden.
    cmdsavenew->hide();
    Command1->setEnabled(false);
    Command5->hide();
    // Every box is filled from the records: a whole blank-padded field or a
    // name longer than its box shows from its start ("Maxi" of "Maximilian").
    ShowStart::installInside(*this);

    // Each tick calls CloseOthersTimer once the timer is started.
    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(500);

    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(cmdsavenew, &QPushButton::clicked, this, [this] { cmdsavenew_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(cmdcal, &QPushButton::clicked, this, [this] { cmdcal_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Queued, so that the list has finished its own handling of the click
    // before the save prompt may refill it.
    connect(lstTeam, &QListWidget::currentRowChanged, this, [this] { lstTeam_Click(); }, Qt::QueuedConnection);
}

void frmTeam::connectEdits() {
    // Filling boxes by program raises these too; every routine that fills
    // them clears ChangesPending when it is done.
    const std::vector<QLineEdit*> boxes{Textaddress,   Textaltcon,    Textass1,      Textass1email, Textass1phone,
                                        Textass2,      Textass2email, Textass2phone, Textcity,      Textconfirst,
                                        textemail,     Textheadcoach, Textheademail, Textheadphone, Texthomefield,
                                        Texthometown,  Textjerseynum, Textleague,    Textnamefirst, Textnamelast,
                                        Textphone1,    Textphone2,    Textteamname,  Textzip,       Txtinnings};
    // Every admin and player line edit marks a change on any text change, whether typed or set.
    for (QLineEdit* box : boxes)
        connect(box, &QLineEdit::textChanged, this, [this] { markChanged(); });
    connect(Textplayernotes, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
    for (QCheckBox* box : {Cfloat, Chballs, Chbat, Chcap, Chglove, Chjersey, Chpants, Chsocks})
        connect(box, &QCheckBox::toggled, this, [this] { markChanged(); });
    for (CaptionLabel* label : {Lblbirth, lblage})
        connect(label, &CaptionLabel::Change, this, [this] { markChanged(); });
}

// A value of 1 marks unsaved edits; askSaveChanges passes this flag to AskSaveChanges.
void frmTeam::markChanged() { m_context.session.ChangesPending = 1; }

// Pairs each admin box with its stored field, so clearing and filling take one loop; Txtinnings
// and Cfloat are handled separately.
std::vector<std::pair<QLineEdit*, QString>> frmTeam::adminBoxesAndFields() const {
    const dv::AdminRecord& a = m_context.team.AdminRecs;
    return {{Textteamname, a.Team},           {Texthometown, a.HomeTown},
            {Texthomefield, a.HomeField},     {Textleague, a.League},
            {Textheadcoach, a.HeadCoach},     {Textheadphone, a.HeadCoachPhone},
            {Textheademail, a.HeadCoachEmail}, {Textass1, a.AssistCoach1},
            {Textass1phone, a.AssistCoach1Phone}, {Textass1email, a.AssistCoach1Email},
            {Textass2, a.AssistCoach2},       {Textass2phone, a.AssistCoach2Phone},
            {Textass2email, a.AssistCoach2Email}};
}

// The player's single-line boxes; notes, birth date, age and equipment are handled separately.
std::vector<QLineEdit*> frmTeam::playerBoxes() const {
    return {Textnamefirst, Textnamelast, Textjerseynum, Textaddress, Textphone1, Textcity,
            Textzip,       Textconfirst, textemail,     Textaltcon,  Textphone2};
}

std::vector<QCheckBox*> frmTeam::equipmentBoxes() const {
    return {Chjersey, Chpants, Chcap, Chsocks, Chbat, Chglove, Chballs};
}

// Reads the boxes as shown, not the record, so a save stores what the user sees.
dv::AdminValues frmTeam::adminValues() const {
    dv::AdminValues v;
    v.Team = Textteamname->text();
    v.HomeTown = Texthometown->text();
    v.HomeField = Texthomefield->text();
    v.League = Textleague->text();
    v.HeadCoach = Textheadcoach->text();
    v.HeadCoachPhone = Textheadphone->text();
    v.HeadCoachEmail = Textheademail->text();
    v.AssistCoach1 = Textass1->text();
    v.AssistCoach1Phone = Textass1phone->text();
    v.AssistCoach1Email = Textass1email->text();
    v.AssistCoach2 = Textass2->text();
    v.AssistCoach2Phone = Textass2phone->text();
    v.AssistCoach2Email = Textass2email->text();
    v.Innings = Txtinnings->text();
    v.AllowFloat = Cfloat->isChecked();
    return v;
}

dv::PlayerValues frmTeam::playerValues() const {
    dv::PlayerValues v;
    v.FirstName = Textnamefirst->text();
    v.LastName = Textnamelast->text();
    v.JerseyNumber = Textjerseynum->text();
    v.Address = Textaddress->text();
    v.Phone = Textphone1->text();
    v.City = Textcity->text();
    v.PostalCode = Textzip->text();
    v.Email = textemail->text();
    v.ContactName = Textconfirst->text();
    v.AltContact = Textaltcon->text();
    v.AltPhone = Textphone2->text();
    // Notes are converted from the box's line breaks to the stored form; toBoxLineBreaks does the
    // reverse when a player is shown.
    v.Notes = dv::toStoredLineBreaks(Textplayernotes->toPlainText());
    v.BirthDate = Lblbirth->caption();
    v.Age = lblage->caption();
    v.JerseyIssued = Chjersey->isChecked();
    v.PantsIssued = Chpants->isChecked();
    v.SocksIssued = Chsocks->isChecked();
    v.CapIssued = Chcap->isChecked();
    v.BatIssued = Chbat->isChecked();
    v.BallsIssued = Chballs->isChecked();
    v.GloveIssued = Chglove->isChecked();
    return v;
}

// keep lets Add Player leave one box, the city, filled; a call with no argument clears every box.
void frmTeam::clearPlayerBoxes(QLineEdit* keep) {
    for (QLineEdit* box : playerBoxes()) {
        if (box != keep)
            box->clear();
    }
    Textplayernotes->clear();
}

// Cfloat is cleared along with the equipment, so callers set it again from the record afterwards.
void frmTeam::uncheckAll() {
    Cfloat->setChecked(false);
    for (QCheckBox* box : equipmentBoxes())
        box->setChecked(false);
}

// trimmed chooses trimmedBoxText or boxText for each field; only Command4_Click passes false.
void frmTeam::fillAdminBoxes(bool trimmed) {
    for (const auto& [box, field] : adminBoxesAndFields()) {
        box->setText(trimmed ? dv::trimmedBoxText(field) : dv::boxText(field));
    }
}

// TeamName, the allow-float box and FloatAllowed from the record in memory.
void frmTeam::refreshTeamSettings() {
    dv::TeamStore& team = m_context.team;
    team.TeamName = team.AdminRecs.Team.trimmed();
    Cfloat->setChecked(team.AdminRecs.AllowFloat == 1);
    // FloatAllowed follows the box just set: 1 when AllowFloat is 1, otherwise 0.
    team.FloatAllowed = Cfloat->isChecked() ? 1 : 0;
}

void frmTeam::fillList() {
    // Signals are blocked, so clearing and refilling the list does not queue lstTeam_Click and its
    // save prompt.
    const QSignalBlocker block(lstTeam);
    lstTeam->clear();
    for (const dv::PlayerRecord& p : m_context.team.Players)
        lstTeam->addItem(dv::PlayerDisplayName(p.FirstName, p.LastName));
}

void frmTeam::selectRow(int index) {
    // A selection made by the program stays silent for the same reason.
    const QSignalBlocker block(lstTeam);
    lstTeam->setCurrentRow(index);
}

// With no players, only the new-player Save is offered and Add Player is hidden.
void frmTeam::firstPlayerMode() {
    Command6->setEnabled(false);
    Command2->hide();
    cmdsavenew->show();
    cmdsavenew->raise();
    // Nothing to go back to: Cancel Add would leave the window without a
    // visible way to add the first player.
    Command1->setEnabled(false);
}

// Shows the status's error with a stop icon and no title.
void frmTeam::tellFailure(const dv::Status& status) {
    m_context.prompts().tell(dv::Asker(this), dv::Prompts::Icon::Stop, QString(), status.error());
}

// Saves the admin boxes to the team's record; a failure is reported to the user and returns false.
bool frmTeam::saveAdmin() {
    const dv::Status saved = dv::SaveAdminRecord(m_context.team, adminValues());
    if (!saved)
        tellFailure(saved);
    return saved.ok();
}

// Records the help topic, the active manager and the calendar's caller code in the session, clears
// every box, then fills the admin area and the first player.
void frmTeam::Form_Load() {
    dv::Session& session = m_context.session;
    dv::TeamStore& team = m_context.team;
    session.HelpContext = HelpTopic;
    session.ActiveManager = 1;
    session.FormState = CalendarForBirthDate;
    if (MainWindowServices* main = m_forms.mainWindow()) {
        main->setHtmlMenuVisible(false);
        main->setWindowItemChecked(MainWindowServices::WindowItem::Team, true);
    }

    uncheckAll();
    for (const auto& [box, field] : adminBoxesAndFields())
        box->clear();
    Txtinnings->clear();
    clearPlayerBoxes();
    session.ChangesPending = 0;
    Lblbirth->setCaption(QString());
    lblage->setCaption(QString());

    team.TeamName = team.AdminRecs.Team.trimmed();
    Txtinnings->setText(dv::inningsBoxText(team.AdminRecs));
    fillAdminBoxes(true);
    // A record never written has no name yet: the folder's name stands in.
    if (Textteamname->text().isEmpty())
        Textteamname->setText(session.TeamFolderName);
    Cfloat->setChecked(team.AdminRecs.AllowFloat == 1);
    team.FloatAllowed = Cfloat->isChecked() ? 1 : 0;

    // An empty roster starts in first-player mode; otherwise row 0 is selected and shown.
    if (team.PlayerCount() == 0) {
        firstPlayerMode();
    } else {
        refillAndShow(0);
    }

    session.ChangesPending = 0;
    // Stores at once a 9 shown for unset innings and a name taken from the
    // folder.
    saveAdmin();
    lblStatus->setText(QStringLiteral("Click Player to view information"));
}

// Clears the player area and refills it from the player at the list's current row. For example,
// with no selection currentRow is -1, so row becomes 0 and then 1, the first player. With an empty
// roster, 1 exceeds the count, and row 0 leaves the area blank.
void frmTeam::ShowSelectedPlayer() {
    const dv::TeamStore& team = m_context.team;
    uncheckAll();
    clearPlayerBoxes();
    Lblbirth->setCaption(QString());
    lblage->setCaption(QString());

    int row = lstTeam->currentRow() + 1;
    if (row == 0)
        row = 1;
    if (row > team.PlayerCount())
        row = 0;
    if (row > 0) {
        const dv::PlayerRecord& p = team.Players[std::size_t(row - 1)];
        Textnamefirst->setText(dv::trimmedBoxText(p.FirstName));
        Textnamelast->setText(dv::trimmedBoxText(p.LastName));
        Textjerseynum->setText(dv::trimmedBoxText(p.JerseyNumber));
        Textaddress->setText(dv::trimmedBoxText(p.Address));
        Textphone1->setText(dv::trimmedBoxText(p.Phone));
        Textcity->setText(dv::trimmedBoxText(p.City));
        Textzip->setText(dv::trimmedBoxText(p.PostalCode));
        Textconfirst->setText(dv::trimmedBoxText(p.ContactName));
        textemail->setText(dv::trimmedBoxText(p.Email));
        Textaltcon->setText(dv::trimmedBoxText(p.AltContact));
        Textphone2->setText(dv::trimmedBoxText(p.AltPhone));
        Textplayernotes->setPlainText(dv::toBoxLineBreaks(dv::trimmedBoxText(p.Notes)));
        Lblbirth->setCaption(dv::trimmedBoxText(p.BirthDate));
        lblage->setCaption(dv::trimmedBoxText(p.Age));
        // A stored -1 marks an item as issued; any other value leaves its box unchecked.
        Chjersey->setChecked(p.JerseyIssued == -1);
        Chpants->setChecked(p.PantsIssued == -1);
        Chcap->setChecked(p.CapIssued == -1);
        Chsocks->setChecked(p.SocksIssued == -1);
        Chbat->setChecked(p.BatIssued == -1);
        Chglove->setChecked(p.GloveIssued == -1);
        Chballs->setChecked(p.BallsIssued == -1);
    }
    Cfloat->setChecked(team.AdminRecs.AllowFloat == 1);
    // Lplayers shows how many rows the list holds.
    Lplayers->setText(QString::number(lstTeam->count()));
    // Clears the flag the fills above raised, so showing a player does not count as an edit.
    m_context.session.ChangesPending = 0;
    // ShownRow keeps the 1-based row on screen, or 0 when none, for the prompt's save of an
    // existing player.
    ShownRow = row;
}

dv::SavePromptResult frmTeam::askSaveChanges(const dv::SavePromptVariant& variant) {
    dv::EntrySaves saves;
    // The existing-player save is offered only while Save is visible and enabled, which is not the
    // case during an add or with no players.
    saves.existingSaveAvailable = !Command6->isHidden() && Command6->isEnabled();
    // A prompt saves the player on screen, wherever the selection has gone.
    saves.saveExisting = [this] { savePlayerRow(ShownRow); };
    saves.saveNew = [this] { cmdsavenew_Click(); };
    // The prompt's flag is passed by address, so cmdsavenew_Click can read and reset it.
    saves.SaveFromPrompt = &SaveFromPrompt;
    return dv::AskSaveChanges(m_context.prompts(), dv::Asker(this), m_context.session.ChangesPending, variant,
                              saves);
}

// Ignored while the list is disabled during an add. Pending changes are offered for saving first.
// When the save is declined, the admin boxes and team settings are reset from the record before
// the clicked player is shown.
void frmTeam::lstTeam_Click() {
    if (!lstTeam->isEnabled())
        return;
    const int clicked = lstTeam->currentRow();
    if (m_context.session.ChangesPending == 1) {
        const dv::SavePromptResult answer = askSaveChanges(dv::SavePromptVariants::ListClick);
        if (answer == dv::SavePromptResult::Saved) {
            // The save showed the saved player; the click meant a position.
            if (clicked >= 0 && clicked < lstTeam->count())
                selectRow(clicked);
        } else if (answer == dv::SavePromptResult::Declined) {
            fillAdminBoxes(true);
            Txtinnings->setText(dv::inningsBoxText(m_context.team.AdminRecs));
            refreshTeamSettings();
        }
    }
    ShowSelectedPlayer();
}

void frmTeam::Command2_Click() {
    dv::Session& session = m_context.session;
    askSaveChanges(dv::SavePromptVariants::AddButton);
    // At the MaxPlayers limit the add stops with a beep and a message, after the save prompt has
    // already run.
    if (m_context.team.PlayerCount() >= MaxPlayers) {
        m_context.prompts().beep();
        m_context.prompts().tell(dv::Asker(this), dv::Prompts::Icon::None, QStringLiteral("Player Limit"),
                                 QStringLiteral("Only 25 players allowed."));
        return;
    }
    // Cancel Add becomes available, while Remove, Add and Save are disabled and the list is locked
    // until the add ends.
    Command1->setEnabled(true);
    for (QCheckBox* box : equipmentBoxes())
        box->setChecked(false);
    // The city of the player last shown is the likely city of the next one.
    clearPlayerBoxes(Textcity);
    Lblbirth->setCaption(QString());
    lblage->setCaption(QString());

    Command4->setEnabled(false);
    Command2->setEnabled(false);
    cmdsavenew->show();
    cmdsavenew->raise();
    Command6->setEnabled(false);
    Textnamefirst->setFocus();
    lstTeam->setEnabled(false);
    // Clearing the boxes marked a change, but the cleared form is not an edit.
    session.ChangesPending = 0;
}

// Restores the normal buttons and shows the selected player again, dropping what was typed for the
// new one.
void frmTeam::Command1_Click() {
    cmdsavenew->hide();
    Command6->setEnabled(true);
    Command4->setEnabled(true);
    lstTeam->setEnabled(true);
    Command2->setEnabled(true);
    m_context.session.ChangesPending = 0;
    ShowSelectedPlayer();
    Command1->setEnabled(false);
}

// Saves the admin record first, whatever happens to the player. Both names are required; without
// them, or when the save fails, the window stays in add mode.
void frmTeam::cmdsavenew_Click() {
    dv::Prompts& prompts = m_context.prompts();
    m_context.session.ChangesPending = 0;
    saveAdmin();
    if (Textnamelast->text().isEmpty() || Textnamefirst->text().isEmpty()) {
        prompts.beep();
        prompts.tell(dv::Asker(this), dv::Prompts::Icon::Question, dv::kSaveWarningTitle,
                     QStringLiteral("You must enter both a first and last name to save a player."));
        // The prompt's save did not happen; a later save of the user's own
        // must still offer to add another.
        SaveFromPrompt = false;
        return;
    }
    const dv::RosterResult saved = dv::SaveNewPlayer(m_context.team, playerValues());
    if (!saved.status) {
        tellFailure(saved.status);
        SaveFromPrompt = false;
        return;
    }
    // Add Player was hidden in first-player mode, so it is shown again once a player exists.
    Command2->show();
    // Refills the list and selects the new player at saved.row.
    refreshAfterSave(saved.row);
    lstTeam->setEnabled(true);
    cmdsavenew->hide();
    Command4->setEnabled(true);
    Command6->setEnabled(true);

    // Yes starts the next add at once, and No re-enables Add Player. NotAsked leaves Add Player in
    // whatever state it had.
    switch (dv::AskAddAnother(prompts, dv::Asker(this), SaveFromPrompt, QStringLiteral("player"))) {
    case dv::AddAnotherResult::Yes:
        Command2->setEnabled(true);
        Command2_Click();
        m_context.session.ChangesPending = 0;
        break;
    case dv::AddAnotherResult::No:
        Command2->setEnabled(true);
        break;
    case dv::AddAnotherResult::NotAsked:
        break;
    }
}

// The current row made 1-based; with no selection it is 0, and only the admin record is saved.
void frmTeam::Command6_Click() { savePlayerRow(lstTeam->currentRow() + 1); }

// row is 1-based, and the admin record is saved even when no player row is given. A returned row
// of 0 or less skips the refresh.
void frmTeam::savePlayerRow(int row) {
    saveAdmin();
    if (row < 1)
        return;
    const dv::RosterResult saved = dv::SavePlayer(m_context.team, row, playerValues());
    if (!saved.status) {
        tellFailure(saved.status);
        return;
    }
    if (saved.row > 0)
        refreshAfterSave(saved.row);
}

// Rebuilds the admin area and the list from the records after a save, and shows the given 1-based
// row.
void frmTeam::refreshAfterSave(int row) {
    {
        const QSignalBlocker block(lstTeam);
        lstTeam->clear();
    }
    Lblbirth->setCaption(QString());
    lblage->setCaption(QString());
    fillAdminBoxes(true);
    refreshTeamSettings();
    // refillAndShow takes a 0-based index.
    refillAndShow(row - 1);
}

void frmTeam::Command4_Click() {
    // Without a selected row there is no player to remove.
    const int row = lstTeam->currentRow() + 1;
    if (row < 1)
        return;
    const dv::Prompts::Answer answer = m_context.prompts().ask(
        dv::Asker(this), dv::Prompts::Icon::Question, QStringLiteral("Dugvane...Delete a Player"),
        QStringLiteral("Are you sure you want to Delete this player?"), dv::Prompts::Buttons::OkCancel);
    if (answer != dv::Prompts::Answer::Ok)
        return;

    dv::Session& session = m_context.session;
    dv::TeamStore& team = m_context.team;
    session.ChangesPending = 0;
    const dv::Status removed = dv::RemovePlayer(team, row);
    if (!removed)
        tellFailure(removed);

    {
        // The list and every box are reloaded even after a failed removal, from whatever the
        // records then hold.
        const QSignalBlocker block(lstTeam);
        lstTeam->clear();
    }
    uncheckAll();
    for (const auto& [box, field] : adminBoxesAndFields())
        box->clear();
    Txtinnings->clear();
    clearPlayerBoxes();
    Lblbirth->setCaption(QString());
    lblage->setCaption(QString());

    // Unlike every other reload, the boxes get the whole fields here.
    fillAdminBoxes(false);
    refreshTeamSettings();
    // Here an unset value shows as 0; one out of range still shows as 9.
    Txtinnings->setText(team.AdminRecs.Innings == 0 ? QStringLiteral("0")
                                                    : dv::inningsBoxText(team.AdminRecs));

    // Removing the last player returns the window to first-player mode, with an empty count.
    if (team.PlayerCount() == 0) {
        firstPlayerMode();
        Lplayers->clear();
        ShownRow = 0;
    } else {
        refillAndShow(0);
    }
    // The fills above marked changes, but the reloaded window has none.
    session.ChangesPending = 0;
}

void frmTeam::Command3_Click() {
    // The prompt runs first, so a save it makes reaches the record before the dialog opens.
    askSaveChanges(dv::SavePromptVariants::Print);
    // The printout reads the team's boxes as they stand on screen.
    FrmPrint& dialog = m_forms.get<FrmPrint>();
    dialog.setTeamBoxes({Textteamname->text(), Textheadcoach->text(), Textheadphone->text(), Textass1->text(),
                         Textass1phone->text(), Textass2->text(), Textass2phone->text()});
    Forms::show(dialog);
}

// The hidden save admin button saves only the admin record.
void frmTeam::Command5_Click() { saveAdmin(); }

void frmTeam::Command7_Click() {
    m_context.help().showTopic(dv::Asker(this), HelpTopic);
}

// Replaces the whole text with the single character that inningsKeyDigit gives for the key.
void frmTeam::Txtinnings_KeyPress(QChar typed) {
    Txtinnings->clear();
    Txtinnings->setText(QString(dv::inningsKeyDigit(typed)));
}

// Acts only on key presses in Txtinnings; returning true stops the box from also inserting the
// key.
bool frmTeam::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Txtinnings && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts (paste among them) and keys that type nothing pass.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (key->key() == Qt::Key_Backspace) {
            // Backspace takes the same path as a typed key, as code 8.
            Txtinnings_KeyPress(QChar(8));
            return true;
        }
        // Delete, Tab, Backtab and keys that type nothing reach the box or the focus handling
        // unchanged.
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
            key->text().isEmpty())
            return false;
        Txtinnings_KeyPress(key->text().front());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmTeam::Timer1_Timer() { CloseOthersTimer(); }

// Each tick runs one step of runCloseOthersStep, which is also handed the timer.
void frmTeam::CloseOthersTimer() {
    runCloseOthersStep(m_forms, *this, *Timer1);
}

// Choosing the window again restarts the timer.
void frmTeam::chosenAgain() {
    Timer1->start();
}

// Offers to save, then clears the flag and unchecks the window's item on the main window.
void frmTeam::Form_Unload() {
    askSaveChanges(dv::SavePromptVariants::Unload);
    m_context.session.ChangesPending = 0;
    if (MainWindowServices* main = m_forms.mainWindow())
        main->setWindowItemChecked(MainWindowServices::WindowItem::Team, false);
}

// The close is always accepted, after Form_Unload's prompt.
void frmTeam::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmTeam::cmdcal_Click() {
    // The load set the calendar's caller code; the button only shows it.
    if (MainWindowServices* main = m_forms.mainWindow())
        main->showCalendar();
}

// The calendar reports both the date and the age; they are kept as captions, which playerValues
// reads back.
void frmTeam::calendarBirthDatePicked(const QString& birthDate, const QString& age) {
    Lblbirth->setCaption(birthDate);
    lblage->setCaption(age);
}

void frmTeam::Command8_Click() {
    // Always for the team, whatever a refused command left in ActiveManager.
    email2::showForTeam(m_forms);
}

// Refills the list, clears ChangesPending, silently selects the 0-based index and shows that
// player.
void frmTeam::refillAndShow(int index) {
    fillList();
    m_context.session.ChangesPending = 0;
    selectRow(index);
    ShowSelectedPlayer();
}
