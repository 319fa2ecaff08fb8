// The Shift-JIS helpers and the glyph units over arbitrary bytes.
#include "fuzz_check.h"
#include "model/date_fields.h"
#include "model/seal_design.h"
#include "model/sjis.h"
#include "render/glyph_units.h"

#include <QGuiApplication>

#include <cstdlib>
#include <string>
#include <vector>

using namespace orvan;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Glyph units are measured in real fonts: a GUI application without a screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qtArgc = 1;
    static QGuiApplication app(qtArgc, *argv);
    (void)argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool horizontalWords = data[0] & 1;
    const std::string s(reinterpret_cast<const char*>(data + 1), size - 1);

    // A scan from the front agrees with ClassOfByteAt at every position.
    bool lead = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const ByteClass c = ClassOfByteAt(s, i);
        if (lead) {
            FUZZ_CHECK(c == ByteClass::Trail);
            lead = false;
        } else {
            lead = IsLeadRange(static_cast<unsigned char>(s[i]));
            FUZZ_CHECK(c == (lead ? ByteClass::Lead : ByteClass::Single));
        }
    }
    for (std::size_t n : {std::size_t(0), std::size_t(1), s.size() / 2, std::size_t(100), s.size()}) {
        const std::string cut = CutSjis(s, n);
        FUZZ_CHECK(cut.size() <= n && s.compare(0, cut.size(), cut) == 0);
        // A cut never ends in half a character (the whole string may: it is not cut).
        if (n < s.size())
            FUZZ_CHECK(cut.empty() || ClassOfByteAt(cut, cut.size() - 1) != ByteClass::Lead);
    }
    // Date fields: a text without "{" comes back as it is, and every field left unread is
    // in the text that comes back.
    const TDateSubstitution dates = SubstituteDateFields(s, {2026, 12, 14});
    if (s.find('{') == std::string::npos) FUZZ_CHECK(dates.Text == s && dates.Unreadable.empty());
    for (const std::string& field : dates.Unreadable)
        FUZZ_CHECK(dates.Text.find(field) != std::string::npos);

    FUZZ_CHECK(SameTextNoCase(s, s));
    const std::string half = s.substr(0, s.size() / 2);
    FUZZ_CHECK(SameTextNoCase(s, half) == SameTextNoCase(half, s));

    const QString unicode = FromSjis(s);
    std::string back;
    if (TryToSjis(unicode, back)) (void)FromSjis(back);

    // Glyph units of each line hold the line's bytes in order.
    TSealDesign design = NewDesign("IPAGothic", "IPAGothic");
    design.Direction = horizontalWords ? HorizontalLeftToRight : VerticalLeftToRight;
    design.HalfWordUnits = horizontalWords;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = s.find('\n', start);
        lines.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const TGlyphUnits units = BuildGlyphUnits(lines, design);
    FUZZ_CHECK(units.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string joined;
        for (const TGlyphUnit& u : units[i]) {
            joined += u.Text;
            FUZZ_CHECK(u.MeasuredWidth >= 0 && u.MeasuredHeight >= 0);
        }
        FUZZ_CHECK(joined == lines[i]);
    }
    return 0;
}
