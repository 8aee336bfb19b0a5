/*
 * The Schedule Manager: an editor for one schedule entry above a list of all entries, with the
 * season's wins, losses, ties and win percentage in a green band. FillScheduleList turns the
 * team's ScheduleRecs into list rows and counts kept in m_fill, and selecting a row runs
 * lstSchedule_Click, which shows that entry through showEntry. Every edit sets the session's
 * ChangesPending, and switching rows, adding, printing or closing first offers to save through
 * saveAfterPrompt. Saves go through ScheduleStore: saveNewEntry in add mode (Command1) and
 * saveExistingEntry otherwise (Command7). After a save, the pick lists and the list are rebuilt
 * and the saved row is selected again, while m_addMode and the swaps in enterAddMode and
 * leaveAddMode decide which Save lies on top.
 */
#include "gui/schedule/frmSchedule.h"

#include "core/schedule/SchedulePage.h"
#include "gui/windows/email2.h"

#include "core/common/Rounding.h"
#include "core/schedule/ScheduleDates.h"
#include "core/schedule/SchedulePrintout.h"
#include "core/schedule/SchedulePrompts.h"
#include "core/schedule/ScheduleStore.h"
#include "core/store/OleDate.h"
#include "gui/schedule/frmCal.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/widgets/ColumnRowDelegate.h"
#include "gui/widgets/ElidingLabel.h"
#include "gui/widgets/FitText.h"
#include "gui/widgets/ShowStart.h"
#include "gui/windows/Forms.h"
#include "gui/windows/TwipsLayout.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

using dv::twipsToPixels;

namespace {

QLabel* caption(QWidget* parent, const ControlPlace& place) {
    return makeControl<QLabel>(parent, place);
}

// The team's own name: the stored name keeps its trailing blanks, which
// would push it off centre, and a long one would run into the borders. It is
// drawn without them, inside a small margin, smaller when it is too long for
// the box but never below the windows' least size for a name, and then cut
// at its end; the text stays the stored name for the save to read.
class TeamNameBox : public CaptionLabel {
public:
    using CaptionLabel::CaptionLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        constexpr int kMargin = 3;
        // Three pixels are kept clear on each side. Only the drawn copy loses its trailing blanks,
        // and only it may shrink or end in an ellipsis.
        const QRect room = contentsRect().adjusted(kMargin, 0, -kMargin, 0);
        QString shown = text();
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        const QFont fitted = FitText::fittingFont(font(), shown, room.width(), FitText::ReadablePoints);
        painter.setFont(fitted);
        shown = QFontMetrics(fitted).elidedText(shown, Qt::ElideRight, room.width());
        style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown,
                              foregroundRole());
    }
};

