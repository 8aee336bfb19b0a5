/*
 * Drives the real Qt program on an X display for desktop tests, the way a user would: it reads
 * window state with xwininfo, xprop and xdotool, and clicks and types with xdotool, so input
 * passes through the X server and the window manager rather than straight into Qt. Desktop owns a
 * temporary Hawks team, a FakePlatform and the program context built from them. start or
 * startThroughSplash brings the main window up, after which menu, menuByKeys, click and choose act
 * on windows and controls by name. Every step polls with waitFor until its effect shows, because X
 * events arrive asynchronously. When real message boxes are used, a timer answers each box in turn
 * with the actions queued by onMessageBox.
 */
#include "desktop/DesktopDriver.h"

#include "core/app/TeamsDialogLogic.h"
#include "gui/app/Form2.h"
#include "gui/app/MDIForm1.h"
#include "gui/lineup/frmLineup.h"
#include "gui/platform/QtPlatform.h"
#include "support/Builders.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace dv::desktop {

using namespace dv::test;

// Polls done, handling Qt events for up to 20 ms and sleeping 10 ms between checks, until it holds
// or ms milliseconds pass; done is checked again before the deadline test, so a condition met
// during the last sleep still counts.
bool waitFor(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// Handles pending events, then deletes objects waiting on deleteLater, which a plain processEvents
// call may leave pending.
void flush() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An MDI child's visible frame is its QMdiSubWindow; any other widget is its own frame.
QWidget* frameOf(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

// The screen rectangle a user sees: a top-level window's frame including decorations, or a
// sub-window's rectangle mapped through its parent.
QRect globalRect(QWidget* w) {
    QWidget* frame = frameOf(w);
    if (frame->isWindow())
        return frame->frameGeometry();
    return QRect(frame->parentWidget()->mapToGlobal(frame->pos()), frame->size());
}

// Returns the tool's standard output, or an empty string if it fails, runs past 5 s or exits
// non-zero; callers treat empty as "not yet".
QString xTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// True once the X server's absolute position for the window agrees with where Qt maps its origin;
// until then a click computed from Qt coordinates may miss.
bool placed(QWidget* window) {
    const QString info =
        xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s*(-?\\d+)"));
    const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s*(-?\\d+)"));
    const QRegularExpressionMatch mx = x.match(info);
    const QRegularExpressionMatch my = y.match(info);
    return mx.hasMatch() && my.hasMatch() &&
           window->mapToGlobal(QPoint(0, 0)) == QPoint(mx.captured(1).toInt(), my.captured(1).toInt());
}

// Whether the X server has the window mapped and viewable, not just shown as far as Qt knows.
bool mappedOnScreen(QWidget* w) {
    return xTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())})
        .contains(QLatin1String("Map State: IsViewable"));
}

// Compares the X input focus with the window's id, because keys sent with xdotool go wherever X
// has the focus.
bool hasKeyboard(QWidget* window) {
    return xTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed() ==
           QString::number(window->winId());
}

// --clearmodifiers sends the keys with any held modifiers released, so a stuck modifier cannot
// change them.
bool pressKeys(const QStringList& keys) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys);
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

