#include "gui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStyleOptionButton>

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_PushButtonLabel) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button && button->icon.isNull() && !button->text.isEmpty()) {
            QString plain = button->text;
            plain.remove(QLatin1Char('&'));
            if (button->fontMetrics.horizontalAdvance(plain) > button->rect.width()) {
                drawItemText(painter, button->rect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                             button->palette, button->state & State_Enabled, button->text, QPalette::ButtonText);
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void applyProgramLook() {
    // The windows' layouts are measured in a narrow 8-point sans serif;
    // the desktop's usual wider font would cut their captions.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // A few captions name a font that has no metric twin here; the narrow
    // sans serif stands in, as it does for the rest.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setStyle(new ProgramStyle);
}
