/*
 * Writes PNG chunks: each chunk subclass fills Data from its fields, and TChunk frames it with a
 * big-endian length, the type and a CRC over type and data. The header holds the image and hands
 * out unfiltered rows. IDAT pulls those rows through a row filterer and a per-thread zlib stream,
 * and writes a chunk each time its IdatLimit-byte buffer fills, then a last, shorter one for what
 * remains.
 */
#include "output/png_chunks.h"

#include "output/file_writer.h"
#include "output/png_crc.h"
#include "output/png_object.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <memory>
#include <stdexcept>

namespace orvan {
namespace {

// Most significant byte first, as PNG stores every multi-byte integer: 13 becomes 00 00 00 0D.
void PutBigEndian32(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v >> 24);
    p[1] = std::uint8_t(v >> 16);
    p[2] = std::uint8_t(v >> 8);
    p[3] = std::uint8_t(v);
}

// The deflate stream of a thread, set up once and reset for each image: setting one up
// costs more than compressing a small seal, and a reset stream keeps its level and
// parameters, so it gives the same bytes as a fresh one.
class Deflater {
public:
    // The thread's stream is reused only when its level matches and deflateReset succeeds;
    // otherwise it is destroyed through deflateEnd and a new one is made, so a failed reset never
    // carries into the next image.
    static Deflater& ForLevel(int level) {
        thread_local std::unique_ptr<Deflater> stream;
        if (stream && stream->level_ == level) {
            if (deflateReset(&stream->zs_) != Z_OK) stream.reset();
        } else {
            stream.reset();
        }
        if (!stream) stream.reset(new Deflater(level));
        return *stream;
    }
    ~Deflater() { deflateEnd(&zs_); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    z_stream* operator->() { return &zs_; }
    // Only Z_STREAM_ERROR throws; other results are returned, so callers loop until the input is
    // taken or the stream ends.
    int Deflate(int flush) {
        const int r = deflate(&zs_, flush);
        if (r == Z_STREAM_ERROR) throw std::runtime_error("deflate failed");
        return r;
    }

private:
    explicit Deflater(int level) : level_(level) {
        const int r = deflateInit(&zs_, level);
        // Out of memory becomes bad_alloc and any other setup failure a runtime_error, thrown
        // before ForLevel keeps the stream.
        if (r == Z_MEM_ERROR) throw std::bad_alloc();
        if (r != Z_OK) throw std::runtime_error("deflateInit failed");
    }

    int level_;
    z_stream zs_{};
};

}  // namespace

TChunk::TChunk(TPNGObject& owner, const char (&type)[5]) : Owner(owner) {
    // Keeps the four letters and drops the literal's terminating NUL.
    std::copy(type, type + 4, type_.begin());
}

bool TChunk::IsType(const char (&type)[5]) const {
    // Compares only the four letters; the literal's NUL is never read.
    return std::equal(type_.begin(), type_.end(), type);
}

void TChunk::WriteChunk(QIODevice& out) { WriteFramed(out, type_, Data.data(), Data.size()); }

void TChunk::WriteFramed(QIODevice& out, const std::array<char, 4>& type,
                         const std::uint8_t* data, std::size_t length) {
    // PNG caps a chunk's length at 2^31 - 1 bytes.
    if (length > 0x7FFFFFFFu) throw std::length_error("PNG chunk too long");
    std::uint8_t head[8];
    PutBigEndian32(head, std::uint32_t(length));
    std::memcpy(head + 4, type.data(), 4);
    // The CRC covers the type and the data but not the length.
    std::uint32_t crc = UpdatePngCrc(kPngCrcStart, head + 4, 4);
    crc = UpdatePngCrc(crc, data, length);
    std::uint8_t tail[4];
    PutBigEndian32(tail, FinishPngCrc(crc));
    WriteAll(out, head, sizeof head);
    // A chunk with no data, such as IEND, is just its 12 framing bytes.
    if (length > 0) WriteAll(out, data, length);
    WriteAll(out, tail, sizeof tail);
}

std::size_t TChunkIHDR::RowLength() const {
    if (!IsIndexed()) return PixelBytes() * std::size_t(Width);
    // Indexed rows pack BitDepth bits a pixel, rounded up to whole bytes: 10 pixels at 4 bits take
    // (40 + 7) / 8 = 5 bytes.
    return (std::size_t(Width) * BitDepth + 7) / 8;
}

void TChunkIHDR::ReadRow(std::uint32_t y, std::uint8_t* out) const {
    if (IsIndexed()) {
        std::memcpy(out, Pixels.data() + std::size_t(y) * RowLength(), RowLength());
        return;
    }
    // Truecolour pixels are unpacked from 32-bit QRgb words into PNG's byte order, red first.
    const auto* row = reinterpret_cast<const QRgb*>(Raster.constScanLine(int(y)));
    if (HasAlpha()) {
        for (std::uint32_t x = 0; x < Width; ++x) {
            *out++ = std::uint8_t(qRed(row[x]));
            *out++ = std::uint8_t(qGreen(row[x]));
            *out++ = std::uint8_t(qBlue(row[x]));
            *out++ = std::uint8_t(qAlpha(row[x]));
        }
        return;
    }
    for (std::uint32_t x = 0; x < Width; ++x) {
        *out++ = std::uint8_t(qRed(row[x]));
        *out++ = std::uint8_t(qGreen(row[x]));
        *out++ = std::uint8_t(qBlue(row[x]));
    }
}

void TChunkIHDR::WriteChunk(QIODevice& out) {
    // IHDR's 13 bytes: width, height, then the five one-byte fields in PNG's order.
    Data.assign(13, 0);
    PutBigEndian32(Data.data(), Width);
    PutBigEndian32(Data.data() + 4, Height);
    Data[8] = BitDepth;
    Data[9] = ColorType;
    Data[10] = CompressionMethod;
    Data[11] = FilterMethod;
    Data[12] = InterlaceMethod;
    TChunk::WriteChunk(out);
}

void TChunkPLTE::WriteChunk(QIODevice& out) {
    const TChunkIHDR* header = Owner.Header();
    // n is the smaller of EntryCount and the table's size, and zero without a header, so the
    // palette never reads past the colours that exist.
    const std::size_t n = header ? std::min(EntryCount, header->ColorTable.size()) : 0;
    Data.resize(3 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const QRgb c = header->ColorTable[i];
        Data[3 * i] = std::uint8_t(qRed(c));
        Data[3 * i + 1] = std::uint8_t(qGreen(c));
        Data[3 * i + 2] = std::uint8_t(qBlue(c));
    }
    TChunk::WriteChunk(out);
}

void TChunktRNS::WriteChunk(QIODevice& out) {
    // Writes the first DataLength alpha values, at most all 256.
    Data.assign(PaletteValues.begin(),
                PaletteValues.begin() + std::ptrdiff_t(std::min(DataLength, PaletteValues.size())));
    TChunk::WriteChunk(out);
}

void TChunkpHYs::WriteChunk(QIODevice& out) {
    Data.assign(9, 0);
    PutBigEndian32(Data.data(), PixelsPerMetreX);
    PutBigEndian32(Data.data() + 4, PixelsPerMetreY);
    Data[8] = 1;  // the unit is the metre
    TChunk::WriteChunk(out);
}

void TChunkIDAT::WriteChunk(QIODevice& out) {
    const TChunkIHDR* header = Owner.Header();
    if (!header) throw std::logic_error("IDAT without IHDR");
    const TPngSettings& settings = Owner.Settings();
    const std::size_t rowLength = header->RowLength();
    // A filtered row is rowLength plus its filter-type byte, and zlib counts input in uInt, so
    // that sum must fit.
    if (rowLength + 1 > std::numeric_limits<uInt>::max())
        throw std::length_error("PNG row too long");

    TRowFilterer filterer(settings.RowFilters, rowLength, header->PixelBytes());
    // Each time this buffer fills it becomes one IDAT chunk of exactly IdatLimit bytes.
    std::vector<std::uint8_t> buffer(settings.IdatLimit);
    // Reset again at the next image, also when this one stops half-way.
    Deflater& z = Deflater::ForLevel(settings.DeflateLevel);
    auto startBuffer = [&] {
        z->next_out = buffer.data();
        z->avail_out = uInt(buffer.size());
    };
    auto writeFullBuffer = [&] {
        WriteFramed(out, Type(), buffer.data(), buffer.size());
        startBuffer();
    };
    startBuffer();

    for (std::uint32_t y = 0; y < header->Height; ++y) {
        header->ReadRow(y, filterer.RawRow());
        const std::span<const std::uint8_t> filtered = filterer.FilterRow();
        z->next_in = const_cast<Bytef*>(filtered.data());
        z->avail_in = uInt(filtered.size());
        // deflate may stop with input left once the buffer is full; the buffer is written out as a
        // chunk and deflate runs again until the whole row is taken.
        do {
            z.Deflate(Z_NO_FLUSH);
            if (z->avail_out == 0) writeFullBuffer();
        } while (z->avail_in > 0);
    }
    // Z_FINISH is repeated until Z_STREAM_END, writing each buffer that fills, because the pending
    // output can exceed one buffer.
    for (;;) {
        const int r = z.Deflate(Z_FINISH);
        if (z->avail_out == 0) writeFullBuffer();
        if (r == Z_STREAM_END) break;
    }
    // The remainder is written as a last, shorter chunk; when the stream ends exactly on a full
    // buffer, used is 0 and no empty IDAT is written.
    const std::size_t used = buffer.size() - z->avail_out;
    if (used > 0) WriteFramed(out, Type(), buffer.data(), used);
}

}  // namespace orvan
