/*
 * Sets a label's caption, raising Change only when the text differs, and bumps a numeric caption.
 */
#include "gui/widgets/CaptionLabel.h"

#include "core/stats/CellValue.h"

void CaptionLabel::setCaption(const QString& caption) {
    if (caption == text())
        return;
    setText(caption);
    emit Change();
}

void CaptionLabel::increment() {
    setCaption(QString::number(qint64(dv::CellValue(caption())) + 1));
}
