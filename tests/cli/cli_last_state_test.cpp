// --last takes last.dat as the window does: only a sound record, never damage for a design.
#include "cli_runner.h"
#include "library/raw_record.h"
#include "support/temp_folder.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(CliLastState, OnlyASoundLastStateIsUsedAndADamagedOneIsLeftAsItIs) {
    TempFolder dir;
    dir.write("last.dat", PlainRawRecord("").String(16488, 5, "A\r\nBC").bytes);
    const CliResult sound = RunCli(dir.path(), {"show", "--last"});
    EXPECT_EQ(sound.status, 0) << sound.err.toStdString();
    EXPECT_TRUE(sound.out.contains("IPAGothic")) << sound.out.toStdString();

    const QByteArray damaged = PlainRawRecord("").Byte(16900, 9).bytes;  // Direction 9
    dir.write("last.dat", damaged);
    for (const QStringList& args : {QStringList{"show", "--last"},
                                    QStringList{"render", "--last", "--out", dir.file("x.png")}}) {
        const CliResult r = RunCli(dir.path(), args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QDir::toNativeSeparators(dir.file("last.dat")))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("文字配置方向"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    // A reader keeps its hands off: moving the file aside is the window's, at its start.
    EXPECT_EQ(dir.read("last.dat"), damaged);
    EXPECT_EQ(Entries(dir.path()), QStringList{"last.dat"});
}
