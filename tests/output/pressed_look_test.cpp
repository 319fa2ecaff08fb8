// The pressed look: reproducible from its seed, voids that grow with かすれ without cutting
// a stroke up to 50, a tilt by the angle asked about the seal's centre, and ink alone (no
// fringe) in transparent outputs. Read back with Qt's decoder and counted independently.
#include "output/pressed_look.h"
#include "output/pressed_output.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QProcess>

#include "ink_pieces.h"
#include "model/seal_size.h"
#include "model/sjis.h"
#include "output/export_scaled.h"
#include "png_inspect.h"
#include "render/screen_dpi.h"
#include "support/pdf_pages.h"
#include "support/temp_folder.h"

using namespace orvan;
using namespace ink_test;

namespace {

constexpr double k600 = 600.0 / 96.0;

TSealDesign Mincho(const QString& text, double mm) {
    TSealDesign d = NewDesign("IPAMincho", "IPAMincho");
    d.Lines = ToSjis(text);
    const TDiameterChoice size = DiametersForSize({mm, mm}, ScreenLogicalDpi(), d.FrameWidth);
    EXPECT_TRUE(size.Refusal.isEmpty()) << size.Refusal.toStdString();
    SetDiameters(d, size.Vertical, size.Horizontal);
    return d;
}

std::int64_t Coverage(const QImage& ink) {
    std::int64_t sum = 0;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x) sum += qAlpha(ink.pixel(x, y));
    return sum;
}

// A plain block of ink with a thin bar across it: enough edges and strokes for every
// effect, drawn without the renderer.
QImage InkBlock() {
    QImage ink(160, 96, QImage::Format_ARGB32);
    ink.fill(0);
    for (int y = 10; y < 86; ++y)
        for (int x = 12; x < 150; ++x)
            if (y < 40 || y >= 70 || (y >= 54 && y < 57)) ink.setPixel(x, y, 0xFFC00000u);
    return ink;
}

class PressedLookTest : public ::testing::Test {
protected:
    TScreenDpiOverride dpi_{96};
    TempFolder settings_;
};

TEST_F(PressedLookTest, OneSeedOnePicture) {
    const TSealDesign d = Mincho(QStringLiteral("山田"), 15);
    const TScaledOutput look{TOutputKind::AlphaPng, 600, true, {40, 20, -2, 7}};
    const QByteArray first = ScaledSealBytes(d, settings_.path(), look);
    EXPECT_EQ(ScaledSealBytes(d, settings_.path(), look), first);
    TScaledOutput other = look;
    other.Look.Seed = 8;
    const QImage a = DecodeWithQt(first), b = DecodeWithQt(ScaledSealBytes(d, settings_.path(), other));
    ASSERT_EQ(a.size(), b.size());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_GT(differing, a.width() * a.height() / 50) << "two seeds, nearly one picture";

    // Users keep their seeds: a seed's pattern is the same on every machine and in every
    // later version. Pinned on a block drawn without fonts.
    QImage block = InkBlock();
    PressInk(block, {50, 30, 0, 12345, 1}, {600 / 25.4, 15});
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(block.constBits()), int(block.sizeInBytes())),
        QCryptographicHash::Sha256);
    EXPECT_EQ(digest.toHex().left(16), QByteArray("cf8e0b0a27f3717d")) << digest.toHex().toStdString();
}

TEST_F(PressedLookTest, InkFallsAsKasureRises) {
    const TSealDesign d = Mincho(QStringLiteral("山田"), 15);
    const TScreenSeal seal = ScreenSeal(d, settings_.path());
    for (const std::uint32_t seed : {1u, 7u, 4000000000u}) {
        std::int64_t previous = -1;
        for (const int kasure : {0, 25, 50, 75, 100}) {
            const std::int64_t ink = Coverage(PressedInkImage(d, seal, k600, {kasure, 0, 0, seed}));
            if (previous >= 0) {
                EXPECT_LT(ink, previous) << "seed " << seed << " かすれ " << kasure;
            }
            previous = ink;
        }
        // At full strength the voids are plain to see.
        EXPECT_LT(previous, Coverage(PressedInkImage(d, seal, k600, {})) * 3 / 4) << seed;
    }
}

TEST_F(PressedLookTest, NoStrokeIsCutUpToFifty) {
    int brokenAtFull = 0;
    for (const QString& text : {QStringLiteral("山田"), QStringLiteral("株式会社")}) {
        for (const double mm : {10.5, 18.0}) {
            const TSealDesign d = Mincho(text, mm);
            const TScreenSeal seal = ScreenSeal(d, settings_.path());
            const QImage plain = PressedInkImage(d, seal, k600, {});
            for (std::uint32_t seed = 1; seed <= 6; ++seed) {
                // にじみ's bleed beyond a piece is not counted: only what stays inside it.
                for (const TPressedLook look : {TPressedLook{50, 0, 0, seed}, TPressedLook{30, 0, 0, seed},
                                                TPressedLook{50, 100, 0, seed}}) {
                    EXPECT_EQ(BrokenPieces(plain, PressedInkImage(d, seal, k600, look)), 0)
                        << text.toStdString() << " " << mm << " mm seed " << seed << " かすれ " << look.Kasure;
                }
                brokenAtFull += BrokenPieces(plain, PressedInkImage(d, seal, k600, {100, 0, 0, seed}));
            }
        }
    }
    // The count sees a cut stroke: beyond 50 the voids may cut them, and at 100 they do.
    EXPECT_GT(brokenAtFull, 0);
}

