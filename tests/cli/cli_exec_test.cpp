/*
 * Drives the built orvan-cli through RunCli, each test in a fresh TempFolder, and checks exit
 * status, printed output and files on disk. It covers the show/save/list/delete round trip through
 * the saved library, and compares render's files with those from the in-process path (NewDesign,
 * RenderSeal, ExportSeal). It also checks how batch mode names files, and that wrong calls and
 * file errors exit with their status without writing anything.
 */
#include "cli_runner.h"
#include "library/library_file.h"
#include "model/font_lists.h"
#include "model/seal_design.h"
#include "output/export_seal.h"
#include "render/settings_cache.h"
#include "render/font_enumeration.h"
#include "render/seal_render.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace orvan;

TEST(CliExec, SavedDesignShowsBackUnchanged) {
    TempFolder dir;
    const QStringList sets = {"--set", "Lines=山田\\n太郎", "--set", "Direction=2",
                              "--set", "InkColor=#0000FF", "--set", "DiameterV=80",
                              "--set", "ShiftX=99", "--set", "FrameShape=1", "--set", "CornerV=12"};
    // show prints the design as Key=Value lines after the --set values are applied and bounded.
    // ShiftX 99 comes back as 26, DiameterH equals the set DiameterV, and #0000FF is printed as
    // 0x00FF0000.
    const CliResult shown = RunCli(dir.path(), QStringList{"show"} + sets);
    ASSERT_EQ(shown.status, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains("ShiftX=26\n"));  // 80 div 3: the slider's bound
    EXPECT_TRUE(shown.out.contains("DiameterH=80\n"));
    EXPECT_TRUE(shown.out.contains("InkColor=0x00FF0000\n"));

    const CliResult saved = RunCli(dir.path(), QStringList{"save", "Yamada"} + sets);
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    // The lookup by name ignores case ("Yamada" saved, "yamada" found), and record 0 is the first
    // saved design.
    EXPECT_EQ(RunCli(dir.path(), {"show", "--name", "yamada"}).out, shown.out);
    EXPECT_EQ(RunCli(dir.path(), {"show", "--record", "0"}).out, shown.out);

    // Saving again under the same name in another case overwrites the first record.
    ASSERT_EQ(RunCli(dir.path(), {"save", "YAMADA", "--set", "Lines=x"}).status, 0);
    ASSERT_EQ(RunCli(dir.path(), {"save", "Sato"}).status, 0);
    // list prints index, tab, name. The overwrite kept position 0 but took the new name's case.
    EXPECT_EQ(RunCli(dir.path(), {"list"}).out, "0\tYAMADA\n1\tSato\n");
    ASSERT_EQ(RunCli(dir.path(), {"delete", "yamada"}).status, 0);
    // Deleting record 0 renumbers the remaining record from 0.
    EXPECT_EQ(RunCli(dir.path(), {"list"}).out, "0\tSato\n");
}

TEST(CliExec, RenderWritesWhatTheExportWrites) {
    struct Case {
        QStringList args;  // after --out FILE
        std::string lines;
        TOutputKind kind;
    };
    // The lines field is assigned directly to d.Lines on the in-process path. An empty value, with
    // no --set, keeps the defaults on both sides.
    const Case cases[] = {
        {{}, "", TOutputKind::Png},                                                   // the defaults, by extension
        {{"--type", "png-transparent", "--set", "Lines=印"}, "\x88\xF3", TOutputKind::TransparentPng},
        {{"--type", "bmp", "--set", "Lines=印"}, "\x88\xF3", TOutputKind::Bmp},
    };
    const TFontLists fonts = BuildFontLists();
    for (const auto& c : cases) {
        TempFolder dir;
        // With --type bmp the tool writes seal.bmp although --out says seal.png, and it prints the
        // path actually written.
        const QString written = c.kind == TOutputKind::Bmp ? dir.file("seal.bmp") : dir.file("seal.png");
        const CliResult r =
            RunCli(dir.path(), QStringList{"render", "--out", dir.file("seal.png")} + c.args);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, written + "\n");

        TSealDesign d = NewDesign(FirstFace(fonts.Full), FirstFace(fonts.Half));
        d.Lines = c.lines;
        QImage seal;
        // Reads the settings of the same folder the CLI run was given, so both paths use the same
        // options.
        RenderSeal(seal, d, CurrentCharBoxOptions(dir.path()));
        ExportSeal(seal, d, dir.file("direct.out"), c.kind);
        const QString direct = c.kind == TOutputKind::Bmp ? "direct.bmp" : "direct.png";
        EXPECT_EQ(dir.read(QFileInfo(written).fileName()), dir.read(direct)) << int(c.kind);
    }
}

// Traced: "../x" becomes "__x" and ".." becomes "_". "/" becomes "_", so "a/b" gives a_b. The
// empty third line writes nothing but still uses up its number, so the next file is 4_a_b.
TEST(CliExec, BatchWritesOnlyInsideTheOutputFolder) {
    TempFolder dir;
    QDir(dir.path()).mkdir("out");
    dir.write("names.txt", QStringLiteral("山田\n../x\n\na/b\n..\n").toUtf8());
    const CliResult r = RunCli(dir.path(), {"render", "--batch", dir.file("names.txt"), "--out",
                                               dir.file("out/{n}_{text}.bmp")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(Entries(dir.file("out")),
              QStringList({"1_山田.bmp", "2___x.bmp", "4_a_b.bmp", "5__.bmp"}));
    EXPECT_EQ(Entries(dir.path()), QStringList({"names.txt", "out"}));
    EXPECT_EQ(r.out.count('\n'), 4);
}

TEST(CliExec, WrongCallsAndFileErrorsExitWithTheirStatus) {
    TempFolder dir;
    dir.write("plain", "x");
    struct Case {
        QStringList args;
        int status;
        const char* inMessage;
    };
    const Case cases[] = {
        {{"frobnicate"}, 1, "frobnicate"},
        {{"show", "--set", "Colour=1"}, 1, "Colour"},
        {{"show", "--set", "DiameterV=500"}, 1, "DiameterV"},
        {{"show", "--set", "FullFont=NoSuchFace"}, 1, "NoSuchFace"},
        {{"show", "--record", "3"}, 1, "3"},
        {{"show", "--name", "nobody"}, 1, "nobody"},
        {{"show", "--last"}, 1, "last.dat"},
        {{"delete", "nobody"}, 1, "nobody"},
        {{"render", "--out", "a.gif"}, 1, "a.gif"},
        {{"render", "--set", "Direction=5", "--out", "never.png"}, 1, "Direction"},
        {{"render", "--out", "x/{n}.png", "--batch", "missing.txt"}, 2, "missing.txt"},
        {{"render", "--out", "plain/seal.png"}, 2, "plain/seal.png"},
        {{"save", "a", "--set", "Lines=😀"}, 1, "😀"},
    };
    for (const auto& c : cases) {
        QStringList args = c.args;
        // Only the arguments naming "plain/…" or a .txt file become absolute paths in the folder.
        // plain is a regular file, so nothing can be created under it, and that case exits with
        // status 2.
        for (QString& a : args)
            if (a.contains("plain/") || a.endsWith(".txt")) a = dir.file(a);
        const CliResult r = RunCli(dir.path(), args);
        EXPECT_EQ(r.status, c.status) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.inMessage))) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Every case was refused, including the save with an unencodable character, so no library or
    // output file appeared.
    EXPECT_EQ(Entries(dir.path()), QStringList({"plain"}));  // nothing was written
}
