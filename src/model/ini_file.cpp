#include "model/ini_file.h"

#include "model/orvan_error.h"

#include <QFile>
#include <QSaveFile>

#include <cstdint>
#include <vector>

namespace orvan {
namespace {

// One line of the file as its byte range; the line break is not part of [begin, end).
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;  // start of the following line
};

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    std::size_t pos = text.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0 ? kUtf8Bom.size() : 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        std::size_t contentEnd = end;
        if (contentEnd > pos && text[contentEnd - 1] == '\r') --contentEnd;
        lines.push_back({pos, contentEnd, next});
        pos = next;
    }
    return lines;
}

// A "[name]" line gives the section name; otherwise nullopt. A line with "[" but no "]"
// is taken as a section name up to the end, as the Windows profile functions do.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    const std::size_t close = line.find(']');
    return Trim(close == std::string_view::npos ? line : line.substr(0, close));
}

// Where a key of a section lies, as line indexes.
struct Location {
    std::optional<std::size_t> sectionLine;
    std::optional<std::size_t> keyLine;
    std::size_t lastContentLine = 0;  // last non-blank line of the section (or its header)
};

Location Find(const std::string& text, const std::vector<Line>& lines, std::string_view section,
              std::string_view key) {
    Location loc;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line(text.data() + lines[i].begin, lines[i].end - lines[i].begin);
        if (auto name = SectionName(line)) {
            if (inSection) break;  // the first matching section has ended
            if (EqualNoCase(*name, section)) {
                inSection = true;
                loc.sectionLine = i;
                loc.lastContentLine = i;
            }
            continue;
        }
        if (!inSection) continue;
        if (!Trim(line).empty()) loc.lastContentLine = i;
        // A "Key=Value" line; a line without "=" is neither key nor section and is skipped.
        const std::size_t eq = line.find('=');
        if (eq != std::string_view::npos && EqualNoCase(Trim(line.substr(0, eq)), key)) {
            loc.keyLine = i;
            return loc;
        }
    }
    return loc;
}

std::optional<std::string> ReadWholeFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The line break style of the file: CR LF unless the file uses bare LF.
std::string_view LineBreakOf(const std::string& text) {
    const std::size_t lf = text.find('\n');
    if (lf != std::string::npos && (lf == 0 || text[lf - 1] != '\r')) return "\n";
    return "\r\n";
}

}  // namespace

std::optional<int> ParseIniInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = value * std::uint64_t(base) + std::uint64_t(digit);
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    if (base == 10) {
        // Decimal must fit a signed 32-bit number; hexadecimal may use all 32 bits.
        const std::uint64_t limit = negative ? 0x80000000ull : 0x7FFFFFFFull;
        if (value > limit) return std::nullopt;
        const std::int64_t v = negative ? -std::int64_t(value) : std::int64_t(value);
        return int(v);
    }
    const auto bits = std::uint32_t(value);
    const auto v = static_cast<std::int32_t>(bits);
    return negative ? int(-static_cast<std::int64_t>(v)) : int(v);
}

IniText IniText::Load(const QString& path) {
    return IniText(ReadWholeFile(path).value_or(std::string()));
}

std::optional<std::string> IniText::ReadString(std::string_view section,
                                               std::string_view key) const {
    const auto lines = SplitLines(text_);
    const Location loc = Find(text_, lines, section, key);
    if (!loc.keyLine) return std::nullopt;
    const Line& l = lines[*loc.keyLine];
    const std::string_view line(text_.data() + l.begin, l.end - l.begin);
    return std::string(Trim(line.substr(line.find('=') + 1)));
}

int IniText::ReadInteger(std::string_view section, std::string_view key, int def) const {
    const auto raw = ReadString(section, key);
    if (!raw) return def;
    return ParseIniInteger(*raw).value_or(def);
}

std::optional<std::string> IniReadString(const QString& path, std::string_view section,
                                         std::string_view key) {
    return IniText::Load(path).ReadString(section, key);
}

int IniReadInteger(const QString& path, std::string_view section, std::string_view key, int def) {
    return IniText::Load(path).ReadInteger(section, key, def);
}

bool IniReadBool(const QString& path, std::string_view section, std::string_view key, bool def) {
    return IniReadInteger(path, section, key, def ? 1 : 0) != 0;
}

void IniWriteString(const QString& path, std::string_view section, std::string_view key,
                    std::string_view value) {
    std::string text = ReadWholeFile(path).value_or(std::string());
    const auto lines = SplitLines(text);
    const Location loc = Find(text, lines, section, key);
    const std::string br(LineBreakOf(text));
    const std::string entry = std::string(key) + "=" + std::string(value);

    if (loc.keyLine) {
        const Line& l = lines[*loc.keyLine];
        // Keep the key as the file spells it; replace what follows "=".
        const std::size_t eq = text.find('=', l.begin);
        text.replace(eq + 1, l.end - eq - 1, value);
    } else if (loc.sectionLine) {
        const Line& after = lines[loc.lastContentLine];
        const bool hasBreak = after.next > after.end;
        std::string insert = hasBreak ? entry + br : br + entry + br;
        text.insert(after.next, insert);
    } else {
        if (!text.empty() && text.back() != '\n') text += br;
        text += "[" + std::string(section) + "]" + br + entry + br;
    }

    QSaveFile out(path);
    out.setDirectWriteFallback(true);
    const bool ok = out.open(QIODevice::WriteOnly) &&
                    out.write(text.data(), qint64(text.size())) == qint64(text.size()) &&
                    out.commit();
    if (!ok)
        throw OrvanError(WithReason(QStringLiteral("%1 に書き込めません").arg(path), out.errorString()));
}

void IniWriteInteger(const QString& path, std::string_view section, std::string_view key,
                     int value) {
    IniWriteString(path, section, key, std::to_string(value));
}

void IniWriteBool(const QString& path, std::string_view section, std::string_view key, bool value) {
    IniWriteString(path, section, key, value ? "1" : "0");
}

}  // namespace orvan
