#include "render/font_desc.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QList>
#include <QRawFont>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "model/sjis.h"
#include "render/face_metrics.h"

namespace orvan {
namespace {

// Qt synthesises bold for a face without a bold style only below 64 pixels unless told
// otherwise; seal glyphs are mostly larger, and a bold flag must not depend on the box size.
void AllowLargeSyntheticBold() {
    static const bool allowed = qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
    Q_UNUSED(allowed);
}

// Bounds of the memos: enough for every glyph of a long seal at the sizes of a few edits.
constexpr qsizetype kMemoEntries = 512;
constexpr std::size_t kFontEntries = 256;

// Qt refuses pixel sizes below 1; beyond this nothing fits the seal raster anyway, and the
// font engine is spared absurd requests from hand-edited records.
constexpr int kMaxPixelSize = 4000;

// |v| limited to 1..kMaxPixelSize (or 0..kMaxPixelSize), without overflow for INT_MIN.
int PixelsOf(int v, int least) {
    return int(std::clamp<std::int64_t>(std::abs(std::int64_t(v)), least, kMaxPixelSize));
}

// The width a font request's average character width stands for. Japanese faces of the
// Windows platform report half an em, so that a double-byte glyph asked for at width w
// fills 2w; faces here report anything from a little under half an em (the proportional
// IPA faces) to a whole em (Droid Sans Fallback). Half the advance of a full-width
// ideograph of the face itself gives every face that proportion, and the face's own
// single-byte glyphs keep theirs to it. A face without ideographs keeps its average.
double ReferenceWidth(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char16_t ideograph : {u'\u6C38', u'\u4E00'}) {  // 永, 一
        if (!raw.isValid() || !raw.supportsCharacter(QChar(ideograph))) continue;
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(ideograph)));
        if (glyphs.size() != 1) continue;
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        if (advances.size() == 1 && advances.front().x() > 0) return advances.front().x() / 2;
    }
    return QFontMetricsF(font).averageCharWidth();
}

}  // namespace

QString FamilyForFace(const std::string& faceName) {
    const std::string cut = CutSjis(faceName, kFaceNameBytes);
    const QString family = FromSjis(cut);
    if (cut.size() == faceName.size() || QFontDatabase::hasFamily(family)) return family;
    for (const QString& installed : QFontDatabase::families()) {
        std::string bytes;
        if (TryToSjis(installed, bytes) && bytes.size() > cut.size() &&
            SameTextNoCase(std::string_view(bytes).substr(0, cut.size()), cut))
            return installed;
    }
    return family;
}

TRealFont::TRealFont(const TFontDesc& desc) : desc_(desc) {
    AllowLargeSyntheticBold();
    const int em = PixelsOf(desc.Height, 1);
    font_.setFamily(FamilyForFace(desc.FaceName));
    font_.setPixelSize(em);
    font_.setWeight(desc.Weight <= 0
                        ? QFont::Normal
                        : static_cast<QFont::Weight>(std::clamp(desc.Weight, 1, 1000)));
    font_.setItalic(desc.Italic);
    font_.setUnderline(desc.Underline);
    font_.setStrikeOut(desc.StrikeOut);
    font_.setStyleStrategy(QFont::NoAntialias);
    // Glyphs are set one after another at their own advances, as the measurements assume.
    font_.setKerning(false);

    const TFaceMetrics metrics = FaceMetrics(font_);
    ascent_ = metrics.Ascent;
    descent_ = metrics.Descent;
    baseline_ = metrics.Baseline;
    if (desc.Width != 0) {
        // Unrounded, so the stretch stays exact; a font that gives none is taken to have
        // the half-em reference of the Japanese fonts.
        double average = ReferenceWidth(font_);
        if (average <= 0) average = em / 2.0;
        scaleX_ = PixelsOf(desc.Width, 0) / average;
    }
}

std::size_t TRealFont::TShortTextHash::operator()(const QString& text) const noexcept {
    // FNV-1a over the UTF-16 code units.
    std::uint64_t h = 14695981039346656037ull;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return std::size_t(h);
}

int TRealFont::TextWidth(const QString& text) const {
    const std::lock_guard lock(memo_->Lock);
    if (const auto found = memo_->Widths.find(text); found != memo_->Widths.end())
        return found->second;
    if (memo_->Widths.size() >= kMemoEntries) memo_->Widths.clear();
    const int width = qRound(QFontMetricsF(font_).horizontalAdvance(text) * scaleX_);
    memo_->Widths.emplace(text, width);
    return width;
}

QPainterPath TRealFont::TextPath(int x, int y, const QString& text) const {
    QPainterPath atOrigin;
    {
        const std::lock_guard lock(memo_->Lock);
        if (const auto found = memo_->Paths.find(text); found != memo_->Paths.end()) {
            atOrigin = found->second;
        } else {
            QPainterPath path;
            path.addText(0, baseline_, font_, text);
            atOrigin = QTransform::fromScale(scaleX_, 1.0).map(path);
            if (memo_->Paths.size() >= kMemoEntries) memo_->Paths.clear();
            memo_->Paths.emplace(text, atOrigin);
        }
    }
    // A whole-pixel shift leaves every coordinate as exact as drawing the text there.
    atOrigin.translate(x, y);
    return atOrigin;
}

