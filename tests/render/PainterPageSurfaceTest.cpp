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

    // Letter inside the writer's margins, turned on its side.
    EXPECT_GT(page->pageHeight(), page->pageWidth());
    EXPECT_LT(page->pageWidth(), 8.5 * 1440);
    page->setOrientation(PageSurface::Orientation::Landscape);
    EXPECT_GT(page->pageWidth(), page->pageHeight());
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

TEST(PainterPageSurface, PaperNarrowerThanLetterIsDrawnSmallerSoTheLayoutFits) {
    QTemporaryDir dir;
    auto letter = pdfPage(dir.filePath(QStringLiteral("letter.pdf")));
    auto a4 = pdfPage(dir.filePath(QStringLiteral("a4.pdf")), QPageSize::A4);
    auto legal = pdfPage(dir.filePath(QStringLiteral("legal.pdf")), QPageSize::Legal);
    EXPECT_EQ(letter->fitScale(), 1.0);
    EXPECT_EQ(legal->fitScale(), 1.0) << "as wide as Letter";
    EXPECT_NEAR(a4->fitScale(), 0.97, 0.005); // 8.27 inches against 8.5, inside the same margins
    // In the layout's twips A4 is as wide as Letter, so a right column
    // placed for Letter stays on the paper; text keeps its measure.
    EXPECT_NEAR(a4->pageWidth(), letter->pageWidth(), 12); // whole device pixels
    EXPECT_NEAR(a4->textWidth(QStringLiteral("LOSS")), letter->textWidth(QStringLiteral("LOSS")), 1);

    // Turned, A4 is wider than Letter: nothing to fit.
    a4->setOrientation(PageSurface::Orientation::Landscape);
    EXPECT_EQ(a4->fitScale(), 1.0);
}
