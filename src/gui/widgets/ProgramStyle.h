#pragma once

#include <QProxyStyle>

// The desktop's style with one change: a command button whose caption does
// not fit on one line shows it word-wrapped, as the windows' tall, narrow
// buttons ("Fielding Stats", "Team Graphs") were laid out for.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
