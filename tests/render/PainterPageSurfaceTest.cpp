#include "render/PainterPageSurface.h"
#include "support/PdfPages.h"

#include <QFontInfo>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using dv::PageSurface;
using dv::PainterPageSurface;

namespace {

std::unique_ptr<PainterPageSurface> pdfPage(const QString& path,
                                            QPageSize::PageSizeId paper = QPageSize::Letter) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(1200);
    writer->setPageSize(QPageSize(paper));
    return std::make_unique<PainterPageSurface>(std::move(writer));
}

} // namespace

TEST(PainterPageSurface, LayoutFontsResolveToTheirMetricTwins) {
    struct Case {
        const char* name;
        const char* family;
    };
    const Case cases[] = {{"arial", "Liberation Sans"},
                          {"Arial", "Liberation Sans"},
                          {"Courier New", "Liberation Mono"},
                          {"Times New Roman", "Liberation Serif"},
                          {"Liberation Sans Narrow", "Liberation Sans Narrow"}};
    for (const Case& c : cases) {
        const QString family = PainterPageSurface::resolveFamily(QString::fromLatin1(c.name));
        EXPECT_EQ(family.toStdString(), c.family);
        EXPECT_EQ(QFontInfo(QFont(family)).family().toStdString(), c.family)
            << "is fonts-liberation installed?";
    }
}

TEST(PainterPageSurface, TwipsMapOntoTheDevice) {
    QTemporaryDir dir;
    auto page = pdfPage(dir.filePath(QStringLiteral("metrics.pdf")));
    // Courier New's twin has every character 0.6 em wide: ten at 10 points
    // are 60 points, 1200 twips.
    page->setFontName(QStringLiteral("Courier New"));
    page->setFontSize(10);
    EXPECT_NEAR(page->textWidth(QStringLiteral("0123456789")), 1200, 12);
    // A never-written field's NULs take no room, as on a printer.
    EXPECT_NEAR(page->textWidth(QStringLiteral("01234") + QString(20, QChar(0)) + QStringLiteral("56789")), 1200, 12);
    EXPECT_GT(page->textHeight(), 200);
    EXPECT_LT(page->textHeight(), 300);
    // Character columns are as wide as the font's average character: 0.6 em
    // here, so column 11 stands 10 characters from the edge.
    page->tab(11);
    EXPECT_NEAR(page->currentX(), 1200, 12);
    // In Arial 10 column 11 lies left of x 1200, where the sheet's notes start.
    page->setFontName(QStringLiteral("arial"));
    page->setCurrentX(0);
    page->tab(11);
    EXPECT_GT(page->currentX(), 800);
    EXPECT_LT(page->currentX(), 1200);

    // Letter, drawn a little smaller so the layout has the whole sheet's
    // width inside the writer's margins, then turned on its side.
    EXPECT_GT(page->pageHeight(), page->pageWidth());
    EXPECT_NEAR(page->pageWidth(), 8.5 * 1440, 12);
    page->setOrientation(PageSurface::Orientation::Landscape);
    EXPECT_GT(page->pageWidth(), page->pageHeight());
    EXPECT_NEAR(page->pageWidth(), 11 * 1440, 12);
    EXPECT_LT(page->pageHeight(), 8.5 * 1440);
    page->endDoc();
    EXPECT_TRUE(page->status().ok());
}

TEST(PainterPageSurface, FlowingLinesFillAsManyPagesAsTheyNeed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flow.pdf"));
    auto page = pdfPage(path);
    page->setFontSize(12);
    for (int i = 0; i < 150; ++i) {
        page->setCurrentX(1100);
        page->print(QStringLiteral("Row %1").arg(i));
    }
    const int pages = page->pageNumber();
    EXPECT_GE(pages, 3);
    page->endDoc();
    ASSERT_TRUE(page->status().ok()) << page->status().error().toStdString();
    EXPECT_EQ(dv::test::pdfPageCount(path), pages);
}

TEST(PainterPageSurface, NothingDrawnWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    auto page = pdfPage(path);
    page->endDoc();
    EXPECT_TRUE(page->status().ok());
    EXPECT_FALSE(QFileInfo::exists(path) && QFileInfo(path).size() > 0);
}

TEST(PainterPageSurface, LetterAndA4GiveTheLayoutTheWholeLetterWidthSoNoLineIsCut) {
    QTemporaryDir dir;
    for (const auto paper : {QPageSize::Letter, QPageSize::A4, QPageSize::Legal}) {
        SCOPED_TRACE(int(paper));
        auto page = pdfPage(dir.filePath(QStringLiteral("page.pdf")), paper);
        EXPECT_LT(page->fitScale(), 1.0);
        EXPECT_NEAR(page->pageWidth(), 8.5 * 1440, 12); // whole device pixels
        // The schedule's row: its result ("LOSS") at column 87 of a fixed
        // font, after 1100 twips, ends on the paper. Text keeps its measure.
        page->setFontName(QStringLiteral("Courier New"));
        page->setFontSize(10);
        EXPECT_NEAR(page->textWidth(QStringLiteral("0123456789")), 1200, 12);
        EXPECT_LE(1100 + page->textWidth(QString(91, QLatin1Char('0'))), page->pageWidth());
    }
    // Turned, A4 is wider than Letter: nothing to fit.
    auto a4 = pdfPage(dir.filePath(QStringLiteral("a4.pdf")), QPageSize::A4);
    a4->setOrientation(PageSurface::Orientation::Landscape);
    EXPECT_EQ(a4->fitScale(), 1.0);
}
