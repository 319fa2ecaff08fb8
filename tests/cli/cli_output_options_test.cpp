// The render options for resolution, smoothing, the further types and the physical size,
// through the built tool, read back by Qt's readers and pngcheck-independent chunk reading.
#include "cli_runner.h"
#include "support/pdf_pages.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QStringList kYamada = {"--set", "Lines=山田", "--set", "FullFont=IPAGothic"};

TEST(CliOutputOptions, TypeFromOptionOrExtensionAndTheFileWritten) {
    TempFolder dir;
    struct Case {
        QStringList Args;
        const char* Written;
        QByteArray Start;
    };
    const Case cases[] = {
        {{"--out", dir.file("a.pdf")}, "a.pdf", "%PDF"},
        {{"--out", dir.file("b.svg")}, "b.svg", "<?xml"},
        {{"--out", dir.file("c.png"), "--type", "svg"}, "c.svg", "<?xml"},
        {{"--out", dir.file("d"), "--type", "png-alpha"}, "d.png", "\x89PNG"},
        {{"--out", dir.file("e.BMP"), "--dpi", "300"}, "e.bmp", "BM"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(dir.path(), QStringList{"render"} + kYamada + c.Args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, dir.file(c.Written) + "\n");
        EXPECT_TRUE(dir.read(c.Written).startsWith(c.Start)) << c.Written;
    }
    // A 45-pixel seal at 300 dpi: its 51 pixels (pen included) times 300 / 96.
    const QImage bmp(dir.file("e.bmp"));
    EXPECT_NEAR(bmp.width(), 51 * 300.0 / 96, 1.0);
    EXPECT_EQ(bmp.dotsPerMeterX(), 11811);
}

TEST(CliOutputOptions, SixHundredDpiAntialiasedTransparentPngHasAlphaAndItsResolution) {
    TempFolder dir;
    const CliResult r =
        RunCli(dir.path(), QStringList{"render"} + kYamada +
                               QStringList{"--dpi", "600", "--antialias", "--type",
                                           "png-transparent", "--out", dir.file("s.png")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QImage image(dir.file("s.png"));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(image.dotsPerMeterX(), 23622);
    EXPECT_NEAR(image.width(), 51 * 6.25, 1.0);
    // Without --dpi and --antialias the export dialog's bytes: no pHYs chunk.
    ASSERT_EQ(RunCli(dir.path(), QStringList{"render"} + kYamada +
                                     QStringList{"--out", dir.file("plain.png")})
                  .status,
              0);
    EXPECT_FALSE(dir.read("plain.png").contains("pHYs"));
}

// The seal's outer size: 12 mm at 96 pixels per inch are 45.35 pixels, so 45 painted
// pixels, a diameter of 45 less three frame widths (an odd one's outline runs through
// pixel centres: one pixel less). The frame width is the one the --set options leave.
TEST(CliOutputOptions, SizeInMillimetresSetsTheDiameters) {
    TempFolder dir;
    struct Case {
        QStringList args;
        const char* want;
    };
    const Case cases[] = {
        {{"--size-mm", "12"}, "DiameterV=39\nDiameterH=39\nMatchDiameter=1\n"},
        {{"--size-mm", "12", "--set", "FrameWidth=3"}, "DiameterV=37\nDiameterH=37\n"},
        // 10.5 mm: 39.7 px; 21 mm: 79.4 px.
        {{"--size-mm", "10.5x21"}, "DiameterV=34\nDiameterH=73\nMatchDiameter=0\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(dir.path(), QStringList{"show"} + c.args);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(c.want)) << c.args.join(' ').toStdString() << "\n"
                                            << r.out.toStdString();
    }
    // Sizes no diameter paints are refused in millimetres, naming the size and the limit.
    struct Refusal {
        const char* size;
        const char16_t* said;
    };
    for (const Refusal& c : {Refusal{"400.0001", u"400.0 mm は大きすぎます。"},
                             Refusal{"200", u"200.0 mm は大きすぎます。"},
                             Refusal{"0", u"0.0 mm は小さすぎます。"}}) {
        const CliResult r = RunCli(dir.path(), {"show", "--size-mm", c.size});
        EXPECT_EQ(r.status, 1) << c.size;
        EXPECT_TRUE(r.err.contains(QString::fromUtf16(c.said))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral(" mm まで")) ||
                    r.err.contains(QStringLiteral(" mm 以上")))
            << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("ピクセル"))) << r.err.toStdString();
    }
}

// "認印12" drawn at 600 dpi, with aliased and with smooth edges: the ring measures
// 12.0 ± 0.2 mm at the resolution the PNG records, as Qt's reader gives the picture.
TEST(CliOutputOptions, TwelveMillimetresRenderAsTwelveAt600Dpi) {
    TempFolder dir;
    for (const bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "antialias" : "aliased");
        QStringList args = QStringList{"render"} + kYamada +
                           QStringList{"--set", "SealSize=認印12", "--dpi", "600", "--out",
                                       dir.file("seal.png")};
        if (smooth) args << "--antialias";
        const CliResult r = RunCli(dir.path(), args);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QImage png(dir.file("seal.png"));
        ASSERT_FALSE(png.isNull());
        EXPECT_NEAR(png.dotsPerMeterX(), 600 / 0.0254, 1);
        const QRect ring = InkBounds(png);
        EXPECT_NEAR(MillimetresAt(ring.width(), 600), 12.0, 0.2) << ring.width();
        EXPECT_NEAR(MillimetresAt(ring.height(), 600), 12.0, 0.2) << ring.height();
    }
}

TEST(CliOutputOptions, WrongValuesAreRefusedBeforeAnythingIsWritten) {
    TempFolder dir;
    for (const QStringList& args :
         {QStringList{"--dpi", "0"}, QStringList{"--dpi", "9601"}, QStringList{"--dpi", "x"},
          QStringList{"--type", "jpeg"}, QStringList{"--size-mm", "12x"},
          QStringList{"--size-mm", "-1"}}) {
        const CliResult r =
            RunCli(dir.path(), QStringList{"render"} + args + QStringList{"--out", dir.file("x.png")});
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_EQ(RunCli(dir.path(), {"render", "--out", dir.file("x.jpg")}).status, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

// Every option of the tool is in its help, with an example.
TEST(CliOutputOptions, HelpListsEveryOptionWithAnExample) {
    TempFolder dir;
    const CliResult r = RunCli(dir.path(), {"help"});
    ASSERT_EQ(r.status, 0);
    for (const char* option : {"--dir", "--record", "--name", "--last", "--set", "--size-mm",
                               "--out", "--type", "--dpi", "--antialias", "--effect", "--pattern",
                               "--batch"}) {
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(option))) << option;
    }
    const QString readme = QString::fromUtf8([] {
        QFile f(QStringLiteral(ORVAN_SOURCE_DIR "/README.md"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    for (const char* option : {"--dpi", "--antialias", "--effect", "--size-mm", "png-alpha", "svg", "pdf"})
        EXPECT_TRUE(readme.contains(QString::fromLatin1(option))) << option;
}

// A batch accepts every option and writes all its files.
TEST(CliOutputOptions, BatchTakesTheOptions) {
    TempFolder dir;
    dir.write("names.txt", "山田\n佐藤\n");
    const CliResult r =
        RunCli(dir.path(), {"render", "--batch", dir.file("names.txt"), "--out",
                            dir.file("{n}.pdf"), "--size-mm", "15", "--dpi", "1200"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, dir.file("1.pdf") + "\n" + dir.file("2.pdf") + "\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"1.pdf", "2.pdf", "names.txt"}));
}

}  // namespace
