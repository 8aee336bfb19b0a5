#include "gui/widgets/CaptionLabel.h"

void CaptionLabel::setCaption(const QString& caption) {
    if (caption == text())
        return;
    setText(caption);
    emit Change();
}
