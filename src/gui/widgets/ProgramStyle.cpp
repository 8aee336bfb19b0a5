/*
 * Changes one element: a text-only push button label wider than its button is drawn centred and
 * word-wrapped in the button's rect. Buttons with icons, empty captions and every other element go
 * to the base style.
 */
#include "gui/widgets/ProgramStyle.h"

#include <QFontMetrics>
#include <QStyleOptionButton>

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_PushButtonLabel) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button && button->icon.isNull() && !button->text.isEmpty()) {
            QString plain = button->text;
            // '&' only marks the mnemonic letter, so it is left out of the width; TextShowMnemonic
            // still underlines that letter.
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
