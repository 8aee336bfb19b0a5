#pragma once

#include <QLabel>

// A label whose caption is data that other windows write (a picked date):
// setting a different caption raises Change, as an edit box does.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    // The caption read as a number, plus one: a trigger that always fires.
    void increment();

signals:
    void Change();
};
