#include "app/char_box_settings.h"

#include "model/atomic_file.h"
#include "support/temp_folder.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace orvan;

// The proportions are held, not read at each redraw: a save of this program's own shows
// at once, and another program's file, written whole and renamed over the old one (and
// then written again), shows once the system's word of it has come.
TEST(CharBoxSettings, FollowsEveryChangeOfTheSettingsFile) {
    TempFolder dir;
    CharBoxSettings settings(dir.path());
    EXPECT_EQ(settings.Proportions().OneCharWidth, TCharBoxOptions{}.OneCharWidth);

    TCharBoxOptions own;
    own.OneCharWidth = 41;
    SaveCharBoxOptions(dir.path(), own, true);
    EXPECT_EQ(settings.Proportions().OneCharWidth, 41);

    for (const int value : {52, 63}) {
        WriteFileWhole(SettingsPath(dir.path()),
                       "[CharBoxSize]\r\n1sei_wd=" + std::to_string(value) + "\r\n");
        EXPECT_TRUE(QTest::qWaitFor([&] { return settings.Proportions().OneCharWidth == value; }))
            << value;
    }
}