QPoint pointerAt() {
    // "X=12\nY=34\nSCREEN=0\nWINDOW=567\n"
    const QString shell =
        xTool(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    const QRegularExpression x(QStringLiteral("^X=(-?\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpression y(QStringLiteral("^Y=(-?\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch mx = x.match(shell);
    const QRegularExpressionMatch my = y.match(shell);
    // Unreadable output gives (-1, -1), which differs from any target passed in, so clickAt then
    // asks for the move.
    if (!mx.hasMatch() || !my.hasMatch())
        return QPoint(-1, -1);
    return QPoint(mx.captured(1).toInt(), my.captured(1).toInt());
}

// Read from DUGVANE_DESKTOP, which the test environment sets; both Xwayland variants count.
bool onXwayland() {
    const QString desktop = qEnvironmentVariable("DUGVANE_DESKTOP");
    return desktop == QLatin1String("xwayland") || desktop == QLatin1String("xwayland-kwin");
}

bool underKWin() {
    return qEnvironmentVariable("DUGVANE_DESKTOP") == QLatin1String("xwayland-kwin");
}

bool clickAt(QPoint global, int button) {
    QStringList arguments;
    // A move waited for (--sync) where the pointer already is never ends:
    // xdotool waits for a motion that does not come.
    if (pointerAt() != global)
        arguments << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(global.x())
                  << QString::number(global.y());
    arguments << QStringLiteral("click") << QString::number(button);
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

// Moves the pointer to the primary screen's bottom-right corner, and skips the move when it is
// already there, for the same reason as clickAt.
bool parkPointer() {
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().bottomRight();
    if (pointerAt() == corner)
        return true;
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                              QString::number(corner.x()), QString::number(corner.y())});
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

const QStringList kNoMinimizeOrMaximize = {QStringLiteral("frmGDif"), QStringLiteral("playergraph"),
                                           QStringLiteral("frmsavegraph"), QStringLiteral("statprint"),
                                           QStringLiteral("FrmPrint")};

void expectNoMinimizeAskedFor(QWidget* w, bool maximizeToo) {
    // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x26, 0x1e, 0x0, 0x0"
    const QString motif = xTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                                          QStringLiteral("_MOTIF_WM_HINTS")});
    // Takes the text after '=' and splits it into the hint fields: flags, functions, decorations,
    // then the rest.
    const QStringList fields = motif.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    ASSERT_GE(fields.size(), 3) << "no Motif hints: " << motif.toStdString();
    bool ok = true;
    const uint flags = fields[0].trimmed().toUInt(&ok, 16);
    const uint functions = fields[1].trimmed().toUInt(&ok, 16);
    const uint decorations = fields[2].trimmed().toUInt(&ok, 16);
    // In Motif hints the flags say which fields are given, and in each field the All bit turns the
    // other bits into exclusions, so All must be clear for the denied bits to mean "not offered".
    constexpr uint kFunctionsGiven = 0x1, kDecorationsGiven = 0x2;
    constexpr uint kFunctionAll = 0x1, kFunctionMinimize = 0x8, kFunctionMaximize = 0x10;
    constexpr uint kDecorationAll = 0x1, kDecorationMinimize = 0x20, kDecorationMaximize = 0x40;
    // With the sample above and maximizeToo, functions 0x26 & (0x1|0x8|0x10) = 0 and decorations
    // 0x1e & (0x1|0x20|0x40) = 0, so both checks pass.
    const uint deniedFunctions = kFunctionAll | kFunctionMinimize | (maximizeToo ? kFunctionMaximize : 0u);
    const uint deniedDecorations =
        kDecorationAll | kDecorationMinimize | (maximizeToo ? kDecorationMaximize : 0u);
    EXPECT_TRUE(flags & kFunctionsGiven) << motif.toStdString();
    EXPECT_EQ(functions & deniedFunctions, 0u) << motif.toStdString();
    EXPECT_TRUE(flags & kDecorationsGiven) << motif.toStdString();
    EXPECT_EQ(decorations & deniedDecorations, 0u) << motif.toStdString();
}

// Also requires equal minimum and maximum sizes in WM_NORMAL_HINTS, which pins the window's size
// so it cannot be enlarged.
void expectNoMinimizeOrMaximizeAskedFor(QWidget* w) {
    expectNoMinimizeAskedFor(w, true);
    const QString id = QString::number(w->winId());
    const QString sizes =
        xTool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_NORMAL_HINTS")});
    const QRegularExpression minimum(QStringLiteral("minimum size: (\\d+) by (\\d+)"));
    const QRegularExpression maximum(QStringLiteral("maximum size: (\\d+) by (\\d+)"));
    const QRegularExpressionMatch least = minimum.match(sizes);
    const QRegularExpressionMatch most = maximum.match(sizes);
    ASSERT_TRUE(least.hasMatch() && most.hasMatch()) << sizes.toStdString();
    EXPECT_EQ(least.captured(1), most.captured(1)) << sizes.toStdString();
    EXPECT_EQ(least.captured(2), most.captured(2)) << sizes.toStdString();
}

namespace {

// The fakes' platform, with Qt's own message boxes in place of the script
// when real ones are asked for; the script is kept in `scripted`.
Platform platformWith(FakePlatform& fakes, MessageBoxes boxes, std::unique_ptr<Prompts>& scripted) {
    // In Real mode the fake prompts move out into scripted, which keeps their script alive, and
    // Qt's own boxes take their place.
    Platform platform = fakes.platform();
    if (boxes == MessageBoxes::Real) {
        scripted = std::move(platform.prompts);
        platform.prompts = std::make_unique<QtPrompts>();
    }
    return platform;
}

} // namespace

// context is built from hawks, fakes and m_scriptedPrompts, so those members must be declared
// before it in order to be constructed first.
Desktop::Desktop(MessageBoxes boxes)
    : context(AppPaths(hawks.programFolder(), hawks.programFolder()),
              platformWith(fakes, boxes, m_scriptedPrompts)) {
    // One player and two games; the first is already scored and the second is at home.
    hawks.withPlayers({aPlayer().named(QStringLiteral("Ann"), QStringLiteral("Lee")).id(1)});
    hawks.withSchedule(
        {aGame(1).on(2004, 5, 4).team("Hawks").against("Owls").at("6 pm", "Memorial Park").score(7, 3),
         aGame(2).on(2004, 5, 11).team("Hawks").against("Eagles").at("7 pm", "Elm Field").home()});
    if (boxes == MessageBoxes::Real) {
        // Looks for a box while the box's own exec() handles events, where
        // the test's code cannot run.
        m_boxWatch = std::make_unique<QTimer>();
        // Fires every 20 ms, including inside a box's own exec() loop.
        m_boxWatch->setInterval(20);
        QObject::connect(m_boxWatch.get(), &QTimer::timeout, [this] { serveMessageBox(); });
        m_boxWatch->start();
    }
    // The program's own screen is the display, so windows land on it.
    *fakes.screen = FixedScreen{};
    const QRect real = QGuiApplication::primaryScreen()->geometry();
    // The whole and the available area are both the primary screen's real geometry.
    fakes.screen->whole = real;
    fakes.screen->available = real;
}

Desktop::~Desktop() {
    // Stops the box watch first so it cannot fire while forms close, then closes the forms and
    // runs deferred deletions before the members, fakes included, are destroyed.
    m_boxWatch.reset();
    forms.reset();
    flush();
}

void Desktop::onMessageBox(std::function<void(QMessageBox&)> action) {
    // Actions are used first in, first out, one for each message box served.
    m_boxActions.push_back(std::move(action));
}

HeldTimer::HeldTimer(const char* windowName, const char* timerName)
    : m_window(QLatin1String(windowName)), m_timer(QLatin1String(timerName)) {
    // An application-wide filter sees the events of every object, so the timer is matched by name
    // wherever it lives.
    QCoreApplication::instance()->installEventFilter(this);
}

HeldTimer::~HeldTimer() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldTimer::eventFilter(QObject* watched, QEvent* event) {
    // While held, swallows Timer events of a QTimer named m_timer whose parent is named m_window,
    // so that timer cannot fire; every other event passes.
    if (m_held && event->type() == QEvent::Timer && watched->objectName() == m_timer && watched->parent() &&
        watched->parent()->objectName() == m_window && qobject_cast<QTimer*>(watched))
        return true;
    return false;
}

void Desktop::serveMessageBox() {
    // serveMessageBox waits inside itself, which handles events and lets the watch timer fire
    // again; this flag stops that nested call.
    if (m_serving)
        return;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // m_lastServed keeps a box from being answered twice while it is still closing.
    if (!box || box == m_lastServed || !box->isVisible())
        return;
    if (m_boxActions.empty()) {
        // With no action queued, the box counts as a failure and is rejected so the test can go
        // on.
        ADD_FAILURE() << "Unexpected message box: " << box->text().toStdString();
        m_lastServed = box;
        box->reject();
        return;
    }
    // The 20 s wait below is counted from when this box was first seen.
    if (box != m_waitingBox) {
        m_waitingBox = box;
        m_waitingSince.start();
    }
    // Acts only once Qt has the box active and X gives it the keyboard, so the keys an action
    // sends reach it.
    if (!box->isActiveWindow() || !hasKeyboard(box)) {
        // The bound only ends a wait that would never end.
        if (m_waitingSince.hasExpired(20000)) {
            ADD_FAILURE() << "The message box never had the keyboard: " << box->text().toStdString();
            m_lastServed = box;
            box->reject();
        }
        return;
    }
    m_serving = true;
    m_lastServed = box;
    // Texts of served boxes are kept in order for the tests to check.
    messageBoxTexts << box->text();
    const std::function<void(QMessageBox&)> action = std::move(m_boxActions.front());
    m_boxActions.pop_front();
    // The action may close and delete the box, and the QPointer then turns null.
    const QPointer<QMessageBox> served = box;
    action(*box);
    // An action whose answer went astray must not leave the test inside the
    // box's exec() for good.
    if (!waitFor([&served] { return !served || !served->isVisible(); })) {
        ADD_FAILURE() << "The message box was not answered: " << served->text().toStdString();
        served->reject();
    }
    m_serving = false;
}

// Opens the Hawks team directly, without the splash; true once the main window is active and no
// manager window has its timer running.
bool Desktop::start() {
    if (!applyTeam(context, QStringLiteral("Hawks")).ok())
        return false;
    main = &forms->get<MDIForm1>();
    main->show();
    if (!waitFor([this] { return main->isActiveWindow(); }))
        return false;
    return managersSettled();
}

bool Desktop::startThroughSplash(LastTeam last) {
    // With Hawks written as the last team, start-up is expected to open frmTeam; otherwise filefrm
    // comes first.
    if (last == LastTeam::Hawks)
        context.settings.WriteIni(kTeamsSection, kTeamNameKey, QStringLiteral("\\Hawks\\"),
                                  context.paths.teamsIni());
    const char* first = last == LastTeam::Hawks ? "frmTeam" : "filefrm";
    QPointer<QWidget> splash = &forms->get<Form2>();
    // First wait until the splash is on screen, or already gone.
    if (!waitFor([&splash] { return !splash || (splash->isVisible() && mappedOnScreen(splash)); }))
        return false;
    // Then wait until the splash has closed, the main window is loaded and mapped, and the first
    // window is shown and active.
    if (!waitFor([this, &splash, first] {
            main = forms->ifLoaded<MDIForm1>();
            QWidget* shown = window(first);
            return !splash && main && shown && shown->isVisible() && shown->window()->isActiveWindow() &&
                   mappedOnScreen(main);
        }))
        return false;
    return managersSettled();
}

bool Desktop::managersSettled() {
    // Settled means none of the four managers that is loaded has an active Timer1 directly under
    // it; a manager that is not loaded counts as settled.
    const bool done = waitFor([this] {
        for (const char* name : {"frmTeam", "frmSchedule", "frmLineup", "frmBatStats"}) {
            QWidget* w = window(name);
            auto* timer =
                w ? w->findChild<QTimer*>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly) : nullptr;
            if (timer && timer->isActive())
                return false;
        }
        return true;
    });
    // Runs the posted events and deletions even after a timeout; the result still says whether
    // things settled.
    flush();
    return done;
}

QWidget* Desktop::window(const char* name) const {
    // Searches only loaded forms; callers treat null as "not up".
    return forms->loadedNamed(QLatin1String(name));
}

bool Desktop::minimize(QWidget* w) {
    // Watches the window's own state-change events for the minimized bit, which shows that the X
    // request has reached Qt.
    struct SeesMinimized : QObject {
        bool seen = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::WindowStateChange &&
                (static_cast<QWidget*>(watched)->windowState() & Qt::WindowMinimized))
                seen = true;
            return false;
        }
    } watch;
    w->installEventFilter(&watch);
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(w->winId())});
    const bool done =
        xdotool.waitForFinished(5000) && xdotool.exitCode() == 0 && waitFor([&watch] { return watch.seen; });
    // Removed before watch is destroyed at the end of the scope.
    w->removeEventFilter(&watch);
    return done;
}

