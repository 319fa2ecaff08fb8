// Writes the program's icon for the desktop's icon theme, drawn by the same code as the
// window's icon:
//   make_icons OUTDIR
// gives OUTDIR/hicolor/scalable/apps/orvan.svg and OUTDIR/hicolor/NxN/apps/orvan.png for the
// usual sizes from 16 to 256.
#include "app/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

constexpr int kPngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The SVG's own size: any will do, it scales.
constexpr int kSvgSize = 256;

bool Fail(const QString& what) {
    std::fprintf(stderr, "make_icons: %s\n", qPrintable(what));
    return false;
}

QString AppsFolder(const QString& out, const QString& size) {
    const QString folder = out + QStringLiteral("/hicolor/") + size + QStringLiteral("/apps");
    QDir().mkpath(folder);
    return folder;
}

bool WritePng(const QString& out, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    orvan::DrawProgramIcon(p, size);
    p.end();
    const QString path = AppsFolder(out, QStringLiteral("%1x%1").arg(size)) + QStringLiteral("/orvan.png");
    return image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG") || Fail(path);
}

bool WriteSvg(const QString& out) {
    const QString path = AppsFolder(out, QStringLiteral("scalable")) + QStringLiteral("/orvan.svg");
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSvgSize, kSvgSize));
    svg.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
    svg.setTitle(QStringLiteral("Orvan"));
    QPainter p;
    if (!p.begin(&svg)) return Fail(path);
    orvan::DrawProgramIcon(p, kSvgSize);
    return p.end() || Fail(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTDIR\n");
        return 1;
    }
    const QString out = QFile::decodeName(argv[1]);
    bool ok = WriteSvg(out);
    for (const int size : kPngSizes) ok = WritePng(out, size) && ok;
    return ok ? 0 : 2;
}
