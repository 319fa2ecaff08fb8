#include "output/export_name.h"
#include "output/export_seal.h"

#include "model/orvan_error.h"
#include "model/sjis.h"
#include "output/crop.h"
#include "png_inspect.h"
#include "render/screen_dpi.h"
#include "seal_fixture.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

constexpr TColor kYellow = 0x0000FFFF;

struct NameCase {
    const char* Given;
    TOutputKind Kind;
    const char* Forced;
};

// From the export rules, and the cases around them. "ソ" and "表" end in the byte 0x5C,
// the backslash, in Shift-JIS: as text they are no delimiter.
const NameCase kNameCases[] = {
    {"seal.BMP", TOutputKind::Bmp, "seal.bmp"},
    {"seal", TOutputKind::Png, "seal.png"},
    {"seal.bmp", TOutputKind::TransparentPng, "seal.png"},
    {"a.b.txt", TOutputKind::Png, "a.b.png"},
    {"a.b.txt", TOutputKind::TransparentPng, "a.b.png"},
    {"seal.Png", TOutputKind::Png, "seal.png"},
    {"seal.png", TOutputKind::TransparentPng, "seal.png"},
    {"seal.bmp", TOutputKind::Bmp, "seal.bmp"},
    {"seal.", TOutputKind::Bmp, "seal.bmp"},
    {"out.old/seal", TOutputKind::Png, "out.old/seal.png"},
    {"out.old\\seal", TOutputKind::Png, "out.old\\seal.png"},
    {"C:seal", TOutputKind::TransparentPng, "C:seal.png"},
    {"/home/u/out.old/seal.x", TOutputKind::Bmp, "/home/u/out.old/seal.bmp"},
    {"印鑑", TOutputKind::Png, "印鑑.png"},
    {"seal.ソ", TOutputKind::Png, "seal.png"},
    {"a.b表c", TOutputKind::TransparentPng, "a.png"},
    {"表\\seal", TOutputKind::Bmp, "表\\seal.bmp"},
};

QImage DecodedFile(const QString& file) {
    QImageReader reader(file);
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(ExportName, ForcedExtension) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(std::string(c.Given) + " / " + std::to_string(int(c.Kind)));
        EXPECT_EQ(ForceExtensionTo(QString::fromUtf8(c.Given), OutputExtension(c.Kind)),
                  QString::fromUtf8(c.Forced));
    }
}

// Each file type from a name without extension: the file it names, what is in it, and
// the message.
TEST(ExportSeal, EachTypeWritesItsFileAndNamesIt) {
    const TSealDesign d = ColourDesign(clRed, clWhite, true);
    const QImage seal = PaintSealLike(d, QRect(100, 110, 90, 70), 2, FixtureFrame::Ellipse);
    const QImage crop = *CropToContent(seal, d);
    struct Case { TOutputKind kind; const char* file; };
    for (const Case c : {Case{TOutputKind::Bmp, "seal.bmp"}, Case{TOutputKind::Png, "seal.png"},
                         Case{TOutputKind::TransparentPng, "seal.png"}}) {
        SCOPED_TRACE(int(c.kind));
        TempFolder folder;
        const QString message = ExportSeal(seal, d, folder.file(QStringLiteral("seal")), c.kind);
        // The ellipse's crop, crop.height() by crop.width() pixels at 96 per inch.
        ASSERT_EQ(ScreenLogicalDpi(), 96);
        EXPECT_EQ(message, folder.file(QString::fromUtf8(c.file)) +
                               QStringLiteral("（%1 × %2 mm）を出力しました。")
                                   .arg(crop.height() * 25.4 / 96, 0, 'f', 1)
                                   .arg(crop.width() * 25.4 / 96, 0, 'f', 1));
        const QString file = folder.file(QString::fromUtf8(c.file));
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
        const QImage decoded = DecodedFile(file);
        ASSERT_EQ(decoded.size(), crop.size());
        if (c.kind == TOutputKind::Bmp) {
            EXPECT_EQ(decoded, crop.convertToFormat(QImage::Format_ARGB32));
            const QByteArray bytes = folder.read(QString::fromUtf8(c.file));
            EXPECT_EQ(bytes.mid(28, 2), QByteArray::fromHex("2000"));  // 32 bits per pixel
            continue;
        }
        EXPECT_PNGCHECK_ACCEPTS(file);
        const auto chunks = ParseChunks(folder.read(QString::fromUtf8(c.file)));
        const std::vector<std::string> types = ChunkTypes(chunks);
        EXPECT_EQ(types.front(), "IHDR");
        EXPECT_EQ(types.back(), "IEND");
        const bool hasTrns = std::find(types.begin(), types.end(), "tRNS") != types.end();
        EXPECT_EQ(hasTrns, c.kind == TOutputKind::TransparentPng);
        for (std::size_t i = 1; i + 1 < types.size(); ++i)
            EXPECT_TRUE(types[i] == "IDAT" || (c.kind == TOutputKind::TransparentPng && i == 1 && types[i] == "tRNS"))
                << types[i];
    }
}

