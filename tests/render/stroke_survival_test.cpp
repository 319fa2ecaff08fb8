// No stroke of a glyph is lost on the screen raster: a glyph drawn at screen resolution has
// the holes that the same glyph drawn smooth at 600 dpi has, and is in no more pieces.
// Filling the outline without antialiasing keeps a stroke only where it covers a pixel
// centre, so a thin horizontal of a Mincho face vanishes and 田 loses its inner holes.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "render/canvas.h"
#include "render/font_desc.h"
#include "render/font_enumeration.h"
#include "render/mono_text.h"
#include "render/raster.h"
#include "render/seal_render.h"
#include "render_test_support.h"

using namespace orvan;
using namespace render_test;

namespace {

// Characters whose strokes stand well apart, so their holes are plain to count.
const char16_t* const kCharacters[] = {u"一", u"二", u"三", u"口", u"日", u"田",
                                       u"目", u"山", u"王", u"工", u"上", u"中"};
constexpr double kPrintScale = 600.0 / 96.0;
constexpr int kMargin = 4;

// A binary picture: true where there is ink.
struct TBits {
    int Width = 0;
    int Height = 0;
    std::vector<bool> Ink;
    bool At(int x, int y) const { return Ink[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
};

TBits BitsOf(const QImage& image) {
    TBits bits{image.width(), image.height(), {}};
    bits.Ink.resize(std::size_t(bits.Width) * std::size_t(bits.Height));
    for (int y = 0; y < bits.Height; ++y)
        for (int x = 0; x < bits.Width; ++x)
            bits.Ink[std::size_t(y) * std::size_t(bits.Width) + std::size_t(x)] =
                qGray(image.pixel(x, y)) < 128;
    return bits;
}

// Connected regions of pixels whose ink equals `ink`: 8-neighbours for ink, 4 for the
// background (the pair that makes holes and pieces agree). Regions touching the border are
// left out when `inner` is set.
int Regions(const TBits& bits, bool ink, bool inner) {
    std::vector<bool> seen(bits.Ink.size());
    int count = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < bits.Height; ++y0) {
        for (int x0 = 0; x0 < bits.Width; ++x0) {
            const std::size_t i0 = std::size_t(y0) * std::size_t(bits.Width) + std::size_t(x0);
            if (seen[i0] || bits.Ink[i0] != ink) continue;
            bool touchesBorder = false;
            seen[i0] = true;
            stack.assign(1, {x0, y0});
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                if (x == 0 || y == 0 || x == bits.Width - 1 || y == bits.Height - 1)
                    touchesBorder = true;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || (!ink && dx != 0 && dy != 0)) continue;
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= bits.Width || ny >= bits.Height) continue;
                        const std::size_t n = std::size_t(ny) * std::size_t(bits.Width) + std::size_t(nx);
                        if (seen[n] || bits.Ink[n] != ink) continue;
                        seen[n] = true;
                        stack.push_back({nx, ny});
                    }
                }
            }
            if (!inner || !touchesBorder) ++count;
        }
    }
    return count;
}

struct TShape {
    int Pieces = 0;
    int Holes = 0;
};

TShape ShapeOf(const QImage& image) {
    const TBits bits = BitsOf(image);
    return {Regions(bits, true, false), Regions(bits, false, true)};
}

struct TCase {
    std::string Face;
    QString Text;
    int Direction = VerticalRightToLeft;
    TGlyphBox Box;
};

void Draw(TCanvas& canvas, const TCase& c) {
    TSealDesign design = NewDesign(c.Face, c.Face);
    design.Direction = c.Direction;
    canvas.FontColor = clBlack;
    canvas.Brush.Clear = true;
    DrawGlyph(canvas, TGlyphUnit{Sjis(c.Text), true, 0, 0}, c.Box, design);
}

QSize CanvasSize(const TCase& c) { return {c.Box.Right + kMargin, c.Box.Bottom + kMargin}; }

QImage OnScreen(const TCase& c) {
    QImage image = NewRaster(CanvasSize(c).width(), CanvasSize(c).height());
    TCanvas canvas(image);
    Draw(canvas, c);
    return image;
}

