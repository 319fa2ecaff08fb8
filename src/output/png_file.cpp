#include "output/png_file.h"

#include "model/orvan_error.h"
#include "model/atomic_file.h"

#include <QCoreApplication>
#include <QtEndian>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace orvan {
namespace {

constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
constexpr char kColourTypeTruecolour = 2;
constexpr char kColourTypeTruecolourAlpha = 6;

[[noreturn]] void ThrowZlibFailure(int code) {
    const QString reason =
        code == Z_MEM_ERROR
            ? QCoreApplication::translate("PngFile", "メモリが足りません。")
            : QCoreApplication::translate("PngFile", "zlib がエラー %1 を返しました。").arg(code);
    throw OrvanError(
        WithReason(QCoreApplication::translate(
                       "PngFile", "画像データを圧縮できないため、PNG ファイルにできません。"),
                   reason));
}

// The deflate stream of a thread, set up once and reset for each image: setting one up
// costs more than compressing a small seal, and a reset stream keeps its level and
// parameters, so it gives the same bytes as a fresh one.
class Deflater {
public:
    static Deflater& For(int level, int strategy) {
        thread_local std::unique_ptr<Deflater> stream;
        if (stream && stream->level_ == level && stream->strategy_ == strategy) {
            if (deflateReset(&stream->zs_) != Z_OK) stream.reset();
        } else {
            stream.reset();
        }
        if (!stream) stream.reset(new Deflater(level, strategy));
        return *stream;
    }
    ~Deflater() { deflateEnd(&zs_); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    z_stream* operator->() { return &zs_; }
    int Deflate(int flush) {
        const int r = deflate(&zs_, flush);
        if (r == Z_STREAM_ERROR) ThrowZlibFailure(r);
        return r;
    }

private:
    // deflateInit's window and memory level: with the default strategy, the bytes it gave.
    Deflater(int level, int strategy) : level_(level), strategy_(strategy) {
        const int r = deflateInit2(&zs_, level, Z_DEFLATED, MAX_WBITS, 8, strategy);
        if (r != Z_OK) ThrowZlibFailure(r);
    }

    int level_;
    int strategy_;
    z_stream zs_{};
};

void AppendBigEndian32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// One chunk as the file has it: data length, type, data, and the CRC over type and data.
void AddChunk(QByteArray& out, const char (&type)[5], const char* data, std::size_t length) {
    AppendBigEndian32(out, std::uint32_t(length));
    const qsizetype typeAt = out.size();
    out.append(type, 4);
    out.append(data, qsizetype(length));
    const auto* covered = reinterpret_cast<const Bytef*>(out.constData() + typeAt);
    AppendBigEndian32(out, std::uint32_t(crc32_z(0, covered, 4 + length)));
}

void AddIHDR(QByteArray& out, const QImage& image, char colourType) {
    char data[13] = {};
    qToBigEndian(std::uint32_t(image.width()), data);
    qToBigEndian(std::uint32_t(image.height()), data + 4);
    data[8] = 8;  // bits a sample
    data[9] = colourType;
    // compression, filter and interlace method: 0 each
    AddChunk(out, "IHDR", data, sizeof data);
}

void AddpHYs(QByteArray& out, int dotsPerInch) {
    char data[9];
    qToBigEndian(PixelsPerMetre(dotsPerInch), data);  // along x
    qToBigEndian(PixelsPerMetre(dotsPerInch), data + 4);  // along y
    data[8] = 1;  // the unit is the metre
    AddChunk(out, "pHYs", data, sizeof data);
}

// tRNS of a truecolour image: each sample a big-endian 16-bit value.
void AddtRNS(QByteArray& out, TColor key) {
    const char data[6] = {0, char(RedOf(key)), 0, char(GreenOf(key)), 0, char(BlueOf(key))};
    AddChunk(out, "tRNS", data, sizeof data);
}

// The image as one zlib stream of Sub-filtered rows, top row first, cut into IDAT chunks
// whenever the compression buffer is full. image is Format_RGB32 (red, green, blue a
// pixel) or Format_ARGB32 (red, green, blue, alpha).
void AddIDAT(QByteArray& out, const QImage& image, const TPngOptions& options) {
    const bool alpha = image.format() == QImage::Format_ARGB32;
    const std::size_t width = std::size_t(image.width());
    std::vector<std::uint8_t> row(1 + width * (alpha ? 4 : 3));
    row[0] = 1;  // the filter type Sub
    std::vector<char> buffer(std::clamp<std::size_t>(options.IdatLimit, 1, 0x7FFFFFFF));

    // Reset again at the next image, also when this one stops half-way.
    Deflater& z = Deflater::For(options.DeflateLevel, options.RunsOnly ? Z_RLE : Z_DEFAULT_STRATEGY);
    auto startBuffer = [&] {
        z->next_out = reinterpret_cast<Bytef*>(buffer.data());
        z->avail_out = uInt(buffer.size());
    };
    auto emitFullBuffer = [&] {
        AddChunk(out, "IDAT", buffer.data(), buffer.size());
        startBuffer();
    };
    startBuffer();

    for (int y = 0; y < image.height(); ++y) {
        // Sub: each byte less the same channel of the pixel to its left (none, so 0, for
        // the first pixel).
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint8_t* filtered = row.data() + 1;
        QRgb left = 0;
        for (std::size_t x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            *filtered++ = std::uint8_t(qRed(p) - qRed(left));
            *filtered++ = std::uint8_t(qGreen(p) - qGreen(left));
            *filtered++ = std::uint8_t(qBlue(p) - qBlue(left));
            if (alpha) *filtered++ = std::uint8_t(qAlpha(p) - qAlpha(left));
            left = p;
        }
        z->next_in = row.data();
        z->avail_in = uInt(row.size());
        do {
            z.Deflate(Z_NO_FLUSH);
            if (z->avail_out == 0) emitFullBuffer();
        } while (z->avail_in > 0);
    }
    for (;;) {
        const int r = z.Deflate(Z_FINISH);
        if (z->avail_out == 0) emitFullBuffer();
        if (r == Z_STREAM_END) break;
    }
    const std::size_t used = buffer.size() - z->avail_out;
    if (used > 0) AddChunk(out, "IDAT", buffer.data(), used);
}

void AddIEND(QByteArray& out) { AddChunk(out, "IEND", nullptr, 0); }

}  // namespace

std::uint32_t PixelsPerMetre(int dotsPerInch) {
    if (dotsPerInch <= 0) return 0;
    // An inch is 0.0254 metres exactly.
    return std::uint32_t((std::uint64_t(dotsPerInch) * 10000 + 127) / 254);
}

QByteArray PngBytes(const QImage& raster, const TPngOptions& options) {
    if (raster.isNull() || raster.width() <= 0 || raster.height() <= 0)
        throw OrvanError(QCoreApplication::translate(
            "PngFile", "画像の幅か高さが 0 のため、PNG ファイルにできません。"));
    const bool alpha = options.Pixels == TPngPixels::WithAlpha;
    // Whatever the raster's own depth, its pixels are read as 8 bits a channel.
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage image = raster.format() == format ? raster : raster.convertToFormat(format);

    QByteArray out(kSignature, sizeof kSignature);
    AddIHDR(out, image, alpha ? kColourTypeTruecolourAlpha : kColourTypeTruecolour);
    if (options.DotsPerInch > 0) AddpHYs(out, options.DotsPerInch);
    if (options.ColourKey && !alpha) AddtRNS(out, *options.ColourKey);
    AddIDAT(out, image, options);
    AddIEND(out);
    return out;
}

void WritePngFile(const QImage& raster, const QString& fileName, const TPngOptions& options) {
    const QByteArray bytes = PngBytes(raster, options);
    WriteFileWhole(fileName, std::string_view(bytes.constData(), std::size_t(bytes.size())),
                   TSpecialTarget::WriteInPlace);
}

}  // namespace orvan
