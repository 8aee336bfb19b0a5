/*
 * Shows the Lineup Manager by mirroring a LineupBoard, which holds the game, the bench, the
 * fielding and the batting order and decides every change. The window builds its widgets once,
 * after the board has loaded, because the builders read the board's player count, innings and
 * names. Each handler forwards to the board and then calls sync, which copies the board's state
 * into the widgets. Presses, releases and double-clicks on bench names, position labels and
 * batting slots reach eventFilter, which maps the widget to its kind and index; a press starts a
 * drag, and a release drops on whatever source lies under the cursor.
 */
#include "gui/lineup/frmLineup.h"

#include "core/lineup/InningPrintout.h"
#include "gui/lineup/FieldPicture.h"
#include "gui/lineup/frmLSummary.h"
#include "gui/widgets/ElidingLabel.h"
#include "gui/widgets/FitText.h"
#include "gui/windows/TwipsLayout.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <array>

using dv::twipsToPixels;

namespace {

// The field picture's place on the window, in twips.
constexpr int kImageLeft = 150;
constexpr int kImageTop = 870;
// The position labels stand at fractions of this side from the picture's corner: a leftFraction of
// 0.5 gives 150 + 2700 = 2850 twips.
constexpr int kImageSide = 5400;
constexpr int kFrameTop = 450;
// One bench row, batting slot and grid cell tall; rows step 270 twips apart, since 225 * 12 / 10
// is 270 in integer division.
constexpr int kRowHeight = 225;
// The tip's least top; buildRows moves it lower when the bench or slots reach past it.
constexpr int kTipTop = 7260;
// Rows stand 1.2 row heights apart.
constexpr int kRowStep = kRowHeight * 12 / 10;
// The fielding grid's columns, innings 1 to 9, in the frame.
constexpr std::array<int, 9> kGridCellLefts = {210, 480, 750, 1020, 1290, 1560, 1830, 2100, 2370};

const QColor kDarkRed(192, 0, 0);
const QColor kLightGrey(224, 224, 224);
const QColor kLightCyan(192, 255, 255);
const QColor kLightYellow(255, 255, 192);

// The parent owns the new widget and deletes it with the window; the object name lets tests find
// it.
template <typename W> W* make(QWidget* parent, const QString& name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

QFont makeFont(const char* family, double points, bool bold = false, bool underline = false) {
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

// palette() returns a copy, so the role is changed on the copy and the whole palette set back.
void colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// A label paints its Window colour only with auto-fill on; without it the background would not
// show.
void filled(QLabel* label, const QColor& background) {
    label->setAutoFillBackground(true);
    colour(label, QPalette::Window, background);
}

template <typename Label = QLabel>
Label* label(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h) {
    auto* lab = make<Label>(parent, name);
    lab->setText(text);
    placeTwips(lab, l, t, w, h);
    return lab;
}

// A label for a player's name that shrinks to the readable size before eliding.
QLabel* nameLabel(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h) {
    auto* lab = label<ElidingLabel>(parent, name, text, l, t, w, h);
    lab->setSmallestPoints(FitText::ReadablePoints);
    return lab;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h) {
    auto* b = make<QPushButton>(parent, name);
    b->setText(text);
    placeTwips(b, l, t, w, h);
    return b;
}

// Skips equal text, so the sync that follows every handler does not relayout and repaint unchanged
// labels.
void setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

// A game box keeps its designed width, too narrow for a long matchup and
// its date: its open list is made as wide as its longest entry instead.
void listShowsEntriesWhole(QComboBox* box) {
    QAbstractItemView* list = box->view();
    int width = 0;
    for (int row = 0; row < box->count(); ++row)
        width = std::max(width, list->sizeHintForIndex(box->model()->index(row, box->modelColumn())).width());
    // The list's own frame, on both sides, adds to the widest entry.
    width += 2 * list->frameWidth();
    // With more entries than the list shows at once a scroll bar appears and would cover text, so
    // its width is added.
    if (box->count() > box->maxVisibleItems())
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(width);
}

} // namespace

frmLineup::frmLineup(dv::AppContext& context, Forms& forms)
    : m_context(context), m_forms(forms), m_board(context, dv::Asker(this)), m_grain(grainTile()) {
    setObjectName(QStringLiteral("frmLineup"));
    setWindowTitle(QStringLiteral("Lineup Manager"));
    resize(twipsToPixels(11400), twipsToPixels(8310));

    // Loads first: buildRows reads PlayerCount and the inning bar its InningsPerGame.
    m_board.Form_Load();
    buildLeftPart();
    buildBench();
    buildRightColumn();
    buildRows();
    wire();
    // Hooked only after every widget exists, so a board change never syncs widgets not yet built.
    m_board.onChanged = [this] { sync(); };
    sync();
    // Ticks every 500 ms until the step it runs stops it; chosenAgain starts it again.
    Timer1->start();
}

// Fills the work area and calls Form_GotFocus whenever this frame, and no other, becomes the
// active sub-window.
void frmLineup::hostedIn(QMdiSubWindow& frame) {
    Forms::fillWorkArea(frame);
    if (QMdiArea* area = frame.mdiArea()) {
        connect(area, &QMdiArea::subWindowActivated, this, [this, sub = &frame](QMdiSubWindow* active) {
            if (active == sub)
                Form_GotFocus();
        });
    }
}

void frmLineup::buildLeftPart() {
    Combo1 = make<QComboBox>(this, QStringLiteral("Combo1"));
    placeTwips(Combo1, 150, 90, 3465, 315);
    // A disabled, frameless hint over the game box; sync shows or hides it as the board says.
    tclick = make<QLineEdit>(this, QStringLiteral("tclick"));
    tclick->setText(QStringLiteral("     Click Arrow to select game ---->"));
    tclick->setReadOnly(true);
    tclick->setEnabled(false);
    tclick->setFrame(false);
    tclick->setFont(makeFont("MS Sans Serif", 8.25, true));
    placeTwips(tclick, 210, 150, 3135, 195);

    const char* captions[] = {"Date:", "Time:"};
    // "Date:" at top 120 and "Time:" at 480, beside the two boxes below.
    for (int k = 0; k < 2; ++k) {
        Label25[std::size_t(k)] = label(this, QStringLiteral("Label25(%1)").arg(k),
                                        QLatin1String(captions[k]), 3720, 120 + 360 * k, 495, 255);
        Label25[std::size_t(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    txtdate = label(this, QStringLiteral("txtdate"), QString(), 4290, 120, 1245, 285);
    txttime = label(this, QStringLiteral("txttime"), QString(), 4290, 480, 1245, 285);
    for (QLabel* box : {txtdate, txttime}) {
        box->setFrameShape(QFrame::Box);
        box->setAlignment(Qt::AlignCenter);
        filled(box, kLightGrey);
    }

    // Aligned top-left so the picture starts at the label's corner rather than its centre.
    Image1 = label(this, QStringLiteral("Image1"), QString(), kImageLeft, kImageTop, kImageSide, kImageSide);
    Image1->setPixmap(fieldPicture());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label17 =
        label(this, QStringLiteral("Label17"), QStringLiteral("DEFENSIVE LINEUP"), 1890, 930, 2175, 255);
    Label17->setAlignment(Qt::AlignCenter);
    Label17->setFont(makeFont("Arial", 11.25, true));
    colour(Label17, QPalette::WindowText, Qt::white);

    // Each position label is placed at its fractions of the picture, e.g. a topFraction of 0.25
    // gives 870 + 1350 = 2220 twips; it also registers as a Position source.
    for (int n = 0; n < dv::kPositionCount; ++n) {
        const dv::Position& pos = dv::kPositions[std::size_t(n)];
        QLabel* p = label(this, QStringLiteral("lbl1(%1)").arg(n), dv::positionName(n),
                          kImageLeft + int(float(kImageSide) * float(pos.leftFraction)),
                          kImageTop + int(float(kImageSide) * float(pos.topFraction)), pos.width, pos.height);
        // Position 2 alone is left-aligned; the others are centred over their place.
        p->setAlignment(n == 2 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop);
        p->setWordWrap(true);
        // White on the grass, also before a game makes the labels usable.
        QPalette white = p->palette();
        // Set for every colour group, so the label stays white while disabled.
        white.setColor(QPalette::All, QPalette::WindowText, Qt::white);
        p->setPalette(white);
        p->setEnabled(false);
        lbl1[std::size_t(n)] = p;
        m_sources.push_back({p, {Kind::Position, n}});
    }
    // The board decides whether the floating position shows.
    lbl1[dv::kFloatPosition]->setVisible(m_board.lbl1Visible(dv::kFloatPosition));

    lopk = label(this, QStringLiteral("lopk"), QStringLiteral("Inning"), 3570, 5340, 915, 345);
    Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("1"), 4530, 5370, 225, 375);
    for (QLabel* l : {lopk, Label1}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        l->setFont(makeFont("Arial", 14.25, true));
        colour(l, QPalette::WindowText, Qt::white);
    }
    Sinning = new QScrollBar(Qt::Vertical, this);
    Sinning->setObjectName(QStringLiteral("Sinning"));
    placeTwips(Sinning, 4950, 5370, 255, 495);
    // The last inning at the top, inning 1 at the bottom, the up arrow to
    // the next inning: the bar counts innings negated. A dragged thumb counts
    // when it is let go.
    Sinning->setRange(-m_board.InningsPerGame(), -1);
    Sinning->setSingleStep(1);
    Sinning->setPageStep(1);
    Sinning->setTracking(false);
    // Value -1 is inning 1: with seven innings the bar runs from -7 at its top to -1, and wire
    // hands the inning back negated. It stays disabled until sync enables it.
    Sinning->setValue(-1);
    Sinning->setEnabled(false);

    cmdPrint =
        button(this, QStringLiteral("cmdPrint"), QStringLiteral("Print this Inning"), 180, 6450, 1485, 465);
    Command4 =
        button(this, QStringLiteral("Command4"), QStringLiteral("View/Print Summary"), 1830, 6450, 1785, 465);
    Command2 = button(this, QStringLiteral("Command2"), QStringLiteral("Save Field "), 3780, 6450, 825, 465);
    Command6 = button(this, QStringLiteral("Command6"), QStringLiteral("Save Batting"), 4680, 6450, 825, 465);
    cmdcopy = button(this, QStringLiteral("cmdcopy"), QStringLiteral("Copy Lineup From Previous Game"), 180,
                     7140, 3405, 465);
    Combo2 = make<QComboBox>(this, QStringLiteral("Combo2"));
    placeTwips(Combo2, 150, 7050, 3465, 315);
    Cgamcopy = button(this, QStringLiteral("Cgamcopy"), QStringLiteral("Copy Lineup"), 2040, 7470, 1545, 315);
    Label4 = label(this, QStringLiteral("Label4"), QStringLiteral("Date"), 1470, 7530, 495, 255);
    LDate = label(this, QStringLiteral("LDate"), QString(), 150, 7470, 1245, 285);
    LDate->setFrameShape(QFrame::Box);
    filled(LDate, kLightGrey);
    Command3 = button(this, QStringLiteral("Command3"), QStringLiteral("Game Reset"), 3780, 7110, 825, 465);
    Command1 = button(this, QStringLiteral("Command1"), QStringLiteral("Help"), 4710, 7110, 765, 465);
    // The copy controls replace cmdcopy only while the board is copying; sync swaps them.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo2, Cgamcopy, Label4, LDate})
        w->setVisible(false);
}

void frmLineup::buildBench() {
    Label14 = label(this, QStringLiteral("Label14"), QStringLiteral("The Bench"), 5790, 120, 1665, 255);
    Label14->setFont(makeFont("Arial", 9.75, true, true));
    colour(Label14, QPalette::WindowText, kDarkRed);
    Frame1 = make<QFrame>(this, QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setAutoFillBackground(true);
    // A placeholder height; buildRows resizes the frame to the roster.
    placeTwips(Frame1, 5610, kFrameTop, 2865, 380);
}

void frmLineup::buildRightColumn() {
    Line1 = make<QFrame>(this, QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::VLine);
    // A 30-twip line centred on x 8550 between the bench and the batting order.
    placeTwips(Line1, 8550 - 15, 90, 30, 7140 - 90);
    Label3 = label(this, QStringLiteral("Label3"), QStringLiteral("Batting Order"), 8670, 120, 1665, 285);
    Label3->setFont(makeFont("Arial", 9.75, true, true));
    colour(Label3, QPalette::WindowText, kDarkRed);
    Command5 = button(this, QStringLiteral("Command5"), QStringLiteral("Fielding"), 10530, 90, 705, 345);

    // The fielding grid, shown by sync only in the fielding view, where it replaces the batting
    // slots.
    f1 = make<QGroupBox>(this, QStringLiteral("f1"));
    f1->setTitle(QStringLiteral("   1    2    3    4    5    6    7    8    9 "));
    placeTwips(f1, 8640, 420, 2775, 380);
    // The caption's blanks set its inning numbers one grid column apart; its
    // indent is left to the style, which put "1" half a column short of the
    // first column. Indented from our font, each number stands over its column.
    {
        const QFontMetrics metrics(f1->font());
        // With the first cell at 210 twips and 225 wide, the first column's centre is its left
        // plus half a cell, in pixels.
        const int firstCentre = twipsToPixels(kGridCellLefts[0]) + twipsToPixels(kRowHeight) / 2;
        // The caption's three leading blanks and half the "1" are taken off that centre, so the
        // "1" is centred there; a negative indent is clamped to zero.
        const int indent = firstCentre - metrics.horizontalAdvance(QStringLiteral("   ")) -
                           metrics.horizontalAdvance(QLatin1Char('1')) / 2;
        f1->setStyleSheet(QStringLiteral("QGroupBox::title { subcontrol-origin: margin; "
                                         "subcontrol-position: top left; left: %1px; }")
                              .arg(std::max(0, indent)));
    }
    f1->setVisible(false);

    Label38 = label(
        this, QStringLiteral("Label38"),
        QStringLiteral("TIP: Drag player from bench into field/batting position. NOTE: All players in field "
                       "must be entered into the 1st inning Batting Order (place non-batters at bottom). "
                       "Double click Player to remove from field or drag to new position."),
        5640, kTipTop, 5715, 915);
    Label38->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label38->setWordWrap(true);
    Label38->setFont(makeFont("MS Sans Serif", 8.25, true));
    colour(Label38, QPalette::WindowText, kDarkRed);
    Label38->setVisible(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Started by the constructor and again by chosenAgain.
    Timer1->setInterval(500);
}

void frmLineup::buildRows() {
    // Row 0 is a hidden template; rows 1 to n hold the roster, so each vector's index i is player
    // row i.
    const int n = m_board.PlayerCount();
    for (int i = 0; i <= n; ++i) {
        // Row 1 starts at 210 twips in the bench frame, row 2 at 480, each 270 further.
        const int benchTop = kRowStep * i - 60;
        // A name longer than the bench or its batting slot is drawn smaller,
        // down to the least size a name is read at, and then cut at its end.
        QLabel* name =
            nameLabel(Frame1, QStringLiteral("l1(%1)").arg(i), m_board.l1(i), 90, benchTop, 2355, kRowHeight);
        name->setFont(makeFont("MS Sans Serif", 8.25, true));
        colour(name, QPalette::WindowText, QColor(64, 64, 64));
        name->setEnabled(false);
        QLabel* code =
            label(Frame1, QStringLiteral("ch2(%1)").arg(i), QString(), 2580, benchTop, 225, kRowHeight);
        code->setAlignment(Qt::AlignCenter);
        filled(code, kLightCyan);
        // The bench frame's top is 450, so each slot lies beside its bench row in window
        // coordinates, 10 twips higher: row 1 at 650.
        const int slotTop = kFrameTop + benchTop - 10;
        // Row 0 gets no number.
        QLabel* number = label(this, QStringLiteral("lb(%1)").arg(i), i ? QString::number(i) : QString(),
                               8610, slotTop, 285, kRowHeight);
        number->setAlignment(Qt::AlignCenter);
        QLabel* slot = nameLabel(this, QStringLiteral("T1(%1)").arg(i), QString(), 9000, slotTop, 2445, 285);
        slot->setFrameShape(QFrame::Box);
        filled(slot, kLightYellow);
        slot->setEnabled(false);
        for (int v = 0; v < 9; ++v) {
            // Grid cells sit 30 twips below their bench row, inside f1.
            QLabel* cell = label(f1, QStringLiteral("lf%1(%2)").arg(v + 1).arg(i), QString(),
                                 kGridCellLefts[std::size_t(v)], benchTop + 30, 225, kRowHeight);
            cell->setAlignment(Qt::AlignCenter);
            filled(cell, kLightCyan);
            cell->setVisible(i > 0);
            lf[std::size_t(v)].push_back(cell);
        }
        for (QLabel* w : {name, code, number, slot})
            w->setVisible(i > 0);
        l1.push_back(name);
        ch2.push_back(code);
        lb.push_back(number);
        T1.push_back(slot);
        // Only roster rows take part in dragging; the template row is not a source.
        if (i > 0) {
            m_sources.push_back({name, {Kind::Bench, i}});
            m_sources.push_back({slot, {Kind::Slot, i}});
        }
    }
    // One row step per player plus 380: a roster of 25 gives 7130 twips.
    const int height = kRowStep * n + 380;
    placeTwips(Frame1, 5610, kFrameTop, 2865, height);
    placeTwips(f1, 8640, 420, 2775, height);
    // A bench of 24 or 25 reaches down over the tip's place: the tip then
    // stands below the bench and the slots, so that neither hides the other.
    const int slotsBottom = kFrameTop + kRowStep * n - 60 - 10 + 285;
    // With 25 players the frame ends at 450 + 7130 = 7580 and the slots at 7415, so the tip moves
    // to 7640; with 23 the frame ends at 7040, and 7100 stays below 7260.
    const int tipTop = std::max(kTipTop, std::max(kFrameTop + height, slotsBottom) + 60);
    placeTwips(Label38, 5640, tipTop, 5715, 915);
    // Every source's mouse events pass through eventFilter.
    for (const auto& [widget, source] : m_sources)
        widget->installEventFilter(this);
}

void frmLineup::wire() {
    for (const auto& item : m_board.Combo1())
        Combo1->addItem(item.text);
    // No game shows as chosen until the board's index says so.
    Combo1->setCurrentIndex(-1);
    listShowsEntriesWhole(Combo1);
    // activated fires only for the user's choice, not for the index sync sets.
    connect(Combo1, &QComboBox::activated, this, [this](int item) { Combo1_Click(item); });
    connect(Combo2, &QComboBox::activated, this, [this](int item) { Combo2_Click(item); });
    // The bar's negated value is turned back into an inning.
    connect(Sinning, &QScrollBar::valueChanged, this, [this](int v) { Sinning_Change(-v); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdcopy, &QPushButton::clicked, this, [this] { cmdcopy_Click(); });
    connect(Cgamcopy, &QPushButton::clicked, this, [this] { Cgamcopy_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmLineup::sync() {
    // A nested call returns at once, so only one pass writes the widgets at a time.
    if (m_syncing)
        return;
    m_syncing = true;
    const dv::LineupBoard& b = m_board;
    const bool on = b.controlsEnabled;

    tclick->setVisible(b.tclickVisible);
    Label38->setVisible(b.Label38Visible);
    setTextIfChanged(txtdate, b.txtdate);
    setTextIfChanged(txttime, b.txttime);
    setTextIfChanged(Label1, b.Label1);
    for (QPushButton* w : {cmdPrint, Command2, Command6, cmdcopy, Command3, Command1, Cgamcopy, Command4})
        w->setEnabled(on);
    {
        const QSignalBlocker block(Combo1);
        Combo1->setCurrentIndex(b.Combo1Index());
    }
    {
        // Blocked so that setting the value here does not call Sinning_Change and go back into the
        // board.
        const QSignalBlocker block(Sinning);
        Sinning->setEnabled(b.SinningEnabled());
        Sinning->setValue(-b.Sinning());
    }

    for (int k = 0; k < dv::kPositionCount; ++k) {
        QLabel* p = lbl1[std::size_t(k)];
        setTextIfChanged(p, b.lbl1(k));
        // The font is rebuilt only when the board's size differs, keeping the label's other
        // settings otherwise.
        if (p->font().pointSize() != b.lbl1FontSize(k))
            p->setFont(makeFont("MS Sans Serif", b.lbl1FontSize(k)));
        // A long name wraps onto a second line, which the low labels of the
        // infield and the catcher would cut: the label grows downwards instead.
        const int height =
            std::max(twipsToPixels(dv::kPositions[std::size_t(k)].height), p->heightForWidth(p->width()));
        if (p->height() != height)
            p->resize(p->width(), height);
        p->setEnabled(on);
    }
    // Row 0 is never synced; it stays the hidden template.
    for (int i = 1; i <= b.PlayerCount(); ++i) {
        const auto r = std::size_t(i);
        setTextIfChanged(l1[r], b.l1(i));
        if (l1[r]->font().bold() != b.l1Bold(i)) {
            QFont f = l1[r]->font();
            f.setBold(b.l1Bold(i));
            l1[r]->setFont(f);
        }
        l1[r]->setEnabled(on);
        setTextIfChanged(ch2[r], b.ch2(i));
        setTextIfChanged(T1[r], b.T1(i));
        T1[r]->setEnabled(on);
        // In the fielding view the slots hide and the grid f1 shows in their place.
        T1[r]->setVisible(!b.fieldingView());
        // Innings 1 to 9 live at lf[0] to lf[8].
        for (int v = 1; v <= 9; ++v)
            setTextIfChanged(lf[std::size_t(v - 1)][r], b.lf(v, i));
    }
    f1->setVisible(b.fieldingView());
    setTextIfChanged(Label3, b.Label3);
    Command5->setText(b.Command5Caption);

    const bool copying = b.copyControlsVisible;
    cmdcopy->setVisible(!copying);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo2, Label4, LDate, Cgamcopy})
        w->setVisible(copying);
    // The list is refilled only when its count or its first entry differs from the board's.
    if (Combo2->count() != int(b.Combo2().size()) ||
        (Combo2->count() > 0 && Combo2->itemText(0) != b.Combo2().front().text)) {
        const QSignalBlocker block(Combo2);
        Combo2->clear();
        for (const auto& item : b.Combo2())
            Combo2->addItem(item.text);
        listShowsEntriesWhole(Combo2);
    }
    {
        const QSignalBlocker block(Combo2);
        Combo2->setCurrentIndex(b.Combo2Index());
    }
    setTextIfChanged(LDate, b.LDate);
    m_syncing = false;
}

// --- handlers ----------------------------------------------------------------

void frmLineup::Combo1_Click(int item) {
    // Every handler below hands the click to the board, which decides it, then brings the widgets
    // up to the board's state.
    m_board.Combo1_Click(item);
    sync();
}

void frmLineup::Command2_Click() {
    m_board.Command2_Click();
    sync();
}

void frmLineup::Command6_Click() {
    m_board.Command6_Click();
    sync();
}

void frmLineup::Command5_Click() {
    m_board.Command5_Click();
    sync();
}

void frmLineup::Command3_Click() {
    m_board.Command3_Click();
    sync();
}

void frmLineup::Command1_Click() {
    // Help leaves the board untouched, so nothing is synced.
    m_context.help().showTopic(dv::Asker(this), HelpTopic);
}

void frmLineup::Command4_Click() {
    // The board answers whether the summary may open; get builds it only when none is loaded.
    const bool settled = m_board.Command4_Click();
    sync();
    // An open summary only comes to the front; it is not built again.
    if (settled)
        Forms::show(m_forms.get<frmLSummary>());
}

// The summary's Close uses this to return at the inning it showed.
void frmLineup::setInning(int inning) {
    m_board.setSinning(inning);
    sync();
}

void frmLineup::cmdPrint_Click() {
    // Synced before printing so the window shows what preparation changed, and again after,
    // whichever way it went.
    if (m_board.cmdPrint_Prepare()) {
        sync();
        dv::PrintInning(m_context.platform, dv::Asker(this), dv::InningSheet::fromBoard(m_board));
    }
    sync();
}

void frmLineup::cmdcopy_Click() {
    m_board.cmdcopy_Click();
    sync();
}

void frmLineup::Combo2_Click(int item) {
    m_board.Combo2_Click(item);
    sync();
}

void frmLineup::Cgamcopy_Click() {
    m_board.Cgamcopy_Click();
    sync();
}

void frmLineup::Sinning_Change(int inning) {
    // Ignores changes made by sync and steps that arrive while the board is still asking its
    // questions for the last one.
    if (m_syncing || m_changingInning)
        return;
    // A held arrow would go on stepping under the save questions, whose
    // boxes take the release: the bar lets go first.
    Sinning->setEnabled(false);
    Sinning->setEnabled(true);
    // Held for the whole board call, whose save questions can run an event loop.
    m_changingInning = true;
    m_board.setSinning(inning);
    m_changingInning = false;
    sync();
}

// Reached through hostedIn each time this frame becomes active.
void frmLineup::Form_GotFocus() {
    m_board.Form_GotFocus();
    sync();
}

void frmLineup::Timer1_Timer() {
    // Each tick passes the forms, this window and the timer itself to the step.
    runCloseOthersStep(m_forms, *this, *Timer1);
}

void frmLineup::chosenAgain() {
    Timer1->start();
}

void frmLineup::closeEvent(QCloseEvent* event) {
    // The board may refuse to unload; the close is then ignored and the widgets show what its
    // questions changed.
    if (!m_board.Form_Unload()) {
        sync();
        event->ignore();
        return;
    }
    // Once closed, the main window's Window menu item for the Lineup Manager is unchecked.
    if (MainWindowServices* main = m_forms.mainWindow())
        main->setWindowItemChecked(MainWindowServices::WindowItem::Lineup, false);
    event->accept();
}

void frmLineup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The 64-pixel grain tile is repeated over the whole window.
    p.drawTiledPixmap(rect(), m_grain);
}

// --- the mouse -------------------------------------------------------------------

const frmLineup::Source* frmLineup::sourceOf(QObject* widget) const {
    // A linear search over the registered widgets; an unregistered or null widget gives nullptr.
    for (const auto& [w, source] : m_sources) {
        if (w == widget)
            return &source;
    }
    return nullptr;
}

// Returns whether the board accepted the press as the start of a drag.
bool frmLineup::press(const Source& s) {
    switch (s.kind) {
    case Kind::Bench:
        return m_board.L1_MouseDown(s.index);
    case Kind::Position:
        return m_board.lbl1_MouseDown(s.index);
    case Kind::Slot:
        return m_board.t1_MouseDown(s.index);
    }
    return false;
}

void frmLineup::drop(const QPoint& globalPos) {
    // Only the position labels and the batting slots take drops.
    QWidget* target = childAt(mapFromGlobal(globalPos));
    if (const Source* s = sourceOf(target)) {
        if (s->kind == Kind::Position)
            m_board.lbl1_DragDrop(s->index);
        else if (s->kind == Kind::Slot)
            m_board.t1_DragDrop(s->index);
    }
    sync();
}

void frmLineup::doubleClick(const Source& s) {
    if (s.kind == Kind::Position)
        m_board.lbl1_DblClick(s.index);
    else if (s.kind == Kind::Slot)
        m_board.t1_DblClick(s.index);
    sync();
}

bool frmLineup::eventFilter(QObject* watched, QEvent* event) {
    const Source* s = sourceOf(watched);
    if (!s)
        return QWidget::eventFilter(watched, event);
    // Every handled mouse event returns true, so the label itself never sees it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The drag starts with the press: a press alone beeps, and a release
        // over the label pressed is a drop on it.
        if (press(*s)) {
            // The release comes back to the pressed widget, which holds the mouse, so the filter
            // sees it there.
            m_dragging = true;
            QApplication::setOverrideCursor(Qt::DragMoveCursor);
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            m_dragging = false;
            QApplication::restoreOverrideCursor();
            // The target is looked up by where the cursor is, not by the widget that received the
            // release.
            drop(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        }
        return true;
    case QEvent::MouseButtonDblClick:
        doubleClick(*s);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
