#pragma once

#include <QObject>

// From start() until the user's next key or mouse press anywhere in the
// program. A window manager hands the activation about on its own (when a
// window closes, maps or comes back from minimized), sooner or later; while
// this runs, a window may take such an activation back, as no choice of the
// user's. A press that answers a modal window of ours does not count: the
// question itself was no new choice.
class UntilTheUserActs : public QObject {
public:
    explicit UntilTheUserActs(QObject& owner) : QObject(&owner) {}

    void start();
    void stop();
    bool running() const { return m_running; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_running = false;
};
