#include "render/mono_text.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QRect>
#include <QTextLayout>
#include <QTextOption>
#include <QtEndian>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvan {
namespace {

// The tables FreeType needs to load, hint and draw a glyph by its index. Embedded bitmaps
// are left out: seal glyphs are drawn from outlines at every size.
constexpr const char* kTables[] = {"head", "hhea", "maxp", "hmtx", "cmap", "name", "OS/2",
                                   "post", "cvt ", "fpgm", "prep", "loca", "glyf", "CFF ",
                                   "gasp"};

// Beyond this many pixels a text is not drawn 1-bit (nothing that large fits the raster).
constexpr std::int64_t kMaxMaskPixels = std::int64_t(1) << 24;
// FreeType keeps pixels per em in 16 bits.
constexpr double kMaxPpem = 65535;
// Faces kept open; each holds a copy of its tables.
constexpr std::size_t kMaxFaces = 8;

void PutBig16(QByteArray& out, int offset, quint16 v) {
    qToBigEndian(v, out.data() + offset);
}
void PutBig32(QByteArray& out, int offset, quint32 v) {
    qToBigEndian(v, out.data() + offset);
}

// The face behind a raw font as an sfnt file in memory, made of its own tables: Qt does not
// say which file it chose, but the tables it read are the face itself (also from a
// collection, and also a fallback face). Empty when the face has no outline tables (Type 1
// faces have none; FaceFromFile finds their file).
QByteArray SfntOf(const QRawFont& raw) {
    struct TTable {
        quint32 Tag;
        QByteArray Data;
    };
    std::vector<TTable> tables;
    for (const char* tag : kTables) {
        QByteArray data = raw.fontTable(tag);
        if (data.isEmpty()) continue;
        tables.push_back({qFromBigEndian<quint32>(tag), std::move(data)});
    }
    const auto has = [&](const char* tag) {
        const quint32 t = qFromBigEndian<quint32>(tag);
        return std::any_of(tables.begin(), tables.end(), [t](const TTable& x) { return x.Tag == t; });
    };
    const bool cff = has("CFF ");
    if (!has("head") || !has("maxp") || !(cff || (has("glyf") && has("loca")))) return {};
    std::sort(tables.begin(), tables.end(),
              [](const TTable& a, const TTable& b) { return a.Tag < b.Tag; });

    const int count = int(tables.size());
    int searchRange = 1, selector = 0;
    while (searchRange * 2 <= count) {
        searchRange *= 2;
        ++selector;
    }
    qsizetype total = 12 + 16 * count;
    for (const TTable& t : tables) total += (t.Data.size() + 3) & ~qsizetype(3);
    if (total > std::numeric_limits<quint32>::max()) return {};
    QByteArray out(total, '\0');
    PutBig32(out, 0, cff ? 0x4F54544F /* OTTO */ : 0x00010000);
    PutBig16(out, 4, quint16(count));
    PutBig16(out, 6, quint16(searchRange * 16));
    PutBig16(out, 8, quint16(selector));
    PutBig16(out, 10, quint16(count * 16 - searchRange * 16));
    qsizetype offset = 12 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const TTable& t = tables[std::size_t(i)];
        const int record = 12 + 16 * i;
        PutBig32(out, record, t.Tag);
        PutBig32(out, record + 4, 0);  // FreeType does not check sums
        PutBig32(out, record + 8, quint32(offset));
        PutBig32(out, record + 12, quint32(t.Data.size()));
        std::memcpy(out.data() + offset, t.Data.constData(), std::size_t(t.Data.size()));
        offset += (t.Data.size() + 3) & ~qsizetype(3);
    }
    return out;
}

struct TFace {
    QByteArray Data;  // FreeType reads the face from here for as long as it is open
    FT_Face Face = nullptr;
    ~TFace() {
        if (Face) FT_Done_Face(Face);
    }
};

// FreeType's objects are not shared between threads: every use holds this lock.
struct TFreeType {
    std::mutex Lock;
    FT_Library Library = nullptr;
    std::unordered_map<std::string, std::unique_ptr<TFace>> Faces;
    TFreeType() {
        if (FT_Init_FreeType(&Library) != 0) Library = nullptr;
    }
    ~TFreeType() {
        Faces.clear();
        if (Library) FT_Done_FreeType(Library);
    }
};

TFreeType& FreeType() {
    static TFreeType freeType;
    return freeType;
}

std::string FaceKey(const QRawFont& raw) {
    // The head table carries the face's version and dates: faces of one name but different
    // files differ there.
    return (raw.familyName() + QLatin1Char('\n') + raw.styleName()).toStdString() + '\n' +
           raw.fontTable("head").toStdString();
}

