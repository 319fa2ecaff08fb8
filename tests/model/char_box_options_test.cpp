/*
 * Checks how the character-box proportions are loaded from and saved to orvan.ini in a data
 * folder, and how the flags of the Init section are read and written. The loading tests cover the
 * defaults when no file exists, how prefixed, lettered, out-of-range and negative values are read,
 * and that ring_in survives a save. The saving tests compare the exact bytes written, with CRLF
 * line ends, and check that a refused write throws with the settings path and leaves what was
 * there untouched. The Init tests check that the close flow and the options dialog share one
 * section.
 */
#include "model/char_box_options.h"
#include "model/ini_file.h"
#include "model/init_settings.h"
#include "model/orvan_error.h"
#include "support/temp_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace orvan;

TEST(CharBoxOptions, NoFileGivesTheDefaults) {
    TempFolder dir;
    const TCharBoxOptions o = LoadCharBoxOptions(dir.path());
    EXPECT_EQ(o.OneCharWidth, 95);
    EXPECT_EQ(o.ThreeCharHeight, 95);
    EXPECT_EQ(o.MultiLineHeight, 95);
    EXPECT_EQ(o.RectWidth, 98);
    EXPECT_EQ(o.RectHeight, 98);
}

// Values are taken as written and kept in their low sixteen bits as a signed number: 0x5A and $5A
// both read as 90, 70000 - 65536 gives 4464, -40000 + 65536 gives 25536, and $FFFF is 65535, which
// reads back as -1.
TEST(CharBoxOptions, ValuesAreReadAsTheyStandInLowSixteenBits) {
    TempFolder dir;
    dir.write("orvan.ini",
              "[CharBoxSize]\r\n1sei_wd=0x5A\r\n1sei_ht=$5A\r\n2sei_wd=abc\r\n2sei_ht=200\r\n"
              "3sei_wd=70000\r\n3sei_ht=-40000\r\nseimei_wd=-3\r\nrect_ht=$FFFF\r\n");
    const TCharBoxOptions o = LoadCharBoxOptions(dir.path());
    EXPECT_EQ(o.OneCharWidth, 90);
    EXPECT_EQ(o.OneCharHeight, 90);
    EXPECT_EQ(o.TwoCharWidth, 95);      // letters: the default
    EXPECT_EQ(o.TwoCharHeight, 200);    // no limit to 100
    EXPECT_EQ(o.ThreeCharWidth, 4464);  // 70000 - 65536
    EXPECT_EQ(o.ThreeCharHeight, 25536);
    EXPECT_EQ(o.MultiLineWidth, -3);
    // seimei_ht is absent from the file, so only this key of the pair falls back to the default.
    EXPECT_EQ(o.MultiLineHeight, 95);
    EXPECT_EQ(o.RectHeight, -1);
}

// With no settings file, the save writes the ten CharBoxSize keys in a fixed order, then an Init
// section holding the flag passed as the last argument.
TEST(CharBoxOptions, SavingIntoNoFileWritesAllTenKeysThenInit) {
    TempFolder dir;
    SaveCharBoxOptions(dir.path(), TCharBoxOptions{}, true);
    EXPECT_EQ(dir.read("orvan.ini"),
              QByteArray("[CharBoxSize]\r\n1sei_wd=95\r\n1sei_ht=95\r\n2sei_wd=95\r\n"
                         "2sei_ht=95\r\n3sei_wd=95\r\n3sei_ht=95\r\nseimei_wd=95\r\n"
                         "seimei_ht=95\r\nrect_wd=98\r\nrect_ht=98\r\n[Init]\r\nInit=1\r\n"));

    TCharBoxOptions changed;
    changed.RectHeight = 40;
    changed.OneCharWidth = -2;
    // A second save over the existing file with false turns the Init flag off, and every value
    // reads back as saved, the negative one included.
    SaveCharBoxOptions(dir.path(), changed, false);
    EXPECT_EQ(LoadCharBoxOptions(dir.path()), changed);
    EXPECT_FALSE(ReadInitFlag(dir.path()));
}

