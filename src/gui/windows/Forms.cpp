#include "gui/windows/Forms.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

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

// Holds back the deletion of a closed window while a message or dialog of
// ours is up: it is modal, so the handler that showed it is still running
// below it, perhaps in this very window (a timer that fired under the
// message closed it). The deletion comes once the last such window is gone,
// after that handler has returned.
class DeletionWaitsForAnswers : public QObject {
public:
    explicit DeletionWaitsForAnswers(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        QWidget* asking = QApplication::activeModalWidget();
        if (!asking || asking == watched)
            return false;
        // Asked again when it is gone: another message may still be up.
        connect(asking, &QObject::destroyed, watched, [watched] { watched->deleteLater(); });
        return true;
    }
};

} // namespace

void Forms::deleteOnlyOnceUnasked(QWidget& window) {
    new DeletionWaitsForAnswers(window);
}

void Forms::makeNewest(QWidget& window) {
    const auto first = std::find(m_order.begin(), m_order.end(), &window);
    if (first == m_order.end())
        return;
    // Everything opened after the manager and before the next manager (or
    // the main window, which no step closes) was opened from it.
    const auto ownsNext = [](const QPointer<QWidget>& w) {
        return w.isNull() || (!w->property(kManager).toBool() && !dynamic_cast<MainWindowServices*>(w.data()));
    };
    auto last = std::find_if_not(first + 1, m_order.end(), ownsNext);
    std::rotate(first, last, m_order.end());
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
