/*
 * Checks bytes meant as one design record field by field and returns a translated message for the
 * first fault found, or an empty string when there is none. RecordFault checks the size first,
 * then the three strings through StringFault, then the boolean bytes listed in kBools. After that
 * come the byte and 32-bit fields against their ranges, then the colours, and last the sliders,
 * whose ranges SliderRange takes from a design holding the diameters just read. Field names stay
 * untranslated in the tables and are translated only when a message is built.
 */
#include "library/record_soundness.h"

#include "library/record_layout.h"
#include "model/seal_design.h"
#include "model/sjis.h"

#include <QCoreApplication>
#include <QtEndian>

#include <optional>
#include <string_view>

namespace orvan {
namespace {

namespace rl = record_layout;

struct TNamedBool {
    std::size_t Offset;
    const char* Field;
};
// These bytes must each be 0 or 1; the table's order decides which fault is reported when several
// are bad.
constexpr TNamedBool kBools[] = {
    {rl::kFullBold, QT_TRANSLATE_NOOP("RecordSoundness", "全角の太字")},
    {rl::kFullItalic, QT_TRANSLATE_NOOP("RecordSoundness", "全角の斜体")},
    {rl::kFullUnderline, QT_TRANSLATE_NOOP("RecordSoundness", "全角の下線")},
    {rl::kFullStrikeOut, QT_TRANSLATE_NOOP("RecordSoundness", "全角の中線")},
    {rl::kHalfBold, QT_TRANSLATE_NOOP("RecordSoundness", "半角の太字")},
    {rl::kHalfItalic, QT_TRANSLATE_NOOP("RecordSoundness", "半角の斜体")},
    {rl::kHalfUnderline, QT_TRANSLATE_NOOP("RecordSoundness", "半角の下線")},
    {rl::kHalfStrikeOut, QT_TRANSLATE_NOOP("RecordSoundness", "半角の中線")},
    {rl::kHalfSameAsFull, QT_TRANSLATE_NOOP("RecordSoundness", "全角と同一")},
    {rl::kMatchDiameter, QT_TRANSLATE_NOOP("RecordSoundness", "縦径に合わせる")},
    {rl::kMatchCorner, QT_TRANSLATE_NOOP("RecordSoundness", "縦長に合わせる")},
    {rl::kInverted, QT_TRANSLATE_NOOP("RecordSoundness", "凹凸を反転")},
    {rl::kHalfWordUnits, QT_TRANSLATE_NOOP("RecordSoundness", "単語単位")},
    {rl::kBackInsideOnly, QT_TRANSLATE_NOOP("RecordSoundness", "背景色は枠内のみ")},
};

// The field names stay untranslated in the tables and are translated as a message shows them.
QString Field(const char* name) { return QCoreApplication::translate("RecordSoundness", name); }

// Reads a signed little-endian 32-bit field; offset + 4 lies within the record once RecordFault
// has checked the size.
std::int32_t Int32At(std::span<const std::uint8_t> in, std::size_t offset) {
    return qFromLittleEndian<std::int32_t>(in.data() + offset);
}

QString OutOfRange(const char* field, std::int64_t value, TFieldRange range) {
    return QCoreApplication::translate("RecordSoundness",
                                       "「%1」の値 %2 が範囲 %3〜%4 の外にあります。")
        .arg(Field(field))
        .arg(value)
        .arg(range.Min)
        .arg(range.Max);
}

// Both ends are inclusive: for Min 1 and Max 3, a value of 3 passes and 4 fails.
bool Within(std::int64_t value, TFieldRange range) {
    return value >= range.Min && value <= range.Max;
}

// The string of a field, or a fault: its length byte beyond the capacity, bytes that are
// not Shift-JIS (half a character at the end, a sequence CP932 does not hold) or control
// characters other than the text's line breaks.
std::optional<QString> StringFault(std::span<const std::uint8_t> in, rl::TStringField field,
                                   const char* name, bool lineBreaks, std::string* value) {
    // A string field starts with its length byte, and its bytes follow at Offset + 1.
    const std::size_t length = in[field.Offset];
    if (length > field.Capacity)
        return QCoreApplication::translate(
                   "RecordSoundness", "「%1」の長さ %2 バイトが上限の %3 バイトを超えています。")
            .arg(Field(name))
            .arg(length)
            .arg(field.Capacity);
    // Once length is at most Capacity, the subspan stays inside the field; bytes past the length
    // are not looked at.
    const auto bytes = in.subspan(field.Offset + 1, length);
    const std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const QString notSjis = QCoreApplication::translate(
                                "RecordSoundness", "「%1」が Shift-JIS の文字列ではありません。")
                                .arg(Field(name));
    // A last byte that is a lead byte means the string was cut in the middle of a character; this
    // is tested on the raw bytes before the conversion.
    if (!s.empty() && ClassOfByteAt(s, s.size() - 1) == ByteClass::Lead) return notSjis;
    const QString text = FromSjis(s);
    // Bytes that do not convert show up as the replacement character, which counts as not
    // Shift-JIS.
    if (text.contains(QChar::ReplacementCharacter)) return notSjis;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // CR LF between lines is the text's own; a tab may be typed.
        if (lineBreaks && ((c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ||
                           (c == u'\n' && i > 0 && text.at(i - 1) == u'\r') || c == u'\t'))
            continue;
        // Code points below 0x20 and DEL are refused. A lone LF with no CR before it is reported
        // as 0x0a. In a face name, where lineBreaks is false, CR, LF and tab are all refused.
        if (c < 0x20 || c == 0x7F)
            return QCoreApplication::translate("RecordSoundness",
                                               "「%1」に制御文字 (0x%2) があります。")
                .arg(Field(name))
                .arg(int(c), 2, 16, QLatin1Char('0'));
    }
    *value = std::string(s);
    // Only a sound string gets this far, so value is written only on success and otherwise stays
    // as the caller passed it.
    return std::nullopt;
}

}  // namespace

// The size is given by the caller, so the message can report a file's true size without reading
// it.
QString RecordSizeFault(std::int64_t size) {
    return QCoreApplication::translate("RecordSoundness",
                                       "大きさが %1 バイトで、1 件分の %2 バイトではありません。")
        .arg(size)
        .arg(rl::kRecordSize);
}

QString RecordFault(std::span<const std::uint8_t> in) {
    // The size check comes first because every offset read below assumes a full record.
    if (in.size() != rl::kRecordSize) return RecordSizeFault(std::int64_t(in.size()));

    // The strings are kept only to test whether both face names are empty.
    std::string lines, fullFont, halfFont;
    if (auto fault = StringFault(in, rl::kLines, QT_TRANSLATE_NOOP("RecordSoundness", "文字列"),
                                 true, &lines))
        return *fault;
    if (auto fault =
            StringFault(in, rl::kFullFont, QT_TRANSLATE_NOOP("RecordSoundness", "全角のフォント"),
                        false, &fullFont))
        return *fault;
    if (auto fault =
            StringFault(in, rl::kHalfFont, QT_TRANSLATE_NOOP("RecordSoundness", "半角のフォント"),
                        false, &halfFont))
        return *fault;
    // One face may be missing (a stored design named a face that is not installed here);
    // a writer always has at least one.
    if (fullFont.empty() && halfFont.empty())
        return QCoreApplication::translate("RecordSoundness", "フォント名がありません。");

    // A byte of 2 is reported here, although the decoder would read any non-zero byte as true.
    for (const TNamedBool& b : kBools)
        if (in[b.Offset] > 1)
            return QCoreApplication::translate("RecordSoundness",
                                               "「%1」の値 %2 が 0 でも 1 でもありません。")
                .arg(Field(b.Field))
                .arg(in[b.Offset]);

    // Single-byte fields are compared as read, so they lie in 0..255 before the range test.
    if (!Within(in[rl::kDirection], kDirectionRange))
        return OutOfRange(QT_TRANSLATE_NOOP("RecordSoundness", "文字配置方向"), in[rl::kDirection],
                          kDirectionRange);
    if (!Within(in[rl::kFrameShape], kFrameShapeRange))
        return OutOfRange(QT_TRANSLATE_NOOP("RecordSoundness", "形状"), in[rl::kFrameShape],
                          kFrameShapeRange);
    if (!Within(in[rl::kFrameWidth], kFrameWidthRange))
        return OutOfRange(QT_TRANSLATE_NOOP("RecordSoundness", "枠線の太さ"), in[rl::kFrameWidth],
                          kFrameWidthRange);

    // Only the two diameters are set in d; the slider ranges below come from them, and the rest of
    // d keeps TSealDesign's defaults.
    TSealDesign d;
    // The whole 32-bit value is checked here, whereas the decoder keeps only the low 16 bits.
    d.DiameterV = Int32At(in, rl::kDiameterV);
    d.DiameterH = Int32At(in, rl::kDiameterH);
    if (!Within(d.DiameterV, kDiameterRange))
        return OutOfRange(QT_TRANSLATE_NOOP("RecordSoundness", "縦径"), d.DiameterV,
                          kDiameterRange);
    if (!Within(d.DiameterH, kDiameterRange))
        return OutOfRange(QT_TRANSLATE_NOOP("RecordSoundness", "横径"), d.DiameterH,
                          kDiameterRange);
    if (!Within(in[rl::kCornerV], kCornerRange))
        return OutOfRange(QT_TRANSLATE_NOOP("RecordSoundness", "角丸長・縦"), in[rl::kCornerV],
                          kCornerRange);
    if (!Within(in[rl::kCornerH], kCornerRange))
        return OutOfRange(QT_TRANSLATE_NOOP("RecordSoundness", "角丸長・横"), in[rl::kCornerH],
                          kCornerRange);

    for (const auto& [offset, name] :
         {std::pair{rl::kInkColor, QT_TRANSLATE_NOOP("RecordSoundness", "インク色")},
          std::pair{rl::kBackColor, QT_TRANSLATE_NOOP("RecordSoundness", "背景色")}}) {
        // The field is read as unsigned, so any set high byte, for example 0x01000000, is above
        // 0x00FFFFFF and refused.
        const auto color = std::uint32_t(Int32At(in, offset));
        if (color > 0x00FFFFFF)
            return QCoreApplication::translate("RecordSoundness",
                                               "「%1」の値 0x%2 は色ではありません。")
                .arg(Field(name))
                .arg(color, 8, 16, QLatin1Char('0'));
    }

    // The names follow the slider indices that SliderRange and the slider offsets use.
    static const char* const kSliderNames[kSliderCount] = {
        QT_TRANSLATE_NOOP("RecordSoundness", "横幅"),
        QT_TRANSLATE_NOOP("RecordSoundness", "高さ"),
        QT_TRANSLATE_NOOP("RecordSoundness", "左右位置"),
        QT_TRANSLATE_NOOP("RecordSoundness", "上下位置"),
        QT_TRANSLATE_NOOP("RecordSoundness", "行間"),
        QT_TRANSLATE_NOOP("RecordSoundness", "列間"),
    };
    for (int i = 0; i < kSliderCount; ++i) {
        // Slider i is at kSliders + 4 * i; for example, slider 2 is at kSliders + 8.
        const std::int32_t value = Int32At(in, rl::kSliders + 4 * std::size_t(i));
        const TFieldRange range = SliderRange(d, i);
        if (!Within(value, range)) return OutOfRange(kSliderNames[i], value, range);
    }
    // An empty QString means the record is sound.
    return {};
}

}  // namespace orvan
