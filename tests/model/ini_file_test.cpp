/*
 * Tests the settings-file layer: how ParseIniInteger reads numbers, how IniRead* lookups behave on
 * malformed or unusual files, how IniWrite* and IniSetValue edits leave the rest of a file alone,
 * and how files that are not regular, too large or not writable are refused. Each case writes its
 * input into a fresh TempFolder and compares the bytes read back, so expected contents are exact,
 * line breaks included. Reads fall back to the caller's default when they fail. Writes report
 * failure as an OrvanError whose message names the file path. Tests that need a second user skip
 * unless CanBecomeAnotherUser.
 */
#include "model/ini_file.h"
#include "model/orvan_error.h"
#include "support/file_size_limit.h"
#include "support/other_user.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace orvan;

TEST(IniFile, IntegerForms) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Hex comes with 0x, 0X or $, and the result must fit 32 bits. "2147483648" is refused,
    // "$FFFFFFFF" reads as -1 with its bits taken as signed, and "$100000000" needs 33 bits and is
    // refused. The minimum is written -2147483647 - 1 because the literal 2147483648 on its own is
    // not an int.
    const Case cases[] = {
        {"90", 90},         {"-7", -7},        {"0x5A", 90},      {"0X5a", 90},
        {"$5A", 90},        {" 12 ", 12},      {"200", 200},      {"70000", 70000},
        {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},          {"$FFFFFFFF", -1}, {"$100000000", std::nullopt},
        {"abc", std::nullopt},                 {"", std::nullopt}, {"12abc", std::nullopt},
        {"0x", std::nullopt},                  {"$", std::nullopt}, {"-", std::nullopt},
        {"1.5", std::nullopt},                 {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.expected) << c.text;
}

TEST(IniFile, ReadingHandlesEveryShapeOfFile) {
    struct Case {
        const char* name;
        std::string content;
        int expected;  // CharBoxSize/1sei_wd, default -1
    };
    // Two MiB, so reading has to get past a line far longer than any fixed buffer without
    // stopping.
    const std::string longLine(2 * 1024 * 1024, 'x');
    // The bytes include embedded NULs; the length sizeof minus one keeps all of them in the
    // std::string and drops only the literal's terminator.
    static constexpr char kGarbage[] = "\0\xFF[\x01=\n\x80\x81]\0=\0";
    // "first of duplicate sections" gives the default because only the first [CharBoxSize] is
    // searched, so a key in a later section of the same name is not seen. "missing ]" shows that a
    // header without its bracket still opens its section.
    const Case cases[] = {
        {"plain CR LF", "[CharBoxSize]\r\n1sei_wd=80\r\n", 80},
        {"plain LF", "[CharBoxSize]\n1sei_wd=80\n", 80},
        {"no final break", "[CharBoxSize]\n1sei_wd=80", 80},
        {"byte-order mark", "\xEF\xBB\xBF[CharBoxSize]\r\n1sei_wd=81\r\n", 81},
        {"names in other case", "[charboxsize]\n1SEI_WD = 82\n", 82},
        {"first of duplicate keys", "[CharBoxSize]\n1sei_wd=83\n1sei_wd=10\n", 83},
        {"first of duplicate sections", "[CharBoxSize]\nx=1\n[CharBoxSize]\n1sei_wd=10\n", -1},
        {"key in another section", "[Other]\n1sei_wd=10\n[CharBoxSize]\n", -1},
        {"lines without =", "[CharBoxSize]\njunk\n\n1sei_wd=84\n", 84},
        {"missing ]", "[CharBoxSize\n1sei_wd=85\n", 85},
        {"megabyte line", "[CharBoxSize]\n" + longLine + "\n1sei_wd=86\n", 86},
        {"megabyte value", "[CharBoxSize]\n1sei_wd=" + longLine + "\n", -1},
        {"binary garbage", std::string(kGarbage, sizeof kGarbage - 1), -1},
        {"empty file", "", -1},
        {"empty value", "[CharBoxSize]\n1sei_wd=\n", -1},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        // The explicit size makes the garbage case's NULs reach the file too.
        dir.write("t.ini", QByteArray(c.content.data(), qsizetype(c.content.size())));
        EXPECT_EQ(IniReadInteger(dir.file("t.ini"), "CharBoxSize", "1sei_wd", -1), c.expected)
            << c.name;
    }
}

TEST(IniFile, MissingOrUnreadableFileGivesTheDefault) {
    TempFolder dir;
    EXPECT_EQ(IniReadInteger(dir.file("none.ini"), "A", "b", 7), 7);
    // A folder cannot be read as a file, so the default true comes back.
    EXPECT_TRUE(IniReadBool(dir.path(), "A", "b", true));  // a folder, not a file
}

