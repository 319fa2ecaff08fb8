#include "model/ini_file.h"

#include "model/atomic_file.h"
#include "model/bounded_read.h"
#include "model/file_lock.h"
#include "model/orvan_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>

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

// The first line of the text (after a byte-order mark) or the one after prev.
std::optional<Line> NextLine(const std::string& text, const Line* prev) {
    std::size_t pos = prev ? prev->next
                           : (text.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0 ? kUtf8Bom.size() : 0);
    if (pos >= text.size()) return std::nullopt;
    std::size_t end = text.find('\n', pos);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    std::size_t contentEnd = end;
    if (contentEnd > pos && text[contentEnd - 1] == '\r') --contentEnd;
    return Line{pos, contentEnd, next};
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

// Where a key of a section lies.
struct Location {
    std::optional<Line> sectionLine;
    std::optional<Line> keyLine;
    Line lastContentLine{};  // last non-blank line of the section (or its header)
};

Location Find(const std::string& text, std::string_view section, std::string_view key) {
    Location loc;
    bool inSection = false;
    for (auto l = NextLine(text, nullptr); l; l = NextLine(text, &*l)) {
        const std::string_view line(text.data() + l->begin, l->end - l->begin);
        if (auto name = SectionName(line)) {
            if (inSection) break;  // the first matching section has ended
            if (EqualNoCase(*name, section)) {
                inSection = true;
                loc.sectionLine = *l;
                loc.lastContentLine = *l;
            }
            continue;
        }
        if (!inSection) continue;
        if (!Trim(line).empty()) loc.lastContentLine = *l;
        // A "Key=Value" line; a line without "=" is neither key nor section and is skipped.
        const std::size_t eq = line.find('=');
        if (eq != std::string_view::npos && EqualNoCase(Trim(line.substr(0, eq)), key)) {
            loc.keyLine = *l;
            return loc;
        }
    }
    return loc;
}

struct FileRead {
    std::string Text;
    QString Problem;
};

FileRead ReadSettingsFile(const QString& path) {
    TBoundedRead read = ReadBoundedFile(path, kIniMaxBytes);
    return {std::move(read.Bytes), std::move(read.Problem)};
}

// The line break style of the file: CR LF unless the file uses bare LF.
std::string_view LineBreakOf(const std::string& text) {
    const std::size_t lf = text.find('\n');
    if (lf != std::string::npos && (lf == 0 || text[lf - 1] != '\r')) return "\n";
    return "\r\n";
}

// What must come at pos, the end of a line, before a new line can start there: nothing
// after LF; only LF after a lone CR (which the reader already takes as the line's own,
// so its value stays as it read); otherwise the file's line break.
std::string EndOfLastLine(const std::string& text, std::size_t pos) {
    if (pos == 0 || text[pos - 1] == '\n') return {};
    if (text[pos - 1] == '\r') return "\n";
    return std::string(LineBreakOf(text));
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

IniText IniText::Load(const QString& path, QString* problem) {
    FileRead read = ReadSettingsFile(path);
    if (problem) *problem = read.Problem;
    return IniText(std::move(read.Text));
}

QString IniFileProblem(const QString& path) { return ReadSettingsFile(path).Problem; }

std::optional<std::string> IniText::ReadString(std::string_view section,
                                               std::string_view key) const {
    const Location loc = Find(text_, section, key);
    if (!loc.keyLine) return std::nullopt;
    const Line& l = *loc.keyLine;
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

std::string IniSetValue(std::string text, std::string_view section, std::string_view key,
                        std::string_view value) {
    const Location loc = Find(text, section, key);
    const std::string br(LineBreakOf(text));
    const std::string entry = std::string(key) + "=" + std::string(value);

    if (loc.keyLine) {
        const Line& l = *loc.keyLine;
        // Keep the key as the file spells it; replace what follows "=".
        const std::size_t eq = text.find('=', l.begin);
        text.replace(eq + 1, l.end - eq - 1, value);
    } else if (loc.sectionLine) {
        const Line& after = loc.lastContentLine;
        text.insert(after.next, EndOfLastLine(text, after.next) + entry + br);
    } else {
        text += EndOfLastLine(text, text.size());
        text += "[" + std::string(section) + "]" + br + entry + br;
    }
    return text;
}

void IniWriteString(const QString& path, std::string_view section, std::string_view key,
                    std::string_view value) {
    IniWriteStrings(path, section, {{std::string(key), std::string(value)}});
}

void IniWriteStrings(const QString& path, std::string_view section,
                     const std::vector<std::pair<std::string, std::string>>& keysAndValues) {
    const TFileLock lock(path);
    const QString cannotWrite = QCoreApplication::translate("IniFile", "%1 に書き込めません")
                                    .arg(QDir::toNativeSeparators(path));
    // A file that cannot be read whole is never replaced by one holding only this key.
    FileRead read = ReadSettingsFile(path);
    if (!read.Problem.isEmpty()) throw OrvanError(cannotWrite + QLatin1Char('\n') + read.Problem);
    std::string text = std::move(read.Text);
    for (const auto& [key, value] : keysAndValues) text = IniSetValue(std::move(text), section, key, value);

    // A file its readers would refuse is never written.
    if (qint64(text.size()) > kIniMaxBytes)
        throw OrvanError(WithReason(
            cannotWrite,
            QCoreApplication::translate("IniFile", "設定ファイルが上限 %1 バイトを超えます。")
                .arg(kIniMaxBytes)));
    WriteFileWhole(path, text);
}

void IniWriteInteger(const QString& path, std::string_view section, std::string_view key,
                     int value) {
    IniWriteString(path, section, key, std::to_string(value));
}

void IniWriteBool(const QString& path, std::string_view section, std::string_view key, bool value) {
    IniWriteString(path, section, key, value ? "1" : "0");
}

}  // namespace orvan
