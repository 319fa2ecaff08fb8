// The seal at other resolutions and on vector devices, read back by independent readers:
// Qt's PNG reader and pngcheck, the PNG chunks by hand, Qt SVG, and poppler's pdftoppm.
#include "output/export_scaled.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QPainter>

#include <cmath>

#include "model/orvan_error.h"
#include "model/sjis.h"
#include "output/bmp_file.h"
#include "output/crop.h"
#include "png_inspect.h"
#include "render/settings_cache.h"
#include "render/raster.h"
#include "render/screen_dpi.h"
#include "render/seal_golden_designs.h"
#include "render/seal_render.h"
#include "support/temp_folder.h"

using namespace orvan;

namespace {

constexpr TColor kYellow = MakeColor(255, 255, 0);

TSealDesign Yamada() {
    TSealDesign d = NewDesign("IPAMincho", "IPAGothic");
    d.Lines = ToSjis(QStringLiteral("山田"));
    return d;
}

QImage ScreenCrop(const TSealDesign& d, const TempFolder& settings) {
    QImage raster = NewRaster(kSealWidth, kSealHeight);
    RenderSeal(raster, d, CurrentCharBoxOptions(settings.path()));
    return *CropToContent(raster, d);
}

bool IsInk(QRgb p, TColor ink) { return (p & 0xFFFFFF) == (ToQRgb(ink) & 0xFFFFFF); }

std::uint32_t BigEndian32(const QByteArray& data, int at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | std::uint8_t(data[at + i]);
    return v;
}

TEST(ExportScaledTest, ScreenResolutionGivesTheCropOfTheWindowsRaster) {
    const TempFolder settings;
    for (const auto& g : render_test::GoldenDesigns()) {
        const QImage scaled =
            ScaledSealImage(g.Design, settings.path(), ScreenLogicalDpi(), false, false);
        EXPECT_EQ(scaled, ScreenCrop(g.Design, settings)) << g.Name;
    }
    // The BMP differs from the export dialog's by the recorded resolution alone.
    const TSealDesign d = Yamada();
    QByteArray bmp = ScaledSealBytes(d, settings.path(), {TOutputKind::Bmp, 0, false});
    const int ppm = int(std::lround(ScreenLogicalDpi() / 0.0254));
    for (int at : {38, 42})  // little-endian pixels per metre, x and y
        EXPECT_EQ(std::uint8_t(bmp[at]) | std::uint8_t(bmp[at + 1]) << 8, ppm);
    bmp.replace(38, 8, QByteArray(8, '\0'));
    EXPECT_EQ(bmp, BmpBytes(ScreenCrop(d, settings)));
}

TEST(ExportScaledTest, SixHundredDpiPngIsTheSameSealFiner) {
    const TempFolder settings;
    const TSealDesign d = Yamada();
    const QString file = settings.file(QStringLiteral("seal.png"));
    ExportSealScaled(d, settings.path(), settings.file(QStringLiteral("seal.txt")),
                     {TOutputKind::Png, 600, false});
    EXPECT_PNGCHECK_ACCEPTS(file);
    const QByteArray bytes = settings.read(QStringLiteral("seal.png"));
    const auto chunks = ParseChunks(bytes);
    ASSERT_EQ(ChunkTypes(chunks), (std::vector<std::string>{"IHDR", "pHYs", "IDAT", "IEND"}));
    EXPECT_EQ(BigEndian32(chunks[1].Data, 0), 23622u);
    EXPECT_EQ(BigEndian32(chunks[1].Data, 4), 23622u);
    EXPECT_EQ(chunks[1].Data.at(8), 1);

    const QImage big = DecodeWithQt(file);
    const QImage small = ScreenCrop(d, settings);
    const double k = 600.0 / ScreenLogicalDpi();
    ASSERT_EQ(small.size(), QSize(51, 51));  // a 45-pixel seal with its pen of 2
    EXPECT_NEAR(big.width(), 51 * k, 1.0);
    EXPECT_NEAR(big.height(), 51 * k, 1.0);
    // Every ink pixel of either lies within a pixel of the ink of the other, at 96 dpi.
    auto inkNear = [](const QImage& image, double x, double y, double reach, TColor ink) {
        for (int yy = int(std::floor(y - reach)); yy <= int(std::ceil(y + reach)); ++yy)
            for (int xx = int(std::floor(x - reach)); xx <= int(std::ceil(x + reach)); ++xx)
                if (xx >= 0 && yy >= 0 && xx < image.width() && yy < image.height() &&
                    IsInk(image.pixel(xx, yy), ink))
                    return true;
        return false;
    };
    auto farInk = [&](const QImage& fine, const QImage& coarse, bool bothWays) {
        int far = 0;
        if (bothWays)
            for (int y = 0; y < fine.height(); ++y)
                for (int x = 0; x < fine.width(); ++x)
                    if (IsInk(fine.pixel(x, y), d.InkColor) &&
                        !inkNear(coarse, (x + 0.5) / k - 0.5, (y + 0.5) / k - 0.5, 1.0, d.InkColor))
                        ++far;
        for (int y = 0; y < coarse.height(); ++y)
            for (int x = 0; x < coarse.width(); ++x)
                if (IsInk(coarse.pixel(x, y), d.InkColor) &&
                    !inkNear(fine, (x + 0.5) * k - 0.5, (y + 0.5) * k - 0.5, k, d.InkColor))
                    ++far;
        return far;
    };
    // The ring alone, both ways; with the glyphs, every ink pixel of the screen's raster has
    // ink near it at 600 dpi (the other way round thin strokes that the screen's raster
    // drops at its coarse pixels show).
    TSealDesign ring = d;
    ring.Lines.clear();
    EXPECT_EQ(farInk(ScaledSealImage(ring, settings.path(), 600, false, false),
                     ScreenCrop(ring, settings), true),
              0);
    EXPECT_EQ(farInk(big, small, false), 0);
}


TEST(ExportScaledTest, AlphaPngHoldsOnlyInkAtSomeAlpha) {
    const TempFolder settings;
    TSealDesign normal = Yamada();
    normal.BackInsideOnly = false;
    normal.BackColor = kYellow;
    TSealDesign inverted = normal;
    inverted.Inverted = true;
    for (const TSealDesign& d : {normal, inverted}) {
        for (const TOutputKind kind : {TOutputKind::AlphaPng, TOutputKind::TransparentPng}) {
            const QByteArray bytes = ScaledSealBytes(d, settings.path(), {kind, 600, true});
            const auto chunks = ParseChunks(bytes);
            ASSERT_FALSE(chunks.empty());
            EXPECT_EQ(chunks[0].Data.at(9), 6) << "colour type RGBA";
            const QImage image = DecodeWithQt(bytes);
            ASSERT_FALSE(image.isNull());
            int partial = 0;
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (qAlpha(p) == 0) continue;
                    ASSERT_TRUE(IsInk(p, d.InkColor)) << x << "," << y << " " << std::hex << p;
                    (qAlpha(p) == 255 ? opaque : partial)++;
                }
            EXPECT_GT(partial, 100);  // smooth edges
            EXPECT_GT(opaque, 1000);
        }
    }
    // Without antialiasing the colour-key type stays the export dialog's: RGB and tRNS.
    const auto chunks = ParseChunks(
        ScaledSealBytes(normal, settings.path(), {TOutputKind::TransparentPng, 600, false}));
    EXPECT_EQ(ChunkTypes(chunks),
              (std::vector<std::string>{"IHDR", "pHYs", "tRNS", "IDAT", "IEND"}));
}

