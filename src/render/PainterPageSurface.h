#pragma once

#include "core/platform/PageSurface.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <memory>

namespace dv {

// The page surface on a paged device (a printer, a PDF file): twips mapped
// onto the device's resolution, text with QPainter. The painter starts with
// the first drawing, so an orientation set before it applies to page one.
class PainterPageSurface : public PageSurface {
public:
    explicit PainterPageSurface(std::unique_ptr<QPagedPaintDevice> device);
    ~PainterPageSurface() override;

    // The family drawn for a font name: the layouts' fonts by their metric
    // twins, any other name as it stands.
    static QString resolveFamily(const QString& fontName);

    QPagedPaintDevice& device() { return *m_device; }

    // Below 1 where the printable area is narrower than a whole US Letter
    // sheet, the page the printouts were laid out for: every drawing is
    // scaled by it and the page reports its size in the layout's twips.
    double fitScale() const;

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
    QFont qtFont() const;
    QPen pen() const;
    bool ensurePainter();
    double toDeviceX(double twips) const;
    double toDeviceY(double twips) const;

    std::unique_ptr<QPagedPaintDevice> m_device;
    QPainter m_painter;
};

} // namespace dv