// Whether face maps the text's characters to the glyphs the raw font does: then it is the
// file Qt drew from, and Qt's glyph indexes name its glyphs.
bool SameGlyphs(FT_Face face, const QRawFont& raw, const QString& text) {
    if (face->units_per_EM != FT_UShort(std::lround(raw.unitsPerEm()))) return false;
    for (const QChar c : text) {
        if (!raw.supportsCharacter(c)) continue;
        const QList<quint32> indexes = raw.glyphIndexesForString(QString(c));
        if (indexes.size() != 1 || FT_Get_Char_Index(face, c.unicode()) != indexes.front())
            return false;
    }
    return true;
}

// A face without tables to read (Type 1): the file fontconfig lists for its family and
// style that has the glyphs Qt drew. Called with FreeType().Lock held.
FT_Face FaceFromFile(FT_Library library, const QRawFont& raw, const QString& text) {
    const QByteArray family = raw.familyName().toUtf8();
    const QByteArray style = raw.styleName().toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    if (!pattern || !objects) {
        if (pattern) FcPatternDestroy(pattern);
        if (objects) FcObjectSetDestroy(objects);
        return nullptr;
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    if (!style.isEmpty())
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.constData()));
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FT_Face found = nullptr;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        FT_Face face = nullptr;
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) continue;
        if (FT_IS_SCALABLE(face) && SameGlyphs(face, raw, text))
            found = face;
        else
            FT_Done_Face(face);
    }
    if (fonts) FcFontSetDestroy(fonts);
    return found;
}

// The open face of a raw font, or nullptr. Called with FreeType().Lock held.
FT_Face FaceOf(TFreeType& ft, const QRawFont& raw, const QString& text) {
    if (!ft.Library || !raw.isValid()) return nullptr;
    std::string key = FaceKey(raw);
    if (const auto found = ft.Faces.find(key); found != ft.Faces.end()) return found->second->Face;
    if (ft.Faces.size() >= kMaxFaces) ft.Faces.clear();
    auto face = std::make_unique<TFace>();
    face->Data = SfntOf(raw);
    if (!face->Data.isEmpty() &&
        FT_New_Memory_Face(ft.Library, reinterpret_cast<const FT_Byte*>(face->Data.constData()),
                           FT_Long(face->Data.size()), 0, &face->Face) != 0)
        face->Face = nullptr;
    if (!face->Face) {
        face->Data.clear();
        face->Face = FaceFromFile(ft.Library, raw, text);
    }
    FT_Face result = face->Face;
    ft.Faces.emplace(std::move(key), std::move(face));  // a face that failed is not retried
    return result;
}

// What Qt synthesises for a face that lacks the asked-for style.
struct TSynthetic {
    bool Bold = false;
    bool Oblique = false;
};

TSynthetic SyntheticStyle(FT_Face face, const QFont& font) {
    TSynthetic s;
    if (font.weight() >= QFont::Bold && !(face->style_flags & FT_STYLE_FLAG_BOLD) &&
        !FT_IS_FIXED_WIDTH(face)) {
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        s.Bold = os2 && os2->version != 0xFFFF && os2->usWeightClass < 700;
    }
    s.Oblique = font.style() != QFont::StyleNormal && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
    return s;
}

// A rendered piece of the text, in cell coordinates.
struct TPiece {
    QRect Area;
    std::vector<std::uint8_t> Bits;  // Area.width() by Area.height(), one byte a pixel
};

// Where a turned glyph goes: its pen at Pen (from the reference point), its outline turned
// by the rotation (Cos, Sin) clockwise on the raster.
struct TTurnedPen {
    QPointF Pen;
    double Cos = 1;
    double Sin = 0;
};