TEST(ExportScaledTest, SvgHasTheSealsSizeAndOutlinesOnly) {
    const TempFolder settings;
    const TSealDesign d = Yamada();
    const QByteArray svg = ScaledSealBytes(d, settings.path(), {TOutputKind::Svg, 0, false});
    EXPECT_FALSE(svg.contains("<text"));
    EXPECT_TRUE(svg.contains("<path"));
    const double mm = 51 * 25.4 / ScreenLogicalDpi();
    const QRegularExpressionMatch size = QRegularExpression(
        QStringLiteral("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")).match(QString::fromUtf8(svg));
    ASSERT_TRUE(size.hasMatch()) << svg.left(400).constData();
    EXPECT_NEAR(size.captured(1).toDouble(), mm, 0.05);
    EXPECT_NEAR(size.captured(2).toDouble(), mm, 0.05);
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // Drawn back at the screen's pixels it has the crop's ink. The raster keeps a pixel for
    // every stroke, also one that covers only part of it: so does this count.
    QImage back(51, 51, QImage::Format_RGB32);
    back.fill(Qt::white);
    {
        QPainter p(&back);
        renderer.render(&p, QRectF(0, 0, 51, 51));
    }
    const QImage crop = ScreenCrop(d, settings);
    int inkBack = 0, inkCrop = 0;
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 51; ++x) {
            inkBack += qRed(back.pixel(x, y)) > 200 && qGreen(back.pixel(x, y)) < 160;
            inkCrop += IsInk(crop.pixel(x, y), d.InkColor);
        }
    EXPECT_NEAR(inkBack, inkCrop, inkCrop * 0.15);
}

