/*
 * Implements the page surface on a paged device, which it owns. Callers give positions in twips,
 * which are turned into device pixels with the device's logical dpi. ensurePainter begins the
 * painter on the first drawing or page break and scales it by fitScale, so every twips drawing
 * shrinks alike while the size queries report the page in unshrunk layout twips. Graphs skip that
 * scale and are drawn in raw device pixels. A refused begin, page or end is passed to fail.
 */
#include "render/PainterPageSurface.h"

#include "render/GraphPainter.h"
#include "render/Twips.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>

#include <numbers>

namespace dv {

PainterPageSurface::PainterPageSurface(std::unique_ptr<QPagedPaintDevice> device)
    : m_device(std::move(device)) {}

// Ends a painter that finishDocument never ended.
PainterPageSurface::~PainterPageSurface() {
    if (m_painter.isActive())
        m_painter.end();
}

QString PainterPageSurface::resolveFamily(const QString& fontName) {
    // Matching trims the name and ignores case, so " Arial " maps too; a name that matches nothing
    // comes back untrimmed.
    const QString name = fontName.trimmed().toLower();
    if (name == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (name == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    if (name == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    return fontName;
}

QFont PainterPageSurface::qtFont() const {
    QFont f(resolveFamily(font().name));
    // A size of zero or less falls back to 1 point.
    f.setPointSizeF(font().size > 0 ? font().size : 1);
    f.setBold(font().bold);
    f.setItalic(font().italic);
    // Measured and drawn at the device's own resolution.
    return QFont(f, m_device.get());
}

bool PainterPageSurface::ensurePainter() {
    if (m_painter.isActive())
        return true;
    if (!m_painter.begin(m_device.get())) {
        fail(QStringLiteral("The printer could not be opened."));
        return false;
    }
    // The scale is applied once, when the painter begins, so every later drawing is shrunk by the
    // same factor.
    const double scale = fitScale();
    m_painter.scale(scale, scale);
    return true;
}

double PainterPageSurface::fitScale() const {
    // The printouts were laid out for US Letter with the whole sheet's width
    // to draw on (the schedule's last column reaches past 8.3 inches): a
    // printable area narrower than that, on Letter inside a printer's
    // margins or on A4, gets the page drawn smaller as a whole.
    const QPageLayout layout = m_device->pageLayout();
    // In landscape, Letter's sides are swapped so its width is compared along the same side as the
    // printable area.
    QSizeF letter = QPageSize(QPageSize::Letter).size(QPageSize::Inch);
    if (layout.orientation() == QPageLayout::Landscape)
        letter.transpose();
    const double printableWidth = layout.paintRect(QPageLayout::Inch).width();
    // A printable width of zero or less, or at least Letter's, keeps drawings at full size.
    if (printableWidth <= 0 || printableWidth >= letter.width())
        return 1.0;
    // 7.5 printable inches on portrait Letter give 7.5 / 8.5 ≈ 0.88.
    return printableWidth / letter.width();
}

double PainterPageSurface::toDeviceX(double twips) const {
    return twipsToDevice(twips, m_device->logicalDpiX());
}

double PainterPageSurface::toDeviceY(double twips) const {
    return twipsToDevice(twips, m_device->logicalDpiY());
}

namespace {

// A text field never written holds NULs, which a printer shows as nothing
// and a painter as boxes.
QString printable(const QString& text) {
    return text.contains(QChar(0)) ? QString(text).remove(QChar(0)) : text;
}

} // namespace

void PainterPageSurface::drawText(double x, double y, const QString& text) {
    if (!ensurePainter())
        return;
    const QFont f = qtFont();
    m_painter.setFont(f);
    m_painter.setPen(Qt::black);
    const QFontMetricsF metrics(f, m_device.get());
    // A twips y gives the text's top, but the painter draws at the baseline, so the ascent is
    // added.
    m_painter.drawText(QPointF(toDeviceX(x), toDeviceY(y) + metrics.ascent()), printable(text));
}

void PainterPageSurface::drawLine(double x1, double y1, double x2, double y2) {
    if (!ensurePainter())
        return;
    m_painter.setPen(pen());
    m_painter.drawLine(QPointF(toDeviceX(x1), toDeviceY(y1)), QPointF(toDeviceX(x2), toDeviceY(y2)));
}

void PainterPageSurface::drawCircle(double x, double y, double radius) {
    if (!ensurePainter())
        return;
    m_painter.setPen(pen());
    m_painter.setBrush(Qt::NoBrush);
    // The radius is converted on each axis separately, so a circle stays round on paper when x and
    // y resolutions differ.
    m_painter.drawEllipse(QPointF(toDeviceX(x), toDeviceY(y)), toDeviceX(radius), toDeviceY(radius));
}

void PainterPageSurface::drawArc(double x, double y, double radius, double startAngle, double endAngle) {
    if (!ensurePainter())
        return;
    m_painter.setPen(pen());
    m_painter.setBrush(Qt::NoBrush);
    const double rx = toDeviceX(radius);
    const double ry = toDeviceY(radius);
    const QRectF box(toDeviceX(x) - rx, toDeviceY(y) - ry, 2 * rx, 2 * ry);
    // Qt counts sixteenths of a degree, anticlockwise as seen on the page.
    const auto sixteenths = [](double radians) { return qRound(radians * 180.0 / std::numbers::pi * 16.0); };
    // Angles come in radians and the span is end minus start: 0 to π/2 gives 0 and 1440
    // sixteenths.
    m_painter.drawArc(box, sixteenths(startAngle), sixteenths(endAngle - startAngle));
}

QPen PainterPageSurface::pen() const {
    return QPen(Qt::black, drawWidth());
}

void PainterPageSurface::startNewPage(bool) {
    // A page break before anything was drawn still makes a page.
    if (!ensurePainter())
        return;
    // A refused page goes to fail, and drawing goes on with the same painter.
    if (!m_device->newPage())
        fail(QStringLiteral("The printer could not start a new page."));
}

void PainterPageSurface::finishDocument() {
    if (!m_painter.isActive())
        return; // nothing was drawn: nothing goes out
    if (!m_painter.end())
        fail(QStringLiteral("The printer did not take the document."));
}

void PainterPageSurface::applyOrientation(Orientation orientation) {
    m_device->setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
}

double PainterPageSurface::printableWidth() const {
    // Device pixels go back to twips, divided by the fit scale: 4500 pixels at 600 dpi are 10800
    // twips, reported as 12240 (8.5 inches) with a scale of 0.88.
    return double(m_device->width()) * kTwipsPerInch / m_device->logicalDpiX() / fitScale();
}

double PainterPageSurface::printableHeight() const {
    return double(m_device->height()) * kTwipsPerInch / m_device->logicalDpiY() / fitScale();
}

double PainterPageSurface::measureWidth(const QString& text) const {
    const QFontMetricsF metrics(qtFont(), m_device.get());
    // Measured in device pixels with the unscaled font, then turned back to twips; the painter's
    // fit scale later shrinks the text and its positions together.
    return metrics.horizontalAdvance(printable(text)) * kTwipsPerInch / m_device->logicalDpiX();
}

double PainterPageSurface::lineHeight() const {
    const QFontMetricsF metrics(qtFont(), m_device.get());
    return metrics.lineSpacing() * kTwipsPerInch / m_device->logicalDpiY();
}

double PainterPageSurface::printablePixelWidth() const {
    // These are raw device pixels, not divided by the fit scale, because drawGraphBox draws in
    // them with the painter's scale cleared.
    return m_device->width();
}

double PainterPageSurface::printablePixelHeight() const {
    return m_device->height();
}

bool PainterPageSurface::drawGraphBox(const GraphModel& graph, double left, double top, double width,
                                      double height) {
    // Returns false only when the painter cannot begin.
    if (!ensurePainter())
        return false;
    dv::drawGraphInDevicePixels(m_painter, graph, QRectF(left, top, width, height));
    return true;
}

double PainterPageSurface::averageCharWidth() const {
    const QFontMetricsF metrics(qtFont(), m_device.get());
    return metrics.averageCharWidth() * kTwipsPerInch / m_device->logicalDpiX();
}

} // namespace dv
