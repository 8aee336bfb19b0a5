/*
 * Records what the code under test draws into a shared PageRecording that outlives the surface.
 * Layout questions get fixed arithmetic answers, so positions checked in tests are predictable.
 * FakePrinter stands in for the printer dialog: it counts dialogs and can cancel or fail. On
 * confirmation it builds a new surface and a new recording, copying its own failure and metric
 * settings onto the surface. Lines and arcs take their figure number from one counter shared with
 * circles, so drawing order across kinds can be checked.
 */
#include "support/RecordingPageSurface.h"

#include "core/graphs/GraphModel.h"

namespace dv::test {

QStringList PageRecording::textList() const {
    QStringList list;
    for (const Text& t : texts)
        list << t.text;
    return list;
}

std::vector<PageRecording::Text> PageRecording::onPage(int page) const {
    std::vector<Text> result;
    for (const Text& t : texts) {
        if (t.page == page)
            result.push_back(t);
    }
    return result;
}

// Substring match, returning the first hit in drawing order. Gives nullopt when no text holds the
// words.
std::optional<PageRecording::Text> PageRecording::find(const QString& words) const {
    for (const Text& t : texts) {
        if (t.text.contains(words))
            return t;
    }
    return std::nullopt;
}

RecordingPageSurface::RecordingPageSurface(std::shared_ptr<PageRecording> recording)
    : m_recording(std::move(recording)) {}

void RecordingPageSurface::drawText(double x, double y, const QString& text) {
    // The counter only moves while failAtText is set. With 2, the first two texts are recorded,
    // and the third fails and is left out; later calls pass the check again.
    if (failAtText && m_textsAsked++ == *failAtText) {
        fail(QStringLiteral("The printer stopped."));
        return;
    }
    m_recording->texts.push_back({pageNumber(), x, y, text, font()});
}

void RecordingPageSurface::drawLine(double x1, double y1, double x2, double y2) {
    m_recording->lines.push_back({pageNumber(), x1, y1, x2, y2, drawWidth(), m_recording->figures++});
}

void RecordingPageSurface::drawArc(double x, double y, double radius, double startAngle, double endAngle) {
    m_recording->arcs.push_back(
        {pageNumber(), x, y, radius, startAngle, endAngle, drawWidth(), m_recording->figures++});
}

// Circles keep no figure number but still use one up, so the numbers of later lines and arcs count
// them.
void RecordingPageSurface::drawCircle(double x, double y, double radius) {
    m_recording->circles.push_back({pageNumber(), x, y, radius});
    ++m_recording->figures;
}

void RecordingPageSurface::startNewPage(bool automatic) {
    m_recording->pageBreaks.push_back({pageNumber(), automatic});
}

void RecordingPageSurface::finishDocument() {
    ++m_recording->documentsEnded;
    if (failAtEnd)
        fail(QStringLiteral("The printer did not take the document."));
}

void RecordingPageSurface::applyOrientation(Orientation orientation) {
    m_recording->orientations.push_back(orientation);
}

double RecordingPageSurface::printableWidth() const {
    // Landscape swaps the sides: the width becomes portraitHeight and the height becomes 11520.
    return orientation() == Orientation::Portrait ? kPortraitWidth : portraitHeight;
}

double RecordingPageSurface::printableHeight() const {
    return orientation() == Orientation::Portrait ? portraitHeight : kPortraitWidth;
}

double RecordingPageSurface::measureWidth(const QString& text) const {
    // At 10 points, "HITS" measures 4 * 10 * 10 = 400 twips.
    return double(text.size()) * font().size * 10;
}

double RecordingPageSurface::lineHeight() const {
    return font().size * lineTwipsPerPoint;
}

double RecordingPageSurface::averageCharWidth() const {
    return font().size * 10;
}

double RecordingPageSurface::printablePixelWidth() const {
    // Converts twips to device pixels: 11520 twips at 600 pixels per inch give 4800 pixels.
    return printableWidth() * pixelsPerInch / 1440;
}

double RecordingPageSurface::printablePixelHeight() const {
    return printableHeight() * pixelsPerInch / 1440;
}

bool RecordingPageSurface::drawGraphBox(const GraphModel& graph, double left, double top, double width,
                                        double height) {
    // A refusal returns false before anything is recorded.
    if (failGraphs)
        return false;
    m_recording->graphs.push_back({pageNumber(), left, top, width, height, graph.GraphTitle()});
    return true;
}

PrinterChoice FakePrinter::choosePrinter(const Asker& asker) {
    ++dialogsShown;
    askers.push_back(asker.window());
    if (whileDialogShows)
        whileDialogShows();
    PrinterChoice choice;
    switch (answer) {
    case Answer::Cancel:
        choice.outcome = PrinterChoice::Outcome::Cancelled;
        return choice;
    case Answer::Fail:
        choice.outcome = PrinterChoice::Outcome::Failed;
        choice.error = QStringLiteral("No printer is installed.");
        return choice;
    case Answer::Ok:
        break;
    }
    // A cancel or failure returns before this point and leaves recording on the previous record.
    // Each confirmation starts a fresh one.
    recording = std::make_shared<PageRecording>();
    auto page = std::make_unique<RecordingPageSurface>(recording);
    // Settings are copied now, so changing the printer's fields afterwards affects only the next
    // surface.
    page->failAtText = failAtText;
    page->failAtEnd = failAtEnd;
    page->portraitHeight = portraitHeight;
    page->pixelsPerInch = pixelsPerInch;
    page->failGraphs = failGraphs;
    page->lineTwipsPerPoint = lineTwipsPerPoint;
    if (dialogOrientation != PageSurface::Orientation::Portrait)
        page->setOrientation(dialogOrientation);
    choice.outcome = PrinterChoice::Outcome::Ready;
    choice.page = std::move(page);
    return choice;
}

} // namespace dv::test