TEST(ExportScaledTest, PdfIsOnePageOfTheSealsSizeAndDrawsTheSameSeal) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    const TempFolder settings;
    const TSealDesign d = Yamada();
    ExportSealScaled(d, settings.path(), settings.file(QStringLiteral("seal")),
                     {TOutputKind::Pdf, 0, false});
    const QString pdf = settings.file(QStringLiteral("seal.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished());
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << text.toStdString();
    // The page is the seal's real size: its screen pixels at the screen's pixels per inch.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(text);
    ASSERT_TRUE(size.hasMatch()) << text.toStdString();
    const double mm = 51 * 25.4 / ScreenLogicalDpi();
    for (int i : {1, 2}) {  // whole points, at most one more than the seal
        const double page = size.captured(i).toDouble() * 25.4 / 72;
        EXPECT_GE(page, mm - 1e-3);
        EXPECT_LE(page, mm + 25.4 / 72);
    }

    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), pdf, settings.file(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage page(settings.file(QStringLiteral("page.png")));
    const QImage raster = ScaledSealImage(d, settings.path(), 600, true, false);
    ASSERT_FALSE(page.isNull());
    // The page is up to a point (8 pixels at 600 dpi) larger, the seal in its middle.
    const int dx = (page.width() - raster.width()) / 2;
    const int dy = (page.height() - raster.height()) / 2;
    EXPECT_GE(dx, -1);
    EXPECT_LE(dx, 5);
    EXPECT_GE(dy, -1);
    EXPECT_LE(dy, 5);
    // Mostly the same pixels: edges may differ by their antialiasing.
    int differ = 0;
    const int w = std::min(page.width() - dx, raster.width());
    const int h = std::min(page.height() - dy, raster.height());
    for (int y = std::max(0, -dy); y < h; ++y)
        for (int x = std::max(0, -dx); x < w; ++x) {
            const QRgb a = page.pixel(x + dx, y + dy);
            const QRgb b = raster.pixel(x, y);
            differ += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) > 96;
        }
    EXPECT_LT(differ, w * h / 50) << differ << " of " << w * h;
}

TEST(ExportScaledTest, NothingToOutputAndTheExtensionAreAsForTheExport) {
    const TempFolder settings;
    TSealDesign d = Yamada();
    d.InkColor = clWhite;
    EXPECT_THROW(ScaledSealBytes(d, settings.path(), {TOutputKind::Pdf, 0, false}), OrvanError);
    // A resolution no memory holds is refused with a message, whatever its size.
    for (const int dpi : {100000, 2147483647})
        EXPECT_THROW(ScaledSealBytes(Yamada(), settings.path(), {TOutputKind::Png, dpi, false}),
                     OrvanError);
    const TSealDesign ok = Yamada();
    // The message names the real size: the 51-pixel crop at 96 pixels per inch, 13.49 mm.
    ASSERT_EQ(ScreenCrop(ok, settings).size(), QSize(51, 51));
    ASSERT_EQ(ScreenLogicalDpi(), 96);
    EXPECT_EQ(ExportSealScaled(ok, settings.path(), settings.file(QStringLiteral("a.png")),
                               {TOutputKind::Svg, 0, false}),
              settings.file(QStringLiteral("a.svg")) + QStringLiteral("（13.5 mm）を出力しました。"));
    EXPECT_TRUE(QFile::exists(settings.file(QStringLiteral("a.svg"))));
}

}  // namespace

// Only the export dialog's three, at the seal's own pixels and aliased, are written from
// the window's raster; the command line picks its writer by the same rule.
TEST(ExportScaledTest, ScreenPixelOutputsAreTheDialogsOwnThree) {
    const struct {
        TScaledOutput Output;
        bool ScreenPixels;
    } cases[] = {
        {{TOutputKind::Bmp, 0, false}, true},
        {{TOutputKind::Png, 0, false}, true},
        {{TOutputKind::TransparentPng, 0, false}, true},
        {{TOutputKind::Png, 600, false}, false},
        {{TOutputKind::Bmp, 0, true}, false},
        {{TOutputKind::AlphaPng, 0, false}, false},
        {{TOutputKind::Svg, 0, false}, false},
        {{TOutputKind::Pdf, 0, false}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsScreenPixelOutput(c.Output), c.ScreenPixels)
            << int(c.Output.Kind) << " " << c.Output.Dpi << " " << c.Output.Antialias;
    }
}