TEST(IniFile, BooleansAreIntegersWrittenAsOneAndZero) {
    TempFolder dir;
    const QString path = dir.file("t.ini");
    // "$10" is hex 16, which is nonzero and so true; "maybe" is no integer, so both reads of it
    // return their defaults.
    dir.write("t.ini", "[S]\nyes=$10\nno=0\nbad=maybe\n");
    EXPECT_TRUE(IniReadBool(path, "S", "yes", false));
    EXPECT_FALSE(IniReadBool(path, "S", "no", true));
    EXPECT_TRUE(IniReadBool(path, "S", "bad", true));
    EXPECT_FALSE(IniReadBool(path, "S", "bad", false));
    IniWriteBool(path, "S", "no", true);
    IniWriteBool(path, "S", "yes", false);
    // Values are replaced where they stand, written as 1 and 0, and the LF breaks and the
    // untouched line stay as they were.
    EXPECT_EQ(dir.read("t.ini"), QByteArray("[S]\nyes=0\nno=1\nbad=maybe\n"));
}

TEST(IniFile, WritingKeepsEveryOtherLine) {
    TempFolder dir;
    const QString path = dir.file("t.ini");
    dir.write("t.ini", "; hand-written note\r\n[init]\r\nEditingNr=3\r\n\r\n[Other]\r\nk=v\r\n");
    // The expected bytes show Edited placed after the section's last key and ahead of its blank
    // line, with every added line taking the file's CR LF.
    IniWriteInteger(path, "Init", "editingnr", -1);  // replaces, keeps the file's spelling
    IniWriteBool(path, "INIT", "Edited", true);        // appends to the section
    IniWriteInteger(path, "CharBoxSize", "1sei_wd", 70);  // a new section, writer's case
    EXPECT_EQ(dir.read("t.ini"),
              QByteArray("; hand-written note\r\n[init]\r\nEditingNr=-1\r\nEdited=1\r\n\r\n"
                         "[Other]\r\nk=v\r\n[CharBoxSize]\r\n1sei_wd=70\r\n"));
}

TEST(IniFile, WritingCreatesTheFileAndFollowsItsLineBreaks) {
    TempFolder dir;
    // A file that did not exist gets CR LF breaks.
    IniWriteString(dir.file("new.ini"), "Init", "Init", "1");
    EXPECT_EQ(dir.read("new.ini"), QByteArray("[Init]\r\nInit=1\r\n"));

    // The last line has no break, so it gets an LF before the added key, which follows the file's
    // LF.
    dir.write("lf.ini", "[A]\nx=1");
    IniWriteString(dir.file("lf.ini"), "A", "y", "2");
    EXPECT_EQ(dir.read("lf.ini"), QByteArray("[A]\nx=1\ny=2\n"));
}

// Only LF ends a line: a key added after a last line that ends in a lone CR gets a line
// of its own and reads back, and the line before keeps its value.
TEST(IniFile, AKeyAddedAfterALoneCarriageReturnReadsBack) {
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {"[Init]\r\nx=1\r", "[Init]\r\nx=1\r\nEditingNr=-1\r\n"},
        {"[Init]\r", "[Init]\r\nEditingNr=-1\r\n"},
        {"[A]\nx=1\r", "[A]\nx=1\r\n[init]\nEditingNr=-1\n"},
    };
    for (const auto& c : cases) {
        // In the third case the CR ends no line and there is no [Init] section, so a new [init]
        // section is appended with the file's LF.
        const std::string after = IniSetValue(c.before, "init", "EditingNr", "-1");
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(IniText(after).ReadInteger("Init", "EditingNr", 7), -1);
        // x must read the same before and after in whichever section holds it, so the break added
        // after a lone CR leaves that line's value unchanged.
        for (const char* section : {"Init", "A"})
            EXPECT_EQ(IniText(after).ReadString(section, "x"), IniText(c.before).ReadString(section, "x"));
    }
}

TEST(IniFile, RefusedWriteNamesTheFile) {
    TempFolder dir;
    dir.write("plain", "not a folder");
    // The path runs through a regular file, so its folder can never exist and the write has to
    // fail.
    const QString path = dir.file("plain") + "/orvan.ini";
    try {
        IniWriteInteger(path, "A", "b", 1);
        FAIL() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().startsWith(path + " に書き込めません")) << e.what();
    }
}

