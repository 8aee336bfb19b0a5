/*
 * Builds the Game Filter dialog from Qt widgets placed in twips, and mirrors a dv::GameFilterState
 * onto them. Each handler passes the user's action to m_state, then calls showState. showState
 * copies the state's strings, opponent list, month flags and year-entry visibility back to the
 * widgets, and most handlers then return focus to Apply. The From and To buttons open the main
 * window's calendar; its pick comes back through calendarFilterDatePicked and a deferred
 * Form_Activate. Apply hides the dialog and hands the state's result to a loaded frmBatStats and
 * to each loaded GameFilterFollower. Cancel, or the desktop close button, restores the saved game
 * instead.
 */
#include "gui/stats/frmFilter.h"

#include "core/stats/GamesList.h"
#include "core/stats/StatsView.h"
#include "gui/stats/frmBatStats.h"
#include "gui/widgets/LengthValidator.h"
#include "gui/widgets/ShowStart.h"
#include "gui/windows/ActivationKeeper.h"
#include "gui/windows/DialogKeys.h"
#include "gui/windows/Forms.h"
#include "gui/windows/GameFilterFollower.h"
#include "gui/windows/MainWindowServices.h"
#include "gui/windows/TwipsLayout.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

using dv::twipsToPixels;

namespace {

// Key code that Txtyear_KeyPress compares against; the returnPressed connection passes it, and no
// other code takes the year.
constexpr int kEnter = 13;

// Background for the dialog and its buttons, written into each palette rather than taken from the
// style.
const QColor kLightGrey(192, 192, 192);

// Every font the dialog sets comes from here at 8.25 points; the window itself uses the bold form,
// and buttons and labels use the plain one.
QFont sansSerif(bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

// Creates a W owned by parent, gives it an object name and places it in twips relative to that
// parent, so coordinates of controls made inside Frame1 count from Frame1's corner, not the
// dialog's.
template <typename W> W* make(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    placeTwips(w, left, top, width, height);
    return w;
}

// Every button of the dialog is made here, with the plain font and the light grey button colour.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height) {
    auto* b = make<QPushButton>(parent, name, left, top, width, height);
    b->setText(caption);
    b->setFont(sansSerif(false));
    QPalette p = b->palette();
    p.setColor(QPalette::Button, kLightGrey);
    b->setPalette(p);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
              int height) {
    auto* l = make<QLabel>(parent, name, left, top, width, height);
    l->setText(caption);
    l->setFont(sansSerif(false));
    return l;
}

// Rewrites the font only when the weight changes, so showState can call this on every refresh.
void setBold(QPushButton* b, bool bold) {
    QFont f = b->font();
    if (f.bold() == bold)
        return;
    f.setBold(bold);
    b->setFont(f);
}

} // namespace

// The state shares the program's session and asks its questions through this window.
frmFilter::frmFilter(dv::AppContext& context, Forms& forms)
    : m_context(context), m_forms(forms), m_state(context.session, context.prompts(), dv::Asker(this)) {
    setObjectName(QStringLiteral("frmFilter"));
    setWindowTitle(QStringLiteral("Game Filter"));
    // A fixed tool window without control box, minimise or maximise buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Children made without their own font, such as the frame titles and the game count, inherit
    // this bold one.
    setFont(sansSerif(true));
    // Without auto-fill the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kLightGrey);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    // The outer size less the tool window's title and borders.
    setFixedSize(twipsToPixels(4995 - 90), twipsToPixels(5490 - 300));

    // The widgets must exist before the state's callback or the load can show anything in them.
    build();
    // The order check's message shows over the corrected range.
    m_state.dateCorrected = [this] { showState(); };
    // Rebuilds the session's games list and loads the state before the first showState, so the
    // dialog opens filled.
    Form_Load();

    // Centred on its owner: the main window when there is one.
    if (QWidget* owner = mainWindowOf(m_forms)) {
        // Maps the owner's centre to global coordinates and subtracts half this dialog's size, so
        // the two centres coincide.
        move(owner->mapToGlobal(owner->rect().center()) - rect().center());
    } else if (const QRect available = m_context.screen().availableGeometry(); !available.isEmpty()) {
        // With no owner, the screen's available area is centred on instead; an empty area leaves
        // the default position.
        move(available.center() - rect().center());
    }
    ActivationKeeper::returnOnClose(*this);
    keepInFrontOfMainWindow(*this, m_forms);
}

