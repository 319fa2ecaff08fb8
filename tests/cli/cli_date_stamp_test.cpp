/*
 * Runs the command line on a stamp whose text holds a {日付:yy.mm.dd} field and compares the written
 * files byte for byte with the same stamp where the date is typed in. --date picks the day drawn,
 * while a saved stamp keeps the field itself and layout and SVG output follow the date too. In a
 * batch, a tab-separated date on a line wins over --date. Impossible dates stop the run with
 * status 1 before any file is written, and an unreadable field is drawn as typed and reported
 * once.
 */
#include "cli_runner.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The middle line is the date field, so a rendering with --date must match the typed day in Typed.
const QStringList kStamp = {"--set", "FrameShape=2", "--set", "DiameterV=68",
                            "--set", "Lines=営業部\\n{日付:yy.mm.dd}\\n山田"};

// The same stamp with the date typed into its text.
QStringList Typed(const QString& date) {
    return {"--set", "FrameShape=2", "--set", "DiameterV=68",
            "--set", "Lines=営業部\\n" + date + "\\n山田"};
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes into the test folder and returns the file's bytes, empty if it was not written; a
// non-zero status is recorded but does not stop the test.
QByteArray Rendered(const TempFolder& dir, const QString& name, const QStringList& args) {
    const CliResult r = RunCli(dir.path(), QStringList{"render", "--out", dir.file(name)} + args);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    return Bytes(dir.file(name));
}

TEST(CliDateStamp, DateDrawsTheDayGivenAndTheFieldStaysInTheRecord) {
    TempFolder dir;
    const QByteArray typed = Rendered(dir, "typed.png", Typed("27.01.02"));
    ASSERT_FALSE(typed.isEmpty());
    // 2027-01-02 in yy.mm.dd is 27.01.02, so the two files must be byte-identical; another day
    // must differ.
    EXPECT_EQ(Rendered(dir, "dated.png", kStamp + QStringList{"--date", "2027-01-02"}), typed);
    EXPECT_NE(Rendered(dir, "other.png", kStamp + QStringList{"--date", "2026-12-14"}), typed);

    // Saved on one day, drawn on another.
    const CliResult saved =
        RunCli(dir.path(), QStringList{"save", "日付印"} + kStamp + QStringList{"--date", "2026-12-14"});
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    EXPECT_TRUE(RunCli(dir.path(), {"show", "--name", "日付印"})
                    .out.contains("Lines=営業部\\n{日付:yy.mm.dd}\\n山田\n"));
    EXPECT_TRUE(RunCli(dir.path(), {"show", "--name", "日付印"}).out.contains("FrameShape=2\n"));
    EXPECT_EQ(Rendered(dir, "stored.png", {"--name", "日付印", "--date", "2027-01-02"}), typed);

    // layout and the vector outputs see the date too.
    const CliResult layout =
        RunCli(dir.path(), {"layout", "--name", "日付印", "--date", "2027-01-02"});
    EXPECT_TRUE(layout.out.contains("1\t0\t2\t")) << layout.out.toStdString();
    EXPECT_TRUE(layout.out.contains("1\t7\t2\t"));
    // The SVG output fills in the date the same way as PNG.
    EXPECT_EQ(Rendered(dir, "dated.svg", kStamp + QStringList{"--date", "2027-01-02"}),
              Rendered(dir, "typed.svg", Typed("27.01.02")));
}

// Three names with three dates: each file shows its own line's date; a line without a date
// takes --date.
TEST(CliDateStamp, BatchLinesGiveTheirOwnDates) {
    TempFolder dir;
    QFile names(dir.file("names.txt"));
    ASSERT_TRUE(names.open(QIODevice::WriteOnly));
    // The second date has blanks around it, which must be ignored; the fourth line has none and
    // takes --date, 2030-05-06, drawn as 30.05.06.
    names.write("営業部\\n{日付:yy.mm.dd}\\n山田\t2026-12-01\n"
                "営業部\\n{日付:yy.mm.dd}\\n佐藤\t 2026-12-02 \n"
                "営業部\\n{日付:yy.mm.dd}\\n鈴木\t2027-01-03\n"
                "営業部\\n{日付:yy.mm.dd}\\n高橋\n");
    names.close();
    const CliResult r = RunCli(dir.path(), {"render", "--set", "FrameShape=2", "--set",
                                            "DiameterV=68", "--date", "2030-05-06", "--batch",
                                            dir.file("names.txt"), "--out", dir.file("{n}_{text}.png")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // {text} is the line as typed, field included, with its backslashes and colons made into
    // underscores: "\n{日付:yy.mm.dd}" becomes "_n{日付_yy.mm.dd}".
    const QString files[] = {"1_営業部_n{日付_yy.mm.dd}_n山田.png", "2_営業部_n{日付_yy.mm.dd}_n佐藤.png",
                             "3_営業部_n{日付_yy.mm.dd}_n鈴木.png", "4_営業部_n{日付_yy.mm.dd}_n高橋.png"};
    const char* dates[] = {"26.12.01", "26.12.02", "27.01.03", "30.05.06"};
    const char* people[] = {"山田", "佐藤", "鈴木", "高橋"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QByteArray written = Bytes(dir.file(files[i]));
        ASSERT_FALSE(written.isEmpty()) << r.out.toStdString();
        QStringList typed = Typed(QString::fromLatin1(dates[i]));
        // The name in the typed stamp is swapped for the line's own person.
        typed.last().replace(QStringLiteral("山田"), QString::fromUtf8(people[i]));
        EXPECT_EQ(Rendered(dir, "typed.png", typed), written);
    }
}

TEST(CliDateStamp, WrongDatesAreWrongCalls) {
    TempFolder dir;
    // 30 February does not exist, so the call is wrong and the message names the date as given.
    const CliResult bad = RunCli(dir.path(), QStringList{"render", "--out", dir.file("a.png"),
                                                         "--date", "2026-02-30"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains("2026-02-30"));

    // The file's name is told as it is, even one that looks like the message's own places.
    const QString batch = dir.file("names %2 %3.txt");
    QFile names(batch);
    ASSERT_TRUE(names.open(QIODevice::WriteOnly));
    names.write("山田\t2026-12-01\n佐藤\t12/01\n");
    names.close();
    const CliResult line = RunCli(dir.path(), {"render", "--batch", batch, "--out", dir.file("{n}.png")});
    EXPECT_EQ(line.status, 1);
    EXPECT_TRUE(line.err.contains(batch + " の 2 行目の日付が正しくありません")) << line.err.toStdString();
    EXPECT_TRUE(line.err.trimmed().endsWith(": 12/01")) << line.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.file("1.png")));  // checked before anything is written
}

// A field that cannot be read is drawn as typed, and told once for a whole batch.
TEST(CliDateStamp, UnreadableFieldsAreToldOnce) {
    TempFolder dir;
    QFile names(dir.file("names.txt"));
    ASSERT_TRUE(names.open(QIODevice::WriteOnly));
    // Both lines hold the same unreadable field.
    names.write("山田{日付:xx}\n佐藤{日付:xx}\n");
    names.close();
    const CliResult r = RunCli(dir.path(), {"render", "--batch", dir.file("names.txt"), "--out",
                                            dir.file("{n}.png")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The field is reported once for the whole batch, not once per line.
    EXPECT_EQ(r.err.count("{日付:xx}"), 1) << r.err.toStdString();
    // The first file is drawn exactly as the field was typed.
    EXPECT_EQ(Bytes(dir.file("1.png")), Rendered(dir, "typed.png", {"--set", "Lines=山田{日付:xx}"}));
}

}  // namespace
