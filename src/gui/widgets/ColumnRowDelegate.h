#pragma once

#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

#include <vector>

class QFont;

// Draws a list row made of fixed-width text columns (a row whose columns
// are blank-padded or cut to so many characters) one column at a time: a
// column whose text fills its width would otherwise run straight into the
// next one. Each column keeps its place and is cut at its end, with an
// ellipsis, so that a blank's room stays before the next column. The row's
// text is untouched; a row of another length is drawn as it is.
class ColumnRowDelegate : public QStyledItemDelegate {
public:
    ColumnRowDelegate(std::vector<int> widths, QObject* parent);

    struct Piece {
        QRect room;
        QString shown;
    };
    // Where each column of `row` is drawn inside `textRect` (the room the
    // list gives the row's text) in `font`, and what it shows.
    std::vector<Piece> pieces(const QString& row, const QRect& textRect, const QFont& font) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    std::vector<int> m_widths;
};
