// Documents that are not what they should be, and outputs that must not be written: each
// gets a message naming the file and the reason, and nothing is lost.
#include "stamp/pdf_document.h"
#include "stamp/pdf_stamp.h"
#include "stamp/stamp_error.h"
#include "stamp/test_pdfs.h"
#include "support/temp_folder.h"

#include "model/orvan_error.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

#include <random>

using namespace orvan;
using namespace stamp_test;

namespace {

// Paths only, inside the given folder: in.pdf is never written here, so each caller writes the
// input it needs. The seal is 20 by 10 mm, the size the off-page refusals quote back as "20.0 ×
// 10.0 mm"; pages and placement keep the request's defaults.
TStampRequest Request(const TempFolder& dir) {
    TStampRequest r;
    r.Input = dir.file("in.pdf");
    r.Output = dir.file("out.pdf");
    r.SealPdf = MakeSealPdf(20, 10);
    return r;
}

// Returns the message of any OrvanError that StampPdfFile throws, or an empty string when the
// stamp succeeds, so an expected message check also fails on success. Other exceptions are not
// caught and reach the test.
QString ErrorOf(const TStampRequest& r) {
    try {
        StampPdfFile(r);
    } catch (const OrvanError& e) {
        return e.message();
    }
    return {};
}

// The xref's offsets all point one line too early: qpdf rebuilds the table by scanning.
QByteArray WithBrokenXref(QByteArray pdf) {
    // The search for "xref" starts just before "startxref", so it finds the table's own keyword
    // and not the tail of "startxref".
    const qsizetype at = pdf.lastIndexOf("startxref");
    const qsizetype xref = pdf.lastIndexOf("xref", at - 1);
    for (qsizetype i = pdf.indexOf(" 00000 n", xref); i > 0; i = pdf.indexOf(" 00000 n", i + 1))
        pdf[i - 1] = pdf[i - 1] == '0' ? '7' : '0';
    return pdf;
}

// The outer folder is used only for the missing-file case after the loop, where in.pdf is never
// written.
TEST(StampInput, UnreadableInputsAreRefusedNamingTheFileAndTheReason) {
    TempFolder dir;
    const QByteArray sound = MakePdf({TestPage{}});
    const struct {
        const char* Name;
        QByteArray Bytes;  // empty with Folder: a folder in the file's place
        bool Folder;
        const char* Reason;
    } cases[] = {
        {"a text file", "これは PDF ではありません\n", false, "PDF ファイルではありません"},
        {"an empty file", "", false, "PDF ファイルではありません"},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(2000, 'x'), false,
         "PDF ファイルではありません"},
        {"a header and nothing else", "%PDF-1.7\n" + QByteArray(3000, '\xff'), false,
         "壊れていて修復できません"},
        {"the first half of a document", sound.left(sound.size() / 3), false,
         "壊れていて修復できません"},
        {"a folder", {}, true, "フォルダー"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A folder per case, so no case sees another's input or output.
        const TempFolder case_dir;
        const TStampRequest r = Request(case_dir);
        if (c.Folder) {
            // An empty folder named in.pdf stands where the input should be.
            ASSERT_TRUE(QDir().mkdir(r.Input));
        } else {
            ASSERT_TRUE(WriteBytes(r.Input, c.Bytes));
        }
        const QString message = ErrorOf(r);
        // Every refusal to open starts with the input's path and " を開けません", then gives the reason.
        EXPECT_TRUE(message.startsWith(r.Input + QStringLiteral(" を開けません")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Reason))) << message.toStdString();
        // A refused input leaves no output behind.
        EXPECT_FALSE(QFile::exists(r.Output));
    }
    const TStampRequest missing = Request(dir);
    EXPECT_EQ(ErrorOf(missing).toStdString(),
              (missing.Input +
               QStringLiteral(" を開けません\nファイルまたはフォルダーが見つかりません。"))
                  .toStdString());
}