namespace {

// A menu of the main window's bar and one of its items, by their names.
void findMenuItem(QWidget* main, const char* menuName, const char* itemName, QMenu*& menu, QAction*& item) {
    // Fatal assertions here return from this helper only, so callers check HasFatalFailure before
    // using menu or item; if names repeat, the last matching action wins.
    menu = main->findChild<QMenu*>(QLatin1String(menuName));
    ASSERT_NE(menu, nullptr) << menuName;
    item = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(itemName))
            item = a;
    ASSERT_NE(item, nullptr) << itemName;
}

} // namespace

void Desktop::menu(const char* menuName, const char* itemName) {
    QMenu* m = nullptr;
    QAction* item = nullptr;
    findMenuItem(main, menuName, itemName, m, item);
    // Stops here if findMenuItem failed, because its ASSERTs do not end this function.
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(m->menuAction()->isVisible()) << menuName << " is hidden";
    ASSERT_TRUE(item->isEnabled()) << itemName << " is disabled";
    QMenuBar* bar = main->menuBar();
    // Clicks the title on the bar and waits for the menu to open, then clicks the item's centre
    // and waits for the menu to close.
    ASSERT_TRUE(clickAt(bar->mapToGlobal(bar->actionGeometry(m->menuAction()).center())));
    ASSERT_TRUE(waitFor([m] { return m->isVisible(); })) << menuName << " did not open";
    ASSERT_TRUE(clickAt(m->mapToGlobal(m->actionGeometry(item).center())));
    ASSERT_TRUE(waitFor([m] { return !m->isVisible(); })) << menuName << " did not close";
}

