#pragma once
// Reading our PNG files back with code that is not the encoder's: chunk framing parsed by
// hand with zlib's crc32, image data through zlib's inflate, and pngcheck.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

struct ParsedChunk {
    std::string Type;
    QByteArray Data;
    bool CrcOk = false;
};

// The chunks after the signature; fails the current test on a malformed file.
std::vector<ParsedChunk> ParseChunks(const QByteArray& png);

std::vector<std::string> ChunkTypes(const std::vector<ParsedChunk>& chunks);

// The IDAT data joined and inflated: the filtered rows as fed to the compressor.
QByteArray InflateImageData(const std::vector<ParsedChunk>& chunks);

// Hex bytes, "01 0A FF".
QByteArray Hex(const char* spaced);

struct PngcheckResult {
    bool Available = false;
    bool Passed = false;
    QString Output;
};
PngcheckResult RunPngcheck(const QString& fileName);

// Fails the test unless pngcheck accepts the file; skips it when pngcheck is missing.
#define EXPECT_PNGCHECK_ACCEPTS(fileName)                                          \
    do {                                                                           \
        const PngcheckResult check_ = RunPngcheck(fileName);                       \
        if (!check_.Available) GTEST_SKIP() << "pngcheck is not installed";        \
        EXPECT_TRUE(check_.Passed) << check_.Output.toStdString();                 \
    } while (false)

// Decodes with Qt's reader (libpng) and returns Format_ARGB32, or a null image.
QImage DecodeWithQt(const QString& fileName);
QImage DecodeWithQt(const QByteArray& bytes);

// Reproducible noise: every byte of every pixel random.
QImage NoiseImage(int width, int height, unsigned seed);
