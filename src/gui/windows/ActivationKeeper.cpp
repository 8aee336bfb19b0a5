#include "gui/windows/ActivationKeeper.h"

#include "gui/platform/DisplayWatch.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Marks a window that returns on close, and names the window it came from.
constexpr const char* kOpener = "dvOpener";
// Marks a window kept in front of the main window, and names that window.
constexpr const char* kKeptBefore = "dvKeptBefore";

QWidget* named(const QWidget& w, const char* property) {
    return w.property(property).value<QPointer<QWidget>>().data();
}

// A menu or a tip is part of the window it belongs to.
bool windowOfOurs(const QWidget* w) {
    return w && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// The window is the active child of its work area, or in none.
bool frontChild(const QWidget& w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget())) {
        if (QMdiArea* area = sub->mdiArea(); !area || area->activeSubWindow() != sub)
            return false;
    }
    return true;
}

// The window the coach's keys go to, down to the child of the work area.
bool inFront(const QWidget& w) {
    return frontChild(w) && w.window()->isActiveWindow();
}

void bringToFront(QWidget& w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget())) {
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
    w.window()->raise();
    w.window()->activateWindow();
}

bool shown(const QWidget* w) {
    return windowOfOurs(w) && w->isVisible() && !w->isMinimized();
}

// The window of ours that `pick` picks out, or none.
template <typename Pick>
QWidget* ourWindow(Pick pick) {
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto found =
        std::find_if(tops.begin(), tops.end(), [&pick](QWidget* t) { return windowOfOurs(t) && pick(*t); });
    return found != tops.end() ? *found : nullptr;
}

class Keeper : public QObject, public DisplayWatch::Listener {
public:
    static Keeper& instance() {
        static QPointer<Keeper> keeper;
        if (keeper.isNull())
            keeper = new Keeper;
        return *keeper;
    }

    void hold(QWidget& window) {
        m_held = &window;
        m_handOvers.clear();
        // Where the coach's turns through the compositor go unseen, the hold
        // lasts only as long as the window manager's own doing.
        if (m_display && m_display->blind())
            m_display->askWindowManager();
        takeBackLater(window);
    }

    // The one way a hold ends, whatever ends it.
    void endHold() { m_held = nullptr; }

    bool holds(const QWidget& window) const { return within(m_held, window); }

    // Whether Qt's news that this window lost the activation, now, tells of
    // the window manager's doing and not the coach's: the window holds it,
    // or the X server told of the hand-over to the window Qt is activating
    // while it did, however long Qt took to pass it on. Qt gives that window
    // the focus (and a work area in it its child) before it calls it active.
    bool handedAwayByTheWindowManager(const QWidget& window) const {
        const QWindow* focus = QGuiApplication::focusWindow();
        const QWidget* from =
            handedOverFrom(ourWindow([focus](const QWidget& t) { return focus && t.windowHandle() == focus; }));
        return holds(window) || (from && within(from, window));
    }

    // Once the events at hand are through: the window manager's change is
    // still under way, and a press of the coach's may be right behind it,
    // which leaves it undone. Only where the window has not had it back
    // already: a take-back asked for again once it landed could reach the
    // window manager after the coach's next turn, ahead of his press.
    void takeBackLater(QWidget& window) {
        QMetaObject::invokeMethod(
            this,
            [this, held = QPointer<QWidget>(&window), acts = m_acts] {
                if (!held || acts != m_acts || !held->isVisible() || QApplication::activeModalWidget())
                    return;
                if (!hasTheFocus(*held))
                    bringToFront(*held);
            },
            Qt::QueuedConnection);
    }

    // Where the X server told of the focus on a window of ours, its word
    // comes ahead of Qt's active window.
    bool hasTheFocus(const QWidget& w) const {
        return m_focusTold ? m_focusTold == w.window() && frontChild(w) : inFront(w);
    }

    // Tests stand a display of their own for the program's.
    DisplayWatch::Listener& watch(std::unique_ptr<DisplayWatch> display) {
        m_display = display ? std::move(display) : DisplayWatch::ofTheDisplay(*this);
        m_focusTold = nullptr;
        return *this;
    }

    void seePressesOutside(bool see) {
        if (m_display)
            m_display->seePressesOutside(see);
    }

    // What the display tells: see DisplayWatch.
    void coachPressed() override {
        // A press that answers a question of ours is no choice of his.
        if (QApplication::activeModalWidget())
            return;
        coachOrProgramActed();
    }

    // The server is asked where the pointer is only while a hold is on:
    // scrolling asks nothing.
    void wheelTurned() override {
        if (m_held && !m_display->pointerInOurWindows())
            coachPressed();
    }

    void focusGiven(WId id) override {
        QWidget* to = ourWindow([id](const QWidget& t) { return t.internalWinId() == id; });
        if (!to)
            return;
        m_focusTold = to;
        if (m_held && to != m_held->window())
            handedOver(*to);
        else
            heardOf(*to, nullptr);
    }