// A plain file stands where the folder should be, so the settings path beneath it cannot be
// written; the message must name that path before the refusal text, and the blocking file keeps
// its one byte.
TEST(CharBoxOptions, RefusedWriteThrowsWithThePathAndWritesNothing) {
    TempFolder dir;
    dir.write("notafolder", "x");
    const QString folder = dir.file("notafolder");
    try {
        SaveCharBoxOptions(folder, TCharBoxOptions{}, true);
        FAIL() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains(SettingsPath(folder) + " に書き込めません")) << e.what();
    }
    EXPECT_EQ(dir.read("notafolder"), QByteArray("x"));
}

// Before anything is written, the editing number reads as -1 and the edited flag as off.
TEST(InitSettings, CloseFlowAndStartUpAddressTheSameEntries) {
    TempFolder dir;
    EXPECT_EQ(ReadEditingNr(dir.path()), -1);
    EXPECT_FALSE(ReadEditedFlag(dir.path()));

    WriteEditingState(dir.path(), 5, true);
    IniWriteBool(SettingsPath(dir.path()), "Init", "Init", true);  // as the options dialog does
    EXPECT_EQ(ReadEditingNr(dir.path()), 5);
    EXPECT_TRUE(ReadEditedFlag(dir.path()));
    EXPECT_TRUE(ReadInitFlag(dir.path()));
    // The section was created by its first writer, the close flow, in lower case; the
    // options dialog's key joins it rather than opening a second section.
    EXPECT_EQ(dir.read("orvan.ini"), QByteArray("[init]\r\nEditingNr=5\r\nEdited=1\r\nInit=1\r\n"));
}

// The company seal's inner circle: read from ring_in (58 without it), and kept as typed by
// hand when the ten proportions are saved over it.
TEST(CharBoxOptions, TheInnerCircleIsReadFromRingInAndKeptBySaving) {
    TempFolder dir;
    EXPECT_EQ(LoadCharBoxOptions(dir.path()).RingInner, 58);
    dir.write("orvan.ini", "[CharBoxSize]\r\nring_in=62\r\n");
    EXPECT_EQ(LoadCharBoxOptions(dir.path()).RingInner, 62);
    TCharBoxOptions changed;
    changed.RectWidth = 90;
    // The options passed in leave RingInner as constructed, yet 62 reads back, so the save does
    // not write over ring_in.
    SaveCharBoxOptions(dir.path(), changed, true);
    const TCharBoxOptions read = LoadCharBoxOptions(dir.path());
    EXPECT_EQ(read.RectWidth, 90);
    EXPECT_EQ(read.RingInner, 62);
}

// The flag is on unless the file says off, in either letter case of its names.
TEST(InitSettings, TheFlagIsOnUnlessTheFileSaysOff) {
    const struct {
        const char* Ini;  // nullptr: no file
        bool On;
    } cases[] = {
        {nullptr, true},
        {"[CharBoxSize]\r\n1sei_wd=90\r\n", true},
        {"[Init]\r\nEditingNr=3\r\n", true},
        {"[Init]\r\nInit=abc\r\n", true},
        {"[Init]\r\nInit=\r\n", true},
        {"[Init]\r\nInit=0\r\n", false},
        {"[init]\r\ninit=0\r\n", false},
        {"[INIT]\r\nINIT=$0\r\n", false},
        {"[Init]\r\nInit=2\r\n", true},
    };
    // Each case gets a fresh folder so no file carries over; only a value that reads as zero,
    // written 0 or $0 and with any letter case in the section and key, turns the flag off, while
    // letters, an empty value and 2 leave it on.
    for (const auto& c : cases) {
        TempFolder dir;
        if (c.Ini) dir.write("orvan.ini", c.Ini);
        EXPECT_EQ(ReadInitFlag(dir.path()), c.On) << (c.Ini ? c.Ini : "no file");
    }
}
