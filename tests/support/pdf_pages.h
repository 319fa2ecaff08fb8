#pragma once
// Pages of a PDF drawn back by poppler's pdftoppm, and the ink measured on them, so that a
// printed size is checked by another renderer than ours.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Part of the PDF's first page as pdftoppm draws it at dpi: the pixels of region (at that
// dpi), or the whole page for an empty region. Null when poppler's tools are missing.
inline QImage RenderPdfRegion(const QString& pdf, int dpi, const QRect& region,
                              const QString& outPrefix) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) return {};
    QStringList args{QStringLiteral("-r"), QString::number(dpi)};
    if (!region.isEmpty())
        args << QStringLiteral("-x") << QString::number(region.x()) << QStringLiteral("-y")
             << QString::number(region.y()) << QStringLiteral("-W")
             << QString::number(region.width()) << QStringLiteral("-H")
             << QString::number(region.height());
    args << QStringLiteral("-png") << QStringLiteral("-singlefile") << pdf << outPrefix;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(outPrefix + QStringLiteral(".png"));
}

inline QImage RenderPdfPage(const QString& pdf, int dpi, const QString& outPrefix) {
    return RenderPdfRegion(pdf, dpi, QRect(), outPrefix);
}

// The bounding box of the pixels whose green is below half: black, red or blue ink on
// white paper, at least half covered. An empty rectangle when there are none.
inline QRect InkBounds(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        int left = -1, right = -1;
        for (int x = 0; x < rgb.width(); ++x)
            if (qAlpha(row[x]) >= 128 && qGreen(row[x]) < 128) {
                if (left < 0) left = x;
                right = x;
            }
        if (left >= 0) box |= QRect(left, y, right - left + 1, 1);
    }
    return box;
}

// Pixels at dpi in millimetres.
inline double MillimetresAt(int pixels, int dpi) { return pixels * 25.4 / dpi; }