TEST(StampInput, ADamagedDocumentThatQpdfRepairsIsStampedAndTheRepairIsTold) {
    TempFolder dir;
    TStampRequest r = Request(dir);
    const QByteArray damaged = WithBrokenXref(MakePdf({TestPage{}, TestPage{}}));
    ASSERT_TRUE(WriteBytes(r.Input, damaged));
    // "last" of two pages resolves to page 2, as the report must show.
    r.Pages = *ParsePageSelection(QStringLiteral("last"));
    const TStampReport report = StampPdfFile(r);
    EXPECT_EQ(report.Pages, std::vector<int>{2});
    EXPECT_FALSE(report.Repairs.isEmpty());
    EXPECT_TRUE(StampedMessage(r, report).contains(QStringLiteral("修復してから押印しました")));
    EXPECT_EQ(QpdfCheck(r.Output), 0);
    EXPECT_EQ(PageCountOf(r.Output), 2);
    // The repair is made in memory only; the damaged input's bytes stay as they were.
    EXPECT_EQ(ReadBytes(r.Input), damaged);
    // A sound one says nothing of repairs.
    ASSERT_TRUE(WriteBytes(r.Input, MakePdf({TestPage{}})));
    // A default selection resolves to the current page alone, hence "1 ページ" in the message.
    r.Pages = {};
    const TStampReport sound = StampPdfFile(r);
    EXPECT_EQ(StampedMessage(r, sound), r.Output + QStringLiteral(" に押印しました（1 ページ）。"));
}

TEST(StampInput, EncryptedDocumentsOpenAsReadersOpenThemAndStayEncrypted) {
    const struct {
        const char* Name;
        std::string UserPassword;
        QString Given;
        const char* Refusal;  // nullptr: stamped
    } cases[] = {
        {"owner password only", "", "", nullptr},
        {"user password given", "ユーザー", QStringLiteral("ユーザー"), nullptr},
        {"user password missing", "secret", "", "パスワードが必要です"},
        {"user password wrong", "secret", QStringLiteral("secreT"), "パスワードが違います"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder dir;
        TStampRequest r = Request(dir);
        // Encrypted with the case's user password; the first case's empty user password means only
        // an owner password guards the file.
        ASSERT_TRUE(WriteBytes(r.Input, MakePdf({TestPage{}}, Encrypted(c.UserPassword))));
        r.Password = c.Given;
        // A refused case checks the message and the absence of output, then skips the stamping
        // checks.
        if (c.Refusal) {
            const QString message = ErrorOf(r);
            EXPECT_TRUE(message.startsWith(r.Input + QStringLiteral(" を開けません")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.Refusal))) << message.toStdString();
            EXPECT_FALSE(QFile::exists(r.Output));
            continue;
        }
        StampPdfFile(r);
        // The output must open with the same password the input needed and must still be
        // encrypted.
        const TPdfDocument out(r.Output, c.Given);
        EXPECT_TRUE(out.IsEncrypted());
        EXPECT_EQ(QpdfCheck(r.Output, c.Given), 0);
        // Poppler opens it with the same password and sees the seal.
        const Changes changes = ChangedPixels(RenderPage(r.Input, 1, 50, c.Given),
                                              RenderPage(r.Output, 1, 50, c.Given));
        // Some pixels change between input and output, both rendered at 50 dpi with the given
        // password.
        EXPECT_GT(changes.Count, 0);
    }
}

