// `orvan-cli stamp` as a user runs it: the seal of a design onto the pages asked for, where
// asked for; wrong calls and unreadable files with their exit statuses and messages; the
// options that let a refused stamp go on; batches of documents.
#include "cli_runner.h"
#include "stamp/test_pdfs.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace stamp_test;

namespace {

// Design options added to every call: one line of text, a full-width font and a size of 15 mm. The
// `render` call uses the same options, so the measured seal is the one that was stamped.
const QStringList kSeal = {"--set", "Lines=山", "--set", "FullFont=IPAMincho", "--size-mm", "15"};

TEST(CliStamp, TheSealGoesOnEveryPageAskedForFromTheCornerAskedFor) {
    TempFolder dir;
    // The middle page is turned 90 degrees, so the corner given by --from is checked against the
    // page as displayed.
    TestPage turned;
    turned.Rotate = 90;
    const QByteArray input = MakePdf({TestPage{}, turned, TestPage{}});
    ASSERT_TRUE(WriteBytes(dir.file("in.pdf"), input));
    const CliResult r =
        RunCli(dir.path(), QStringList{"stamp", dir.file("in.pdf"), "--out", dir.file("out.pdf"),
                                       "--page", "1-2", "--at", "30,25", "--from", "bottom-right"} +
                               kSeal);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // On success the only output is the written path and a newline.
    EXPECT_EQ(r.out, dir.file("out.pdf") + "\n");
    // The input stays byte for byte the same, and the extracted text is unchanged, so the stamp
    // adds no text and removes none.
    EXPECT_EQ(ReadBytes(dir.file("in.pdf")), input);
    EXPECT_EQ(PdfText(dir.file("out.pdf")), PdfText(dir.file("in.pdf")));
    // A check result of zero means qpdf found no damage in the written file.
    EXPECT_EQ(QpdfCheck(dir.file("out.pdf")), 0);
    // The seal's size: the page of its PDF output, whole points at most one point larger.
    ASSERT_EQ(
        RunCli(dir.path(), QStringList{"render", "--out", dir.file("seal.pdf")} + kSeal).status, 0);
    // pdfinfo prints "Page size: W x H pts". Taking what follows the label, collapsing spaces and
    // splitting gives W, "x" and H, so size[0] is the width in points.
    const QStringList size = QString::fromUtf8(RunTool("pdfinfo", {dir.file("seal.pdf")}).Out)
                                 .section(QStringLiteral("Page size:"), 1)
                                 .simplified()
                                 .split(' ');
    ASSERT_GE(size.size(), 3);
    const double sealMm = size[0].toDouble() / kPointsPerMm;
    // The seal PDF's page is up to one point larger than the seal, so its size in mm must be above
    // the 15 asked for.
    EXPECT_GT(sealMm, 15);
    // Pixels per mm at 150 dpi: 150 / 25.4 ≈ 5.91.
    const double px = 150 / 25.4;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QImage before = RenderPage(dir.file("in.pdf"), page, 150);
        const Changes c = ChangedPixels(before, RenderPage(dir.file("out.pdf"), page, 150));
        if (page == 3) {
            // Page 3 is outside 1-2, so no pixel may change.
            EXPECT_EQ(c.Count, 0);
            continue;
        }
        // The round seal at its size, its middle 30 mm from the right and 25 mm from the
        // bottom of the page as displayed.
        EXPECT_NEAR(c.Bounds.width() / px, sealMm - 0.2, 0.4);
        // A round seal's changed area is square to within 2 pixels.
        EXPECT_NEAR(c.Bounds.height(), c.Bounds.width(), 2);
        // QRect's right edge is inclusive, so the centre is (left + right + 1) / 2. For a page
        // 1240 pixels wide, a centre at 1063 gives (1240 − 1063) / 5.91 ≈ 30 mm from the right.
        EXPECT_NEAR((before.width() - (c.Bounds.left() + c.Bounds.right() + 1) / 2.0) / px, 30,
                    0.3);
        EXPECT_NEAR((before.height() - (c.Bounds.top() + c.Bounds.bottom() + 1) / 2.0) / px, 25,
                    0.3);
    }
}

