#include "model/file_lock.h"

#include "model/orvan_error.h"
#include "support/stale_lock.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <gtest/gtest.h>

using namespace orvan;
using namespace std::chrono_literals;

TEST(FileLock, HeldElsewhereItTimesOutNamingTheFile) {
    TempFolder dir;
    const QString path = dir.file("orvan.dat");
    QLockFile other(path + ".lock");
    ASSERT_TRUE(other.tryLock());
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
    EXPECT_LT(timer.elapsed(), 3000);
    other.unlock();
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
        EXPECT_TRUE(QFileInfo::exists(path + ".lock"));  // the inner one did not release it
        QLockFile other(path + ".lock");
        EXPECT_FALSE(other.tryLock(0));
    }
    EXPECT_FALSE(QFileInfo::exists(path + ".lock"));
}

TEST(FileLock, AMissingFolderLeavesTheErrorToTheWrite) {
    TempFolder dir;
    TFileLock lock(dir.file("no/such/orvan.dat"), 300ms);
}

// What a killed process leaves, the lock and the guard of its takeover, is taken over
// and cleared.
TEST(FileLock, ADeadOwnersLockIsTakenOverAndItsLeftoversGo) {
    TempFolder dir;
    const QString path = dir.file("orvan.dat");
    dir.write("orvan.dat.lock", DeadOwnersLock());
    dir.write("orvan.dat.lock.rmlock", DeadOwnersLock());
    {
        TFileLock lock(path, 300ms);
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
