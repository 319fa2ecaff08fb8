// `orvan-cli --effect`: the pressed look from the command line, the same bytes from every
// run of the same call, in render, batch and stamp, and wrong looks refused.
#include "cli_runner.h"
#include "stamp/test_pdfs.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace stamp_test;

namespace {

// Shared seal arguments appended to every render and stamp call in this file: the text 山田 in
// IPAMincho at 15 mm. Each comparison therefore differs only in the type, the resolution and the
// --effect value.
const QStringList kSeal = {"--set", "Lines=山田", "--set", "FullFont=IPAMincho", "--size-mm", "15"};

// The file's bytes, a PDF's creation time aside: it is the one thing two runs a second
// apart may write differently, and it says when, not what, was drawn.
QByteArray Rendered(const TempFolder& dir, const QString& name, const QStringList& more) {
    // Status is checked with EXPECT, not ASSERT, so a failed run still returns whatever the file
    // read gives. OneCallOneFileInEveryRun then stops on ASSERT_FALSE(first.isEmpty()) when the
    // first run wrote nothing.
    const CliResult r = RunCli(dir.path(), QStringList{"render", "--out", dir.file(name)} + kSeal + more);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Static, so it is compiled once for all calls. It matches the digits of a PDF date, with or
    // without a trailing Z. The Latin-1 round trip turns each byte into one character and back, so
    // the PDF's binary bytes survive the replacement unchanged.
    static const QRegularExpression created(QStringLiteral("/CreationDate \\(D:[0-9]+Z?\\)"));
    QByteArray bytes = dir.read(name);
    if (!name.endsWith(QLatin1String(".pdf"))) return bytes;
    return QString::fromLatin1(bytes).replace(created, QStringLiteral("/CreationDate ()")).toLatin1();
}

// For each of the five types: the same call must give the same bytes, a changed seed different
// bytes, and no effect different bytes.
TEST(CliEffect, OneCallOneFileInEveryRun) {
    TempFolder dir;
    // png-alpha and png both write .png, so the extension does not tell the rows apart;
    // SCOPED_TRACE names the type instead.
    for (const auto& row : {std::pair{"png-alpha", ".png"}, std::pair{"png", ".png"},
                            std::pair{"bmp", ".bmp"}, std::pair{"pdf", ".pdf"},
                            std::pair{"svg", ".svg"}}) {
        const char* const type = row.first;
        const char* const extension = row.second;
        SCOPED_TRACE(type);
        // Each run writes its own file (a, b, c, d), so no comparison can read back a file left
        // over from an earlier run.
        auto name = [&](const char* n) { return QString::fromLatin1(n) + QString::fromLatin1(extension); };
        const QStringList look = {"--type", type, "--dpi", "300", "--effect", "kasure=40,tilt=-2,nijimi=20,seed=7"};
        const QByteArray first = Rendered(dir, name("a"), look);
        ASSERT_FALSE(first.isEmpty());
        // Each run is a process of its own.
        EXPECT_EQ(Rendered(dir, name("b"), look), first);
        QStringList other = look;
        // The effect string is the last element of look. Only the seed changes, 7 to 8, so a
        // difference shows that the seed reaches the drawing.
        other.last() = QStringLiteral("kasure=40,tilt=-2,nijimi=20,seed=8");
        EXPECT_NE(Rendered(dir, name("c"), other), first);
        EXPECT_NE(Rendered(dir, name("d"), {"--type", type, "--dpi", "300"}), first);
    }
}

// The batch writes 1.png and 2.png from the names file. Each must equal, byte for byte, a single
// render with that name as Lines and the same size and look.
TEST(CliEffect, BatchFilesAreTheSingleRenders) {
    TempFolder dir;
    dir.write("names.txt", "山田\n佐藤\n");
    const QStringList look = {"--dpi", "300", "--effect", "kasure=50,seed=3"};
    const CliResult r = RunCli(dir.path(), QStringList{"render", "--batch", dir.file("names.txt"), "--out",
                                                       dir.file("{n}.png"), "--size-mm", "15"} + look);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // n is the one-based line number that {n} puts in the batch file names.
    for (const auto& [n, name] : {std::pair{1, "山田"}, std::pair{2, "佐藤"}}) {
        const CliResult one = RunCli(dir.path(), QStringList{"render", "--set", QStringLiteral("Lines=") + QString::fromUtf8(name),
                                                             "--size-mm", "15", "--out", dir.file("one.png")} + look);
        ASSERT_EQ(one.status, 0) << one.err.toStdString();
        EXPECT_EQ(dir.read(QStringLiteral("%1.png").arg(n)), dir.read("one.png")) << name;
    }
}

// Each refused value must exit with status 1 and name --effect on stderr. The values cover
// out-of-range numbers, a fractional or NaN tilt, seeds of -1 and 4294967296 (one past the largest
// accepted, 4294967295), a key with no value, an unknown key, a repeated key and a fractional
// kasure.
TEST(CliEffect, WrongLooksAreRefused) {
    TempFolder dir;
    for (const char* effect : {"kasure=101", "nijimi=-1", "tilt=5.5", "tilt=nan", "seed=4294967296",
                               "seed=-1", "kasure", "kasure=", "blur=3", "kasure=1,kasure=2", "kasure=1.5"}) {
        const CliResult r = RunCli(dir.path(), QStringList{"render", "--out", dir.file("x.png"), "--effect", effect} + kSeal);
        EXPECT_EQ(r.status, 1) << effect;
        EXPECT_TRUE(r.err.contains(QStringLiteral("--effect"))) << effect << r.err.toStdString();
    }
    EXPECT_EQ(RunCli(dir.path(), {"show", "--effect", "kasure=1"}).status, 1);
    // Runs so far were all refused, so the folder must still hold no file at all.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    // The other name of にじみ and the looks at the ends of the ranges are taken.
    for (const char* effect : {"mura=30", "tilt=-5,kasure=100,nijimi=0,seed=4294967295", ""})
        EXPECT_EQ(RunCli(dir.path(), QStringList{"render", "--out", dir.file("x.png"), "--effect", effect} + kSeal).status, 0)
            << effect;
}

// The image objects pdfimages finds in a document, by object number.
QSet<QString> ImageObjects(const QString& pdf) {
    QSet<QString> objects;
    // The first two lines of pdfimages -list are its header. In each later row, field 2 is the
    // object type and field 10 the object number. Rows of other types, such as masks, are skipped,
    // and the set counts an object shown on several pages once.
    const QStringList rows = QString::fromUtf8(RunTool("pdfimages", {"-list", pdf}).Out).split('\n', Qt::SkipEmptyParts).mid(2);
    for (const QString& row : rows) {
        const QStringList f = row.simplified().split(' ');
        if (f.size() > 10 && f[2] == QLatin1String("image")) objects.insert(f[10]);
    }
    return objects;
}

// On a three-page input, pattern one must produce a single image object shared by all pages, and
// each must produce three.
TEST(CliEffect, StampPressesOnePatternOrOneAPage) {
    TempFolder dir;
    ASSERT_TRUE(WriteBytes(dir.file("in.pdf"), MakePdf({TestPage{}, TestPage{}, TestPage{}})));
    struct TCase {
        const char* Pattern;
        int Images;
    };
    for (const TCase c : {TCase{"one", 1}, TCase{"each", 3}}) {
        const QStringList args = QStringList{"stamp", dir.file("in.pdf"), "--out", dir.file("out.pdf"), "--page", "all",
                                             "--effect", "kasure=40,tilt=2,seed=9", "--pattern", c.Pattern, "--overwrite"} + kSeal;
        ASSERT_EQ(RunCli(dir.path(), args).status, 0) << c.Pattern;
        EXPECT_EQ(QpdfCheck(dir.file("out.pdf")), 0);
        EXPECT_EQ(ImageObjects(dir.file("out.pdf")).size(), c.Images) << c.Pattern;
        // The document's /ID differs from run to run; its pages do not.
        std::vector<QImage> first;
        // Pages are rendered before the second run, because --overwrite makes that run replace
        // out.pdf.
        for (int page = 1; page <= 3; ++page) first.push_back(RenderPage(dir.file("out.pdf"), page, 150));
        ASSERT_EQ(RunCli(dir.path(), args).status, 0);
        for (int page = 1; page <= 3; ++page)
            EXPECT_EQ(RenderPage(dir.file("out.pdf"), page, 150), first[std::size_t(page - 1)]) << page;
    }
    // two is not a pattern, so the call is refused with status 1.
    EXPECT_EQ(RunCli(dir.path(), QStringList{"stamp", dir.file("in.pdf"), "--out", dir.file("o.pdf"), "--pattern", "two"} + kSeal).status, 1);
}

}  // namespace
