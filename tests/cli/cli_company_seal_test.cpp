// The company seals from the command line: FrameShape 3 and 4 are set, stored and drawn like
// any shape; layout lists the inner circle and each ring glyph's centre and turn; a batch
// makes one 代表者印 per company name.
#include "cli_runner.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kRepresentative = QStringLiteral("Lines=株式会社オルヴァン\\n代表取\\n締役印");

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CliCompanySeal, LayoutListsTheInnerCircleAndEachRingGlyphsTurn) {
    TempFolder dir;
    const CliResult r = RunCli(dir.path(), {"layout", "--set", "FrameShape=3", "--set", kRepresentative,
                                            "--size-mm", "18"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();  // the name fits: no notice
    const QStringList rows = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 1 + 9 + 6);
    const QStringList circle = rows[0].split(QLatin1Char('\t'));
    ASSERT_EQ(circle.size(), 6);
    EXPECT_EQ(circle[0], QStringLiteral("circle"));
    // The inner circle lies inside the frame and is centred on the raster's middle.
    EXPECT_EQ(circle[1].toInt() + circle[3].toInt(), 428);
    EXPECT_EQ(circle[2].toInt() + circle[4].toInt(), 428);
    EXPECT_EQ(circle[5].toInt(), 1);  // half the frame's 2
    double previous = 180;
    for (int k = 1; k < rows.size(); ++k) {
        const QStringList f = rows[k].split(QLatin1Char('\t'));
        if (k <= 9) {
            ASSERT_EQ(f.size(), 12) << rows[k].toStdString();
            EXPECT_EQ(f[0], QStringLiteral("0"));
            // Clockwise from the bottom: the turns run from just past 180° round to 180°.
            double turn = f[11].toDouble();
            if (turn <= 180) turn += 360;
            EXPECT_GT(turn, previous) << k;
            EXPECT_LT(turn, 540);
            previous = turn;
        } else {
            EXPECT_EQ(f.size(), 9) << rows[k].toStdString();  // the inside stands upright
        }
    }
}

TEST(CliCompanySeal, TheShapesAreStoredAndAnUnknownOneIsRefused) {
    TempFolder dir;
    for (const QString& shape : {QStringLiteral("3"), QStringLiteral("4")}) {
        const CliResult saved = RunCli(dir.path(), {"save", "会社" + shape, "--set", "FrameShape=" + shape,
                                                    "--set", kRepresentative});
        ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
        EXPECT_TRUE(RunCli(dir.path(), {"show", "--name", "会社" + shape}).out.contains("FrameShape=" + shape + "\n"));
    }
    const CliResult refused = RunCli(dir.path(), {"show", "--set", "FrameShape=5"});
    EXPECT_NE(refused.status, 0);
    EXPECT_FALSE(refused.err.isEmpty());
    // The 角印's standard sizes suit its grid.
    const CliResult square = RunCli(dir.path(), {"show", "--set", "FrameShape=4", "--set", "SealSize=角印21"});
    EXPECT_EQ(square.status, 0) << square.err.toStdString();
}

TEST(CliCompanySeal, ABatchMakesOneSealPerCompanyName) {
    TempFolder dir;
    dir.write("names.txt", "株式会社アルファ\\n代表取\\n締役印\n株式会社ベータ商事\\n代表取\\n締役印\n");
    const CliResult batch = RunCli(dir.path(), {"render", "--set", "FrameShape=3", "--size-mm", "18",
                                                "--batch", dir.file("names.txt"), "--out", dir.file("{n}.png")});
    ASSERT_EQ(batch.status, 0) << batch.err.toStdString();
    const QStringList names = {QStringLiteral("株式会社アルファ"), QStringLiteral("株式会社ベータ商事")};
    for (int i = 0; i < 2; ++i) {
        const QString single = dir.file(QStringLiteral("single%1.png").arg(i));
        const CliResult one = RunCli(dir.path(), {"render", "--set", "FrameShape=3", "--size-mm", "18", "--set",
                                                  "Lines=" + names[i] + "\\n代表取\\n締役印", "--out", single});
        ASSERT_EQ(one.status, 0) << one.err.toStdString();
        const QByteArray fromBatch = Bytes(dir.file(QStringLiteral("%1.png").arg(i + 1)));
        ASSERT_FALSE(fromBatch.isEmpty());
        EXPECT_EQ(fromBatch, Bytes(single)) << i;
    }
    EXPECT_NE(Bytes(dir.file("1.png")), Bytes(dir.file("2.png")));
}

}  // namespace
