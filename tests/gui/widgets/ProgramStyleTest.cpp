/*
 * Renders the same caption on a 60-pixel and a 200-pixel button using ProgramStyle, then compares
 * how many pixel rows hold ink.
 */
#include "gui/widgets/ProgramStyle.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Rows of the button's middle column band that hold caption ink.
int inkedRows(const QImage& image) {
    // The background is sampled at row 3, mid-width. The scan then skips a 4-pixel band at the top
    // and bottom and a 6-pixel band at each side.
    const QColor background = image.pixelColor(image.width() / 2, 3);
    int rows = 0;
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 6; x < image.width() - 6; ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as ink when its lightness differs from the background's by more than
            // 80. The break makes each row count once.
            if (std::abs(c.lightness() - background.lightness()) > 80) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

TEST(ProgramStyle, ACaptionTooWideForItsButtonWrapsOntoTwoLines) {
    ProgramStyle style;
    QPushButton narrow(QStringLiteral("Fielding Stats"));
    narrow.setStyle(&style);
    narrow.resize(60, 60);
    QPushButton wide(QStringLiteral("Fielding Stats"));
    wide.setStyle(&style);
    wide.resize(200, 60);
    const int oneLine = inkedRows(wide.grab().toImage());
    const int wrapped = inkedRows(narrow.grab().toImage());
    EXPECT_GT(oneLine, 0);
    // For example, a single line covering 10 rows requires more than 15 rows when wrapped.
    EXPECT_GT(wrapped, oneLine + oneLine / 2) << "two lines of ink, not one cut line";
    EXPECT_EQ(narrow.text(), QStringLiteral("Fielding Stats")) << "the caption itself is unchanged";
}
