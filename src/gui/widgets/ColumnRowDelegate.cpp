/*
 * Draws list items whose text is a fixed-width row as separate columns, each elided within its own
 * slot. The constructor takes the column widths in characters. pieces cuts a row into those slices
 * and places each at the pixel offset of its first character. paint lets the style draw the item's
 * background, selection and focus, then draws the pieces over it in the item's text colour. A row
 * whose length differs from the sum of the widths is drawn whole in the text rectangle.
 */
#include "gui/widgets/ColumnRowDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <numeric>

ColumnRowDelegate::ColumnRowDelegate(std::vector<int> widths, QObject* parent)
    : QStyledItemDelegate(parent), m_widths(std::move(widths)) {}

std::vector<ColumnRowDelegate::Piece> ColumnRowDelegate::pieces(const QString& row, const QRect& textRect,
                                                                const QFont& font) const {
    const int rowLength = std::accumulate(m_widths.begin(), m_widths.end(), 0);
    if (row.size() != rowLength)
        return {{textRect, row}};
    // The columns stand where the whole row drawn in this fixed-pitch font
    // puts them, as the header over the list expects.
    const double advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    const QFontMetrics metrics(font);
    std::vector<Piece> out;
    int start = 0;
    for (int width : m_widths) {
        // Example: widths {3, 5} with a 7.4-pixel advance start column two at left + round(3 ×
        // 7.4) = left + 22 and end it at left + round(8 × 7.4) = left + 59.
        const int left = textRect.left() + int(std::lround(start * advance));
        const int next = textRect.left() + int(std::lround((start + width) * advance));
        // One character width, rounded up, is held back at each column's right end as a gap before
        // the next column.
        const int gap = int(std::ceil(advance));
        QString column = row.mid(start, width);
        // Trailing padding is dropped so that elision measures only the real text.
        while (column.endsWith(QLatin1Char(' ')))
            column.chop(1);
        // A column narrower than the gap gets a zero width instead of a negative one.
        const QRect room(left, textRect.top(), std::max(0, next - gap - left), textRect.height());
        out.push_back({room, metrics.elidedText(column, Qt::ElideRight, room.width())});
        start += width;
    }
    return out;
}

void ColumnRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    // initStyleOption fills in the text, font, state and palette from the model before the text is
    // read.
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QString row = opt.text;
    // The item's background, selection and focus as the style draws them,
    // without its text.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // The same side margin the style gives an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = textArea.adjusted(margin, 0, -margin, 0);
    const bool selected = opt.state & QStyle::State_Selected;
    // Disabled items use the disabled colours; otherwise the window's active state picks the
    // normal or inactive colours.
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    // The painter's font and pen are saved and restored, so the view's later drawing starts from
    // its own state.
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    for (const Piece& piece : pieces(row, textRect, opt.font))
        painter->drawText(piece.room, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                          piece.shown);
    painter->restore();
}