TEST_F(PressedLookTest, TiltTurnsTheInkAboutItsCentre) {
    // A wide rectangle with one line across: its ink has a clear long axis.
    TSealDesign d = NewDesign("IPAGothic", "IPAGothic");
    d.Lines = ToSjis(QStringLiteral("山田一郎"));
    d.Direction = HorizontalLeftToRight;
    d.FrameShape = FrameRectangle;
    SetDiameters(d, 30, 90);
    const TScreenSeal seal = ScreenSeal(d, settings_.path());
    const QImage straight = PressedInkImage(d, seal, k600, {});
    const TMoments s = MomentsOf(straight);
    const QPointF straightCentre(straight.width() / 2.0, straight.height() / 2.0);
    // Version 2 draws the seal turned; 3 turns the upright drawing's pixels at 600 dpi.
    for (const int version : {2, 3}) {
        for (const double tilt : {-5.0, -2.0, 0.5, 3.5, 5.0}) {
            SCOPED_TRACE(version);
            const QImage turned = PressedInkImage(d, seal, k600, {0, 0, tilt, 1, version});
            const TMoments t = MomentsOf(turned);
            EXPECT_NEAR(t.Angle - s.Angle, tilt, 0.2) << tilt;
            EXPECT_NEAR(t.Mass, s.Mass, s.Mass * 0.01) << tilt;
            // The centroid goes round the crop's centre, which is the turned image's middle.
            const double r = tilt * M_PI / 180.0;
            const double dx = s.X + 0.5 - straightCentre.x(), dy = s.Y + 0.5 - straightCentre.y();
            EXPECT_NEAR(t.X + 0.5, turned.width() / 2.0 + dx * std::cos(r) - dy * std::sin(r), 1.5) << tilt;
            EXPECT_NEAR(t.Y + 0.5, turned.height() / 2.0 + dx * std::sin(r) + dy * std::cos(r), 1.5) << tilt;
        }
    }
}

// The newest version turns the upright drawing's pixels where they are fine (600 dpi and
// more): the same ink as the turned drawing but for the resample's slight softening, an edge
// at most a pixel (0.04 mm) wider. Coarser pixels are drawn turned, as before, where a
// resample's softening would show.
TEST_F(PressedLookTest, PixelsAreTurnedOnlyWhereTheyAreFine) {
    const TSealDesign d = Mincho(QStringLiteral("山田"), 15);
    const TScreenSeal seal = ScreenSeal(d, settings_.path());
    auto partial = [](const QImage& ink) {
        int n = 0;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x) {
                const int a = qAlpha(ink.pixel(x, y));
                n += a > 0 && a < 255;
            }
        return n;
    };
    for (const double tilt : {-3.0, 4.5}) {
        const QImage drawn = PressedInkImage(d, seal, k600, {0, 0, tilt, 1, 2});
        const QImage turned = PressedInkImage(d, seal, k600, {0, 0, tilt, 1, 3});
        ASSERT_EQ(turned.size(), drawn.size());
        EXPECT_NE(turned, drawn);
        std::int64_t apart = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                apart += std::abs(qAlpha(turned.pixel(x, y)) - qAlpha(drawn.pixel(x, y)));
        EXPECT_LT(apart, Coverage(drawn) / 20) << tilt;
        EXPECT_LT(partial(turned), partial(drawn) * 2) << tilt;
        for (const double coarse : {1.0, 2.0, 599.0 / 96.0})
            EXPECT_EQ(PressedInkImage(d, seal, coarse, {0, 0, tilt, 1, 3}),
                      PressedInkImage(d, seal, coarse, {0, 0, tilt, 1, 2}))
                << coarse;
    }
}

TEST_F(PressedLookTest, TransparentOutputsCarryTheInkAlone) {
    TSealDesign d = Mincho(QStringLiteral("山田"), 12);
    d.BackColor = MakeColor(255, 255, 0);
    for (const bool insideOnly : {false, true}) {
        d.BackInsideOnly = insideOnly;
        for (const TOutputKind kind : {TOutputKind::TransparentPng, TOutputKind::AlphaPng}) {
            for (const bool antialias : {false, true}) {
                const QImage image = DecodeWithQt(ScaledSealBytes(
                    d, settings_.path(), {kind, 300, antialias, {60, 50, 2.5, 3}}));
                ASSERT_FALSE(image.isNull());
                const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
                int partial = 0, wrong = 0;
                for (int y = 0; y < argb.height(); ++y)
                    for (int x = 0; x < argb.width(); ++x) {
                        const QRgb p = argb.pixel(x, y);
                        if (qAlpha(p) == 0) continue;
                        partial += qAlpha(p) < 255;
                        wrong += (p & 0xFFFFFFu) != (ToQRgb(d.InkColor) & 0xFFFFFFu);
                    }
                EXPECT_GT(partial, 0);
                EXPECT_EQ(wrong, 0) << insideOnly << " " << int(kind) << " " << antialias;
            }
        }
    }
}

