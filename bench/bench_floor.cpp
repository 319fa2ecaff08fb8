// RenderSeal beside the least a bare Qt program does for the same picture: fill the raster,
// draw the ring and the glyphs with fonts made beforehand. Two pictures: "山田", and a text
// of 80 characters in eight columns; and typing, a new text at every redraw. The ratios are
// printed after the runs.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/char_box_options.h"
#include "model/seal_design.h"
#include "model/sjis.h"
#include "render/settings_cache.h"
#include "render/seal_render.h"

namespace {

using namespace orvan;

using orvan_bench::SettingsFolder;

TSealDesign Yamada() {
    TSealDesign design = NewDesign("IPAMincho", "IPAPGothic");
    design.Lines = ToSjis(QStringLiteral("山田"));
    return design;
}

// Eight columns of ten characters in a 300-pixel ring.
TSealDesign EightyCharacters() {
    TSealDesign design = NewDesign("IPAMincho", "IPAPGothic");
    QString text;
    const QString characters = QStringLiteral("株式会社オルヴァン之印山田太郎鈴木一郎佐藤花子");
    for (int column = 0; column < 8; ++column) {
        if (column > 0) text += QStringLiteral("\r\n");
        for (int i = 0; i < 10; ++i) text += characters[(column * 10 + i) % characters.size()];
    }
    design.Lines = ToSjis(text);
    design.DiameterV = design.DiameterH = 300;
    return design;
}

// The proportions as the window's document holds them: read once, again only when the
// settings file changes.
void RenderSealOf(benchmark::State& state, const TSealDesign& design) {
    QImage seal;
    const TCharBoxOptions proportions = CurrentCharBoxOptions(SettingsFolder());
    RenderSeal(seal, design, proportions);
    for (auto _ : state) {
        TRenderResult result = RenderSeal(seal, design, proportions);
        benchmark::DoNotOptimize(result);
    }
}

void BM_RenderSealYamada(benchmark::State& state) { RenderSealOf(state, Yamada()); }
void BM_RenderSealEighty(benchmark::State& state) { RenderSealOf(state, EightyCharacters()); }

// The same picture as the default seal of "山田": a 428 by 428 white raster, a red ring of
// pen 2 on (189, 189, 238, 238), two 21-pixel glyphs in their boxes, all aliased.
void BM_BareQtFloor(benchmark::State& state) {
    QImage image(428, 428, QImage::Format_RGB32);
    QFont font(QStringLiteral("IPAMincho"));
    font.setPixelSize(21);
    font.setStyleStrategy(QFont::NoAntialias);
    const QString yama = QStringLiteral("山");
    const QString da = QStringLiteral("田");
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(190, 190, 46, 46));
        p.setFont(font);
        p.drawText(QPoint(193, 193 + 18), yama);
        p.drawText(QPoint(193, 214 + 18), da);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The 80 characters: one drawText a glyph at its laid-out box, each font made beforehand at
// the box's height.
void BM_BareQtFloorEighty(benchmark::State& state) {
    const TSealDesign design = EightyCharacters();
    const TRenderResult layout = LayoutSeal(design, CurrentCharBoxOptions(SettingsFolder()));
    struct TGlyph {
        QFont Font;
        QPoint Origin;
        QString Text;
    };
    std::vector<TGlyph> glyphs;
    for (std::size_t i = 0; i < layout.GlyphUnits.size(); ++i) {
        for (std::size_t j = 0; j < layout.GlyphUnits[i].size(); ++j) {
            const TGlyphBox& box = layout.GlyphBoxes[i][j];
            QFont font(QStringLiteral("IPAMincho"));
            font.setPixelSize(std::max(1, box.Bottom - box.Top));
            font.setStyleStrategy(QFont::NoAntialias);
            glyphs.push_back({font, QPoint(box.Left, box.Top + QFontMetrics(font).ascent()),
                              FromSjis(layout.GlyphUnits[i][j].Text)});
        }
    }
    QImage image(428, 428, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(63, 63, 302, 302));
        for (const TGlyph& g : glyphs) {
            p.setFont(g.Font);
            p.drawText(g.Origin, g.Text);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Typing: every redraw has a text it has not seen before, two to four characters as a
// name grows, so no cache keyed by the whole text helps.
const QString kTypingPool = QStringLiteral(
    "山田太郎鈴木一郎佐藤花子高橋渡辺伊藤中村小林加藤吉田山本松井井上木村林清水斎藤森池田"
    "橋本阿部石川前田藤田小川岡田後藤長谷川村上近藤石井坂本遠藤青木西村福田太田三浦藤井");

QString TypedText(std::int64_t n) {
    const qsizetype pool = kTypingPool.size();
    QString text;
    for (int i = 0; i < 2 + int(n % 3); ++i, n /= pool) text += kTypingPool[qsizetype(n % pool)];
    return text;
}

void BM_RenderSealTyping(benchmark::State& state) {
    QImage seal;
    TSealDesign design = Yamada();
    const TCharBoxOptions proportions = CurrentCharBoxOptions(SettingsFolder());
    RenderSeal(seal, design, proportions);
    std::int64_t n = 1000003;
    for (auto _ : state) {
        design.Lines = ToSjis(TypedText(n++));
        TRenderResult result = RenderSeal(seal, design, proportions);
        benchmark::DoNotOptimize(result);
    }
}

// The same picture as a plain Qt program lays it out: the characters in one column of the
// ring's inner square, a font made at each character's height, each drawn centred in its box.
void BM_BareQtFloorTyping(benchmark::State& state) {
    QImage image(428, 428, QImage::Format_RGB32);
    std::int64_t n = 1000003;
    for (auto _ : state) {
        const QString text = TypedText(n++);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(190, 190, 46, 46));
        const int height = 32 / int(text.size());
        QFont font(QStringLiteral("IPAMincho"));
        font.setPixelSize(height);
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        for (qsizetype i = 0; i < text.size(); ++i)
            p.drawText(QRect(197, 197 + int(i) * height, 32, height), Qt::AlignCenter, text.mid(i, 1));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_RenderSealYamada)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareQtFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderSealEighty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareQtFloorEighty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderSealTyping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareQtFloorTyping)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return orvan_bench::RunBenchmarksWithRatios<QGuiApplication>(
        argc, argv, "RenderSeal / bare-Qt floor",
        {{"山田", "BM_RenderSealYamada", "BM_BareQtFloor"},
         {"80 characters", "BM_RenderSealEighty", "BM_BareQtFloorEighty"},
         {"typing", "BM_RenderSealTyping", "BM_BareQtFloorTyping"}});
}