QImage AtPrintResolution(const TCase& c) {
    const QSize size = CanvasSize(c);
    QImage image(int(size.width() * kPrintScale) + 1, int(size.height() * kPrintScale) + 1,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kPrintScale, kPrintScale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    TCanvas canvas(painter, size.width(), size.height());
    Draw(canvas, c);
    return image;
}

// The Mincho and Gothic faces with Japanese glyphs that this machine has (Noto's CJK
// faces are a Gothic and a Mincho under other names; their other regions' faces share the
// outlines).
std::vector<std::string> MinchoAndGothicFaces() {
    std::vector<std::string> faces;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
        const bool kind = family.contains(QLatin1String("Mincho"), Qt::CaseInsensitive) ||
                          family.contains(QLatin1String("Gothic"), Qt::CaseInsensitive) ||
                          family.contains(QLatin1String("CJK JP"), Qt::CaseInsensitive) ||
                          family.contains(QStringLiteral("明朝")) ||
                          family.contains(QStringLiteral("ゴシック"));
        std::string sjis;
        if (kind && TryToSjis(family, sjis)) faces.push_back(sjis);
    }
    return faces;
}

}  // namespace

TEST(StrokeSurvivalTest, ScreenGlyphsKeepTheHolesOfTheSmoothOnes) {
    const std::vector<std::string> faces = MinchoAndGothicFaces();
    ASSERT_FALSE(faces.empty()) << "no Mincho or Gothic face installed";
    for (const std::string& face : faces) {
        for (const int size : {15, 19, 24, 31, 40}) {
            const TGlyphBox square{kMargin, kMargin, kMargin + size, kMargin + size};
            // Horizontal directions stretch the glyph to its box: a wide one and a narrow one.
            const TGlyphBox wide{kMargin, kMargin, kMargin + size * 3 / 2, kMargin + size};
            const TGlyphBox narrow{kMargin, kMargin, kMargin + size * 3 / 4, kMargin + size};
            for (const char16_t* text : kCharacters) {
                for (const TCase& c : {TCase{face, QString::fromUtf16(text), VerticalRightToLeft, square},
                                       TCase{face, QString::fromUtf16(text), HorizontalLeftToRight, wide},
                                       TCase{face, QString::fromUtf16(text), HorizontalLeftToRight, narrow}}) {
                    const TShape screen = ShapeOf(OnScreen(c));
                    const TShape smooth = ShapeOf(AtPrintResolution(c));
                    const std::string what = face + " " + c.Text.toStdString() + " box " +
                                             std::to_string(c.Box.Right - c.Box.Left) + "x" +
                                             std::to_string(size) + " direction " +
                                             std::to_string(c.Direction);
                    EXPECT_EQ(screen.Holes, smooth.Holes) << what;
                    EXPECT_LE(screen.Pieces, smooth.Pieces) << what;
                    EXPECT_GE(screen.Pieces, 1) << what;
                }
            }
        }
    }
}

