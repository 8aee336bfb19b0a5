#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

// Keeps a line box that the program fills showing the start of its text. A
// box set from a record (a 40-character opponent, a name longer than the
// box) would otherwise show its end, since setting a text puts the cursor
// after it, and a Tab passing through leaves it there too. What the user
// does in the box is left alone: he sees what he types where he types it.
class ShowStart : public QObject {
    Q_OBJECT
public:
    static void install(QLineEdit& box);
    // Every line box of a window, those inside its editable combo boxes too.
    static void installInside(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ShowStart(QLineEdit& box);
    void textChanged();
    void cursorMoved(int to);
    void toStart();
    QLineEdit* box() const;

    // Held as a plain object: a box being destroyed is a line box no more,
    // yet clearing its focus still sends it a focus-out, which the filter
    // sees; box() tells it apart.
    QPointer<QObject> m_box;
    // The change under way is the user's (typed, pasted, dropped).
    bool m_edited = false;
    // The last change of the text was the user's, and its cursor move is
    // still to come.
    bool m_editMovesCursor = false;
};
