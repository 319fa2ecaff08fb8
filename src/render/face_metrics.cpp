#include "render/face_metrics.h"

#include <QByteArray>
#include <QHash>
#include <QFontMetrics>
#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace orvan {
namespace {

// Letters and digits that stand on the baseline: capitals and lower case with the ones
// whose strokes descend in many faces, or in their italics (J Q f g j p q y z), left out. A seal's Latin text is
// mostly these; descenders may hang below the box as they do in every Latin face.
constexpr char16_t kStandingText[] =
    u"0123456789ABCDEFGHIKLMNOPRSTUVWXYZabcdehiklmnorstuvwx";

// A big-endian signed 16-bit field of a font table; 0 when the table is too short.
int TableInt16(const QByteArray& table, qsizetype offset) {
    if (offset < 0 || table.size() < offset + 2) return 0;
    return qFromBigEndian<qint16>(table.constData() + offset);
}

bool HasIdeographs(const QRawFont& raw) {
    return raw.supportsCharacter(QChar(u'\u6C38')) || raw.supportsCharacter(QChar(u'\u4E00'));
}

// How far below the reported ascent's top the top of the face's em box lies, in pixels at
// em. Japanese faces set their ideographs in an em box whose top is the typographic
// ascender, and most report that same value as their ascent (the IPA faces, for which this
// is 0). A face whose ascent is taller than its em box (Droid Sans Fallback and the Noto CJK
// faces leave room there for other scripts) would set every glyph low in its box, a quarter
// of an em, across the frame; its em box top is taken instead.
int EmBoxShift(const QFont& font, int em) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || !HasIdeographs(raw)) return 0;
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray hhea = raw.fontTable("hhea");
    const double unitsPerEm = raw.unitsPerEm();
    if (os2.size() < 74 || hhea.size() < 8 || unitsPerEm <= 0) return 0;
    const int typoAscender = TableInt16(os2, 68);
    const int typoDescender = TableInt16(os2, 70);
    const int lineAscender = TableInt16(hhea, 4);
    // Only typographic metrics that describe an em box (within 2 %) are trusted.
    if (std::abs(typoAscender - typoDescender - unitsPerEm) > unitsPerEm / 50) return 0;
    if (lineAscender <= typoAscender) return 0;
    return qRound((lineAscender - typoAscender) * em / unitsPerEm);
}

// The standing letters and digits of a face, in ems: how far their ink reaches above the
// baseline (Up) and how far the round ones overshoot below it (Down), and whether the face's
// own figures set them outside the em (Misplaced).
struct TStandingInk {
    bool Misplaced = false;
    double Up = 0;
    double Down = 0;
};

// Measured once per face and style at a size where a pixel is a thousandth of the em, so
// that every size of a face is placed by the same rule.
constexpr int kReferenceEm = 1000;
// A face's letters may reach this far out of the em (the overshoot of round letters, the
// rounding of its figures) and still count as placed by its own figures.
constexpr double kSlack = 0.02;

// The font at the reference size, without the lines (underline, strike-out) that are no
// part of the letters.
QFont ReferenceFont(const QFont& font) {
    QFont reference = font;
    reference.setPixelSize(kReferenceEm);
    reference.setUnderline(false);
    reference.setStrikeOut(false);
    return reference;
}

TStandingInk MeasureStandingInk(const QFont& font) {
    const QFont reference = ReferenceFont(font);
    const QFontMetrics metrics(reference);
    const int baseline = metrics.ascent() -
                         std::clamp(EmBoxShift(reference, kReferenceEm), 0, metrics.ascent());
    QPainterPath path;
    path.addText(0, 0, reference, QString::fromUtf16(kStandingText));
    const QRectF bounds = path.boundingRect();
    TStandingInk ink;
    if (bounds.isEmpty()) return ink;
    ink.Up = -bounds.top() / kReferenceEm;
    ink.Down = std::max(0.0, bounds.bottom()) / kReferenceEm;
    const double top = double(baseline) / kReferenceEm - ink.Up;
    const double bottom = double(baseline) / kReferenceEm + ink.Down;
    ink.Misplaced = top < -kSlack || bottom > 1 + kSlack;
    return ink;
}

TStandingInk StandingInkOf(const QFont& font) {
    static std::mutex lock;
    static QHash<QString, TStandingInk> measured;
    const QString key = ReferenceFont(font).key();
    {
        const std::lock_guard guard(lock);
        if (const auto found = measured.constFind(key); found != measured.cend()) return *found;
    }
    const TStandingInk ink = MeasureStandingInk(font);
    const std::lock_guard guard(lock);
    measured.insert(key, ink);
    return ink;
}

}  // namespace

TFaceMetrics FaceMetrics(const QFont& font) {
    const QFontMetrics metrics(font);
    TFaceMetrics m;
    m.Ascent = metrics.ascent();
    m.Descent = metrics.descent();
    const int em = std::max(font.pixelSize(), 1);
    m.Baseline = m.Ascent - std::clamp(EmBoxShift(font, em), 0, m.Ascent);
    const TStandingInk ink = StandingInkOf(font);
    if (!ink.Misplaced) return m;
    m.Baseline = std::clamp(int(std::lround(em * (1 + ink.Up - ink.Down) / 2)), 0, em);
    m.Ascent = m.Baseline;
    m.Descent = em - m.Baseline;
    return m;
}

}  // namespace orvan