// Renders one glyph with its pen at (penX, baseline) of the cell, or where turned puts it.
// Called with the lock held.
bool RenderGlyph(FT_Face face, quint32 index, const TSynthetic& synthetic, int penX,
                 int baseline, const TTurnedPen* turned, std::vector<TPiece>& pieces) {
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    if (synthetic.Bold) {
        const FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
        FT_Outline_Embolden(&slot->outline, strength);
    }
    if (synthetic.Oblique) {
        FT_Matrix shear = {0x10000, 0x0366A, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (turned) {
        // FreeType's y runs upwards: a clockwise turn on the raster is a counter-clockwise
        // one there by the negated angle.
        const FT_Matrix turn = {FT_Fixed(std::lround(turned->Cos * 0x10000)),
                                FT_Fixed(std::lround(turned->Sin * 0x10000)),
                                FT_Fixed(std::lround(-turned->Sin * 0x10000)),
                                FT_Fixed(std::lround(turned->Cos * 0x10000))};
        FT_Outline_Transform(&slot->outline, &turn);
        // The pen's fraction of a pixel moves the outline; its whole pixels place the bits.
        const double fx = turned->Pen.x() - std::floor(turned->Pen.x());
        const double fy = turned->Pen.y() - std::floor(turned->Pen.y());
        FT_Outline_Translate(&slot->outline, FT_Pos(std::lround(fx * 64)),
                             -FT_Pos(std::lround(fy * 64)));
        penX = int(std::floor(turned->Pen.x()));
        baseline = int(std::floor(turned->Pen.y()));
    }
    // Whatever scan mode the font program chose (many switch dropout control off, and an
    // unhinted glyph has none), smart dropout control with stubs is used: every stroke of
    // the outline, however thin, turns on a pixel.
    slot->outline.flags &= ~FT_OUTLINE_IGNORE_DROPOUTS;
    slot->outline.flags |= FT_OUTLINE_SMART_DROPOUTS | FT_OUTLINE_INCLUDE_STUBS;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.pitch < 0) return false;
    const int width = int(bitmap.width);
    const int rows = int(bitmap.rows);
    if (width == 0 || rows == 0) return true;  // a space
    if (std::int64_t(width) * rows > kMaxMaskPixels) return false;
    TPiece piece;
    piece.Area = QRect(penX + slot->bitmap_left, baseline - slot->bitmap_top, width, rows);
    piece.Bits.resize(std::size_t(width) * std::size_t(rows));
    for (int y = 0; y < rows; ++y) {
        const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        for (int x = 0; x < width; ++x)
            piece.Bits[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    }
    pieces.push_back(std::move(piece));
    return true;
}

// A decoration line (underline, strike-out) as the aliased fill of its rectangle, at least
// one pixel high so that a hairline rule is not lost either.
TPiece Rule(double left, double top, double width, double height) {
    const int x0 = int(std::lround(left));
    const int x1 = std::max(x0 + 1, int(std::lround(left + width)));
    const int y0 = int(std::lround(top));
    const int y1 = std::max(y0 + 1, int(std::lround(top + height)));
    TPiece piece;
    piece.Area = QRect(x0, y0, x1 - x0, y1 - y0);
    piece.Bits.assign(std::size_t(piece.Area.width()) * std::size_t(piece.Area.height()), 255);
    return piece;
}

// A decoration line turned with its text: the pixels whose centres the turned rectangle
// covers, at least one (the one under its middle) so that a thin rule is not lost.
TPiece TurnedRule(double left, double top, double width, double height, const TMonoTurn& turn,
                  double cosine, double sine) {
    const QPointF corners[] = {{left, top}, {left + width, top}, {left, top + height},
                               {left + width, top + height}};
    const auto place = [&](QPointF p) {
        const QPointF d = p + turn.Corner - turn.Pivot;
        return turn.Pivot + QPointF(d.x() * cosine - d.y() * sine, d.x() * sine + d.y() * cosine);
    };
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const QPointF& c : corners) {
        const QPointF p = place(c);
        x0 = std::min(x0, p.x()), y0 = std::min(y0, p.y());
        x1 = std::max(x1, p.x()), y1 = std::max(y1, p.y());
    }
    TPiece piece;
    piece.Area = QRect(QPoint(int(std::floor(x0)), int(std::floor(y0))),
                       QPoint(int(std::ceil(x1)), int(std::ceil(y1))));
    if (std::int64_t(piece.Area.width()) * piece.Area.height() > kMaxMaskPixels) return {};
    piece.Bits.assign(std::size_t(piece.Area.width()) * std::size_t(piece.Area.height()), 0);
    const QPointF middle = place({left + width / 2, top + height / 2});
    for (int y = 0; y < piece.Area.height(); ++y) {
        for (int x = 0; x < piece.Area.width(); ++x) {
            // The pixel's centre turned back into the rule's own frame.
            const QPointF d =
                QPointF(piece.Area.left() + x + 0.5, piece.Area.top() + y + 0.5) - turn.Pivot;
            const QPointF back = turn.Pivot - turn.Corner +
                                 QPointF(d.x() * cosine + d.y() * sine, -d.x() * sine + d.y() * cosine);
            const bool inside = back.x() >= left && back.x() <= left + width &&
                                back.y() >= top && back.y() <= top + std::max(height, 1.0);
            const bool centre = piece.Area.left() + x == int(std::floor(middle.x())) &&
                                piece.Area.top() + y == int(std::floor(middle.y()));
            if (inside || centre)
                piece.Bits[std::size_t(y) * std::size_t(piece.Area.width()) + std::size_t(x)] = 255;
        }
    }
    return piece;
}

std::optional<TMonoText> RenderText(const QFont& font, double scaleX, int baseline,
                                    const QString& text, const TMonoTurn* turn) {
    const int em = font.pixelSize();
    if (em <= 0 || !(scaleX > 0) || em * scaleX > kMaxPpem) return std::nullopt;

    // Glyphs, faces and positions as Qt's own drawing of the text finds them.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return std::nullopt;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    const double lineAscent = line.ascent();

    const double radians = turn ? turn->Degrees * 3.14159265358979323846 / 180 : 0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    if (turn && !(std::isfinite(cosine) && std::isfinite(turn->Corner.x()) &&
                  std::isfinite(turn->Corner.y()) && std::isfinite(turn->Pivot.x()) &&
                  std::isfinite(turn->Pivot.y())))
        return std::nullopt;

    std::vector<TPiece> pieces;
    {
        TFreeType& ft = FreeType();
        const std::lock_guard lock(ft.Lock);
        for (const QGlyphRun& run : runs) {
            FT_Face face = FaceOf(ft, run.rawFont(), text);
            if (!face) return std::nullopt;
            const FT_F26Dot6 xSize = std::max<FT_F26Dot6>(64, std::lround(em * scaleX * 64));
            if (FT_Set_Char_Size(face, xSize, FT_F26Dot6(em) * 64, 72, 72) != 0) return std::nullopt;
            const TSynthetic synthetic = SyntheticStyle(face, font);
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
                const int penX = int(std::lround(positions[i].x() * scaleX));
                const int penY = baseline + int(std::lround(positions[i].y() - lineAscent));
                std::optional<TTurnedPen> turned;
                if (turn) {
                    const QPointF pen = turn->Corner +
                                        QPointF(positions[i].x() * scaleX,
                                                baseline + positions[i].y() - lineAscent);
                    const QPointF d = pen - turn->Pivot;
                    turned = TTurnedPen{turn->Pivot + QPointF(d.x() * cosine - d.y() * sine,
                                                              d.x() * sine + d.y() * cosine),
                                        cosine, sine};
                }
                if (!RenderGlyph(face, indexes[i], synthetic, penX, penY,
                                 turned ? &*turned : nullptr, pieces))
                    return std::nullopt;
            }
        }
    }
    const QFontMetricsF metrics(font);
    const double advance = line.horizontalAdvance() * scaleX;
    const auto rule = [&](double top) {
        pieces.push_back(turn ? TurnedRule(0, top, advance, metrics.lineWidth(), *turn, cosine, sine)
                              : Rule(0, top, advance, metrics.lineWidth()));
    };
    if (font.underline()) rule(baseline + metrics.underlinePos());
    if (font.strikeOut()) rule(baseline - metrics.ascent() / 3);

    TMonoText result;
    QRect area;
    for (const TPiece& p : pieces) area |= p.Area;
    if (area.isEmpty()) {
        result.Mask = QImage(1, 1, QImage::Format_Alpha8);
        result.Mask.fill(0);
        return result;
    }
    if (std::int64_t(area.width()) * area.height() > kMaxMaskPixels) return std::nullopt;
    result.Offset = area.topLeft();
    result.Mask = QImage(area.size(), QImage::Format_Alpha8);
    if (result.Mask.isNull()) return std::nullopt;
    result.Mask.fill(0);
    for (const TPiece& p : pieces) {
        for (int y = 0; y < p.Area.height(); ++y) {
            uchar* out = result.Mask.scanLine(p.Area.top() - area.top() + y) + (p.Area.left() - area.left());
            const std::uint8_t* in = p.Bits.data() + std::size_t(y) * std::size_t(p.Area.width());
            for (int x = 0; x < p.Area.width(); ++x) out[x] |= in[x];
        }
    }
    return result;
}

}  // namespace

std::optional<TMonoText> RenderMonoText(const QFont& font, double scaleX, int baseline,
                                        const QString& text) {
    return RenderText(font, scaleX, baseline, text, nullptr);
}

std::optional<TMonoText> RenderTurnedMonoText(const QFont& font, double scaleX, int baseline,
                                              const QString& text, const TMonoTurn& turn) {
    return RenderText(font, scaleX, baseline, text, &turn);
}

}  // namespace orvan
