/*
 * Prints a team graph through PrintGraphPage with the fake platform's printer replaced by one that
 * writes a PDF file. The test checks that the job reports Printed, that the file has one page and
 * more than a trivial size, and that no prompt was shown.
 */
#include "core/graphs/GraphModel.h"
#include "core/graphs/GraphPage.h"
#include "render/PainterPageSurface.h"
#include "support/FakePlatform.h"
#include "support/PdfPages.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dv {
namespace {

// A printer that prints to a PDF file at a fine resolution.
class PdfPrinter : public Printer {
public:
    explicit PdfPrinter(QString path) : m_path(std::move(path)) {}
    // The asker is ignored; the choice is always Ready, with a page surface that takes ownership
    // of a letter-size PDF writer at 1200 dots per inch.
    PrinterChoice choosePrinter(const Asker&) override {
        auto writer = std::make_unique<QPdfWriter>(m_path);
        writer->setResolution(1200);
        writer->setPageSize(QPageSize(QPageSize::Letter));
        PrinterChoice choice;
        choice.outcome = PrinterChoice::Outcome::Ready;
        choice.page = std::make_unique<PainterPageSurface>(std::move(writer));
        return choice;
    }
    void setBusy(bool) override {}

private:
    QString m_path;
};

TEST(GraphPageToPdf, TeamGraphPrintsOnOnePage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("graph.pdf");
    test::FakePlatform fake;
    Platform platform = fake.platform();
    // Only the printer is replaced; the rest of the platform stays the fake's.
    platform.printer = std::make_unique<PdfPrinter>(path);
    GraphModel graph;
    graph.setGraphTitle("HITS");
    // The graph has two points, but only the first gets a label and a value.
    graph.setGraphPointCount(2);
    graph.setGraphPointLabelAt(1, "Ann  Lee");
    graph.setGraphCurrentPoint(1);
    graph.setGraphPointValue(3.0);
    EXPECT_EQ(PrintGraphPage(platform, Asker{}, graph, nullptr), PrintJob::Result::Printed);
    EXPECT_EQ(test::pdfPageCount(path), 1);
    // More than 1000 bytes shows that something was drawn into the page.
    EXPECT_GT(QFileInfo(path).size(), 1000);
    // Printing must show no prompt along the way.
    EXPECT_TRUE(fake.prompts->shown.empty());
}

} // namespace
} // namespace dv
