#pragma once

#include "core/platform/PageSurface.h"
#include "core/platform/Printer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dv::test {

// What a recording page surface was asked to do, kept after the surface is
// gone. Every text keeps its page, position and font.
struct PageRecording {
    struct Text {
        int page;
        double x;
        double y;
        QString text;
        PageSurface::Font font;
    };
    struct Line {
        int page;
        double x1, y1, x2, y2;
        int width = 0;
        int figure = 0; // lines, arcs and circles counted together, from 0
    };
    struct Arc {
        int page;
        double x, y, radius, startAngle, endAngle;
        int width = 0;
        int figure = 0;
    };
    struct Circle {
        int page;
        double x, y, radius;
    };
    // A graph drawn into a box in device pixels, with the title it showed.
    struct Graph {
        int page;
        double left, top, width, height;
        QString title;
    };
    struct PageBreak {
        int newPage;
        bool automatic;
    };

    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Circle> circles;
    std::vector<Graph> graphs;
    std::vector<Arc> arcs;
    std::vector<PageBreak> pageBreaks;
    std::vector<PageSurface::Orientation> orientations;
    int documentsEnded = 0;
    int figures = 0;

    // Every text, in order.
    QStringList textList() const;
    // The texts of one page.
    std::vector<Text> onPage(int page) const;
    // The first text that holds the given words.
    std::optional<Text> find(const QString& words) const;
    int pages() const { return 1 + int(pageBreaks.size()); }
};

// A page surface with fixed metrics: a character is 10 twips wide per point
// of font size, a line 20 twips high per point (unless set otherwise). Portrait pages are
// 11520 x 15120 twips (letter with quarter-inch margins) unless set shorter.
// The device has 600 pixels to the inch unless told otherwise.
class RecordingPageSurface : public PageSurface {
public:
    static constexpr double kPortraitWidth = 11520;
    static constexpr double kPortraitHeight = 15120;

    explicit RecordingPageSurface(
        std::shared_ptr<PageRecording> recording = std::make_shared<PageRecording>());

    const PageRecording& recording() const { return *m_recording; }
    // The device fails when it is asked to draw text number n (0-based).
    std::optional<int> failAtText;
    // The device fails when the document is sent.
    bool failAtEnd = false;
    // A shorter sheet, to see pages fill up.
    double portraitHeight = kPortraitHeight;
    double pixelsPerInch = 600;
    // The device refuses to draw a graph.
    bool failGraphs = false;
    // Line height per point: 22.8 gives Arial 10 its printer line of 228.
    double lineTwipsPerPoint = 20;

protected:
    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawCircle(double x, double y, double radius) override;
    void drawArc(double x, double y, double radius, double startAngle, double endAngle) override;
    void startNewPage(bool automatic) override;
    void finishDocument() override;
    void applyOrientation(Orientation orientation) override;
    double printableWidth() const override;
    double printableHeight() const override;
    double measureWidth(const QString& text) const override;
    double lineHeight() const override;
    double printablePixelWidth() const override;
    double printablePixelHeight() const override;
    bool drawGraphBox(const GraphModel& graph, double left, double top, double width, double height) override;
    double averageCharWidth() const override;

private:
    std::shared_ptr<PageRecording> m_recording;
    int m_textsAsked = 0;
};

// The printer dialog of the tests: confirms (the default), cancels or fails,
// and hands out a recording surface whose record stays readable here.
class FakePrinter : public Printer {
public:
    enum class Answer { Ok, Cancel, Fail };

    PrinterChoice choosePrinter(const Asker& asker) override;
    void setBusy(bool on) override {
        busy = on;
        busyChanges.push_back(on);
    }

    Answer answer = Answer::Ok;
    // The orientation the user picked in the dialog.
    PageSurface::Orientation dialogOrientation = PageSurface::Orientation::Portrait;
    std::optional<int> failAtText;
    bool failAtEnd = false;
    double portraitHeight = RecordingPageSurface::kPortraitHeight;
    double pixelsPerInch = 600;
    bool failGraphs = false;
    double lineTwipsPerPoint = 20;
    int dialogsShown = 0;
    // The window that asked for each dialog, null for none (compared, never used).
    std::vector<QObject*> askers;
    // Runs while the dialog is up, before it answers (another window may
    // take the activation then).
    std::function<void()> whileDialogShows;
    bool busy = false;
    std::vector<bool> busyChanges;
    // The record of the last surface handed out.
    std::shared_ptr<PageRecording> recording;
};

} // namespace dv::test
