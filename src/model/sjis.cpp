#include "model/sjis.h"

#include "model/orvan_error.h"

#include <QCoreApplication>

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace orvan {
namespace {

// An iconv conversion descriptor, closed with its owner.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// Converts one chunk; returns false when the input (all of it) cannot be converted.
bool ConvertAll(iconv_t cd, const char* in, std::size_t inLen, std::string& out) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::vector<char> buf(inLen * 4 + 16);
    char* inPtr = const_cast<char*>(in);
    char* outPtr = buf.data();
    std::size_t outLeft = buf.size();
    if (iconv(cd, &inPtr, &inLen, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return false;
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return false;
    out.append(buf.data(), buf.size() - outLeft);
    return true;
}

}  // namespace

ByteClass ClassOfByteAt(std::string_view s, std::size_t pos) {
    std::size_t leadsBefore = 0;
    for (std::size_t i = pos; i > 0 && IsLeadRange(static_cast<unsigned char>(s[i - 1])); --i)
        ++leadsBefore;
    if (leadsBefore % 2 == 1) return ByteClass::Trail;
    return pos < s.size() && IsLeadRange(static_cast<unsigned char>(s[pos])) ? ByteClass::Lead
                                                                             : ByteClass::Single;
}

std::string CutSjis(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) return std::string(s);
    std::size_t n = maxBytes;
    if (n > 0 && ClassOfByteAt(s, n - 1) == ByteClass::Lead) --n;
    return std::string(s.substr(0, n));
}

bool SameTextNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    bool trailNext = false;  // the byte about to be compared follows a lead byte
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool trail = trailNext;
        trailNext = !trail && IsLeadRange(static_cast<unsigned char>(a[i]));
        if (trail || trailNext) {
            if (a[i] != b[i]) return false;
        } else if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

QString FromSjis(std::string_view bytes) {
    // One descriptor a thread for the life of the program: opening one costs more than
    // converting a seal's text. ConvertAll resets its state before each use.
    thread_local const Converter cd("UTF-8", "CP932");
    if (!cd.ok()) return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    // Character by character, so that one bad sequence costs one replacement character
    // and not the rest of the string.
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // CP932's single bytes below 0x80 are ASCII (0x5C a backslash, as iconv has it):
        // names and texts are mostly such bytes, and a list of thousands converts them.
        if (b < 0x80) {
            utf8 += char(b);
            ++i;
            continue;
        }
        const std::size_t len = (IsLeadRange(b) && i + 1 < bytes.size()) ? 2 : 1;
        if (!ConvertAll(cd.get(), bytes.data() + i, len, utf8)) utf8 += "\xEF\xBF\xBD";
        i += len;
    }
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

bool TryToSjis(const QString& text, std::string& out, QString* badChar) {
    thread_local const Converter cd("CP932", "UTF-8");
    out.clear();
    if (!cd.ok()) return false;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray one = text.mid(i, len).toUtf8();
        if (!ConvertAll(cd.get(), one.constData(), std::size_t(one.size()), out)) {
            if (badChar) *badChar = text.mid(i, len);
            return false;
        }
        i += len;
    }
    return true;
}

QString NotSjisMessage(const QString& character) {
    return QCoreApplication::translate("Sjis", "「%1」はShift-JISで表せない文字のため使えません。")
        .arg(character);
}

std::string ToSjis(const QString& text) {
    std::string out;
    QString bad;
    if (!TryToSjis(text, out, &bad)) throw OrvanError(NotSjisMessage(bad));
    return out;
}

}  // namespace orvan
