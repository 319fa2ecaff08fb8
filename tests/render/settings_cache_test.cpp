// The settings file is parsed only when it changed, yet every change counts at the next read.
#include "render/settings_cache.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

#include "support/temp_folder.h"

using namespace orvan;

namespace {

TCharBoxOptions WithOneChar(int width) {
    TCharBoxOptions o;
    o.OneCharWidth = std::int16_t(width);
    return o;
}

TEST(SettingsCacheTest, EveryChangeCountsAtTheNextRead) {
    const TempFolder a;
    const TempFolder b;
    EXPECT_EQ(CurrentCharBoxOptions(a.path()), TCharBoxOptions{});  // no file: defaults
    // Rewrites of the same length in quick succession leave size and (often) times alike.
    for (int width : {51, 52, 53, 54}) {
        SaveCharBoxOptions(a.path(), WithOneChar(width), true);
        EXPECT_EQ(CurrentCharBoxOptions(a.path()).OneCharWidth, width);
        EXPECT_EQ(CurrentCharBoxOptions(a.path()).OneCharWidth, width);  // unchanged file
    }
    // Another folder has its own file; coming back reads the first one's as it stands.
    SaveCharBoxOptions(b.path(), WithOneChar(70), true);
    EXPECT_EQ(CurrentCharBoxOptions(b.path()).OneCharWidth, 70);
    EXPECT_EQ(CurrentCharBoxOptions(a.path()).OneCharWidth, 54);
    // A file replaced by another, and a file removed.
    a.write(QStringLiteral("orvan.ini"), "[CharBoxSize]\r\n1sei_wd=33\r\n");
    EXPECT_EQ(CurrentCharBoxOptions(a.path()).OneCharWidth, 33);
    ASSERT_TRUE(QFile::remove(a.file(QStringLiteral("orvan.ini"))));
    EXPECT_EQ(CurrentCharBoxOptions(a.path()), TCharBoxOptions{});
}

// What is not a small regular file is left to the settings reader every time: a pipe with
// no writer and an endless device give the defaults at once.
TEST(SettingsCacheTest, PipesAndDevicesAreNotReadByTheCache) {
    const TempFolder fifo;
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo.file(QStringLiteral("orvan.ini"))).constData(), 0600), 0);
    EXPECT_EQ(CurrentCharBoxOptions(fifo.path()), TCharBoxOptions{});
    const TempFolder zero;
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero.file(QStringLiteral("orvan.ini"))));
    EXPECT_EQ(CurrentCharBoxOptions(zero.path()), TCharBoxOptions{});
}

}  // namespace
