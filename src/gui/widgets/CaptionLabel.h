#pragma once

#include <QLabel>

// A label whose caption others write, with a change event like a text box's:
// Change() is raised when setCaption gives it a different text.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setCaption(const QString& caption) {
        if (caption == text())
            return;
        setText(caption);
        emit Change();
    }
    QString caption() const { return text(); }

signals:
    void Change();
};