// BackColor is the transparent colour whatever BackInsideOnly says: with it on, the
// coloured inside is transparent and the white corners outside the frame stay opaque;
// with it off, BackColor inside and outside the frame is transparent.
TEST(ExportSeal, TransparentPngHidesBackColorExactly) {
    for (const bool insideOnly : {true, false}) {
        SCOPED_TRACE(insideOnly);
        const TSealDesign d = ColourDesign(clRed, kYellow, insideOnly);
        const QImage seal = PaintSealLike(d, QRect(100, 110, 90, 70), 2, FixtureFrame::Ellipse);
        const QImage crop = *CropToContent(seal, d);
        TempFolder folder;
        ExportSeal(seal, d, folder.file(QStringLiteral("seal.png")), TOutputKind::TransparentPng);
        const QString file = folder.file(QStringLiteral("seal.png"));
        EXPECT_PNGCHECK_ACCEPTS(file);
        const QImage decoded = DecodedFile(file);
        ASSERT_EQ(decoded.size(), crop.size());
        int hidden = 0;
        int whiteShown = 0;
        for (int y = 0; y < crop.height(); ++y) {
            for (int x = 0; x < crop.width(); ++x) {
                const QRgb pixel = crop.pixel(x, y);
                if (pixel == ToQRgb(kYellow)) {
                    ++hidden;
                    ASSERT_EQ(qAlpha(decoded.pixel(x, y)), 0) << x << "," << y;
                } else {
                    whiteShown += pixel == ToQRgb(clWhite) ? 1 : 0;
                    ASSERT_EQ(decoded.pixel(x, y), pixel) << x << "," << y;
                }
            }
        }
        EXPECT_GT(hidden, 0);
        EXPECT_EQ(whiteShown > 0, insideOnly);  // the corners between frame and crop edge
        EXPECT_EQ(qAlpha(decoded.pixel(0, 0)), insideOnly ? 255 : 0);
    }
}

TEST(ExportSeal, ExtensionIsForcedBeforeWriting) {
    const TSealDesign d = ColourDesign(clRed, clWhite, true);
    const QImage seal = PaintSealLike(d, QRect(100, 110, 90, 70));
    TempFolder folder;
    // The 90 by 70 frame at 96 pixels per inch: 18.52 mm high, 23.81 mm wide.
    EXPECT_EQ(ExportSeal(seal, d, folder.file(QStringLiteral("seal.Png")), TOutputKind::Png),
              folder.file(QStringLiteral("seal.png")) + QStringLiteral("（18.5 × 23.8 mm）を出力しました。"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("seal.png")});

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("out.old")));
    EXPECT_EQ(ExportSeal(seal, d, folder.file(QStringLiteral("out.old/seal")), TOutputKind::Png),
              folder.file(QStringLiteral("out.old/seal.png")) + QStringLiteral("（18.5 × 23.8 mm）を出力しました。"));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("out.old/seal.png"))));
}

// The message names the size the seal has on paper at 100 %, one figure for a round or
// square seal: 60 pixels at 127 per inch are 12 mm.
TEST(ExportSeal, MessageNamesTheRealSize) {
    const TScreenDpiOverride screen(127);
    const TSealDesign d = ColourDesign(clRed, clWhite, true);
    const QImage seal = PaintSealLike(d, QRect(100, 110, 60, 60));
    TempFolder folder;
    EXPECT_EQ(ExportSeal(seal, d, folder.file(QStringLiteral("seal")), TOutputKind::TransparentPng),
              folder.file(QStringLiteral("seal.png")) + QStringLiteral("（12.0 mm）を出力しました。"));
}

// Ink equal to the reference colour: the user hears that there is nothing to output, and
// no file appears.
TEST(ExportSeal, NothingToOutputIsAnErrorAndWritesNoFile) {
    for (const TOutputKind kind : {TOutputKind::Bmp, TOutputKind::Png, TOutputKind::TransparentPng}) {
        const TSealDesign d = ColourDesign(kYellow, kYellow, false);
        const QImage seal = PaintSealLike(d, QRect(100, 110, 90, 70));
        TempFolder folder;
        try {
            ExportSeal(seal, d, folder.file(QStringLiteral("seal")), kind);
            ADD_FAILURE() << "no error for type " << int(kind);
        } catch (const OrvanError& e) {
            EXPECT_EQ(e.message(), NothingToOutputMessage());
        }
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
}

// A file that cannot be written: our error, with the file name and the system's reason.
TEST(ExportSeal, WriteFailureNamesTheFileAndTheReason) {
    const TSealDesign d = ColourDesign(clRed, clWhite, true);
    const QImage seal = PaintSealLike(d, QRect(100, 110, 90, 70));
    TempFolder folder;
    const QString missing = folder.file(QStringLiteral("no such folder/seal.png"));
    for (const TOutputKind kind : {TOutputKind::Bmp, TOutputKind::Png, TOutputKind::TransparentPng}) {
        try {
            ExportSeal(seal, d, missing, kind);
            ADD_FAILURE() << "no error for type " << int(kind);
        } catch (const OrvanError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("no such folder/seal.")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1Char('\n'))) << "no reason given";
        }
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