TEST_F(PressedLookTest, OpaqueVoidsShowWhatLiesUnderTheInk) {
    TSealDesign d = Mincho(QStringLiteral("山田"), 12);
    d.BackColor = MakeColor(255, 255, 0);
    d.InkColor = MakeColor(0, 0, 255);
    // Blue ink over yellow inside the frame and white outside: every pixel is a mix of the
    // ink with one of the two, and the voids open onto yellow.
    const QImage image = DecodeWithQt(
        ScaledSealBytes(d, settings_.path(), {TOutputKind::Png, 300, false, {80, 0, 0, 5}}));
    ASSERT_FALSE(image.isNull());
    int yellow = 0, strange = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Ink at a over (255, 255, u), u from 0 (yellow) to 255 (white, or a smooth edge
            // between them): red = green = 255 (1 - a) and blue = 255 a + u (1 - a), so red
            // equals green and red + blue is at least 255 (within rounding).
            if (std::abs(qRed(p) - qGreen(p)) > 1 || qRed(p) + qBlue(p) < 254) ++strange;
            yellow += (p & 0xFFFFFFu) == 0xFFFF00u;
        }
    EXPECT_EQ(strange, 0);
    EXPECT_GT(yellow, 0);
}

TEST_F(PressedLookTest, VectorOutputsTurnAsPathsAndCarryVoidsAsAnImage) {
    const TSealDesign d = Mincho(QStringLiteral("山田"), 12);
    const QString svgTilt = QString::fromUtf8(
        ScaledSealBytes(d, settings_.path(), {TOutputKind::Svg, 0, false, {0, 0, 3, 1}}));
    EXPECT_FALSE(svgTilt.contains(QLatin1String("<image")));
    EXPECT_TRUE(svgTilt.contains(QLatin1String("<path")));
    const QString svgVoids = QString::fromUtf8(
        ScaledSealBytes(d, settings_.path(), {TOutputKind::Svg, 0, false, {40, 0, 3, 1}}));
    EXPECT_TRUE(svgVoids.contains(QLatin1String("<image")));
    EXPECT_TRUE(svgVoids.contains(QLatin1String("<path")));  // the frame's paper stays vector

    // The PDF's seal turns by the tilt, drawn back by poppler: its ink (the green taken
    // away from the paper's white) has its long axis turned by the angle.
    TSealDesign wide = Mincho(QStringLiteral("山田一郎"), 12);
    wide.Direction = HorizontalLeftToRight;
    wide.FrameShape = FrameRectangle;
    SetDiameters(wide, 30, 90);
    auto inkOfPdf = [&](double tilt) {
        settings_.write(QStringLiteral("turn.pdf"),
                        ScaledSealBytes(wide, settings_.path(), {TOutputKind::Pdf, 0, false, {0, 0, tilt, 1}}));
        const QImage page = RenderPdfPage(settings_.file(QStringLiteral("turn.pdf")), 600, settings_.file(QStringLiteral("turn")));
        QImage ink(page.size(), QImage::Format_ARGB32);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) ink.setPixel(x, y, qRgba(255, 0, 0, 255 - qGreen(page.pixel(x, y))));
        return MomentsOf(ink);
    };
    const TMoments straight = inkOfPdf(0);
    for (const double tilt : {-4.0, 2.5}) EXPECT_NEAR(inkOfPdf(tilt).Angle - straight.Angle, tilt, 0.2) << tilt;

    // pdfimages lists the images of a PDF with their pixels, their soft masks and their
    // resolution.
    for (const bool voids : {false, true}) {
        settings_.write(QStringLiteral("seal.pdf"),
                        ScaledSealBytes(d, settings_.path(),
                                        {TOutputKind::Pdf, 0, false, {voids ? 40 : 0, 0, -2, 1}}));
        QProcess p;
        p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), settings_.file(QStringLiteral("seal.pdf"))});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QStringList rows = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).mid(2);
        if (!voids) {
            EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
            continue;
        }
        bool image = false, mask = false;
        for (const QString& row : rows) {
            const QStringList f = row.simplified().split(u' ');
            ASSERT_GE(f.size(), 14);
            const bool lossless = f[8] != QLatin1String("jpeg");
            if (f[2] == QLatin1String("image")) image = lossless && f[12].toInt() >= 599 && f[13].toInt() >= 599;
            if (f[2] == QLatin1String("smask")) mask = lossless && f[12].toInt() >= 599;
        }
        EXPECT_TRUE(image && mask) << rows.join(u'\n').toStdString();
    }
}

}  // namespace
