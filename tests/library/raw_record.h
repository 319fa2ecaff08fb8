#pragma once
// Records assembled byte by byte at the offsets of the stored format, independent of our
// encoder, so that the tests can check it and feed the decoder what others may write.
#include <QByteArray>

#include <cstdint>
#include <string_view>

constexpr int kRawRecordSize = 16956;

struct RawRecord {
    QByteArray bytes = QByteArray(kRawRecordSize, '\0');

    RawRecord& Byte(int offset, int value) {
        bytes[offset] = char(value & 0xFF);
        return *this;
    }
    RawRecord& Int32(int offset, std::int64_t value) {
        const auto v = std::uint32_t(value);
        for (int i = 0; i < 4; ++i) bytes[offset + i] = char((v >> (8 * i)) & 0xFF);
        return *this;
    }
    // A length byte and the string's bytes after it.
    RawRecord& String(int offset, int lengthByte, std::string_view text) {
        bytes[offset] = char(lengthByte);
        for (std::size_t i = 0; i < text.size(); ++i) bytes[offset + 1 + int(i)] = text[i];
        return *this;
    }
    std::uint32_t Int32At(int offset) const {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(std::uint8_t(bytes[offset + i])) << (8 * i);
        return v;
    }
};

// A plain valid design: the values a new design has, with a name.
inline RawRecord PlainRawRecord(std::string_view name = "seal") {
    RawRecord r;
    r.String(0, int(name.size()), name);
    r.String(16689, 9, "IPAGothic").String(16790, 9, "IPAGothic");
    r.Byte(16900, 1).Byte(16901, 0).Byte(16902, 2);
    r.Int32(16904, 45).Int32(16908, 45).Byte(16912, 1).Byte(16915, 1);
    r.Int32(16916, 0xFF).Int32(16920, 0xFFFFFF).Byte(16953, 1);
    return r;
}
