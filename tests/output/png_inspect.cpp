/*
 * Helpers the PNG tests share. ParseChunks walks a PNG byte array chunk by chunk and checks each
 * CRC with zlib's crc32, and InflateImageData joins the IDAT payloads and inflates them.
 * RunPngcheck and DecodeWithQt hand the bytes to outside decoders, while Hex and NoiseImage build
 * expected bytes and inputs. Problems are reported as gtest failures rather than exceptions, so a
 * broken file yields a shorter chunk list and the test carries on.
 */
#include "png_inspect.h"

#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

namespace {

// Reads four bytes most significant first, as PNG stores lengths and CRCs; each byte goes through
// uint8_t so that 0x89 does not sign-extend into the high bits. Example: 00 00 00 0D gives 13.
std::uint32_t BigEndian32(const QByteArray& b, qsizetype at) {
    auto byte = [&](qsizetype i) { return std::uint32_t(std::uint8_t(b[at + i])); };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

}  // namespace

std::vector<ParsedChunk> ParseChunks(const QByteArray& png) {
    std::vector<ParsedChunk> chunks;
    const QByteArray signature = Hex("89 50 4E 47 0D 0A 1A 0A");
    EXPECT_TRUE(png.startsWith(signature)) << "no PNG signature";
    qsizetype at = signature.size();
    // A chunk takes 12 + length bytes: 4 of length, 4 of type, the data and 4 of CRC.
    while (at < png.size()) {
        if (png.size() - at < 12) {
            ADD_FAILURE() << "truncated chunk at " << at;
            break;
        }
        const std::uint32_t length = BigEndian32(png, at);
        // Compared against what is left after the 12 fixed bytes, so a corrupt length stops the
        // walk instead of reading past the end.
        if (length > std::uint32_t(png.size() - at - 12)) {
            ADD_FAILURE() << "chunk length " << length << " runs past the end";
            break;
        }
        ParsedChunk c;
        c.Type = png.mid(at + 4, 4).toStdString();
        c.Data = png.mid(at + 8, length);
        const QByteArray typeAndData = png.mid(at + 4, 4 + length);
        // The CRC covers the type and the data but not the length field.
        const auto crc = std::uint32_t(crc32(
            0, reinterpret_cast<const Bytef*>(typeAndData.constData()), uInt(typeAndData.size())));
        c.CrcOk = crc == BigEndian32(png, at + 8 + length);
        chunks.push_back(c);
        at += 12 + qsizetype(length);
    }
    return chunks;
}

std::vector<std::string> ChunkTypes(const std::vector<ParsedChunk>& chunks) {
    std::vector<std::string> types;
    for (const ParsedChunk& c : chunks) types.push_back(c.Type);
    return types;
}

QByteArray InflateImageData(const std::vector<ParsedChunk>& chunks) {
    QByteArray stream;
    for (const ParsedChunk& c : chunks)
        if (c.Type == "IDAT") stream += c.Data;
    // Zero-initialising sets zalloc, zfree and opaque to null, so zlib uses its default allocator.
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        ADD_FAILURE() << "inflateInit";
        return {};
    }
    QByteArray out;
    char buffer[65536];
    zs.next_in = reinterpret_cast<Bytef*>(stream.data());
    zs.avail_in = uInt(stream.size());
    int r = Z_OK;
    // Inflates in 64 KiB pieces until inflate returns anything but Z_OK; a truncated stream ends
    // with an error code, which fails the check below.
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        r = inflate(&zs, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
    } while (r == Z_OK);
    EXPECT_EQ(r, Z_STREAM_END) << "the zlib stream does not end properly";
    EXPECT_EQ(zs.avail_in, 0u) << "bytes after the end of the zlib stream";
    inflateEnd(&zs);
    return out;
}

// Spaces are removed before decoding, so "01 FF" gives the two bytes 0x01 and 0xFF.
QByteArray Hex(const char* spaced) {
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// Available stays false when pngcheck is not on the path, and each caller decides whether that is
// a failure. On a 30-second timeout the function returns before Passed is assigned.
PngcheckResult RunPngcheck(const QString& fileName) {
    PngcheckResult result;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pngcheck"));
    if (program.isEmpty()) return result;
    result.Available = true;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {QStringLiteral("-v"), fileName});
    if (!process.waitForFinished(30000)) {
        result.Output = QStringLiteral("pngcheck did not finish");
        return result;
    }
    result.Output = QString::fromLocal8Bit(process.readAll());
    // A crash or a nonzero exit code both count as a rejection.
    result.Passed = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

QImage DecodeWithQt(const QString& fileName) {
    QImageReader reader(fileName, "png");
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    // Converted so that comparisons with qRgb values always happen in one format, alpha included.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage DecodeWithQt(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The fixed seed gives the same pixels on every run, which the byte-for-byte comparisons rely on;
// alpha is forced to FF and only the low 24 bits are random.
QImage NoiseImage(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    return image;
}