// Boxed labels get a plain one-pixel frame and centred text; the template lets the team-name box
// bring its own painting.
template <typename Box = CaptionLabel> Box* boxed(QWidget* parent, const ControlPlace& place) {
    auto* l = makeControl<Box>(parent, place);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Editable so any text can be typed, and NoInsert so typing never adds items: the items come only
// from the schedule, through setItems.
QComboBox* sortedCombo(QWidget* parent, const ControlPlace& place) {
    auto* c = makeControl<QComboBox>(parent, place);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QLineEdit* scoreBox(QWidget* parent, const ControlPlace& place) {
    auto* box = makeControl<QLineEdit>(parent, place);
    box->setAlignment(Qt::AlignCenter);
    // A five-digit score shows whole in a box laid out for three digits.
    FitText::install(*box);
    return box;
}

// A caption in the band with the white-on-green box of its count beside it.
struct BandCount {
    ControlPlace caption;
    ControlPlace box;
};

// Replaces a combo's items with the list sorted without regard to case, so "b" follows "A".
void setItems(QComboBox* combo, QStringList items) {
    items.sort(Qt::CaseInsensitive);
    combo->clear();
    combo->addItems(items);
}

} // namespace

frmSchedule::frmSchedule(dv::AppContext& context, Forms& forms) : m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(QStringLiteral("Schedule Manager"));
    resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));

    buildControls();

    // Timer1 ticks every 500 ms into runCloseOthersStep once Form_Load starts it; chosenAgain
    // restarts it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    // A row change runs lstSchedule_Click. Code that changes the row itself blocks this signal and
    // runs the click once, in selectRow.
    connect(lstSchedule, &QListWidget::currentRowChanged, this, [this] { lstSchedule_Click(); });
    connect(Cmdadd, &QPushButton::clicked, this, [this] { Cmdadd_Click(); });
    connect(ccancel, &QPushButton::clicked, this, [this] { ccancel_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(cmdprint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(homeopt, &QCheckBox::clicked, this, [this] { homeopt_Click(); });
    connect(awayopt, &QCheckBox::clicked, this, [this] { awayopt_Click(); });
    connect(cwin, &QCheckBox::clicked, this, [this] { cwin_Click(); });
    connect(cloose, &QCheckBox::clicked, this, [this] { cloose_Click(); });
    // Typing an opponent counts as a change, as it does for time and place.
    for (QComboBox* c : {comteam, ctim, fieldname})
        connect(c, &QComboBox::editTextChanged, this, [this] { markChanged(); });
    connect(txtAScore, &QLineEdit::textChanged, this, [this] { markChanged(); });
    connect(txtHScore, &QLineEdit::textChanged, this, [this] { markChanged(); });
    connect(txtdate, &CaptionLabel::Change, this, [this] { markChanged(); });
    // The kind options sit at indices 1 to 4, the same numbers as an entry's EntryType.
    for (int i = 1; i <= 4; ++i)
        connect(gstate[std::size_t(i)], &QRadioButton::clicked, this, [this] { markChanged(); });
    // When a record count changes its caption, the win percentage box is computed again.
    for (CaptionLabel* l : {Lwin, Lloss, Ltie})
        connect(l, &CaptionLabel::Change, this, [this] { recordChanged(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    Form_Load();
}

void frmSchedule::buildControls() {
    // The green band: the title and the season's record.
    Label11 = makeControl<QLabel>(this, {"Label11", {}, 0, 0, 12000, 525});
    Label11->setAutoFillBackground(true);
    Label11->setStyleSheet(QStringLiteral("background-color: rgb(0, 128, 0);"));
    // A long team name is cut at the caption's end, clear of the Wins label.
    Label5 = makeControl<ElidingLabel>(this, {"Label5", {}, 720, 120, 4275, 375});
    Label5->setFont(QFont(QStringLiteral("Arial"), 14));
    Label5->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // Captions and boxes are listed in band order; the boxes array keeps this order, so boxes[0]
    // is wins and boxes[3] the win percentage.
    const BandCount counts[] = {
        {{"Label3", "Wins", 5460, 180, 540, 255}, {"Lwin", {}, 6000, 150, 525, 255}},
        {{"Label4", "Losses", 6810, 180, 690, 255}, {"Lloss", {}, 7500, 150, 525, 255}},
        {{"Label10", "Ties", 8340, 180, 480, 255}, {"Ltie", {}, 8820, 150, 525, 255}},
        {{"Label13", "Win%", 9630, 180, 570, 255}, {"lwinper", {}, 10200, 150, 525, 255}},
    };
    std::array<CaptionLabel*, std::size(counts)> boxes{};
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        caption(this, counts[i].caption);
        boxes[i] = boxed(this, counts[i].box);
        boxes[i]->setStyleSheet(QStringLiteral("color: white;"));
    }
    Lwin = boxes[0];
    Lloss = boxes[1];
    Ltie = boxes[2];
    lwinper = boxes[3];

    // The entry: the two teams and their scores, the date, time and place.
    txtaway = boxed<TeamNameBox>(this, {"txtaway", {}, 990, 780, 2745, 285});
    txtaway->setAutoFillBackground(true);
    caption(this, {"Label7", "Score", 4740, 540, 700, 255})->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    txtAScore = scoreBox(this, {"txtAScore", {}, 4860, 780, 375, 315});
    homeopt = makeControl<QCheckBox>(this, {"homeopt", {}, 3870, 600, 255, 255});
    caption(this, {"lblpp(5)", "Home", 4140, 630, 600, 255});
    awayopt = makeControl<QCheckBox>(this, {"awayopt", {}, 3870, 870, 255, 255});
    caption(this, {"lblpp(4)", "Away", 4110, 930, 600, 255});
    caption(this, {"Label1", "Versus", 990, 1110, 900, 255});
    comteam = sortedCombo(this, {"comteam", {}, 990, 1410, 2775, 315});
    txtHScore = scoreBox(this, {"txtHScore", {}, 4860, 1470, 375, 315});
    caption(this, {"Label2(0)", "Date", 6750, 540, 900, 255});
    txtdate = boxed(this, {"txtdate", {}, 6750, 810, 1725, 315});
    // The ::: button opens the calendar for the game date. lclick, shown in add mode, points at
    // the button until a date is picked.
    Command5 = makeControl<QPushButton>(this, {"Command5", ":::", 6390, 840, 255, 255});
    lclick = caption(this, {"lclick", "   <--- Click button", 6840, 870, 1575, 225});
    lclick->hide();
    caption(this, {"Label2(1)", "Time", 8700, 540, 900, 255});
    ctim = sortedCombo(this, {"ctim", {}, 8640, 810, 1665, 315});
    caption(this, {"Label9", "Location", 6720, 1170, 900, 255});
    fieldname = sortedCombo(this, {"fieldname", {}, 6720, 1440, 3585, 315});
    cwin = makeControl<QCheckBox>(this, {"cwin", {}, 990, 2040, 255, 255});
    caption(this, {"Label8(0)", "Default Win", 1230, 2070, 1100, 255});
    cloose = makeControl<QCheckBox>(this, {"cloose", {}, 2460, 2040, 255, 255});
    caption(this, {"Label8(1)", "Default Loss", 2670, 2070, 1100, 255});
    // The kind of entry, each option with its caption beside it.
    const std::pair<ControlPlace, ControlPlace> kinds[] = {
        {{"gstate(1)", {}, 5670, 2040, 255, 255}, {"lblpp(3)", "Practice", 5910, 2070, 1400, 255}},
        {{"gstate(2)", {}, 6900, 2040, 255, 255}, {"lblpp(6)", "Game", 7140, 2070, 1400, 255}},
        {{"gstate(3)", {}, 7830, 2040, 255, 255}, {"lblpp(7)", "Playoff Game", 8070, 2070, 1400, 255}},
        {{"gstate(4)", {}, 9390, 2040, 255, 255}, {"lblpp(0)", "Tournament Game", 9630, 2070, 1400, 255}},
    };
    // kinds is zero-based, while gstate is filled from index 1.
    for (std::size_t i = 1; i <= 4; ++i) {
        gstate[i] = makeControl<QRadioButton>(this, kinds[i - 1].first);
        caption(this, kinds[i - 1].second);
    }

    // The list of entries under its header.
    Label6 = caption(this, {"Label6", {}, 510, 2760, 10065, 225});
    Label6->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    // The list's font and header are set afterwards in fitListAndHeader, which needs the list's
    // final width.
    lstSchedule = makeControl<QListWidget>(this, {"lstSchedule", {}, 540, 3060, 10185, 3210});
    // Rows are cut at the list's edge, never scrolled sideways, and never
    // end in an ellipsis; a column too full to leave a gap before the next
    // one is cut at its own end.
    lstSchedule->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstSchedule->setTextElideMode(Qt::ElideNone);
    lstSchedule->setItemDelegate(new ColumnRowDelegate(dv::kScheduleColumnWidths, lstSchedule));
    fitListAndHeader();

    // One row of buttons; the new-entry Save lies on Save, Cancel Add New on
    // Add New, which it is wider than: its caption would fill Add New's width.
    makeControls<QPushButton>(*this, {
                                         {&frmSchedule::Command7, {"Command7", "Save", 600, 7080, 1245, 465}},
                                         {&frmSchedule::Command1, {"Command1", "Save", 600, 7080, 1245, 465}},
                                         {&frmSchedule::Cmdadd, {"Cmdadd", "Add New", 2310, 7080, 1245, 465}},
                                         {&frmSchedule::ccancel, {"ccancel", "&Cancel Add New", 2310, 7080, 1545, 465}},
                                         {&frmSchedule::Command4, {"Command4", "&Delete Selection", 4080, 7080, 1545, 465}},
                                         {&frmSchedule::Command2, {"Command2", "&View Calendar", 6030, 7080, 1545, 465}},
                                         {&frmSchedule::cmdprint, {"cmdprint", "&Print", 7890, 7080, 1245, 465}},
                                         {&frmSchedule::Command3, {"Command3", "&Help", 9630, 7080, 1245, 465}},
                                     });
    // At first only the edit Save and Add New show; Form_Load and enterAddMode swap in the others.
    Command1->hide();
    ccancel->hide();

    // Hidden triggers of the HTML page and its e-mail, raised by the main
    // window's HTML menu; Command8 is never visible.
    Label12 = caption(this, {"Label12", "1", 0, 0, 900, 255});
    Label14 = caption(this, {"Label14", "1", 0, 0, 900, 255});
    Label15 = caption(this, {"Label15", "1", 0, 0, 900, 255});
    Command8 = makeControl<QPushButton>(this, {"Command8", {}, 0, 0, 255, 255});
    for (QWidget* w : {static_cast<QWidget*>(Label12), static_cast<QWidget*>(Label14),
                       static_cast<QWidget*>(Label15), static_cast<QWidget*>(Command8)})
        w->hide();
    ShowStart::installInside(*this);
}

void frmSchedule::fitListAndHeader() {
    // The rows' columns were measured for a fixed font a little narrower than
    // ours: a whole row must fit the list, a point smaller if need be.
    int rowLength = 0;
    for (int w : dv::kScheduleColumnWidths)
        rowLength += w;
    // The text starts one pixel past the style's focus-frame margin inside the list frame, on each
    // side.
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstSchedule) + 1;
    const int room = lstSchedule->width() - 2 * lstSchedule->frameWidth() - 2 * textMargin;
    QFont fixed(QStringLiteral("Courier New"), 9);
    fixed.setStyleHint(QFont::TypeWriter);
    // fittingFont gives the font sized so that a row of zeros, as long as all the columns
    // together, fits the room.
    fixed = FitText::fittingFont(fixed, QString(rowLength, QLatin1Char('0')), room);
    lstSchedule->setFont(fixed);

    // The header's captions are spaced from this font's own advance, so
    // each stands over its column whatever font the list ends up in.
    const double advance = QFontMetricsF(fixed).horizontalAdvance(QLatin1Char('0'));
    // firstColumn is where the list's first character lands, measured from Label6's left edge.
    const double firstColumn = lstSchedule->x() + lstSchedule->frameWidth() + textMargin - Label6->x();
    const QFontMetricsF header(Label6->font());
    const std::pair<QString, int> captions[] = {{QStringLiteral("Date"), 0},
                                                {QStringLiteral("Time"), 12},
                                                {QStringLiteral("Location"), 62},
                                                {QStringLiteral("Result"), 87}};
    QString text;
    for (const auto& [caption, column] : captions) {
        const double x = firstColumn + column * advance;
        // Spaces are added while one more still ends at or before the column's x. With firstColumn
        // 6 and an advance of 7 pixels, Location aims at 6 + 62 × 7 = 440 pixels.
        while (header.horizontalAdvance(text + QLatin1Char(' ')) <= x)
            text += QLatin1Char(' ');
        text += caption;
    }
    Label6->setText(text);
}

void frmSchedule::Form_Load() {
    dv::Session& s = m_context.session;
    dv::TeamStore& team = m_context.team;
    s.HelpContext = 415;
    s.ChangesPending = 0;
    // An empty schedule opens straight in add mode. Game is ticked as the kind, and the list,
    // Delete, View Calendar, Print and Cancel Add New are all disabled, so the first entry can
    // only be saved.
    if (team.ScheduleCount() == 0) {
        gstate[2]->setChecked(true);
        lclick->show();
        Cmdadd->hide();
        ccancel->show();
        Command1->show();
        Command1->raise();
        Command7->setEnabled(false);
        setEditButtonsEnabled(false);
        ccancel->setEnabled(false);
        m_addMode = true;
    }
    // FormState is set to CalendarForGameDate, so a calendar pick fills this window's date unless
    // a button sets another state.
    s.FormState = dv::CalendarForGameDate;
    // TeamName is refreshed from the admin record on each load, and both the band and the team box
    // show it.
    team.TeamName = team.AdminRecs.Team.str();
    txtaway->setText(team.TeamName);
    Label5->setText(QStringLiteral("Schedule for ") + team.TeamName);
    if (team.ScheduleCount() > 0) {
        refreshPickLists();
        fillScheduleList();
        selectRow(0);
        // Showing the first entry sets the combos' text, which marks a change; none of that counts
        // as one.
        s.ChangesPending = 0;
    } else {
        homeopt->setChecked(true);
        awayopt->setChecked(false);
        s.ChangesPending = 0;
    }
    Timer1->start();
}

// The list goes together with the buttons that need an existing entry: Delete, View Calendar and
// Print.
void frmSchedule::setEditButtonsEnabled(bool enabled) {
    lstSchedule->setEnabled(enabled);
    Command4->setEnabled(enabled);
    Command2->setEnabled(enabled);
    cmdprint->setEnabled(enabled);
}

void frmSchedule::markChanged() {
    m_context.session.ChangesPending = 1;
}

// Counts are read from the box captions. An empty or non-numeric caption counts as 0, as
// QString::toInt gives.
void frmSchedule::recordChanged() {
    auto count = [](const CaptionLabel* l) { return l->caption().toInt(); };
    lwinper->setText(dv::ComputeWinPercent(count(Lwin), count(Lloss), count(Ltie)));
}

// The kind, home/away and team name are left as they were. Setting the combos' text fires
// editTextChanged, which marks a change, so the flag is cleared last.
void frmSchedule::clean() {
    cwin->setChecked(false);
    cloose->setChecked(false);
    comteam->setEditText(QString());
    txtAScore->clear();
    txtHScore->clear();
    txtdate->setCaption(QString());
    ctim->setEditText(QString());
    fieldname->setEditText(QString());
    m_context.session.ChangesPending = 0;
}

// Gathers the editor as typed, with no checks here; ScheduleStore reports any refusal. entryType
// keeps the struct's default when no kind is checked.
dv::ScheduleEditorInput frmSchedule::editorInput() const {
    dv::ScheduleEditorInput in;
    in.team = txtaway->text();
    in.opponent = comteam->currentText();
    in.teamScoreText = txtAScore->text();
    in.opponentScoreText = txtHScore->text();
    in.home = homeopt->isChecked();
    in.dateText = txtdate->caption();
    in.location = fieldname->currentText();
    in.time = ctim->currentText();
    for (int i = 1; i <= 4; ++i) {
        if (gstate[std::size_t(i)]->isChecked())
            in.entryType = qint16(i);
    }
    in.defaultWin = cwin->isChecked();
    in.defaultLoss = cloose->isChecked();
    return in;
}

void frmSchedule::refreshPickLists() {
    const dv::SchedulePickLists lists = dv::RefreshPickLists(m_context.team.ScheduleRecs);
    setItems(comteam, lists.opponents);
    setItems(ctim, lists.times);
    setItems(fieldname, lists.locations);
}

// Signals are blocked, so clearing and refilling the list never runs lstSchedule_Click, and
// repainting waits until every row is in. m_fill keeps the rows and counts for the printout and
// the HTML page.
void frmSchedule::fillScheduleList() {
    m_fill = dv::FillScheduleList(m_context.team.ScheduleRecs);
    {
        const QSignalBlocker block(lstSchedule);
        lstSchedule->setUpdatesEnabled(false);
        lstSchedule->clear();
        lstSchedule->addItems(m_fill.ScheduleRows);
        lstSchedule->setUpdatesEnabled(true);
    }
    m_context.session.ChangesPending = 0;
    Lwin->setCaption(QString::number(m_fill.wins));
    Lloss->setCaption(QString::number(m_fill.losses));
    Ltie->setCaption(QString::number(m_fill.ties));
}

// The row is set with signals blocked and the click is run directly, so the editor is shown again
// exactly once, even when the row did not change.
void frmSchedule::selectRow(int row) {
    {
        const QSignalBlocker block(lstSchedule);
        lstSchedule->setCurrentRow(row);
    }
    lstSchedule_Click();
}

void frmSchedule::selectScheduleRow(int row) {
    selectRow(row);
}

void frmSchedule::calendarGameDatePicked(QDate date) {
    lclick->hide();
    txtdate->setCaption(dv::formatScheduleDate(date));
}

// In edit mode the list may already point at a newly clicked row. The save is therefore aimed at
// ShownEntryIndex, the entry the editor holds, which is then zeroed until a list click sets it
// again. In add mode, SaveFromPrompt stops Command1 from asking to add another.
void frmSchedule::saveAfterPrompt() {
    if (m_addMode) {
        SaveFromPrompt = 1;
        Command1_Click();
    } else {
        SaveEntryIndex = ShownEntryIndex;
        SaveIndexPreset = 1;
        ShownEntryIndex = 0;
        Command7_Click();
    }
}

void frmSchedule::lstSchedule_Click() {
    dv::Session& s = m_context.session;
    Cmdadd->show();
    if (s.ChangesPending == 1) {
        // currentRow is already the row just clicked; it is remembered so the user lands on it
        // after the save.
        const int remembered = lstSchedule->currentRow();
        if (dv::askSaveScheduleChanges(m_context.prompts(), dv::Asker(this), false)) {
            if (m_addMode) {
                Command1_Click();
            } else {
                const int shown = ShownEntryIndex;
                SaveEntryIndex = ShownEntryIndex;
                SaveIndexPreset = 1;
                ShownEntryIndex = 0;
                if (!Command7_Click()) {
                    // A refused save goes back to the entry shown with all
                    // that was typed, still to be saved, as the Stats
                    // Manager does.
                    ShownEntryIndex = shown;
                    const QSignalBlocker block(lstSchedule);
                    lstSchedule->setCurrentRow(shown - 1);
                    return;
                }
                // Command7 leaves the list refilled with its saved row selected; this moves to the
                // clicked row by its index in the new list, and the code below shows it again.
                selectRow(remembered);
            }
        }
    }
    s.ChangesPending = 0;
    const int row = lstSchedule->currentRow();
    // ShownEntryIndex is one-based: row 4 shows entry 5 through showEntry(4), and no selection
    // shows entry 1.
    ShownEntryIndex = row < 0 ? 1 : row + 1;
    showEntry(ShownEntryIndex - 1);
    s.ChangesPending = 0;
}

// Does nothing for an index outside the schedule. Both scores at NoScoreMark mean no result and
// show as empty boxes. A kind outside 1 to 4 leaves the kind options as they were.
void frmSchedule::showEntry(int index) {
    if (index < 0 || index >= m_context.team.ScheduleCount())
        return;
    const dv::ScheduleRecord& e = m_context.team.ScheduleRecs[std::size_t(index)];
    if (e.TeamScore == dv::ScheduleRecord::NoScoreMark &&
        e.OpponentScore == dv::ScheduleRecord::NoScoreMark) {
        txtAScore->clear();
        txtHScore->clear();
    } else {
        txtAScore->setText(QString::number(e.TeamScore));
        txtHScore->setText(QString::number(e.OpponentScore));
    }
    comteam->setEditText(e.Opponent.str());
    homeopt->setChecked(e.HomeGame == 1);
    awayopt->setChecked(e.HomeGame != 1);
    if (e.DefaultWin == 1)
        cwin->setChecked(true);
    if (e.DefaultLoss == 1)
        cloose->setChecked(true);
    if (e.DefaultWin == 0 && e.DefaultLoss == 0) {
        cwin->setChecked(false);
        cloose->setChecked(false);
    }
    txtdate->setCaption(dv::formatScheduleDate(dv::oleToDate(e.GameDate)));
    fieldname->setEditText(e.Location.str());
    if (e.EntryType >= 1 && e.EntryType <= 4)
        gstate[std::size_t(e.EntryType)]->setChecked(true);
    ctim->setEditText(e.GameTime.str());
    m_context.session.ChangesPending = 0;
}

// Beeps, then shows the store's error text under the given title and icon.
void frmSchedule::showStoreMessage(const QString& title, const dv::Status& status, dv::Prompts::Icon icon) {
    m_context.prompts().beep();
    m_context.prompts().tell(dv::Asker(this), icon, title, status.error());
}

// In add mode the date hint shows, Cancel Add New replaces Add New, and the new-entry Save is
// raised over the edit Save, which is disabled; the list cannot be clicked.
void frmSchedule::enterAddMode() {
    lclick->show();
    Cmdadd->hide();
    ccancel->show();
    Command1->show();
    Command1->raise();
    Command7->setEnabled(false);
    lstSchedule->setEnabled(false);
    m_addMode = true;
}

// Undoes enterAddMode and enables the list and the edit buttons again.
void frmSchedule::leaveAddMode() {
    lclick->hide();
    Cmdadd->show();
    Command7->show();
    Command7->setEnabled(true);
    Command1->hide();
    ccancel->hide();
    setEditButtonsEnabled(true);
    m_addMode = false;
}

// Pending edits are offered for saving before the editor is cleared. After the prompt, whatever
// the answer, they are dropped.
void frmSchedule::Cmdadd_Click() {
    dv::Session& s = m_context.session;
    if (s.ChangesPending == 1 && dv::askSaveScheduleChanges(m_context.prompts(), dv::Asker(this), true))
        saveAfterPrompt();
    s.ChangesPending = 0;
    clean();
    enterAddMode();
    ccancel->setEnabled(true);
    // The edit Save is hidden, not just disabled, leaving only the new-entry Save in that place.
    Command7->hide();
    setEditButtonsEnabled(false);
}

void frmSchedule::ccancel_Click() {
    // With entries left, edit mode returns; with none, add mode stays and only the buttons change.
    // Either way lstSchedule_Click then shows the selected entry, if there is one, over what was
    // typed.
    if (m_context.team.ScheduleCount() > 0) {
        lclick->hide();
        Command7->show();
        Command7->setEnabled(true);
        Command1->hide();
        m_addMode = false;
    }
    Cmdadd->show();
    setEditButtonsEnabled(true);
    ccancel->hide();
    m_context.session.ChangesPending = 0;
    lstSchedule_Click();
}

int frmSchedule::listedRows() const {
    return lstSchedule->count();
}

// SaveFromPrompt is read and cleared before the save, so a refused save never carries it into the
// next click. On a refusal the editor and add mode stay as they were.
void frmSchedule::Command1_Click() {
    // The Game Filter counts games of the schedule as it was: it goes first.
    unloadNamed(m_forms, QStringLiteral("frmFilter"));
    ccancel->setEnabled(true);
    const bool fromPrompt = SaveFromPrompt == 1;
    SaveFromPrompt = 0;
    dv::ScheduleStore store(m_context.team);
    const dv::ScheduleSaveOutcome out = store.saveNewEntry(editorInput());
    if (!out.status.ok()) {
        showStoreMessage(dv::kSaveWarningTitle, out.status, out.icon);
        return;
    }
    setEditButtonsEnabled(true);
    Cmdadd->show();
    Command7->show();
    Command1->hide();
    Command7->setEnabled(true);
    ccancel->hide();
    m_addMode = false;

    refreshPickLists();
    fillScheduleList();
    // out.row is the new entry's place in the refilled list, and selectRow shows it in the editor.
    selectRow(out.row);

    if (fromPrompt)
        return;
    // Another entry keeps add mode but starts from an empty editor.
    if (dv::askAddAnotherEntry(m_context.prompts(), dv::Asker(this))) {
        enterAddMode();
        clean();
    }
}

// The entry number is one-based. A preset from saveAfterPrompt takes priority over the list, and a
// preset of 0 means entry 1; otherwise the entry is the selected row plus one, so row 2 gives
// entry 3, saved at index 2. Returns false when nothing is selected, when the store refuses the
// input, or when it reports no row. The preset is cleared in every case.
bool frmSchedule::Command7_Click() {
    ccancel->setEnabled(true);
    int entry = 0;
    if (SaveIndexPreset == 1)
        entry = SaveEntryIndex == 0 ? 1 : SaveEntryIndex;
    else
        entry = lstSchedule->currentRow() + 1; // 0 when nothing is selected: nothing to save
    SaveIndexPreset = 0;
    SaveEntryIndex = entry;
    if (entry < 1)
        return false;
    dv::ScheduleStore store(m_context.team);
    const dv::ScheduleSaveOutcome out = store.saveExistingEntry(entry - 1, editorInput());
    if (!out.status.ok()) {
        showStoreMessage(dv::kSaveWarningTitle, out.status, out.icon);
        return false;
    }
    if (out.row < 0)
        return false;
    refreshPickLists();
    if (m_context.team.ScheduleCount() > 0) {
        fillScheduleList();
        selectRow(out.row);
    }
    return true;
}

// Deletes the selected entry after confirmation; the Game Filter window is unloaded first, as it
// is for a new entry.
void frmSchedule::Command4_Click() {
    unloadNamed(m_forms, QStringLiteral("frmFilter"));
    if (m_context.team.ScheduleCount() == 0)
        return;
    const int row = lstSchedule->currentRow();
    if (row < 0)
        return;
    if (!dv::confirmDeleteEntry(m_context.prompts(), dv::Asker(this)))
        return;
    dv::ScheduleStore store(m_context.team);
    const dv::Status deleted = store.deleteEntry(row, m_context.session);
    if (!deleted.ok()) {
        m_context.prompts().tell(dv::Asker(this), dv::Prompts::Icon::Warning, dv::kDeleteEntryTitle,
                                 deleted.error());
        // After a failed delete, a schedule still as long as the listed rows means nothing was
        // removed. Otherwise the list is rebuilt from what remains.
        if (m_context.team.ScheduleCount() == int(m_fill.ScheduleRows.size()))
            return; // nothing was removed
    }
    {
        const QSignalBlocker block(lstSchedule);
        lstSchedule->clear();
    }
    if (m_context.team.ScheduleCount() > 0) {
        // A delete from "add another" shows entry 1: its Save must change
        // that entry, not add a copy of it.
        if (m_addMode)
            leaveAddMode();
        fillScheduleList();
        selectRow(0);
        return;
    }
    // With the last entry gone, m_fill is emptied so the printout and the HTML page have no rows,
    // and the window falls into the same add mode as an empty load.
    m_fill = dv::ScheduleListFill();
    clean();
    enterAddMode();
    Command7->hide();
    setEditButtonsEnabled(false);
    ccancel->setEnabled(false);
    // An empty schedule has no record to show.
    Lwin->setCaption(QString());
    Lloss->setCaption(QString());
    Ltie->setCaption(QString());
}

void frmSchedule::Command2_Click() {
    // FormState tells the calendar what a day click does: here it views the schedule, while for
    // the Date button it fills the game date.
    m_context.session.FormState = dv::CalendarViewSchedule;
    Forms::show(m_forms.get<frmCal>());
}

void frmSchedule::Command5_Click() {
    m_context.session.FormState = dv::CalendarForGameDate;
    Forms::show(m_forms.get<frmCal>());
}

void frmSchedule::cmdPrint_Click() {
    dv::Session& s = m_context.session;
    // Printing saves the editor without asking; a refused save still prints
    // the stored schedule.
    if (s.ChangesPending == 1)
        saveAfterPrompt();
    s.ChangesPending = 0;
    PrintSchedule();
}

// Prints the counts as the band shows them and the rows of the last fill, not the records
// themselves.
dv::PrintJob::Result frmSchedule::PrintSchedule() {
    dv::ScheduleSheet sheet;
    sheet.TeamName = m_context.team.TeamName;
    sheet.wins = Lwin->caption();
    sheet.losses = Lloss->caption();
    sheet.ties = Ltie->caption();
    sheet.winPercent = lwinper->text();
    sheet.ScheduleRows = m_fill.ScheduleRows;
    return dv::PrintSchedule(m_context.platform, dv::Asker(this), sheet);
}

void frmSchedule::Command3_Click() {
    m_context.help().showTopic(dv::Asker(this), 415);
}

// Home and Away act as a pair of checkboxes where ticking one clears the other; unticking one
// leaves neither ticked.
void frmSchedule::homeopt_Click() {
    m_context.session.ChangesPending = 1;
    if (homeopt->isChecked())
        awayopt->setChecked(false);
}

void frmSchedule::awayopt_Click() {
    m_context.session.ChangesPending = 1;
    if (awayopt->isChecked())
        homeopt->setChecked(false);
}

// The default win and loss boxes pair up the same way.
void frmSchedule::cwin_Click() {
    m_context.session.ChangesPending = 1;
    if (cwin->isChecked())
        cloose->setChecked(false);
}

void frmSchedule::cloose_Click() {
    m_context.session.ChangesPending = 1;
    if (cloose->isChecked())
        cwin->setChecked(false);
}

void frmSchedule::Timer1_Timer() {
    runCloseOthersStep(m_forms, *this, *Timer1);
}

// Restarts the timer that Form_Load first started.
void frmSchedule::chosenAgain() {
    Timer1->start();
}

// Closing offers to save pending edits, then unticks the Schedule item in the main window's window
// menu when the main window exists.
void frmSchedule::Form_Unload() {
    dv::Session& s = m_context.session;
    if (s.ChangesPending == 1 && dv::askSaveScheduleChanges(m_context.prompts(), dv::Asker(this), true))
        saveAfterPrompt();
    s.ChangesPending = 0;
    if (MainWindowServices* main = m_forms.mainWindow())
        main->setWindowItemChecked(MainWindowServices::WindowItem::Schedule, false);
}

void frmSchedule::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

// The page is built from the team store, the shown team name, the matchup, location and result
// columns of the last fill, and the band's counts.
dv::SchedulePage frmSchedule::schedulePage() const {
    return dv::makeSchedulePage(m_context.team, txtaway->text(), m_fill.ScheduleMatchups, m_fill.ScheduleLocations,
                                m_fill.ScheduleResults, Lwin->caption(), Lloss->caption(), Ltie->caption(),
                                lwinper->text());
}

// Hidden trigger that saves the schedule page as HTML.
void frmSchedule::Label14_Change() {
    dv::SaveScheduleHtml(m_context, dv::Asker(this), schedulePage());
}

// Hidden trigger that runs the e-mail path of Command8.
void frmSchedule::Label12_Change() {
    Command8_Click();
}

// A fresh e-mail window is shown only when EmailReport reports success.
void frmSchedule::Command8_Click() {
    if (dv::EmailReport(m_context, dv::Asker(this), schedulePage()))
        email2::showFresh(m_forms);
}
