#include "gui/stats/frmBatStats.h"

#include "core/common/LineBreaks.h"
#include "gui/windows/TwipsLayout.h"

#include "core/session/SavePrompts.h"
#include "core/stats/FilterTotals.h"
#include "core/stats/GamesList.h"
#include "core/stats/LoadGameStats.h"
#include "core/stats/StatsFile.h"
#include "core/stats/StatsModeSwitch.h"
#include "core/store/FixedText.h"
#include "gui/stats/frmFilter.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/widgets/ElidingLabel.h"
#include "gui/widgets/FitText.h"
#include "gui/widgets/LengthValidator.h"
#include "gui/widgets/ShowStart.h"
#include "gui/windows/Forms.h"
#include "gui/windows/WindowHelpers.h"
#include "gui/windows/email2.h"
#include "render/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

using dv::LineRow;
using dv::StatCol;
using dv::twipsToPixels;

namespace {

using C = StatCol;

const QString kOffensiveCaption = QStringLiteral("Game Stats - Offensive");
const QString kDefensiveCaption = QStringLiteral("Game Stats - Defensive");
// The notes button's text doubles as the panel's state: cmdGNotes_Click compares it with
// kShowNotes to decide whether to show or hide.
const QString kShowNotes = QStringLiteral("Game Notes");
const QString kHideNotes = QStringLiteral("Hide Notes");
// Counted on the stored CR LF form, so each line break uses two of the 600 characters.
constexpr int kNotesLength = 600;

// The grid's columns from left to right, with their place, width and the
// caption of their batting header.
struct ColumnPlace {
    StatCol column;
    int left;
    int width;
    const char* batting;
};
// Entry i also names the batting header labels Label8(i) in the top row and Label8(i + 18) in the
// row under the totals; t13 comes first and its boxes are bold.
constexpr std::array<ColumnPlace, dv::kStatColumnCount> kColumns = {{
    {C::t13, 2130, 555, " Bavg "},
    {C::T1, 2730, 420, " ab"},
    {C::T2, 3180, 420, " hit"},
    {C::T3, 3630, 420, " so"},
    {C::T4, 4080, 420, " oo"},
    {C::T5, 4530, 420, " sac"},
    {C::T6, 4980, 420, " bb"},
    {C::T18, 5430, 420, " hp"},
    {C::T7, 5880, 420, " bo"},
    {C::T8, 6330, 420, " 1b"},
    {C::T9, 6780, 420, " 2b"},
    {C::T10, 7230, 420, " 3b"},
    {C::T11, 7680, 420, " hr"},
    {C::T12, 8130, 420, " sb"},
    {C::T14, 8580, 420, " runs"},
    {C::T15, 9030, 420, "rbi"},
    {C::T16, 9480, 495, "slg"},
    {C::T17, 10020, 645, " oba"},
}};

// Captions placed only across; their top starts at kHeaderTop and the copies in the second row are
// moved down by applyModeLayout.
struct HeaderPlace {
    const char* caption;
    int left;
    int width;
};
// Each fielding caption is made twice, as Label2(k) and Label2(11 - k), so indices 6 to 11 form
// the row moved under the totals.
constexpr std::array<HeaderPlace, 6> kFieldingHeaders = {{{"FIELDING ", 2130, 1050},
                                                          {"po", 3150, 495},
                                                          {"asi", 3570, 495},
                                                          {"err", 4050, 495},
                                                          {"chs", 4500, 495},
                                                          {" flda", 4950, 975}}};
// Made twice as well, as Label4(k) and Label4(19 - k); indices 10 to 19 go under the totals in
// defensive mode.
constexpr std::array<HeaderPlace, 10> kPitchingHeaders = {{{"ip", 5850, 500},
                                                           {"hits", 6300, 495},
                                                           {"bb", 6720, 495},
                                                           {"so", 7200, 495},
                                                           {"er", 7620, 495},
                                                           {"era", 8070, 495},
                                                           {"W", 8520, 495},
                                                           {"L", 8970, 495},
                                                           {"S", 9450, 495},
                                                           // Ends where the buttons begin, which cover
                                                           // the second header row's right end.
                                                           {"PITCHING", 9900, 930}}};

// The top of both header rows as built, in twips; the second row is moved down once the totals row
// is known.
constexpr int kHeaderTop = 1068;
// With integer maths the gap below is 255 * 12 / 10 = 306 twips.
constexpr int kLplayerZeroHeight = 255;
// The second header row lies 1.2 row-label heights below the totals row's top.
constexpr int kSecondHeaderGap = kLplayerZeroHeight * 12 / 10;

// Row 1's top is 1380 and rows lie 240 twips apart; for example row 3 starts at 1140 + 720 = 1860.
constexpr int rowTop(int row) {
    return 1140 + 240 * row;
}

// Only the vertical place changes; x stays where placeTwips put it.
void moveTop(QWidget* w, int top) {
    w->move(w->x(), twipsToPixels(top));
}

// Parented to the window so Qt deletes it with the window, and given an object name so it can be
// found by name.
template <typename W> W* make(QWidget* parent, const QString& name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

QColor qColour(dv::GridColour c) {
    return QColor(c.red, c.green, c.blue);
}

// Skips setPalette when the colour is already set, so recolouring every cell repalettes only those
// that change.
void paintBase(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    if (p.color(QPalette::Base) == colour)
        return;
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

// Auto-fill must be on, or the Window colour is never drawn behind the label.
void paintLabel(QLabel* label, const QColor& background, const QColor& text) {
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
}

// Copies the base font so the family stays and only size and weight change.
QFont headerFont(const QFont& base) {
    QFont f = base;
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

QFont bandFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

// Arrow keys as the grid's key events pass them; other keys are typing.
int keyCode(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        return dv::kKeyLeft;
    case Qt::Key_Up:
        return dv::kKeyUp;
    case Qt::Key_Right:
        return dv::kKeyRight;
    case Qt::Key_Down:
        return dv::kKeyDown;
    default:
        return 0;
    }
}

// The hourglass while the grid is rebuilt.
class BusyCursor {
public:
    // The override cursor is restored in the destructor, so an early return from the rebuild still
    // gives the normal cursor back.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

// m_look is sized from the grid's player count, so it takes m_grid's PlayerCount in the
// initialiser list.
frmBatStats::frmBatStats(dv::AppContext& context, Forms& forms)
    : m_context(context), m_forms(forms), m_grid(dv::StatsGrid::forTeam(context.session, context.team)),
      m_look(m_grid.PlayerCount()) {
    setObjectName(QStringLiteral("frmBatStats"));
    setWindowTitle(kOffensiveCaption);
    resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);

    // The widgets must exist before bindModel, whose callbacks look up boxes, and bindModel comes
    // before Form_Load so the callbacks are in place when the load writes line-score text into the
    // model.
    buildTopBand();
    buildGrid();
    buildButtonsAndNotes();
    // A value wider than its cell shows from its start.
    ShowStart::installInside(*this);
    bindModel();
    Form_Load();
    // Half a second after opening, Timer1_Timer runs the close-others step.
    Timer1->start();
}

void frmBatStats::buildTopBand() {
    const QColor bandBlue(0, 0, 192);
    // The blue band spans the full design width behind the list, the labels and the line score.
    Label13 = makeControl<QLabel>(this, {"Label13", {}, 0, 0, 11880, 972});
    paintLabel(Label13, bandBlue, Qt::white);

    cboGame = makeControl<QComboBox>(this, {"cboGame", {}, 210, 150, 3735, 315});
    cboGame->hide(); // the Window menu's command shows it
    // Shown only until a game or the filter is chosen; showChosen hides it, and shownPage treats
    // it being visible as having no page to offer.
    tclick = makeControl<QLineEdit>(this, {"tclick", " Click Arrow to select game ---->", 240, 192, 3375, 255});
    tclick->setReadOnly(true);
    tclick->setFrame(false);
    QFont bold = tclick->font();
    bold.setBold(true);
    tclick->setFont(bold);
    Command6 = makeControl<QPushButton>(this, {"Command6", "Filter", 3990, 180, 555, 285});

    // The game shown: date, time, the filter's caption and the two teams.
    makeControls<QLabel>(*this, {
                                    {&frmBatStats::Ldate, {"Ldate", {}, 180, 570, 1545, 285}},
                                    {&frmBatStats::Ltime, {"Ltime", {}, 1740, 570, 1335, 285}},
                                });
    // A team's name longer than its caption, or than the filter's caption
    // that names the opponent, is drawn smaller, down to the least size a
    // name is read at, and then cut at its end; the labels keep the whole text.
    const auto named = [this](const ControlPlace& place) {
        // Each band name label shrinks its text to the readable size before eliding.
        auto* l = makeControl<ElidingLabel>(this, place);
        l->setSmallestPoints(FitText::ReadablePoints);
        return l;
    };
    Label7 = named({"Label7", {}, 60, 600, 5925, 285});
    Lhome = named({"Lhome", {}, 5250, 300, 1635, 285});
    Laway = named({"Laway", {}, 5250, 600, 1635, 285});
    for (QLabel* l : {Ldate, Ltime, Label7, Lhome, Laway})
        paintLabel(l, bandBlue, Qt::white);
    for (QLabel* l : {Ldate, Ltime, Label7})
        l->setAlignment(Qt::AlignCenter);
    // Stays hidden until showFilterDescription gives it the filter's description.
    Label7->hide();
    for (QLabel* l : {Lhome, Laway})
        l->setFont(bandFont());

    // The line score's columns: caption, left and width in twips. Cell 0
    // exists but is never shown.
    struct LineColumn {
        const char* caption;
        int left;
        int width;
    };
    // Index k matches Thome(k), taway(k) and Label12(k); cell 0 copies column 1's place and is
    // made only so the arrays can be indexed from 1.
    static constexpr std::array<LineColumn, dv::kLineScoreCells + 1> kLineColumns = {{
        {"", 6960, 360},
        {"1", 6960, 360},
        {"2", 7290, 360},
        {"3", 7620, 360},
        {"4", 7950, 360},
        {"5", 8280, 360},
        {"6", 8610, 360},
        {"7", 8940, 360},
        {"8", 9270, 360},
        {"9", 9600, 360},
        {"X", 9930, 360},
        {"R", 10260, 480},
        {"H", 10710, 360},
        {"E", 11040, 360},
    }};
    for (int k = 0; k <= dv::kLineScoreCells; ++k) {
        const auto [text, left, width] = kLineColumns[std::size_t(k)];
        // Cell 0 gets no caption, so Label12 has no entry at index 0.
        if (k > 0) {
            auto* caption = makeControl<QLabel>(this, {"", QLatin1String(text), left, 48, width, 225});
            // The name is set afterwards because it carries the index, as in Label12(3).
            caption->setObjectName(QStringLiteral("Label12(%1)").arg(k));
            paintLabel(caption, bandBlue, Qt::white);
            caption->setAlignment(Qt::AlignCenter);
            caption->setFont(bandFont());
            // Turning auto-fill off after painting keeps the white text but lets the band behind
            // show through.
            caption->setAutoFillBackground(false);
            Label12[std::size_t(k)] = caption;
        }
        // Each line-score column has a home box at 270 twips and an away box at 600 twips.
        for (LineRow line : {LineRow::Thome, LineRow::taway}) {
            const bool home = line == LineRow::Thome;
            auto* box = make<QLineEdit>(this, QStringLiteral("%1(%2)").arg(home ? "Thome" : "taway").arg(k));
            placeTwips(box, left, home ? 270 : 600, width, 285);
            box->setAlignment(Qt::AlignCenter);
            box->setText(QStringLiteral("0"));
            // Like the grid, usable once a game is chosen: a score typed with
            // no game shown would have no record to go to.
            box->setEnabled(false);
            FitText::install(*box);
            if (k == 0)
                box->hide();
            (home ? Thome : taway)[std::size_t(k)] = box;
            // Only visible cells take part in typing and in arrow-key focus moves.
            if (k > 0) {
                m_lineCellOf.insert(box, dv::LineCell{line, k});
                box->installEventFilter(this);
                // textEdited fires for user typing only, not for setText, so writing the model's
                // text back cannot loop; a refused entry shows the model's text again.
                connect(box, &QLineEdit::textEdited, this, [this, box, line, k](const QString& text) {
                    if (!m_grid.typeLineText(line, k, text))
                        box->setText(m_grid.lineText(line, k));
                });
            }
        }
    }

    // Trigger labels and the Game Filter's hand-over labels: never shown.
    const auto hidden = [this](const char* name, const QString& caption) {
        auto* l = make<CaptionLabel>(this, QLatin1String(name));
        l->setCaption(caption);
        l->hide();
        return l;
    };
    // Label6 is incremented by applyGameFilter, and each change shows the filter's totals.
    Label6 = hidden("Label6", QStringLiteral("1"));
    Label9 = hidden("Label9", QStringLiteral("1"));
    Label10 = hidden("Label10", QStringLiteral("1"));
    Lc3 = hidden("Lc3", QString());
    pnlfrom = hidden("pnlfrom", QString());
    pnlto = hidden("pnlto", QString());
    pnlCall = hidden("pnlCall", QString());
    Lgametype = hidden("Lgametype", QString());
    connect(Lc3, &CaptionLabel::Change, this, [this] { Lc3_Change(); });
    connect(Label6, &CaptionLabel::Change, this, [this] { Label6_Change(); });
    connect(Label9, &CaptionLabel::Change, this, [this] { Label9_Change(); });
    connect(Label10, &CaptionLabel::Change, this, [this] { Label10_Change(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    // activated fires only on a user's choice; a choice made in code runs cboGame_Click itself
    // through setListIndex.
    connect(cboGame, &QComboBox::activated, this, [this] { cboGame_Click(); });
}

void frmBatStats::buildGrid() {
    const QFont header = headerFont(font());
    for (int i = 0; i < dv::kStatColumnCount; ++i) {
        const ColumnPlace& col = kColumns[std::size_t(i)];
        // Row 0 is made for every column and placed over row 1, but is never shown, mapped for
        // typing or filtered for keys.
        for (int row = 0; row < dv::kGridElements; ++row) {
            auto* box =
                make<QLineEdit>(this, QStringLiteral("%1(%2)").arg(dv::columnName(col.column)).arg(row));
            placeTwips(box, col.left, rowTop(row == 0 ? 1 : row), col.width, 225);
            box->setAlignment(Qt::AlignCenter);
            // Tab does not stop on cells; movement between cells is by click or through
            // gridKeyDown.
            box->setFocusPolicy(Qt::ClickFocus); // only the arrow keys move between cells
            box->setFrame(false);
            box->setTextMargins(0, 0, 0, 0);
            if (col.column == C::t13) {
                QFont f = box->font();
                f.setBold(true);
                box->setFont(f);
            }
            box->hide();
            box->setEnabled(false);
            // Five digits and season totals show whole in cells laid out for three.
            FitText::install(*box);
            // Indexed by the column's index and the row, as cell() reads it back.
            m_cells[std::size_t(dv::index(col.column))][std::size_t(row)] = box;
            if (row == 0)
                continue;
            m_gridCellOf.insert(box, dv::GridCell{col.column, row});
            box->installEventFilter(this);
            const StatCol c = col.column;
            connect(box, &QLineEdit::textEdited, this, [this, box, c, row](const QString& text) {
                if (!m_grid.typeText(c, row, text))
                    box->setText(m_grid.text(c, row));
            });
        }
        // Both header rows start at kHeaderTop; Form_Load moves Label8(18) to Label8(35) under the
        // totals row.
        auto* top = make<QLabel>(this, QStringLiteral("Label8(%1)").arg(i));
        auto* bottom = make<QLabel>(this, QStringLiteral("Label8(%1)").arg(i + 18));
        for (QLabel* l : {top, bottom}) {
            l->setText(QLatin1String(col.batting));
            l->setAlignment(Qt::AlignCenter);
            l->setFont(header);
            paintLabel(l, QColor(255, 0, 0), Qt::black);
            placeTwips(l, col.left, kHeaderTop, col.width, 252);
        }
        Label8[std::size_t(i)] = top;
        Label8[std::size_t(i + 18)] = bottom;
    }
    // The Player caption over the name column; applyModeLayout's loop stops at 35, so it stays
    // shown in both modes.
    Label8[36] = make<QLabel>(this, QStringLiteral("Label8(36)"));
    Label8[36]->setText(QStringLiteral(" Player"));
    Label8[36]->setFont(header);
    paintLabel(Label8[36], QColor(255, 0, 0), Qt::black);
    placeTwips(Label8[36], 30, kHeaderTop, 2070, 252);

    // Defensive headers start hidden; applyModeLayout shows them when the mode is defensive.
    const auto defensiveHeader = [this, &header](const QString& name, const HeaderPlace& h,
                                                 const QColor& colour) {
        auto* l = make<QLabel>(this, name);
        l->setText(QLatin1String(h.caption));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(header);
        paintLabel(l, colour, Qt::black);
        placeTwips(l, h.left, kHeaderTop, h.width, 255);
        l->hide();
        return l;
    };
    const QColor yellow(255, 255, 128);
    const QColor green(0, 192, 0);
    for (int k = 0; k < 6; ++k) {
        // For k = 0, Label2(0) and Label2(11) both read "FIELDING ".
        Label2[std::size_t(k)] =
            defensiveHeader(QStringLiteral("Label2(%1)").arg(k), kFieldingHeaders[std::size_t(k)], yellow);
        Label2[std::size_t(11 - k)] = defensiveHeader(QStringLiteral("Label2(%1)").arg(11 - k),
                                                      kFieldingHeaders[std::size_t(k)], yellow);
    }
    for (int k = 0; k < 10; ++k) {
        Label4[std::size_t(k)] =
            defensiveHeader(QStringLiteral("Label4(%1)").arg(k), kPitchingHeaders[std::size_t(k)], green);
        Label4[std::size_t(19 - k)] = defensiveHeader(QStringLiteral("Label4(%1)").arg(19 - k),
                                                      kPitchingHeaders[std::size_t(k)], green);
    }

    QFont bold = font();
    bold.setBold(true);
    // Runs one past the last cell row; only rows 1 to kGridElements - 1 get the band colours
    // below.
    for (int row = 0; row <= dv::kGridElements; ++row) {
        // Right-aligned as designed, but a name too long for the column
        // keeps its start and loses its end.
        auto* l = make<ElidingLabel>(this, QStringLiteral("Lplayer(%1)").arg(row));
        placeTwips(l, 30, row == 0 ? rowTop(1) : rowTop(row), 2070, row == 0 ? kLplayerZeroHeight : 225);
        l->setFont(bold);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->hide();
        if (row >= 1 && row < dv::kGridElements)
            paintLabel(l, qColour(dv::rowBand(row)), Qt::black);
        Lplayer[std::size_t(row)] = l;
    }
}

void frmBatStats::buildButtonsAndNotes() {
    // All side buttons share the left edge 10830, 690 twips apart, and start disabled until a game
    // or the filter totals are shown.
    const auto button = [this](const char* name, const QString& text, int top) {
        auto* b = make<QPushButton>(this, QLatin1String(name));
        b->setText(text);
        placeTwips(b, 10830, top, 705, 675);
        b->setEnabled(false);
        return b;
    };
    // The design's caption: the window opens in offensive mode, which its
    // load puts in FormState only after the controls are made.
    Command3 = button("Command3", QStringLiteral("Fielding Stats"), 1380);
    Command2 = button("Command2", QStringLiteral("Help"), 2070);
    cmdPrint = button("cmdPrint", QStringLiteral("Print"), 2760);
    Command5 = button("Command5", QStringLiteral("Team Graphs"), 3450);
    cpgraph = button("cpgraph", QStringLiteral("Player Stats"), 4140);
    // Command1 appends a new stats record and Command4 updates an existing one; both sit in the
    // same place and syncSaveButtons shows at most one.
    Command1 = button("Command1", QStringLiteral("Save"), 4830);
    Command4 = button("Command4", QStringLiteral("Save"), 4830);
    Command1->hide();
    Command4->hide();
    cmdGNotes = button("cmdGNotes", kShowNotes, 5520);
    QPalette grey = cmdGNotes->palette();
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    cmdGNotes->setPalette(grey);

    // Offset 90 twips right and down from the notes box and raised with it, it draws a grey shadow
    // behind the panel.
    lblGNotes = make<QLabel>(this, QStringLiteral("lblGNotes"));
    placeTwips(lblGNotes, 960 + 90, 3810 + 90, 9135, 1400);
    paintLabel(lblGNotes, QColor(128, 128, 128), Qt::black);
    lblGNotes->hide();
    txtGNotes = makeControl<QPlainTextEdit>(this, {"txtGNotes", {}, 960, 3810, 9135, 1400});
    QFont bold = txtGNotes->font();
    bold.setBold(true);
    txtGNotes->setFont(bold);
    txtGNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtGNotes->hide();
    txtGNotes->setEnabled(false);
    // Double clicks arrive at the viewport rather than at the QPlainTextEdit, so the viewport is
    // what the filter watches.
    txtGNotes->viewport()->installEventFilter(this);

    Timer1 = make<QTimer>(this, QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(cpgraph, &QPushButton::clicked, this, [this] { cpgraph_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(cmdGNotes, &QPushButton::clicked, this, [this] { cmdGNotes_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(txtGNotes, &QPlainTextEdit::textChanged, this, [this] {
        // Notes are kept as stored, line breaks as CR LF; the field holds
        // 600 characters of that form, and typing stops there.
        QString stored = dv::toStoredLineBreaks(txtGNotes->toPlainText());
        if (stored.size() > kNotesLength) {
            stored.truncate(kNotesLength);
            if (stored.endsWith(QLatin1Char('\r')))
                stored.chop(1);
            // The blocker keeps setPlainText from running this handler again.
            const QSignalBlocker block(txtGNotes);
            txtGNotes->setPlainText(dv::toBoxLineBreaks(stored));
            // The cursor goes to the end so that typing carries on where it stopped.
            txtGNotes->moveCursor(QTextCursor::End);
        }
        // When the model refuses the notes, the box shows the model's notes again, converted back
        // to box line breaks.
        if (!m_grid.typeNotes(stored)) {
            const QSignalBlocker block(txtGNotes);
            txtGNotes->setPlainText(dv::toBoxLineBreaks(m_grid.notes()));
        }
    });
}

void frmBatStats::bindModel() {
    // Comparing first avoids setText when nothing differs, which would move the caret of the box
    // being typed in.
    m_grid.onCellChanged = [this](StatCol c, int row) {
        QLineEdit* box = cell(c, row);
        if (box && box->text() != m_grid.text(c, row))
            box->setText(m_grid.text(c, row));
    };
    m_grid.onLineScoreChanged = [this](LineRow line, int k) {
        QLineEdit* box = lineBox(line, k);
        if (box && box->text() != m_grid.lineText(line, k))
            box->setText(m_grid.lineText(line, k));
    };
    m_grid.onNotesChanged = [this] {
        const QString shown = dv::toBoxLineBreaks(m_grid.notes());
        if (txtGNotes->toPlainText() != shown) {
            const QSignalBlocker block(txtGNotes);
            txtGNotes->setPlainText(shown);
        }
    };
}

// Returns null outside the cell rows, so callbacks for rows with no box do nothing; row 0 returns
// its hidden box.
QLineEdit* frmBatStats::cell(StatCol column, int row) const {
    if (row < 0 || row >= dv::kGridElements)
        return nullptr;
    return m_cells[std::size_t(dv::index(column))][std::size_t(row)];
}

// Cell 0 and any index past the last cell give null.
QLineEdit* frmBatStats::lineBox(LineRow line, int k) const {
    if (k < 1 || k > dv::kLineScoreCells)
        return nullptr;
    return (line == LineRow::Thome ? Thome : taway)[std::size_t(k)];
}

void frmBatStats::Form_Load() {
    dv::Session& s = m_context.session;
    const dv::TeamStore& team = m_context.team;
    s.HelpContext = HelpTopic;
    // Zero means the boxes have not been made editable; the first game chosen runs
    // EnableFormControls and sets it to 1.
    FormControlsEnabled = 0;
    s.FormState = dv::Offensive;

    // Item 0 of the choices is the Game Filter entry, and ListedGameId, ListedGameDate and
    // ListedGameTime run parallel to the items.
    m_choices = dv::BuildStatsGameChoices(team.ScheduleRecs);
    s.GameTitles = m_choices.GameTitles;
    {
        const QSignalBlocker block(cboGame);
        cboGame->addItems(m_choices.items);
        // No item is selected after a load, so no game is loaded until the user picks one.
        cboGame->setCurrentIndex(-1);
    }
    // The line score's design text, as the model's, so that a load empties both.
    for (int k = 1; k <= dv::kLineScoreCells; ++k) {
        m_grid.setLineText(LineRow::Thome, k, QStringLiteral("0"));
        m_grid.setLineText(LineRow::taway, k, QStringLiteral("0"));
    }

    // The totals row is the last row shown; rows above it hold the players.
    const int totals = m_grid.TotalsRow();
    for (int row = 1; row <= totals; ++row) {
        QLabel* label = Lplayer[std::size_t(row)];
        label->setText(m_grid.Lplayer(row));
        // The totals row's name is left-aligned and painted in the computed colour.
        if (row == totals) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            paintLabel(label, qColour(dv::kComputedColour), Qt::black);
        }
        for (StatCol c : dv::kAllStatColumns) {
            QLineEdit* box = cell(c, row);
            // Each box's validator takes the model's length for that column and row and is owned
            // by the box.
            box->setValidator(new LengthValidator(m_grid.maxLength(c, row), box));
            box->show();
        }
        label->show();
    }
    // For example, with the totals on row 10 the second header row moves to 1140 + 2400 + 306 =
    // 3846 twips.
    for (int i = 18; i <= 35; ++i)
        moveTop(Label8[std::size_t(i)], rowTop(totals) + kSecondHeaderGap);
    s.ChangesPending = 0;
    applyColours(1, totals);
    // The games list is built for the team once the grid is set up.
    s.GamesList = dv::BuildGamesList(team);
}

// Both row bounds are inclusive; m_look gives the colour of each column and row.
void frmBatStats::applyColours(int fromRow, int toRow) {
    for (StatCol c : dv::kAllStatColumns) {
        for (int row = fromRow; row <= toRow; ++row)
            paintBase(cell(c, row), qColour(m_look.colour(c, row)));
    }
}

// List item 0 is the Game Filter entry, so this is true while the filter or its totals are chosen.
bool frmBatStats::gameFilterShown() const {
    return cboGame->currentIndex() == 0;
}

// A choice made in code: it shows the item and then runs the same handler a user's choice would.
void frmBatStats::setListIndex(int item) {
    showListItem(item);
    cboGame_Click();
}

// Selects the item without emitting activated and records it in m_view, so nothing is loaded.
void frmBatStats::showListItem(int item) {
    const QSignalBlocker block(cboGame);
    cboGame->setCurrentIndex(item);
    m_view.setListItem(item);
}

void frmBatStats::showChosen(bool chosen) {
    tclick->setVisible(!chosen);
    m_view.setChosen(chosen);
}

void frmBatStats::showGameList() {
    cboGame->setVisible(true);
}

void frmBatStats::tellSaveFailure(const dv::Status& status) {
    m_context.prompts().beep();
    m_context.prompts().tell(dv::Asker(this), dv::Prompts::Icon::Stop, QString(), status.error());
}

bool frmBatStats::askToSave() {
    bool saved = true;
    dv::EntrySaves saves;
    // An update is offered only when the visible save button is not Command1, that is when the
    // game already has a record.
    saves.existingSaveAvailable = m_grid.VisibleSave != dv::StatsGrid::SaveButton::Command1;
    saves.saveExisting = [this, &saved] { saved = Command4_Click(); };
    saves.saveNew = [this, &saved] { saved = Command1_Click(); };
    dv::Session& s = m_context.session;
    dv::AskSaveChanges(m_context.prompts(), dv::Asker(this), s.ChangesPending, dv::SavePromptVariants::Unload,
                       saves);
    // saved stays true when no save was run, so only a failed save keeps the changes pending.
    if (!saved)
        s.ChangesPending = 1; // what was typed is still on screen, and still unsaved
    return saved;
}

void frmBatStats::syncSaveButtons() {
    Command1->setVisible(m_grid.VisibleSave == dv::StatsGrid::SaveButton::Command1);
    Command4->setVisible(m_grid.VisibleSave == dv::StatsGrid::SaveButton::Command4);
}

void frmBatStats::showGameLabels() {
    Ldate->setText(m_grid.Ldate);
    Ltime->setText(m_grid.Ltime);
    Lhome->setText(m_grid.Lhome);
    Laway->setText(m_grid.Laway);
}

// Asks to save pending changes, then loads the chosen game's stats, labels and save button,
// repaints the totals and sets whether typing is allowed.
void frmBatStats::cboGame_Click() {
    dv::Session& s = m_context.session;
    const int item = cboGame->currentIndex();
    // Recorded before any checks, so m_view follows even a choice that is ignored below.
    m_view.setListItem(item); // the user's choice, or the one code made
    // Item -1, no selection, and items outside the listed games do nothing more.
    if (item < 0 || std::size_t(item) >= m_choices.ListedGameId.size())
        return;
    if (item == 0) {
        openGameFilter();
        return;
    }
    showChosen(true);
    s.GridLoading = 1;
    Label7->hide();
    Label7->clear();
    // The filter description is cleared on screen and in the model, since a single game replaces
    // the totals.
    m_grid.Label7.clear();
    if (!askToSave()) {
        // The save failed: the game stays on screen with what was typed.
        showListItem(m_view.gridItem());
        showChosen(m_view.gridItem() >= 0);
        s.GridLoading = 0;
        return;
    }
    s.ChangesPending = 0;
    // A newly loaded game starts with the notes panel closed.
    if (!txtGNotes->isHidden()) {
        txtGNotes->hide();
        lblGNotes->hide();
        cmdGNotes->setText(kShowNotes);
    }
    if (FormControlsEnabled == 0) {
        FormControlsEnabled = 1;
        EnableFormControls();
    }
    // ShowGameInGrid takes the game's id, date and time from the parallel lists at the chosen
    // item.
    const std::size_t k = std::size_t(item);
    dv::ShowGameInGrid(m_grid, m_context.team, m_choices.ListedGameId[k], m_choices.ListedGameDate[k],
                       m_choices.ListedGameTime[k]);
    showGameLabels();
    syncSaveButtons();
    cmdGNotes->show();
    m_look.paintTotalsAfterLoad();
    applyColours(m_grid.TotalsRow(), m_grid.TotalsRow());
    m_view.setGridItem(item);
    mirrorTyping();
}

void frmBatStats::mirrorTyping() {
    // The totals are never typed into; a game is, whenever the grid takes it.
    const bool locked = !m_grid.takesTyping() || m_view.gridItem() == 0;
    for (int row = 1; row <= m_grid.TotalsRow(); ++row) {
        for (StatCol c : dv::kAllStatColumns)
            cell(c, row)->setReadOnly(locked);
    }
    for (int k = 1; k <= dv::kLineScoreCells; ++k) {
        Thome[std::size_t(k)]->setReadOnly(locked);
        taway[std::size_t(k)]->setReadOnly(locked);
    }
    txtGNotes->setReadOnly(locked);
}

void frmBatStats::EnableFormControls() {
    // Every button and line edit but the hint is enabled and made writable, hidden ones included;
    // mirrorTyping applies the lock afterwards.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(true);
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box == tclick)
            continue; // the hint is no entry box
        box->setEnabled(true);
        box->setReadOnly(false);
    }
    txtGNotes->setEnabled(true);
    txtGNotes->setReadOnly(false);
}

bool frmBatStats::Command1_Click() {
    closeGameFilter();
    dv::TeamStore& team = m_context.team;
    // A record count that stays the same after the append means nothing was stored.
    const int before = team.StatsRecordCount();
    const dv::Status saved = dv::AppendStatsRecord(m_grid, team);
    if (!saved) {
        tellSaveFailure(saved);
        return false;
    }
    syncSaveButtons();
    if (team.StatsRecordCount() == before) {
        // An empty grid stores nothing; typed notes stay on screen, unsaved,
        // rather than being dropped by the game change that asked.
        m_context.prompts().tell(dv::Asker(this), dv::Prompts::Icon::Information, QString(),
                                 dv::emptyGridNotSavedText(m_grid));
        // True only when the notes are blank, so a game change that asked can go on with nothing
        // lost; otherwise it stops and the notes stay.
        return dv::trimBlanks(m_grid.notes()).isEmpty();
    }
    // Zeroed before the reload so the nested cboGame_Click finds nothing pending to ask about, and
    // again after it, once the grid matches what was stored.
    m_context.session.ChangesPending = 0;
    cboGame_Click();
    m_context.session.ChangesPending = 0;
    return true;
}

bool frmBatStats::Command4_Click() {
    closeGameFilter();
    // Writes the grid over the game's existing record; a failure is told and leaves the caller to
    // keep the changes pending.
    const dv::Status saved = dv::UpdateStatsRecord(m_grid, m_context.team);
    if (!saved) {
        tellSaveFailure(saved);
        return false;
    }
    syncSaveButtons();
    return true;
}

void frmBatStats::Command2_Click() {
    m_context.help().showTopic(dv::Asker(this), HelpTopic);
}

void frmBatStats::Command5_Click() {
    // The team graph opens anew on the game shown here.
    m_context.session.SelectedGameIndex = qint16(cboGame->currentIndex());
    if (MainWindowServices* main = m_forms.mainWindow())
        main->showTeamGraph();
}

void frmBatStats::cpgraph_Click() {
    // The player graph opens anew on the game shown here.
    m_context.session.SelectedGameIndex = qint16(cboGame->currentIndex());
    if (MainWindowServices* main = m_forms.mainWindow())
        main->showPlayerGraph();
}

void frmBatStats::cmdPrint_Click() {
    dv::Session& s = m_context.session;
    // Filter totals are never saved, so nothing is asked before printing them.
    if (gameFilterShown()) {
        s.ChangesPending = 0; // filter totals are never saved
    } else if (s.ChangesPending == 1) {
        // Saved without a question, so the sheet shows what is on file. A
        // save that failed has told why and leaves the changes pending.
        const bool saved =
            m_grid.VisibleSave == dv::StatsGrid::SaveButton::Command1 ? Command1_Click() : Command4_Click();
        if (saved)
            s.ChangesPending = 0;
    }
    if (MainWindowServices* main = m_forms.mainWindow())
        main->showPrintStats();
}

// The hidden Lc3 is a trigger for the mode switch; switchMode reaches the same path from outside.
void frmBatStats::Lc3_Change() {
    Command3_Click();
}

void frmBatStats::switchMode() {
    Lc3_Change();
}

// Switches between offensive and defensive: asks to save, rebuilds the grid in the new mode, then
// reloads the shown game or recomputes the filter totals.
void frmBatStats::Command3_Click() {
    dv::Session& s = m_context.session;
    if (gameFilterShown())
        s.ChangesPending = 0;
    if (!askToSave())
        return; // the save failed: the mode stays, with what was typed
    s.ChangesPending = 0;
    {
        const BusyCursor busy;
        // Returns whether the new mode is defensive; the button caption then names the mode the
        // next click would switch to.
        const bool defensive = dv::switchStatsMode(m_grid, m_look);
        Command3->setText(m_view.modeSwitchCaption());
        applyModeLayout(defensive);
        // With nothing chosen (-1) neither branch runs and the grid stays empty in the new layout.
        if (cboGame->currentIndex() > 0)
            cboGame_Click();
        else if (cboGame->currentIndex() == 0)
            Label6_Change(); // the totals of the last filter, in the new mode
    }
    // Cleared after the reload, which cboGame_Click begins by setting to 1.
    s.GridLoading = 0;
    setWindowTitle(dv::statsDefensive(s) ? kDefensiveCaption : kOffensiveCaption);
}

// Shows the columns each mode uses, swaps the header sets, moves the second defensive header row
// under the totals and repaints.
void frmBatStats::applyModeLayout(bool defensive) {
    const int totals = m_grid.TotalsRow();
    for (int row = 1; row <= totals; ++row) {
        for (StatCol c : dv::kAllStatColumns)
            cell(c, row)->setVisible(dv::columnShown(c, defensive));
    }
    for (int i = 0; i <= 35; ++i)
        Label8[std::size_t(i)]->setVisible(!defensive);
    for (QLabel* l : Label2)
        l->setVisible(defensive);
    for (QLabel* l : Label4)
        l->setVisible(defensive);
    // Label2(6) to Label2(11) and Label4(10) to Label4(19) are the mirror copies that form the row
    // under the totals.
    if (defensive) {
        const int top = rowTop(totals) + kSecondHeaderGap;
        for (int i = 6; i <= 11; ++i)
            moveTop(Label2[std::size_t(i)], top);
        for (int i = 10; i <= 19; ++i)
            moveTop(Label4[std::size_t(i)], top);
    }
    applyColours(1, totals);
}

// Both the shadow label and the box are raised so they cover the grid cells under them.
void frmBatStats::cmdGNotes_Click() {
    QFont f = cmdGNotes->font();
    if (cmdGNotes->text() == kShowNotes) {
        lblGNotes->show();
        lblGNotes->raise();
        txtGNotes->show();
        txtGNotes->raise();
        cmdGNotes->setText(kHideNotes);
        f.setBold(true);
    } else {
        txtGNotes->hide();
        lblGNotes->hide();
        cmdGNotes->setText(kShowNotes);
        f.setBold(false);
    }
    cmdGNotes->setFont(f);
}

void frmBatStats::txtGNotes_DblClick() {
    cmdGNotes_Click();
}

void frmBatStats::Timer1_Timer() {
    runCloseOthersStep(m_forms, *this, *Timer1);
}

// Restarts the timer so its close-others step runs again half a second later.
void frmBatStats::chosenAgain() {
    Timer1->start();
}

// Returns false when a save failed, which keeps the window open; otherwise it resets the session's
// selection and index fields and closes the filter.
bool frmBatStats::Form_Unload() {
    dv::Session& s = m_context.session;
    s.SelectedGameIndex = 0;
    // Filter totals carry nothing to save, so nothing is asked about them.
    if (gameFilterShown())
        s.ChangesPending = 0;
    if (!askToSave())
        return false; // the window stays open with what was typed
    s.ChangesPending = 0;
    if (MainWindowServices* main = m_forms.mainWindow())
        main->setWindowItemChecked(MainWindowServices::WindowItem::Stats, false);
    // The filter has nowhere to hand its totals once this window is gone.
    closeGameFilter();
    s.KeepStatIndex = 0;
    s.StatIndex = 0;
    s.GraphPlayerIndex = 0;
    return true;
}

void frmBatStats::closeEvent(QCloseEvent* event) {
    if (!Form_Unload()) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmBatStats::focusCell(const dv::GridCell& target) {
    // The target may be a cell the current mode does not use; focusLandsOn gives the cell focus
    // goes to instead.
    const dv::GridCell landing = dv::focusLandsOn(target, m_grid.defensive());
    if (QLineEdit* box = cell(landing.column, landing.row))
        box->setFocus(Qt::OtherFocusReason);
}

void frmBatStats::focusLine(const dv::LineCell& target) {
    // When the target passes focus on, the cell it passes to gets focus; otherwise the target
    // itself.
    const dv::LineCell landing = dv::lineFocusPassedTo(target).value_or(target);
    if (QLineEdit* box = lineBox(landing.line, landing.cell))
        box->setFocus(Qt::OtherFocusReason);
}

void frmBatStats::gridKeyDown(const dv::GridCell& from, int key, bool& consumed) {
    // No target means the key is not a move from this cell, so the key event goes on to the box.
    const auto to = dv::keyDownTarget(from, key, m_grid.defensive(), m_grid.PlayerCount());
    if (!to)
        return;
    focusCell(*to);
    consumed = true;
}

// Watches three kinds of objects: grid cells, line-score cells and the notes viewport; anything
// else goes to the base class.
bool frmBatStats::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (const auto it = m_gridCellOf.constFind(watched); it != m_gridCellOf.constEnd()) {
        const dv::GridCell here = *it;
        if (type == QEvent::FocusIn) {
            const dv::GridCell landing = dv::focusLandsOn(here, m_grid.defensive());
            // Focus that arrives on a cell the mode skips is sent on to the landing cell.
            if (!(landing == here)) {
                focusCell(landing);
                // The cell passed over must not go on to start its own caret.
                return true;
            }
        } else if (type == QEvent::KeyPress) {
            bool consumed = false;
            gridKeyDown(here, keyCode(static_cast<QKeyEvent*>(event)), consumed);
            return consumed;
        } else if (type == QEvent::KeyRelease) {
            // The model's keyUp is told whether filter totals are shown, along with the key code,
            // which is 0 for any non-arrow key.
            m_grid.keyUp(here.column, here.row, keyCode(static_cast<QKeyEvent*>(event)), gameFilterShown());
        }
        return false;
    }
    if (const auto it = m_lineCellOf.constFind(watched); it != m_lineCellOf.constEnd()) {
        const dv::LineCell here = *it;
        if (type == QEvent::FocusIn) {
            // A cell that passes focus on sends it to the next cell and eats the FocusIn.
            if (const auto passed = dv::lineFocusPassedTo(here)) {
                focusLine(*passed);
                return true;
            }
        } else if (type == QEvent::KeyPress) {
            if (const auto to = dv::lineKeyDownTarget(here, keyCode(static_cast<QKeyEvent*>(event)))) {
                focusLine(*to);
                return true;
            }
        } else if (type == QEvent::KeyRelease) {
            // Any key but an arrow works R out again, one that types nothing included.
            m_grid.lineKeyUp(here.line, keyCode(static_cast<QKeyEvent*>(event)));
        }
        return false;
    }
    // A double click on the notes closes the panel, as the notes button would.
    if (watched == txtGNotes->viewport() && type == QEvent::MouseButtonDblClick) {
        txtGNotes_DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the Game Filter ------------------------------------------------------

void frmBatStats::openGameFilter() {
    // Opens the Game Filter after any pending save, remembering which game to return to and
    // holding the grid in its loading state.
    dv::Session& s = m_context.session;
    if (s.ChangesPending == 1) {
        // Typed entries are offered for saving before the filter can replace
        // them; the save reloads the game they belong to.
        showListItem(m_view.gridItem());
        if (!askToSave())
            return; // the save failed: the game stays on screen with what was typed
        showListItem(0);
    }
    s.ChangesPending = 0;
    // Clamped so that no game loaded (-1) is stored as 0.
    s.SavedGameIndex = qint16(std::max(m_view.gridItem(), 0));
    showChosen(true);
    s.GridLoading = 1;
    mirrorTyping();
    Forms::show(m_forms.get<frmFilter>());
}

void frmBatStats::closeGameFilter() {
    // Closed by name through the forms registry, whether or not it is open.
    unloadNamed(m_forms, QStringLiteral("frmFilter"));
}

void frmBatStats::Command6_Click() {
    dv::Session& s = m_context.session;
    // With totals shown nothing of a game is pending, so nothing is asked.
    if (m_view.gridItem() == 0)
        s.ChangesPending = 0; // totals shown: read-only, nothing of a game to save
    if (!askToSave())
        return;
    s.ChangesPending = 0;
    s.SavedGameIndex = qint16(std::max(cboGame->currentIndex(), 0));
    // Choosing the filter entry runs cboGame_Click with item 0, which opens the filter.
    if (cboGame->currentIndex() != 0)
        setListIndex(0);
    // Open and in front, whether or not the choice above opened it.
    frmFilter::showInFront(m_forms);
}

// The filter's hand-over goes into the model and the hidden labels; incrementing Label6 emits
// Change, which computes and shows the totals.
void frmBatStats::applyGameFilter(const dv::FilterHandOver& filter) {
    m_grid.filter = filter;
    pnlfrom->setText(filter.pnlfrom);
    pnlto->setText(filter.pnlto);
    pnlCall->setText(filter.pnlCall);
    Lgametype->setText(filter.Lgametype);
    Label6->increment();
}

void frmBatStats::showFilterDescription(const QString& description) {
    m_grid.Label7 = description;
    Label7->setText(description);
    Label7->show();
    Label7->raise();
}

// Shows the filter totals with every button enabled and every box read-only, hiding the save
// buttons and the notes button.
void frmBatStats::Label6_Change() {
    const BusyCursor busy;
    dv::ShowFilterTotals(m_grid, m_context.team);
    // Every button usable and every box read-only: totals are not typed into.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(true);
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->setEnabled(true);
        box->setReadOnly(true);
    }
    txtGNotes->setEnabled(true);
    txtGNotes->setReadOnly(true);
    // Set back to 0 so the next game chosen runs EnableFormControls again and makes the boxes
    // writable.
    FormControlsEnabled = 0;
    showGameLabels();
    Command4->hide();
    Command1->hide();
    cmdGNotes->hide();
    cpgraph->show();
    m_look.paintTotalsAfterLoad();
    applyColours(m_grid.TotalsRow(), m_grid.TotalsRow());
    m_view.setGridItem(0);
}

// For example, a savedIndex of 3 reloads game 3; with 0 and the totals shown they stay, and with
// no game loaded the list is cleared and the hint shows again.
void frmBatStats::returnFromFilter(int savedIndex) {
    // Back to the game shown before, or to the totals when they were shown.
    const int item = savedIndex > 0 ? savedIndex : m_view.gridItem();
    if (item > 0) {
        setListIndex(item);
        return;
    }
    showListItem(item);
    showChosen(item >= 0);
    m_context.session.GridLoading = 0;
    mirrorTyping();
}

// ---- the statistics page --------------------------------------------------

std::optional<dv::StatsPage> frmBatStats::shownPage() const {
    // While the hint is shown no game or totals are in the grid, so there is no page.
    if (!tclick->isHidden())
        return std::nullopt;
    // Named by what the grid holds, which "Game Filter" in the list is not
    // until an Apply found games.
    return dv::statsPageFromGrid(m_grid, m_view.shownText(), m_context.team.TeamName);
}

// The hidden Label9 is the trigger for saving the statistics page as HTML.
void frmBatStats::Label9_Change() {
    dv::SaveStatsHtml(m_context, dv::Asker(this), shownPage());
}

void frmBatStats::Label10_Change() {
    // The e-mail dialog opens anew only when EmailStatsPage returns true for the shown page.
    if (dv::EmailStatsPage(m_context, dv::Asker(this), shownPage()))
        email2::showFresh(m_forms);
}
