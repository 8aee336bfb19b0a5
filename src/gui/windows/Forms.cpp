#include "gui/windows/Forms.h"

#include "gui/windows/ActivationKeeper.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include <algorithm>
#include <utility>

namespace {

// Keeps a frame the size of its work area's viewport.
class FillWorkArea : public QObject {
public:
    FillWorkArea(QMdiSubWindow& sub, QWidget& viewport) : QObject(&sub), m_sub(&sub) {
        viewport.installEventFilter(this);
        m_sub->setGeometry(viewport.rect());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && m_sub)
            m_sub->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QPointer<QMdiSubWindow> m_sub;
};

} // namespace

Forms::Forms(dv::AppContext& context) : m_context(context), m_life(std::make_unique<QObject>()) {
    ActivationKeeper::start();
}

void Forms::closedNow(QWidget& window) {
    if (closed(window))
        return;
    window.setProperty(kClosed, true);
    // A hosted window goes with its frame.
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    QWidget& going = frame ? *static_cast<QWidget*>(frame) : window;
    // A modal window of ours is up: the handler that showed it is still
    // running below it, perhaps in this very window (a timer that fired
    // under the message closed it).
    QWidget* asking = QApplication::activeModalWidget();
    if (!asking || asking == &window) {
        going.deleteLater();
        return;
    }
    m_parked.emplace_back(&going);
    deleteParkedWhenUnasked();
}

void Forms::deleteParkedWhenUnasked() {
    QWidget* asking = QApplication::activeModalWidget();
    if (asking) {
        if (asking != m_parkedUnder) {
            m_parkedUnder = asking;
            // Looked at again once it has answered or is gone: another may
            // still be up.
            const auto again = [this] {
                QMetaObject::invokeMethod(
                    m_life.get(), [this] { deleteParkedWhenUnasked(); }, Qt::QueuedConnection);
            };
            QObject::connect(asking, &QObject::destroyed, m_life.get(), again);
            if (auto* dialog = qobject_cast<QDialog*>(asking))
                QObject::connect(dialog, &QDialog::finished, m_life.get(), again);
        }
        return;
    }
    m_parkedUnder = nullptr;
    for (const QPointer<QWidget>& w : std::exchange(m_parked, {})) {
        if (!w.isNull())
            w->deleteLater();
    }
}

Forms::Order::iterator Forms::ownWindowsEnd(Order::iterator first) {
    // Everything opened after the manager and before the next manager (or
    // the main window, which no step closes) was opened from it.
    const auto ownsNext = [](const QPointer<QWidget>& w) {
        return w.isNull() ||
               (!w->property(kManager).toBool() && !dynamic_cast<MainWindowServices*>(w.data()));
    };
    return std::find_if_not(first + 1, m_order.end(), ownsNext);
}

void Forms::makeNewest(QWidget& window) {
    const auto first = std::find(m_order.begin(), m_order.end(), &window);
    if (first == m_order.end())
        return;
    std::rotate(first, ownWindowsEnd(first), m_order.end());
}

void Forms::showChosenAgain(QWidget& window) {
    show(window);
    const auto first = std::find(m_order.begin(), m_order.end(), &window);
    if (first == m_order.end())
        return;
    // A window of its own in the work area would stay open out of sight
    // behind the manager; those outside it the window manager keeps in front
    // of the main window already.
    std::vector<QPointer<QWidget>> hosted;
    for (auto it = first + 1, end = ownWindowsEnd(first); it != end; ++it) {
        QWidget* w = it->data();
        if (w && !closed(*w) && w->isVisible() && qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            hosted.emplace_back(w);
    }
    for (const QPointer<QWidget>& w : hosted) {
        if (!w.isNull())
            show(*w);
    }
}

void Forms::fillWorkArea(QMdiSubWindow& sub) {
    sub.setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    if (QMdiArea* area = sub.mdiArea())
        new FillWorkArea(sub, *area->viewport());
}

void Forms::show(QWidget& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        // A child window shown brings up the main window that hosts it, so a
        // manager opened during start-up never waits on the splash's timer.
        if (QWidget* host = sub->window(); host != sub && !host->isVisible())
            host->show();
        sub->show();
        sub->raise();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

std::vector<QWidget*> Forms::loaded() const {
    std::vector<QWidget*> out;
    for (const auto& w : m_order) {
        if (!w.isNull() && !closed(*w))
            out.push_back(w.data());
    }
    return out;
}

bool Forms::unload(QWidget* window) {
    if (!window)
        return true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub->close();
    return window->close();
}

QWidget* Forms::loadedNamed(const QString& name) const {
    for (QWidget* w : loaded()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

Forms::~Forms() {
    // Newest first, so a hosted window goes before the main window that
    // holds it; a hosted window goes with its frame.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        if (it->isNull())
            continue;
        QWidget* w = it->data();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            delete sub;
        else
            delete w;
    }
}