// A settings file that is not a regular file, or far larger than any real one, is not
// read (no wait on a FIFO, no reading of a device without end): every key gives its
// default, the problem names the file, and a write leaves it as it is.
TEST(IniFile, RefusedFilesGiveDefaultsAndAreNotWrittenOver) {
    TempFolder dir;
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.file("fifo.ini")).constData(), 0600), 0);
    // The link leads to a device with no end.
    QFile::link("/dev/zero", dir.file("zero.ini"));
    // The content exceeds kIniMaxBytes by its first eight bytes, and b=5 sits at the very start.
    // The default 7 therefore shows the whole file is refused, not read up to the limit.
    const QByteArray huge = "[A]\nb=5\n" + QByteArray(kIniMaxBytes, '\n');
    dir.write("huge.ini", huge);
    dir.write("fine.ini", "[A]\nb=5\n");
    for (const char* name : {"fifo.ini", "zero.ini", "huge.ini"}) {
        const QString path = dir.file(QLatin1String(name));
        EXPECT_EQ(IniReadInteger(path, "A", "b", 7), 7) << name;
        EXPECT_TRUE(IniFileProblem(path).contains(path)) << name;
        EXPECT_THROW(IniWriteInteger(path, "A", "b", 1), OrvanError) << name;
    }
    // The refused write left huge.ini byte for byte as it was.
    EXPECT_EQ(dir.read("huge.ini"), huge);
    // A missing file is no problem: its reads give defaults and a write creates it.
    EXPECT_TRUE(IniFileProblem(dir.file("fine.ini")).isEmpty());
    EXPECT_TRUE(IniFileProblem(dir.file("missing.ini")).isEmpty());
}

TEST(IniFile, AWriteTheDiskRefusesKeepsTheOldFile) {
    TempFolder dir;
    const QByteArray before = "[A]\nb=1\n" + QByteArray(100, ';') + "\n";
    dir.write("t.ini", before);
    {
        // While the limit is in scope, the rewritten file, longer than 50 bytes, cannot be written
        // out.
        const TFileSizeLimit limit(50);
        EXPECT_THROW(IniWriteString(dir.file("t.ini"), "A", "b", "2"), OrvanError);
    }
    EXPECT_EQ(dir.read("t.ini"), before);
    // The listing includes hidden files, so this also shows that the failed write left no other
    // file beside t.ini.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"t.ini"});
}

// A write never takes the file past the size its readers accept: it would read as empty
// from then on, every setting lost.
TEST(IniFile, AWriteNeverTakesTheFileBeyondWhatItsReadersAccept) {
    TempFolder dir;
    // Worked out: 15 bytes of header, 12 of key, kIniMaxBytes - 40 semicolons and a 2-byte break
    // make kIniMaxBytes - 11. Adding "[init]\r\n" (8) and "EditingNr=12345\r\n" (17) would reach
    // kIniMaxBytes + 14.
    const QByteArray full = "[CharBoxSize]\r\n1sei_wd=50\r\n" +
                            QByteArray(int(kIniMaxBytes) - 40, ';') + "\r\n";
    ASSERT_LE(full.size(), kIniMaxBytes);
    dir.write("orvan.ini", full);
    try {
        IniWriteInteger(dir.file("orvan.ini"), "init", "EditingNr", 12345);
        ADD_FAILURE() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().startsWith(dir.file("orvan.ini") + " に書き込めません")) << e.what();
    }
    EXPECT_EQ(dir.read("orvan.ini"), full);
    // The file still reads after the refusal, so the old settings survive.
    EXPECT_EQ(IniReadInteger(dir.file("orvan.ini"), "CharBoxSize", "1sei_wd", 0), 50);
}

// Where the folder takes no new file but the settings file itself may be written, the
// write is refused: written in place, a failure half-way would leave half a file.
TEST(IniFile, NeverWrittenInPlaceWhereTheFolderTakesNoNewFile) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    TempFolder dir;
    const QByteArray before = "[Init]\r\nInit=1\r\n";
    dir.write("orvan.ini", before);
    // Mode 0666 lets the other user write the file itself, while the folder's 0755 gives other
    // users no right to add entries to it.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file("orvan.ini")).constData(), 0666), 0);
    OpenToEveryone(dir.path(), 0755);
    const int result = RunAsNobody([&] {
        try {
            IniWriteInteger(dir.file("orvan.ini"), "init", "EditingNr", 3);
            return 0;
        } catch (const OrvanError& e) {
            return e.message().contains(dir.file("orvan.ini")) ? 1 : 2;
        }
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dir.read("orvan.ini"), before);
}