void Desktop::menuByKeys(const char* menuName, const char* itemName) {
    QMenu* m = nullptr;
    QAction* item = nullptr;
    findMenuItem(main, menuName, itemName, m, item);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(item->isEnabled()) << itemName << " is disabled";
    // Keys go to the X focus, so the main window must hold it in both Qt and X.
    ASSERT_TRUE(waitFor([this] { return main->isActiveWindow() && hasKeyboard(main); }))
        << "the main window does not have the keyboard";
    // A pointer resting where the menu drops down would take the highlight
    // back to the item under it after each key.
    ASSERT_TRUE(parkPointer());
    QMenuBar* bar = main->menuBar();
    ASSERT_TRUE(pressKeys({QStringLiteral("alt")}));
    ASSERT_TRUE(waitFor([bar] { return bar->activeAction() != nullptr; }))
        << "Alt did not reach the menu bar";
    // Each key waits for its effect before the next: a key pressed before
    // the last one is through would be taken by another widget.
    for (int step = 0; bar->activeAction() != m->menuAction(); ++step) {
        // Each Right moves one title, so more steps than the bar has actions means the menu cannot
        // be reached.
        ASSERT_LT(step, bar->actions().size()) << menuName << " was never reached";
        QAction* before = bar->activeAction();
        ASSERT_TRUE(pressKeys({QStringLiteral("Right")}));
        ASSERT_TRUE(waitFor([bar, before] { return bar->activeAction() != before; }));
    }
    // Down opens the menu with an item highlighted.
    ASSERT_TRUE(pressKeys({QStringLiteral("Down")}));
    ASSERT_TRUE(waitFor([m] { return m->isVisible() && m->activeAction(); })) << menuName << " did not open";
    for (int step = 0; m->activeAction() != item; ++step) {
        ASSERT_LT(step, m->actions().size()) << itemName << " was never reached";
        QAction* before = m->activeAction();
        ASSERT_TRUE(pressKeys({QStringLiteral("Down")}));
        ASSERT_TRUE(waitFor([m, before] { return m->activeAction() != before; }));
    }
    // Return triggers the highlighted item, which by now is the one asked for.
    ASSERT_TRUE(pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor([m] { return !m->isVisible(); })) << menuName << " did not close";
}