TEST(StampInput, RefusalsNameWhatWouldLetTheStampGoOn) {
    const struct {
        const char* Name;
        std::vector<TestPage> Pages;
        PdfOptions Options;
        std::function<void(TStampRequest&)> Change;
        TStampRefusal Reason;
        const char* Words;
    } cases[] = {
        {"signed",
         {TestPage{}},
         SignedPdf(),
         [](TStampRequest&) {},
         TStampRefusal::Signed,
         "電子署名があります"},
        {"page outside",
         {TestPage{}, TestPage{}},
         {},
         [](TStampRequest& r) { r.Pages = *ParsePageSelection(QStringLiteral("1,3")); },
         TStampRefusal::NoSuchPage,
         "ページ 3 はありません（この文書は 2 ページです）"},
        {"seal off the page",
         {TestPage{}},
         {},
         [](TStampRequest& r) {
             // The 20 mm wide seal centred 5 mm from the left edge reaches 5 mm past it.
             r.Placement = {TStampCorner::BottomLeft, 5, 15};
         },
         TStampRefusal::OffPage,
         "ページ 1 では印影（20.0 × 10.0 mm）がページ（210.0 × 297.0 mm）からはみ出します"},
        {"seal off a turned page",
         {Turned(90)},
         {},
         [](TStampRequest& r) {
             // On the turned page, displayed 297 wide by 210 high, a 10 mm high seal centred 206
             // mm from the top reaches 211 mm, 1 mm past the bottom.
             r.Placement = {TStampCorner::TopRight, 20, 206};
         },
         TStampRefusal::OffPage,
         "ページ（297.0 × 210.0 mm）"},
        {"rotation of 45 degrees",
         {Turned(45)},
         {},
         [](TStampRequest&) {},
         TStampRefusal::BadPage,
         "/Rotate 45"},
        {"same file through a link",
         {TestPage{}},
         {},
         [](TStampRequest& r) {
             // Makes the output path a symbolic link to the input, so both names reach the same
             // file.
             ASSERT_EQ(::symlink(QFile::encodeName(r.Input).constData(),
                                 QFile::encodeName(r.Output).constData()),
                       0);
         },
         TStampRefusal::SameFile,
         "同じファイルです"},
        {"same file by a hard link",
         {TestPage{}},
         {},
         [](TStampRequest& r) {
             ASSERT_EQ(::link(QFile::encodeName(r.Input).constData(),
                              QFile::encodeName(r.Output).constData()),
                       0);
         },
         TStampRefusal::SameFile,
         "同じファイルです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder dir;
        TStampRequest r = Request(dir);
        const QByteArray input = MakePdf(c.Pages, c.Options);
        ASSERT_TRUE(WriteBytes(r.Input, input));
        c.Change(r);
        // Recorded before stamping, because the link cases create the output themselves; a refusal
        // must neither create nor remove it.
        const bool outputThere = QFile::exists(r.Output);
        try {
            StampPdfFile(r);
            ADD_FAILURE() << "stamped";
        } catch (const StampRefusedError& e) {
            EXPECT_EQ(e.reason(), c.Reason);
            EXPECT_TRUE(e.message().startsWith(r.Input + QStringLiteral(" に押印できません\n")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.Words)))
                << e.message().toStdString();
        }
        // Whatever the refusal, the input's bytes are unchanged.
        EXPECT_EQ(ReadBytes(r.Input), input);
        EXPECT_EQ(QFile::exists(r.Output), outputThere);
    }
}

TEST(StampInput, TheFlagsLetASignedDocumentAndTheInputItselfBeStamped) {
    TempFolder dir;
    TStampRequest r = Request(dir);
    const QByteArray signedPdf = MakePdf({TestPage{}}, SignedPdf());
    ASSERT_TRUE(WriteBytes(r.Input, signedPdf));
    // The fixture really is signed, and it opens without repairs, so the success below is due to
    // the flag.
    EXPECT_TRUE(TPdfDocument(r.Input).IsSigned());
    EXPECT_FALSE(TPdfDocument(r.Input).Repairs().size());
    r.AllowBreakingSignature = true;
    StampPdfFile(r);
    EXPECT_EQ(QpdfCheck(r.Output), 0);
    // Written over itself, through a link: the link stays a link, the file gets the seal.
    ASSERT_EQ(::symlink("in.pdf", QFile::encodeName(dir.file("link.pdf")).constData()), 0);
    r.Output = dir.file("link.pdf");
    r.AllowOverwrite = true;
    // A different corner from the first stamp, so the rewritten input differs from out.pdf.
    r.Placement.Corner = TStampCorner::BottomLeft;
    StampPdfFile(r);
    // The write went through the link into in.pdf; the link itself was not replaced by a file.
    EXPECT_TRUE(QFileInfo(r.Output).isSymLink());
    EXPECT_NE(ReadBytes(r.Input), signedPdf);
    EXPECT_GT(
        ChangedPixels(RenderPage(dir.file("out.pdf"), 1, 50), RenderPage(r.Input, 1, 50)).Count, 0)
        << "the input should now carry two seals";
}