// The company seals' glyphs at the templates' sizes on the screen (18 mm and 21 mm at 96 dpi)
// and at 120 pixels: the ring's, turned by FreeType before its 1-bit renderer draws them,
// and the 角印's, stretched into their cells, keep the holes the smooth 600-dpi outlines
// have. Each glyph is drawn alone where the seal's layout puts it.
TEST(StrokeSurvivalTest, CompanySealGlyphsKeepTheHolesOfTheSmoothOnes) {
    const QString ring = QStringLiteral("一二三口日田目山王工上中");
    struct TSeal {
        int Shape;
        int Diameter;
        QString Text;
    };
    const TSeal seals[] = {
        {FrameCompanyRing, 62, ring + QStringLiteral("\r\n日田\r\n口目")},  // 18 mm
        {FrameCompanyRing, 120, ring + QStringLiteral("\r\n日田\r\n口目")},
        {FrameSquareGrid, 73, QStringLiteral("田口日目山王工中三")},             // 21 mm
        {FrameSquareGrid, 73, QStringLiteral("田口日目\r\n中王")},             // cells cut to 1:2
    };
    int faces = 0, checked = 0;
    for (const char* face : {"IPAMincho", "IPAexGothic"}) {
        if (!QFontDatabase::families().contains(QLatin1String(face))) continue;
        ++faces;
        for (const TSeal& seal : seals) {
            TSealDesign design = NewDesign(face, face);
            design.FrameShape = seal.Shape;
            design.DiameterV = design.DiameterH = seal.Diameter;
            design.Lines = Sjis(seal.Text);
            const TRenderResult layout = LayoutSeal(design, TCharBoxOptions{});
            for (std::size_t i = 0; i < layout.GlyphUnits.size(); ++i) {
                for (std::size_t j = 0; j < layout.GlyphUnits[i].size(); ++j) {
                    const TGlyphUnit& unit = layout.GlyphUnits[i][j];
                    const TGlyphBox& box = layout.GlyphBoxes[i][j];
                    const TGlyphTurn* turn = i < layout.GlyphTurns.size() && j < layout.GlyphTurns[i].size()
                                                 ? &layout.GlyphTurns[i][j]
                                                 : nullptr;
                    // The glyph's surroundings: its box grown by half its size every way
                    // (enough for any turn), at both resolutions.
                    const int reach = std::max(box.Right - box.Left, box.Bottom - box.Top);
                    const QRect around(box.Left - reach / 2 - 2, box.Top - reach / 2 - 2,
                                       2 * reach + 4, 2 * reach + 4);
                    const auto draw = [&](TCanvas& canvas) {
                        canvas.FontColor = clBlack;
                        canvas.Brush.Clear = true;
                        DrawGlyph(canvas, unit, box, design, turn);
                    };
                    QImage screen = NewRaster(kSealWidth, kSealHeight);
                    {
                        TCanvas canvas(screen);
                        draw(canvas);
                    }
                    QImage fine(int(around.width() * kPrintScale), int(around.height() * kPrintScale),
                                QImage::Format_RGB32);
                    fine.fill(Qt::white);
                    {
                        QPainter painter(&fine);
                        painter.setRenderHint(QPainter::Antialiasing, true);
                        painter.scale(kPrintScale, kPrintScale);
                        painter.translate(-around.topLeft());
                        TCanvas canvas(painter, kSealWidth, kSealHeight);
                        draw(canvas);
                    }
                    const TShape coarse = ShapeOf(screen.copy(around));
                    const TShape smooth = ShapeOf(fine);
                    const std::string what = std::string(face) + " " + FromSjis(unit.Text).toStdString() +
                                             " em " + std::to_string(box.Bottom - box.Top) + " turned " +
                                             std::to_string(turn ? turn->Degrees : 0.0);
                    // No counter closes up and no stroke breaks. A turned glyph of 10 pixels
                    // (the 18 mm ring on the screen) may pinch a background pixel off between
                    // the stair steps of two strokes: an extra hole, no stroke lost.
                    if (turn && turn->Degrees != 0) {
                        EXPECT_GE(coarse.Holes, smooth.Holes) << what;
                    } else {
                        EXPECT_EQ(coarse.Holes, smooth.Holes) << what;
                    }
                    EXPECT_LE(coarse.Pieces, smooth.Pieces) << what;
                    EXPECT_GE(coarse.Pieces, 1) << what;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(faces, 0) << "neither IPAMincho nor IPAexGothic is installed";
    EXPECT_GT(checked, 40 * faces);  // every glyph of every seal was laid out and drawn
}

// Every text face of the lists is drawn by the 1-bit rasteriser, TrueType, CFF and Type 1
// outlines, single files and collections alike: the outline fill that stands in for a face
// FreeType cannot read would lose strokes again. Symbol faces (which cannot even show their
// own name) are no seal faces and may be filled.
TEST(StrokeSurvivalTest, EveryListedFaceIsDrawnOneBit) {
    const TFontLists lists = BuildFontLists();
    std::vector<std::string> faces = lists.Full;
    faces.insert(faces.end(), lists.Half.begin(), lists.Half.end());
    ASSERT_FALSE(faces.empty());
    std::vector<std::string> failed;
    for (const std::string& face : faces) {
        QFont font(FamilyForFace(face));
        if (!FamilyDrawsOwnName(font.family())) continue;
        font.setPixelSize(24);
        const bool japanese = QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::Japanese);
        const auto mono = RenderMonoText(font, 1.0, 20, japanese ? QStringLiteral("田A") : QStringLiteral("A"));
        if (!mono || mono->Mask.isNull()) failed.push_back(FromSjis(face).toStdString());
    }
    EXPECT_TRUE(failed.empty()) << ::testing::PrintToString(failed);
}

// Absurd requests (from hand-edited records) draw something or nothing, never crash: the
// 1-bit rasteriser declines what it cannot hold and the outline stands in.
TEST(StrokeSurvivalTest, AbsurdRequestsAreDeclinedOrDrawn) {
    struct TRequest {
        int Em;
        double ScaleX;
        QString Text;
    };
    const TRequest requests[] = {{1, 1.0, QStringLiteral("田")},   {1, 0.001, QStringLiteral("A")},
                                 {4000, 1.0, QStringLiteral("一")}, {4000, 40.0, QStringLiteral("A")},
                                 {24, 1.0, QString()},              {24, 1.0, QStringLiteral(" \t")},
                                 {24, 1.0, QString(QChar(1))},      {24, 1.0, QStringLiteral("\U0001F600")}};
    for (const TRequest& r : requests) {
        QFont font(QStringLiteral("IPAMincho"));
        font.setPixelSize(r.Em);
        font.setUnderline(true);
        const auto mono = RenderMonoText(font, r.ScaleX, r.Em, r.Text);
        if (mono) {
            EXPECT_FALSE(mono->Mask.isNull()) << r.Em << " " << r.Text.toStdString();
        }
    }
}