std::shared_ptr<const TMonoText> TRealFont::MonoText(const QString& text) const {
    {
        const std::lock_guard lock(memo_->Lock);
        if (const auto found = memo_->Monos.find(text); found != memo_->Monos.end())
            return found->second;
    }
    // Rendered outside the memo's lock: the rasteriser has its own.
    std::shared_ptr<const TMonoText> mono;
    if (auto rendered = RenderMonoText(font_, scaleX_, baseline_, text))
        mono = std::make_shared<const TMonoText>(std::move(*rendered));
    const std::lock_guard lock(memo_->Lock);
    if (memo_->Monos.size() >= kMemoEntries) memo_->Monos.clear();
    memo_->Monos.emplace(text, mono);
    return mono;
}

namespace {

// The mask's covered pixels in the colour ink, clear elsewhere.
QImage InkPatch(const QImage& mask, QRgb ink) {
    QImage patch(mask.size(), QImage::Format_ARGB32_Premultiplied);
    if (patch.isNull()) return {};
    for (int row = 0; row < mask.height(); ++row) {
        const uchar* in = mask.constScanLine(row);
        auto* out = reinterpret_cast<QRgb*>(patch.scanLine(row));
        for (int col = 0; col < mask.width(); ++col) out[col] = in[col] ? ink : 0;
    }
    return patch;
}

}  // namespace

QImage TRealFont::TurnedMonoPatch(const QString& text, QRgb ink, QPointF corner, double degrees,
                                  QPointF pivot, QPoint& offset) const {
    if (!std::isfinite(corner.x()) || !std::isfinite(corner.y()) || std::abs(corner.x()) > 1e7 ||
        std::abs(corner.y()) > 1e7)
        return {};
    // Whole pixels of the corner move the patch; its fraction and the turn shape it.
    const QPoint whole(int(std::floor(corner.x())), int(std::floor(corner.y())));
    TMonoTurn turn{corner - QPointF(whole), pivot - QPointF(whole), degrees};
    // The text, then the place and turn in 1/64 pixel and 1/3600 degree, each as two
    // 16-bit characters: built on every glyph of every redraw, so without formatting.
    QString key = text;
    key.reserve(text.size() + 11);
    key.append(QChar(0));
    for (const long v : {std::lround(turn.Corner.x() * 64), std::lround(turn.Corner.y() * 64),
                         std::lround(turn.Pivot.x() * 64), std::lround(turn.Pivot.y() * 64),
                         std::lround(degrees * 3600)}) {
        const auto bits = static_cast<std::uint32_t>(v);
        key.append(QChar(char16_t(bits & 0xFFFF))).append(QChar(char16_t(bits >> 16)));
    }
    {
        const std::lock_guard lock(memo_->Lock);
        if (const auto found = memo_->TurnedPatches.find(key);
            found != memo_->TurnedPatches.end() && found->second.Ink == ink) {
            offset = found->second.Offset + whole;
            return found->second.Image;
        }
    }
    const std::optional<TMonoText> mono = RenderTurnedMonoText(font_, scaleX_, baseline_, text, turn);
    if (!mono) return {};
    QImage patch = InkPatch(mono->Mask, ink);
    if (patch.isNull()) return {};
    offset = mono->Offset + whole;
    const std::lock_guard lock(memo_->Lock);
    if (memo_->TurnedPatches.size() >= kMemoEntries) memo_->TurnedPatches.clear();
    memo_->TurnedPatches.insert_or_assign(key, TMemo::TPatch{ink, patch, mono->Offset});
    return patch;
}

QImage TRealFont::MonoPatch(const QString& text, QRgb ink, QPoint& offset) const {
    {
        const std::lock_guard lock(memo_->Lock);
        if (const auto found = memo_->Patches.find(text);
            found != memo_->Patches.end() && found->second.Ink == ink) {
            offset = found->second.Offset;
            return found->second.Image;
        }
    }
    const std::shared_ptr<const TMonoText> mono = MonoText(text);
    if (!mono) return {};
    QImage patch = InkPatch(mono->Mask, ink);
    if (patch.isNull()) return {};
    offset = mono->Offset;
    const std::lock_guard lock(memo_->Lock);
    if (memo_->Patches.size() >= kMemoEntries) memo_->Patches.clear();
    memo_->Patches.insert_or_assign(text, TMemo::TPatch{ink, patch, offset});
    return patch;
}

std::shared_ptr<const TRealFont> SharedRealFont(const TFontDesc& desc) {
    static std::mutex lock;
    static std::unordered_map<std::string, std::shared_ptr<const TRealFont>> fonts;
    // The numbers as their bytes, then the name: asked for twice for every glyph of every
    // redraw, so without formatting.
    const int numbers[] = {desc.Height,     desc.Width,          desc.Weight,
                           int(desc.Italic), int(desc.Underline), int(desc.StrikeOut)};
    std::string key(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key.append(desc.FaceName);
    const std::lock_guard guard(lock);
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    if (fonts.size() >= kFontEntries) fonts.clear();
    auto font = std::make_shared<const TRealFont>(desc);
    fonts.emplace(std::move(key), font);
    return font;
}

}  // namespace orvan