TEST(StampInput, AnOutputThatCannotBeWrittenLeavesNothing) {
    const struct {
        const char* Name;
        const char* Output;
        const char* Folder;  // made first, or nullptr
    } cases[] = {{"a folder that is not there", "missing/out.pdf", nullptr},
                 {"a folder in the file's place", "out.pdf", "out.pdf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder dir;
        TStampRequest r = Request(dir);
        ASSERT_TRUE(WriteBytes(r.Input, MakePdf({TestPage{}})));
        if (c.Folder) {
            // A folder named out.pdf stands where the output file should go.
            ASSERT_TRUE(QDir().mkdir(dir.file(c.Folder)));
        }
        r.Output = dir.file(c.Output);
        const QString message = ErrorOf(r);
        // Errors on the output side name the output path, not the input.
        EXPECT_TRUE(message.startsWith(r.Output + QStringLiteral(" に書き込めません\n")))
            << message.toStdString();
        // Nothing but the input and the folder the test made.
        EXPECT_EQ(QDir(dir.path())
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                      .size(),
                  c.Folder ? 2 : 1);
    }
}

}  // namespace

namespace {

// Damage anywhere: each stamp either succeeds with an output whose structure is sound or ends
// in OrvanError with the file's name; nothing else escapes (nor crashes, under the
// sanitizers).
TEST(StampInput, DamageAnywhereEndsInAStampOrAMessage) {
    TestPage turned = Turned(90);
    // A crop box on the turned page, so damage can also land in the box and rotation arithmetic.
    turned.CropBox = std::array<double, 4>{50, 60, 500, 700};
    // Signed, which is why the loop sets AllowBreakingSignature; without it every intact round
    // would be refused as signed.
    const QByteArray sound = MakePdf({TestPage{}, turned, TestPage{}}, SignedPdf());
    // A fixed seed makes the 300 rounds the same on every run, so a failing round number can be
    // replayed.
    std::mt19937 random(24);
    int stamped = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = sound;
        // Between 1 and 8 bytes overwritten, each at a random position with a random value.
        const int cuts = 1 + int(random() % 8);
        for (int i = 0; i < cuts; ++i)
            bytes[qsizetype(random() % std::uint32_t(bytes.size()))] = char(random() % 256);
        // Rounds 0, 5, 10 and so on are also cut at a random length below the full size.
        if (round % 5 == 0) bytes.truncate(qsizetype(random() % std::uint32_t(bytes.size())));
        TempFolder dir;
        TStampRequest r = Request(dir);
        // All three pages, so damage to any page's objects is reached.
        r.Pages = *ParsePageSelection(QStringLiteral("all"));
        r.AllowBreakingSignature = true;
        ASSERT_TRUE(WriteBytes(r.Input, bytes));
        try {
            StampPdfFile(r);
            ++stamped;
            // The file's structure (cross-reference table, trailer) is sound again; damage
            // inside its objects (a page's content, a misspelt name) stays as it was.
            const TPdfDocument out(r.Output);
            // Only the structural repair note is ruled out; notes about damage inside objects may
            // remain.
            EXPECT_FALSE(out.Repairs().contains(QStringLiteral("file is damaged")))
                << round << out.Repairs().join('\n').toStdString();
        } catch (const OrvanError& e) {
            // Any refusal must begin with the input's path.
            EXPECT_TRUE(e.message().startsWith(r.Input)) << round << e.message().toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "round " << round << ": " << e.what();
        }
    }
    // At least one of the 300 damaged files must still be stamped.
    EXPECT_GT(stamped, 0);
}

}  // namespace