    void focusTaken(WId id) override {
        if (m_focusTold && m_focusTold->internalWinId() == id)
            m_focusTold = nullptr;
    }

    void windowTouched() override {
        if (QApplication::activeModalWidget())
            bringQuestionBack();
    }

    void windowManagerDone() override { endHold(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::KeyPress:
            m_pressedIn = windowPressed(qobject_cast<QWidget*>(watched));
            coachPressed();
            break;
        case QEvent::ActivationChange:
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
        case QEvent::Show:
        case QEvent::Hide:
            if (auto* w = qobject_cast<QWidget*>(watched); windowOfOurs(w))
                windowEvent(*w, *event);
            break;
        default:
            break;
        }
        return false;
    }

private:
    Keeper() : QObject(qApp) {
        qApp->installEventFilter(this);
        m_display = DisplayWatch::ofTheDisplay(*this);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (focus)
                bringQuestionBack();
        });
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                bringQuestionBack();
        });
    }

    static bool within(const QWidget* held, const QWidget& window) {
        return held && (held == &window || held->isAncestorOf(&window));
    }

    // The coach pressed something, or the program showed another window:
    // the hold ends, and what was still to be done for it stays undone.
    void coachOrProgramActed() {
        endHold();
        ++m_acts;
    }

    // The window manager handed the activation from the held window to
    // another of ours. It goes back, and the hand-over stays the window
    // manager's until the X server tells of another focus on that window.
    // Where the window manager was never heard to answer a question, the
    // first hand-over taken back ends the hold: nothing else would.
    void handedOver(QWidget& to) {
        heardOf(to, m_held);
        takeBackLater(*m_held);
        if (m_display && m_display->blind() && !m_display->windowManagerAnswers())
            endHold();
    }

    // The window a press or key went to; a menu's or a list's belongs to the
    // window it drops from.
    static QWidget* windowPressed(QWidget* w) {
        while (w && w->window()->windowType() == Qt::Popup)
            w = w->window()->parentWidget();
        return w ? w->window() : nullptr;
    }

    void windowEvent(QWidget& w, const QEvent& event) {
        switch (event.type()) {
        case QEvent::ActivationChange:
            if (w.isActiveWindow())
                activated(w);
            break;
        case QEvent::WindowStateChange:
            questionMinimized(w);
            keptWindowMinimized(w);
            break;
        case QEvent::Show:
            questionMinimized(w);
            // Minimized and restored is no opening.
            if (!event.spontaneous())
                opened(w);
            break;
        case QEvent::Hide:
            if (!event.spontaneous())
                closed(w);
            break;
        default:
            questionMinimized(w);
            break;
        }
    }

    // The last the X server told of each window of ours given the focus:
    // the window manager's hand-over from the window that held the
    // activation, or none. A press or a window shown since makes it none.
    void heardOf(QWidget& to, QWidget* handedOverFrom) {
        m_handOvers.erase(std::remove_if(m_handOvers.begin(), m_handOvers.end(),
                                         [&to](const HandOver& h) { return !h.to || !h.from || h.to == &to; }),
                          m_handOvers.end());
        if (handedOverFrom)
            m_handOvers.push_back({&to, handedOverFrom, m_acts});
    }

    QWidget* handedOverFrom(const QWidget* to) const {
        for (const HandOver& h : m_handOvers) {
            if (to && h.to == to && h.acts == m_acts)
                return h.from;
        }
        return nullptr;
    }

    void activated(QWidget& w) {
        m_pressedIn = nullptr;
        if (m_held && &w != m_held->window())
            handedOver(w);
        else if (QWidget* from = handedOverFrom(&w))
            takeBackLater(*from);
        // A window manager that minimized the kept window alone hands the
        // activation on: the main window was not taken along.
        if (m_minimizedAlone && &w == named(*m_minimizedAlone, kKeptBefore))
            m_minimizedAlone = nullptr;
    }

    void keptWindowMinimized(QWidget& w) {
        // Still the active one here: losing the activation reaches the
        // program only after the window manager's state change.
        if (w.property(kKeptBefore).isValid() && w.isMinimized() && w.isActiveWindow())
            m_minimizedAlone = &w;
        QWidget* main = m_minimizedAlone ? named(*m_minimizedAlone, kKeptBefore) : nullptr;
        if (main && main->isMinimized()) {
            main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
            hold(*m_minimizedAlone);
            m_minimizedAlone = nullptr;
        }
    }

    void questionMinimized(QWidget& w) {
        QWidget* question = QApplication::activeModalWidget();
        if (!question)
            return;
        if (&w != question) {
            // The window manager restored another window of ours (its task
            // bar entry, a click): that window cannot be used meanwhile.
            if (shown(&w))
                bringQuestionBack();
            return;
        }
        // Minimized alone, with a window of ours left on the screen: that
        // window takes no click, and a window manager that minimizes the
        // whole program takes the question's owners first.
        const QWidgetList tops = QApplication::topLevelWidgets();
        if (question->isMinimized() && std::any_of(tops.begin(), tops.end(), [question](QWidget* t) {
                return t != question && shown(t);
            }))
            bringQuestionBack();
    }

    void bringQuestionBack() {
        QWidget* question = QApplication::activeModalWidget();
        if (!question || !question->isMinimized())
            return;
        // Not inside the window manager's own change: it is still under way.
        QMetaObject::invokeMethod(
            this,
            [question = QPointer<QWidget>(question)] {
                if (question.isNull() || !question->isVisible() || !question->isMinimized())
                    return;
                question->setWindowState(question->windowState() & ~Qt::WindowMinimized);
                question->raise();
                question->activateWindow();
            },
            Qt::QueuedConnection);
    }

    void opened(QWidget& w) {
        // A question rests the hold: the window has the activation back once
        // it is answered.
        if (w.isModal())
            return;
        // The window whose menu, button or key opened it, which Qt may not
        // yet call active: a press reaches a window ahead of the activation
        // the window manager gives it. Where no press came since the last
        // activation Qt took in, or its window is gone, the active one.
        if (w.property(kOpener).isValid()) {
            QWidget* from = shown(m_pressedIn) && m_pressedIn != &w && !m_pressedIn->isModal()
                                ? m_pressedIn.data()
                                : QApplication::activeWindow();
            w.setProperty(kOpener, QVariant::fromValue(QPointer<QWidget>(from != &w ? from : nullptr)));
        }
        if (m_held && m_held->window() != &w)
            coachOrProgramActed();
    }

    void closed(QWidget& w) {
        if (m_held && (m_held == &w || w.isAncestorOf(m_held)))
            endHold();
        if (w.isModal()) {
            if (QWidget* asker = w.parentWidget(); asker && asker->isVisible())
                hold(*asker);
            return;
        }
        if (!w.property(kOpener).isValid())
            return;
        if (QWidget* opener = named(w, kOpener);
            opener && opener->isVisible() && ActivationKeeper::closingByItsOwnDoing(w))
            hold(*opener);
    }

    QPointer<QWidget> m_held;
    struct HandOver {
        QPointer<QWidget> to;
        QPointer<QWidget> from;
        quint64 acts;
    };
    std::vector<HandOver> m_handOvers;
    // Counts the coach's presses and the windows the program showed.
    quint64 m_acts = 0;
    // The window of the latest press or key, until Qt next takes in an
    // activation.
    QPointer<QWidget> m_pressedIn;
    // The window of ours the X server last gave the focus to, while it has
    // it.
    QPointer<QWidget> m_focusTold;
    QPointer<QWidget> m_minimizedAlone;
    std::unique_ptr<DisplayWatch> m_display;
};

} // namespace

