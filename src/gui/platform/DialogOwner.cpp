#include "gui/platform/DialogOwner.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace dv {

namespace {

// Enough to reach past the windows that have closed since.
constexpr std::size_t kRecentKept = 16;

QWidget* topLevelOf(const QWindow* window) {
    if (!window)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == window)
            return w;
    }
    return nullptr;
}

bool shown(const QWidget* w) {
    return w && w->isVisible() && !w->isMinimized();
}

} // namespace

DialogOwner::DialogOwner() : m_watch(std::make_unique<QObject>()) {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, m_watch.get(), [this](QWindow* focus) {
        QWidget* w = topLevelOf(focus);
        if (!w || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            return;
        std::erase_if(m_recent, [w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
        m_recent.emplace_back(w);
        if (m_recent.size() > kRecentKept)
            m_recent.erase(m_recent.begin());
    });
}

DialogOwner::~DialogOwner() = default;

QWidget* DialogOwner::pick() const {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it) {
        if (shown(it->data()))
            return it->data();
    }
    // Nothing of ours was active yet: the program's plain window.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (shown(w) && w->windowType() == Qt::Window)
            return w;
    }
    return nullptr;
}

int runModal(QDialog& dialog) {
    QPointer<QDialog> alive(&dialog);
    const int result = dialog.exec();
    return alive.isNull() ? int(QDialog::Rejected) : result;
}

} // namespace dv
