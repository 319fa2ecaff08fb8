#include "model/file_lock.h"

#include "model/orvan_error.h"
#include "support/held_lock.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace orvan;
using namespace std::chrono_literals;

TEST(FileLock, HeldElsewhereItTimesOutNamingTheFile) {
    TempFolder dir;
    const QString path = dir.file("orvan.dat");
    {
        THeldLock other(path);
        ASSERT_TRUE(other.locked());
        QElapsedTimer timer;
        timer.start();
        try {
            TFileLock lock(path, 300ms);
            ADD_FAILURE() << "locked twice";
        } catch (const OrvanError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("使用中"))) << e.message().toStdString();
        }
        EXPECT_GE(timer.elapsed(), 300);
    }
    TFileLock lock(path, 300ms);  // free again
}

TEST(FileLock, NestedLocksShareTheOuterOneAndTheLastReleasesIt) {
    TempFolder dir;
    const QString path = dir.file("orvan.ini");
    {
        TFileLock outer(path, 300ms);
        EXPECT_TRUE(QFileInfo::exists(path + ".lock"));
        {
            TFileLock inner(path, 300ms);
        }
        EXPECT_FALSE(THeldLock(path).locked());  // the inner one did not release it
    }
    EXPECT_FALSE(QFileInfo::exists(path + ".lock"));
    EXPECT_TRUE(THeldLock(path).locked());
}

// A lock file left by a process that died holding it is locked anew at once, and goes
// with the lock.
TEST(FileLock, ALeftLockFileIsTakenOverAtOnceAndGoes) {
    TempFolder dir;
    const QString path = dir.file("orvan.dat");
    dir.write("orvan.dat.lock", "12345\n");
    QElapsedTimer timer;
    timer.start();
    {
        TFileLock lock(path, 5000ms);
    }
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(FileLock, AMissingFolderLeavesTheErrorToTheWrite) {
    TempFolder dir;
    TFileLock lock(dir.file("no/such/orvan.dat"), 300ms);
}