TEST(CliStamp, WrongCallsAndUnreadableFilesHaveTheirStatusAndWriteNothing) {
    TempFolder dir;
    ASSERT_TRUE(WriteBytes(dir.file("in.pdf"), MakePdf({TestPage{}, TestPage{}})));
    ASSERT_TRUE(WriteBytes(dir.file("signed.pdf"), MakePdf({TestPage{}}, SignedPdf())));
    ASSERT_TRUE(WriteBytes(dir.file("locked.pdf"), MakePdf({TestPage{}}, Encrypted("pw"))));
    ASSERT_TRUE(WriteBytes(dir.file("text.pdf"), "not a PDF at all\n"));
    const QString in = dir.file("in.pdf");
    const QString out = dir.file("out.pdf");
    // Each case has its arguments, the exit status expected and a part of the error text. Status 1
    // is a wrong call or a refusal, and status 2 is a file that cannot be read.
    const struct {
        QStringList Args;
        int Status;
        const char* Says;
    } cases[] = {
        {{"stamp", "--out", out}, 1, "IN.pdf か --batch"},
        {{"stamp", in}, 1, "--out"},
        {{"stamp", in, "--out", out, "--page", "2-1"}, 1, "--page"},
        {{"stamp", in, "--out", out, "--at", "20"}, 1, "--at"},
        {{"stamp", in, "--out", out, "--from", "middle"}, 1, "--from"},
        {{"stamp", in, "--out", out, "--opacity", "1.5"}, 1, "--opacity"},
        {{"stamp", in, "--out", out, "--page", "3"},
         1,
         "ページ 3 はありません（この文書は 2 ページです）"},
        {{"stamp", in, "--out", out, "--at", "2,15"}, 1, "はみ出します"},
        {{"stamp", in, "--out", in}, 1, "--overwrite"},
        {{"stamp", dir.file("signed.pdf"), "--out", out}, 1, "--allow-breaking-signature"},
        {{"stamp", dir.file("text.pdf"), "--out", out}, 2, "PDF ファイルではありません"},
        {{"stamp", dir.file("none.pdf"), "--out", out}, 2, "none.pdf を開けません"},
        {{"stamp", dir.file("locked.pdf"), "--out", out}, 2, "パスワードが必要です"},
        {{"stamp", dir.file("locked.pdf"), "--out", out, "--password", "PW"},
         2,
         "パスワードが違います"},
        {{"render", "--out", out, "--page", "1"}, 1, "--page"},
    };
    for (const auto& c : cases) {
        // kSeal completes the design for every case, so only the fault each case lists stands in
        // the way.
        const CliResult r = RunCli(dir.path(), c.Args + kSeal);
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        EXPECT_EQ(r.status, c.Status) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.Says))) << r.err.toStdString();
        // No case may create out.pdf, including the refusals that come after the arguments were
        // accepted.
        EXPECT_FALSE(QFile::exists(out));
    }
}

// A refusal is one line: why, then the option that lets it go on, when one does.
TEST(CliStamp, ARefusalSaysWhyThenTheOptionThatLetsItGoOn) {
    TempFolder dir;
    ASSERT_TRUE(WriteBytes(dir.file("in.pdf"), MakePdf({TestPage{}})));
    ASSERT_TRUE(WriteBytes(dir.file("signed.pdf"), MakePdf({TestPage{}}, SignedPdf())));
    const struct {
        QStringList Args;
        const char* Ends;
    } cases[] = {
        {{"stamp", dir.file("in.pdf"), "--out", dir.file("in.pdf")},
         "元の文書は上書きしません。（--overwrite で上書きできます）\n"},
        {{"stamp", dir.file("signed.pdf"), "--out", dir.file("out.pdf")},
         "署名は無効になります。（--allow-breaking-signature で押印できます）\n"},
        // No option helps a seal off the page: the reason alone.
        {{"stamp", dir.file("in.pdf"), "--out", dir.file("out.pdf"), "--at", "2,15"}, "。\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(dir.path(), c.Args + kSeal);
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        // A refusal is a single line on stderr, prefixed with the program name. The hint in （-- …
        // ） appears exactly once, except for the seal off the page, where no option helps.
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.startsWith("orvan-cli: ")) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(QString::fromUtf8(c.Ends))) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QStringLiteral("（--")), c.Args.contains("--at") ? 0 : 1);
    }
}

TEST(CliStamp, TheOptionsLetARefusedStampGoOn) {
    TempFolder dir;
    ASSERT_TRUE(WriteBytes(dir.file("signed.pdf"), MakePdf({TestPage{}}, SignedPdf())));
    ASSERT_TRUE(WriteBytes(dir.file("locked.pdf"), MakePdf({TestPage{}}, Encrypted("pw"))));
    const QByteArray plain = MakePdf({TestPage{}});
    ASSERT_TRUE(WriteBytes(dir.file("in.pdf"), plain));
    // Each call lifts one refusal: the signature is broken on request, the right password opens
    // the locked file, and --overwrite lets the output replace the input.
    const QStringList calls[] = {
        {"stamp", dir.file("signed.pdf"), "--out", dir.file("a.pdf"), "--allow-breaking-signature"},
        {"stamp", dir.file("locked.pdf"), "--out", dir.file("b.pdf"), "--password", "pw"},
        {"stamp", dir.file("in.pdf"), "--out", dir.file("in.pdf"), "--overwrite", "--opacity",
         "50%", "--no-multiply"},
    };
    for (const QStringList& args : calls) {
        const CliResult r = RunCli(dir.path(), args + kSeal);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        // Element 3 of every call is the --out path, which is printed on success.
        EXPECT_EQ(r.out, args[3] + "\n");
        // The output of the locked file is checked with its password.
        EXPECT_EQ(QpdfCheck(args[3], args.contains("--password") ? "pw" : QString()), 0);
    }
    EXPECT_NE(ReadBytes(dir.file("in.pdf")), plain);
    // The input was replaced. The /Normal blend mode in its bytes shows that --no-multiply took
    // effect.
    EXPECT_TRUE(ReadBytes(dir.file("in.pdf")).contains("/Normal"));
}