// Creates every control at its twip place and wires each signal to its handler; showState fills
// the controls later.
void frmFilter::build() {
    Frame1 = make<QGroupBox>(this, "Frame1", 60, 390, 4815, 885);
    Frame1->setTitle(QStringLiteral("Date Filter"));
    Command3d2 = button(Frame1, "Command3d2", QStringLiteral("&From"), 210, 360, 735, 375);
    pnlfrom = label(Frame1, "pnlfrom", QString(), 1200, 450, 1245, 255);
    Command3d3 = button(Frame1, "Command3d3", QStringLiteral("&To"), 2610, 360, 735, 375);
    pnlto = label(Frame1, "pnlto", QString(), 3480, 450, 1245, 255);
    // Both date labels are filtered, so eventFilter can treat a mouse release on either as its
    // click.
    for (QLabel* l : {pnlfrom, pnlto}) {
        l->setAlignment(Qt::AlignCenter);
        l->installEventFilter(this);
    }

    Frame2 = make<QGroupBox>(this, "Frame2", 60, 1320, 4815, 885);
    Frame2->setTitle(QStringLiteral("Game Filter"));
    // The list and its box are placed on the window, over the frame.
    Combo1 = make<QComboBox>(this, "Combo1", 210, 1740, 2685, 315);
    Combo1->setFont(sansSerif(false));
    QPalette white = Combo1->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    Combo1->setPalette(white);
    // The borderless white edit lies over the combo's text area: its span is 240 to 2505 twips,
    // inside the combo's 210 to 2895. The 390 twips left on the right keep the combo's arrow
    // reachable. It is made after the combo, so it sits above it.
    pnlall = make<QLineEdit>(this, "pnlall", 240, 1800, 2265, 225);
    pnlall->setFrame(false);
    pnlall->setFont(sansSerif(false));
    pnlall->setPalette(white);
    pnlall->setAutoFillBackground(true);
    Command3d1 = button(this, "Command3d1", QStringLiteral("All Teams"), 3060, 1680, 1725, 405);

    cmdAllrounds = button(this, "cmdAllrounds", QStringLiteral("All Games/Reset"), 3030, 2430, 1845, 405);
    Command3 = button(this, "Command3", QStringLiteral("Regular Games"), 3030, 2910, 1845, 405);
    cmdtournamen = button(this, "cmdtournamen", QStringLiteral("Tournament Games"), 3030, 3390, 1845, 405);
    Command4 = button(this, "Command4", QStringLiteral("Playoff Games"), 3030, 3870, 1845, 405);

    pnlyearview = label(this, "pnlyearview", QStringLiteral("Enter the year to view"), 60, 2490, 1695, 285);
    Pnlenter = label(this, "Pnlenter", QStringLiteral("then hit Enter"), 60, 2790, 1455, 255);
    txtyear = make<QLineEdit>(this, "txtyear", 1920, 2550, 495, 285);
    txtyear->setFont(sansSerif(false));
    // Caps the year at four characters.
    txtyear->setValidator(new LengthValidator(4, txtyear));
    // Filtered, so losing focus takes the year the same way Enter does.
    txtyear->installEventFilter(this);
    // The year label, hint and box stay hidden until Year is clicked; showState keeps them in step
    // with yearEntryShown.
    showYearEntry(false);
    cmdyear = button(this, "cmdyear", QStringLiteral("&Year"), 480, 3180, 1695, 405);

    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const int lefts[] = {60, 525, 1005, 1485, 1980, 2460, 60, 525, 1005, 1485, 1965, 2445};
    // Twelve month buttons in two rows of six: indexes 0 to 5 at top 3915 and 6 to 11 at 4245,
    // each left edge taken from lefts by index.
    for (int i = 0; i < 12; ++i) {
        QPushButton* b =
            button(this, "Command1", QLatin1String(months[i]), lefts[i], i < 6 ? 3915 : 4245, 430, 300);
        // Each button gets an indexed name, Command1(0) to Command1(11), and its index reaches
        // Command1_Click through the lambda capture.
        b->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        // Disabled until showState applies the state's monthEnabled flags.
        b->setEnabled(false);
        if (i == 2) {
            QFont arial(QStringLiteral("Arial"));
            arial.setPointSizeF(8.25);
            b->setFont(arial);
        }
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        // Kept by index so showState can enable each month from the flag at the same position.
        Command1[std::size_t(i)] = b;
    }

    Label1 = label(this, "Label1", QStringLiteral("# of Games"), 180, 4770, 1245, 345);
    pnltotround = make<QLineEdit>(this, "pnltotround", 1560, 4710, 1245, 315);
    // Disabled so the count cannot be edited; the palette set next keeps its text black instead of
    // greyed.
    pnltotround->setEnabled(false);
    pnltotround->setAlignment(Qt::AlignCenter);
    QPalette count = pnltotround->palette();
    count.setColor(QPalette::Disabled, QPalette::Text, Qt::black); // all text is black
    pnltotround->setPalette(count);
    cmdApply = button(this, "cmdApply", QStringLiteral("&Apply"), 2940, 4650, 915, 495);
    Command2 = button(this, "Command2", QStringLiteral("&Cancel"), 3960, 4650, 915, 495);

    connect(cmdAllrounds, &QPushButton::clicked, this, [this] { cmdAllrounds_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(cmdtournamen, &QPushButton::clicked, this, [this] { cmdtournamen_Click(); });
    connect(Command3d1, &QPushButton::clicked, this, [this] { Command3D1_Click(); });
    // activated fires only on a user's choice, not on the clear and addItems that showState
    // performs.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    // textEdited, unlike textChanged, is not raised by showState's setText, so only real typing
    // reaches typeOpponent.
    connect(pnlall, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_state.typeOpponent(text); });
    connect(Command3d2, &QPushButton::clicked, this, [this] { Command3D2_Click(); });
    connect(Command3d3, &QPushButton::clicked, this, [this] { Command3D3_Click(); });
    connect(cmdyear, &QPushButton::clicked, this, [this] { cmdyear_Click(); });
    // Return in the year box goes through the same key-press path as kEnter.
    connect(txtyear, &QLineEdit::returnPressed, this, [this] { Txtyear_KeyPress(kEnter); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdapply_click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // Apply is the default button and Cancel the cancel button, and txtyear is named as the box
    // whose Enter is left to it.
    DialogKeys::install(*this).setDefault(cmdApply).setCancel(Command2).leaveEnterTo(*txtyear);
    // A chosen opponent comes with its trailing blanks: the box shows the
    // name's start, not the blanks after it, also after a Tab passed through.
    ShowStart::installInside(*this);
}

frmFilter& frmFilter::showInFront(Forms& forms) {
    frmFilter& filter = forms.get<frmFilter>();
    // Never hidden and shown again to come forward: a window unmapped and
    // mapped in one breath can be left withdrawn by the window manager,
    // though the program holds it shown and active.
    if (!filter.isVisible())
        Forms::show(filter);
    // Raise and activate run on every call, so a dialog that is already visible but behind other
    // windows still comes forward.
    filter.raise();
    filter.activateWindow();
    return filter;
}

void frmFilter::Form_Load() {
    // The session's games list is rebuilt from the current team on each load, so the state loads
    // against that team's games.
    m_context.session.GamesList = dv::BuildGamesList(m_context.team);
    // The year from the context's clock is the state's starting year.
    m_state.load(m_context.clock().today().year());
    showState();
}

void frmFilter::showState() {
    // The labels are always rewritten. The edits are rewritten only when their text differs, so a
    // box the user is typing in keeps its cursor.
    pnlfrom->setText(m_state.pnlfrom);
    pnlto->setText(m_state.pnlto);
    if (pnlall->text() != m_state.pnlall)
        pnlall->setText(m_state.pnlall);
    // The combo is rebuilt only when its items differ from the state's opponents. It is then left
    // with no current item, so a plain refresh never changes what the user picked.
    QStringList shown;
    for (int i = 0; i < Combo1->count(); ++i)
        shown << Combo1->itemText(i);
    if (shown != m_state.opponents) {
        Combo1->clear();
        Combo1->addItems(m_state.opponents);
        Combo1->setCurrentIndex(-1);
    }
    pnltotround->setText(m_state.pnltotround);
    if (txtyear->text() != m_state.txtyear)
        txtyear->setText(m_state.txtyear);
    for (int i = 0; i < 12; ++i)
        Command1[std::size_t(i)]->setEnabled(m_state.monthEnabled[std::size_t(i)]);
    ShowGameTypeButton();
    showYearEntry(m_state.yearEntryShown);
}

// The button for the session's FilterGameType is shown bold: 2 for Regular, 3 for Playoff, 4 for
// Tournament. Any other value bolds All Games/Reset; for example, type 0 leaves the three named
// buttons plain and cmdAllrounds bold.
void frmFilter::ShowGameTypeButton() {
    const qint16 type = m_context.session.FilterGameType;
    setBold(Command3, type == 2);
    setBold(Command4, type == 3);
    setBold(cmdtournamen, type == 4);
    setBold(cmdAllrounds, type != 2 && type != 3 && type != 4);
}

// The three year-entry widgets are shown or hidden together.
void frmFilter::showYearEntry(bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(pnlyearview), static_cast<QWidget*>(Pnlenter),
                       static_cast<QWidget*>(txtyear)})
        w->setVisible(shown);
}

// Focus moves only while the dialog is visible, so a handler run while it is hidden leaves focus
// alone.
void frmFilter::focusApply() {
    if (isVisible())
        cmdApply->setFocus(Qt::OtherFocusReason);
}

void frmFilter::Form_Activate() {
    if (m_state.activate()) {
        showState();
        focusApply();
    }
}

void frmFilter::cmdAllrounds_Click() {
    m_state.allGamesReset();
    showState();
    focusApply();
}

// Shared by the three game-type buttons: the state records the type, and the refresh bolds the
// matching button through ShowGameTypeButton.
void frmFilter::gameTypeChosen(qint16 type) {
    m_state.chooseGameType(type);
    showState();
    focusApply();
}

void frmFilter::Command3_Click() {
    gameTypeChosen(2);
}

void frmFilter::Command4_Click() {
    gameTypeChosen(3);
}

void frmFilter::cmdtournamen_Click() {
    gameTypeChosen(4);
}

void frmFilter::Command3D1_Click() {
    m_state.allTeams();
    showState();
    focusApply();
}

// The state takes the chosen opponent by the name the combo shows.
void frmFilter::Combo1_Click() {
    m_state.chooseOpponent(Combo1->currentText());
    showState();
    focusApply();
}

// Target 1 stands for From; calendarFilterDatePicked writes a pick with that code into pnlfrom.
// Without a main window no calendar opens.
void frmFilter::Command3D2_Click() {
    m_state.openCalendarFor(1);
    showState();
    if (MainWindowServices* main = m_forms.mainWindow())
        main->showCalendar();
}

// The same as From, with target 2, which sends the picked date to pnlto.
void frmFilter::Command3D3_Click() {
    m_state.openCalendarFor(2);
    showState();
    if (MainWindowServices* main = m_forms.mainWindow())
        main->showCalendar();
}

// A target other than 1 or 2 changes neither date, but both labels are still rewritten from the
// state.
void frmFilter::calendarFilterDatePicked(int target, const QString& date) {
    if (target == 1)
        m_state.pnlfrom = date;
    else if (target == 2)
        m_state.pnlto = date;
    pnlfrom->setText(m_state.pnlfrom);
    pnlto->setText(m_state.pnlto);
    // The calendar closes after the pick, giving the activation back here,
    // and the recount is owed once it has gone.
    QTimer::singleShot(0, this, [this] {
        // The check runs when the deferred call fires, so a dialog hidden by Apply or Cancel in
        // the meantime is not refreshed.
        if (isVisible())
            Form_Activate();
    });
}

// Clicking a date label only moves focus to Apply; the dates change through the From and To
// buttons.
void frmFilter::pnlfrom_Click() {
    focusApply();
}

void frmFilter::pnlTo_Click() {
    focusApply();
}

// yearEntryShown is set first, so a later txtyear_LostFocus accepts the year; then the box is
// shown and focused.
void frmFilter::cmdyear_Click() {
    m_state.yearEntryShown = true;
    showYearEntry(true);
    txtyear->setFocus(Qt::OtherFocusReason);
}

// Only kEnter takes the year; any other code is ignored.
void frmFilter::Txtyear_KeyPress(int KeyAscii) {
    if (KeyAscii == kEnter)
        txtyear_LostFocus();
}

void frmFilter::txtyear_LostFocus() {
    // Hiding the entry moves the focus away from it: the year is taken once.
    if (!m_state.yearEntryShown)
        return;
    // The box text is copied into the state first, so takeYearOver works from what the user typed.
    m_state.txtyear = txtyear->text();
    m_state.takeYearOver();
    showState();
    focusApply();
}

// Index 0 to 11 is the month button's position, from Jan to Dec.
void frmFilter::Command1_Click(int Index) {
    m_state.chooseMonth(Index);
    showState();
    focusApply();
}

// Hides first, so the dialog keeps its choices for the next time. An empty result from apply, or
// no loaded frmBatStats, ends the call with nothing handed over.
void frmFilter::cmdapply_click() {
    hide();
    const auto handed = m_state.apply();
    if (!handed)
        return;
    frmBatStats* stats = m_forms.ifLoaded<frmBatStats>();
    if (!stats)
        return;
    stats->applyGameFilter(*handed);
    // The description is stored in the session before it is shown, so the followers notified next
    // read the same text.
    m_context.session.FilterDescription = m_state.description();
    stats->showFilterDescription(m_context.session.FilterDescription);
    teamGraphFollowsFilter();
}

void frmFilter::teamGraphFollowsFilter() {
    // Each loaded window that implements GameFilterFollower gets the new description; windows that
    // are not loaded are not created for it.
    for (QWidget* w : m_forms.loaded()) {
        if (auto* follower = dynamic_cast<GameFilterFollower*>(w))
            follower->FilterApplied(m_context.session.FilterDescription);
    }
}

// The close made here is not spontaneous, so closeEvent does not restore the saved game a second
// time.
void frmFilter::Command2_Click() {
    returnToSavedGame();
    close();
}

// Without a loaded frmBatStats nothing is restored. Otherwise the stats window returns to the
// session's SavedGameIndex, and each follower is told which list item the view now shows.
void frmFilter::returnToSavedGame() {
    frmBatStats* stats = m_forms.ifLoaded<frmBatStats>();
    if (!stats)
        return;
    stats->returnFromFilter(m_context.session.SavedGameIndex);
    // A graph left on "Game Filter" would name totals it no longer draws.
    const int shown = stats->view().listItem();
    for (QWidget* w : m_forms.loaded()) {
        if (auto* follower = dynamic_cast<GameFilterFollower*>(w))
            follower->FilterCancelled(shown);
    }
}

// Focus leaving txtyear takes the year, and a mouse release on a date label acts as its click. The
// event is always passed on, so the widgets still handle it themselves.
bool frmFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtyear && event->type() == QEvent::FocusOut) {
        txtyear_LostFocus();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == pnlfrom)
            pnlfrom_Click();
        else if (watched == pnlto)
            pnlTo_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void frmFilter::closeEvent(QCloseEvent* event) {
    // The desktop's close button, where it draws one, is taken as Cancel;
    // closes by the program (Cancel, the saves) restore nothing more.
    if (event->spontaneous())
        returnToSavedGame();
    QWidget::closeEvent(event);
}

// Form_Activate runs each time this window becomes the active one, before the base handler.
void frmFilter::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}
