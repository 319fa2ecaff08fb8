/*
 * Renders a seal into a one-page PDF held in memory, the page rounded up to whole points and drawn
 * by the caller's paint function.
 */
#include "output/pdf_page.h"

#include "render/screen_dpi.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace orvan {
namespace {

// PDF pages are drawn at this resolution: finer than any printer the seal goes to.
constexpr int kPdfDpi = 1200;

}  // namespace

QByteArray OnePagePdf(const QSizeF& exactSize,
                      const std::function<void(QPainter& painter, double scale)>& paint) {
    // The 1e-6 keeps a size a hair over a whole point from gaining a point: 72.0000001 - 1e-6 =
    // 71.9999991, which ceils to 72.
    const QSizeF page(std::ceil(exactSize.width() - 1e-6), std::ceil(exactSize.height() - 1e-6));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter are scoped so the page is finished into the buffer before
        // buffer.data() is read.
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Orvan"));
        pdf.setResolution(kPdfDpi);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch));
        QPainter painter(&pdf);
        const double dotsPerPoint = kPdfDpi / 72.0;
        // Centres the exact seal on the rounded page, taking half the difference in points to
        // device dots at 1200/72 a point.
        painter.translate((page.width() - exactSize.width()) / 2 * dotsPerPoint,
                          (page.height() - exactSize.height()) / 2 * dotsPerPoint);
        paint(painter, double(kPdfDpi) / ScreenLogicalDpi());
    }
    return buffer.data();
}

}  // namespace orvan