TEST(CliStamp, BatchesFromAFolderOrAListIntoAPattern) {
    TempFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.file("docs")));
    ASSERT_TRUE(QDir().mkpath(dir.file("stamped")));
    // b.pdf is written before a.pdf, yet {n} follows name order: a is 1 and b is 2. notes.txt is
    // not a document and gets no output.
    ASSERT_TRUE(WriteBytes(dir.file("docs/b.pdf"), MakePdf({TestPage{}})));
    ASSERT_TRUE(WriteBytes(dir.file("docs/a.pdf"), MakePdf({TestPage{}, TestPage{}})));
    ASSERT_TRUE(WriteBytes(dir.file("docs/notes.txt"), "not a document"));
    const CliResult folder =
        RunCli(dir.path(), QStringList{"stamp", "--batch", dir.file("docs"), "--out",
                                       dir.file("stamped/{n}_{name}_押印.pdf"), "--page", "last"} +
                               kSeal);
    ASSERT_EQ(folder.status, 0) << folder.err.toStdString();
    EXPECT_EQ(folder.out,
              dir.file("stamped/1_a_押印.pdf") + "\n" + dir.file("stamped/2_b_押印.pdf") + "\n");
    EXPECT_EQ(PageCountOf(dir.file("stamped/1_a_押印.pdf")), 2);
    // The last page of a.pdf is its second page, and it must show changed pixels. 30 dpi is enough
    // to see the seal.
    EXPECT_GT(ChangedPixels(RenderPage(dir.file("docs/a.pdf"), 2, 30),
                            RenderPage(dir.file("stamped/1_a_押印.pdf"), 2, 30))
                  .Count,
              0);

    // A list: paths relative to its own folder, blank lines skipped.
    ASSERT_TRUE(WriteBytes(dir.file("docs/list.txt"),
                           "b.pdf\n\n" + dir.file("docs/a.pdf").toUtf8() + "\n"));
    // The blank line still takes a number, so b.pdf is L1 and a.pdf, on the third line, is L3.
    // "b.pdf" is found relative to the list's folder.
    const CliResult list =
        RunCli(dir.path(), QStringList{"stamp", "--batch", dir.file("docs/list.txt"), "--out",
                                       dir.file("stamped/L{n}.pdf")} +
                               kSeal);
    ASSERT_EQ(list.status, 0) << list.err.toStdString();
    EXPECT_EQ(list.out, dir.file("stamped/L1.pdf") + "\n" + dir.file("stamped/L3.pdf") + "\n");

    // Names that collide, or a pattern without a place for them, are refused first.
    const QStringList before = Entries(dir.file("stamped"));
    // A fixed name gives both entries the same output, and {name} makes "a.pdf" and "./a.pdf" both
    // "a". Either way the call is refused before anything is written.
    for (const QString& pattern : {dir.file("stamped/same.pdf"), dir.file("stamped/{name}.pdf")}) {
        const QString listFile = dir.file("docs/twice.txt");
        ASSERT_TRUE(WriteBytes(listFile, "a.pdf\n./a.pdf\n"));
        const CliResult r =
            RunCli(dir.path(), QStringList{"stamp", "--batch", listFile, "--out", pattern} + kSeal);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
    }
    // The stamped folder holds exactly what it held before the refused calls.
    EXPECT_EQ(Entries(dir.file("stamped")), before);
}

TEST(CliStamp, HelpNamesTheCommandAndEveryOption) {
    TempFolder dir;
    const CliResult r = RunCli(dir.path(), {"help"});
    // {name} is a pattern placeholder, so help must document the batch pattern as well as every
    // option.
    for (const char* word : {"stamp", "--page", "--at", "--from", "--opacity", "--no-multiply",
                             "--password", "--allow-breaking-signature", "--overwrite", "{name}"})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(word))) << word;
}

}  // namespace