void Desktop::click(const char* windowName, const char* control) {
    QWidget* w = nullptr;
    // w is assigned inside the condition, so the window found there is the one used below.
    ASSERT_TRUE(waitFor([&] { return (w = window(windowName)) && w->isVisible(); }))
        << windowName << " is not up";
    auto* c = w->findChild<QWidget*>(QLatin1String(control));
    ASSERT_NE(c, nullptr) << control;
    ASSERT_TRUE(waitFor([c] { return c->isVisible() && c->isEnabled(); })) << control << " cannot be clicked";
    // Waits until X places the window where Qt maps it, so the computed point hits the control.
    ASSERT_TRUE(waitFor([c] { return placed(c->window()); })) << windowName << " was never placed";
    ASSERT_TRUE(clickAt(c->mapToGlobal(c->rect().center())));
}

void Desktop::choose(const char* windowName, const char* comboName, int item) {
    QWidget* w = nullptr;
    ASSERT_TRUE(waitFor([&] { return (w = window(windowName)) && w->isVisible(); }))
        << windowName << " is not up";
    auto* combo = w->findChild<QComboBox*>(QLatin1String(comboName));
    ASSERT_NE(combo, nullptr) << comboName;
    ASSERT_TRUE(waitFor([combo, item] {
        return combo->isVisible() && combo->isEnabled() && combo->count() > item;
    })) << comboName
        << " cannot be opened";
    ASSERT_TRUE(waitFor([combo] { return placed(combo->window()); })) << windowName << " was never placed";
    // On a loaded machine the X server's focus moves for the list's grab
    // can close the list before the click reaches it: the coach clicks again.
    for (int attempt = 0; attempt < 3 && combo->currentIndex() != item; ++attempt) {
        // The arrow: a hint box may lie over the text part.
        ASSERT_TRUE(clickAt(combo->mapToGlobal(QPoint(combo->width() - 6, combo->height() / 2))));
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(waitFor([list] { return list->isVisible(); })) << comboName << " did not open";
        // Where the X server has it: a click where it is not yet closes it.
        ASSERT_TRUE(waitFor([list] { return placed(list->window()) && mappedOnScreen(list->window()); }))
            << comboName << "'s list was never placed";
        // The model row for item in the column the combo shows, clicked at its visual centre in
        // the open list.
        const QModelIndex index = combo->model()->index(item, combo->modelColumn());
        ASSERT_TRUE(clickAt(list->viewport()->mapToGlobal(list->visualRect(index).center())));
        // The choice is taken as the list closes.
        ASSERT_TRUE(waitFor([list] { return !list->isVisible(); })) << comboName << " did not close";
    }
    // If item was already current, the loop never clicks.
    EXPECT_EQ(combo->currentIndex(), item) << comboName << " did not take item " << item;
}