void ActivationKeeper::start() {
    Keeper::instance();
}

void ActivationKeeper::hold(QWidget& window) {
    Keeper::instance().hold(window);
}

bool ActivationKeeper::holds(const QWidget& window) {
    return Keeper::instance().holds(window);
}

void ActivationKeeper::returnOnClose(QWidget& window) {
    start();
    window.setProperty(kOpener, QVariant::fromValue(QPointer<QWidget>()));
}

bool ActivationKeeper::closingByItsOwnDoing(const QWidget& window) {
    const QWidget* active = QApplication::activeWindow();
    const QWidget* opener = named(window, kOpener);
    return !active || active == &window || !active->isVisible() || (opener && active == opener->window());
}

void ActivationKeeper::keptInFrontOf(QWidget& window, QWidget& main) {
    start();
    window.setProperty(kKeptBefore, QVariant::fromValue(QPointer<QWidget>(&main)));
}

void ActivationKeeper::handedAway(QWidget& window, std::function<void()> turnedAway) {
    Keeper& keeper = Keeper::instance();
    if (QApplication::activeModalWidget()) {
        keeper.hold(window);
        return;
    }
    if (!keeper.handedAwayByTheWindowManager(window)) {
        turnedAway();
        return;
    }
    QMetaObject::invokeMethod(
        &keeper,
        [&keeper, w = QPointer<QWidget>(&window), turnedAway = std::move(turnedAway)] {
            if (w.isNull() || !w->isVisible() || inFront(*w) || QApplication::activeModalWidget())
                return;
            if (keeper.handedAwayByTheWindowManager(*w))
                keeper.takeBackLater(*w);
            else
                turnedAway();
        },
        Qt::QueuedConnection);
}

void ActivationKeeper::seePressesOutside(bool see) {
    Keeper::instance().seePressesOutside(see);
}

DisplayWatch::Listener& ActivationKeeper::watch(std::unique_ptr<DisplayWatch> display) {
    return Keeper::instance().watch(std::move(display));
}