void Desktop::clickMainWindowAwayFrom(QWidget* dialog) {
    // Among the four corners of the MDI viewport, inset 12 px, picks the one the dialog does not
    // cover that is farthest from the dialog's centre by Manhattan distance.
    const QRect covered = globalRect(dialog);
    QWidget* area = main->mdiArea()->viewport();
    const QRect r = area->rect().adjusted(12, 12, -12, -12);
    QPoint best;
    int farthest = -1;
    // On equal distances the earlier corner in this order is kept, since the comparison is strict.
    for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const QPoint global = area->mapToGlobal(corner);
        const int distance = (global - covered.center()).manhattanLength();
        if (!covered.contains(global) && distance > farthest) {
            farthest = distance;
            best = global;
        }
    }
    // farthest stays -1 only when the dialog covers all four corners.
    ASSERT_GE(farthest, 0) << "the dialog covers the main window";
    ASSERT_TRUE(clickAt(best));
}

void showModalOver(Desktop& d) {
    // Owned by the window it stands over, as the real one is: a window that
    // closes under it takes it along, and the test says so instead of
    // freeing it twice.
    QPointer<QDialog> owned = new QDialog(QApplication::activeWindow());
    QDialog& modal = *owned;
    // Deletes itself on close, so every later access goes through owned.
    modal.setAttribute(Qt::WA_DeleteOnClose);
    modal.setObjectName(QStringLiteral("modal"));
    modal.setModal(true);
    modal.resize(300, 120);
    modal.show();
    ASSERT_TRUE(waitFor([&owned] { return owned && owned->isActiveWindow(); }))
        << "the modal window never came up";
    // The key goes where the X server has the focus: wait until that is here.
    const QString id = QString::number(modal.winId());
    ASSERT_TRUE(waitFor([&id] {
        QProcess focus;
        focus.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        return focus.waitForFinished(5000) &&
               QString::fromLatin1(focus.readAllStandardOutput()).trimmed() == id;
    })) << "the modal window never had the keyboard";
    // Closed with Escape, as a user does: the window manager decides where
    // the focus goes next.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Escape")});
    ASSERT_TRUE(xdotool.waitForFinished(5000));
    ASSERT_TRUE(waitFor([&owned] { return !owned || !owned->isVisible(); }))
        << "the modal window did not close";
    (void)d;
}

// Opens the Lineup Manager from the Window menu, picks the first game in Combo1, and clicks
// Command4 once that pick enables it.
void openLineupSummary(Desktop& d) {
    d.menu("mnuWindow", "mnuLineup");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(d.managersSettled());
    // Null when the window is missing or is not a frmLineup.
    auto* lineup = qobject_cast<frmLineup*>(d.window("frmLineup"));
    ASSERT_NE(lineup, nullptr) << "the Lineup Manager is not up";
    d.choose("frmLineup", "Combo1", 0);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(waitFor([lineup] { return lineup->Command4->isEnabled(); })) << "no game was chosen";
    d.click("frmLineup", "Command4");
}

} // namespace dv::desktop
