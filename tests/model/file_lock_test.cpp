#include "model/file_lock.h"

#include "model/ini_file.h"
#include "model/orvan_error.h"
#include "support/held_lock.h"
#include "support/other_user.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>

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

// Where the folder is not there the lock lets the work go on, and the write it guards
// reports the failure: its error names the file, and no folder or lock file appears.
TEST(FileLock, AMissingFolderLeavesTheErrorToTheWrite) {
    TempFolder dir;
    const QString path = dir.file("no/such/orvan.ini");
    EXPECT_NO_THROW(TFileLock(path, 300ms));
    try {
        IniWriteString(path, "Option", "init", "1");  // takes the file's lock, then writes
        ADD_FAILURE() << "a write into a missing folder succeeded";
    } catch (const OrvanError& e) {
        const std::string message = e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path))) << message;
        EXPECT_FALSE(e.message().contains(QStringLiteral("ロック"))) << message;
        EXPECT_FALSE(e.message().contains(QStringLiteral("使用中"))) << message;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file("no")));
}

// Two names of one file (a link to it, a link to its folder, a link to a file not there
// yet) take one lock: the lock belongs to the file really written.
TEST(FileLock, EveryNameOfAFileTakesItsOneLock) {
    TempFolder dir;
    QDir(dir.path()).mkdir("real");
    dir.write("real/orvan.dat", "records");
    ASSERT_TRUE(QFile::link(dir.file("real/orvan.dat"), dir.file("orvan.dat")));
    ASSERT_TRUE(QFile::link(dir.file("real/last.dat"), dir.file("last.dat")));  // not there yet
    ASSERT_TRUE(QFile::link(dir.file("real"), dir.file("also")));
    const struct {
        const char* name;
        const char* real;
    } cases[] = {{"orvan.dat", "real/orvan.dat"}, {"last.dat", "real/last.dat"}, {"also/orvan.ini", "real/orvan.ini"}};
    for (const auto& c : cases) {
        THeldLock other(dir.file(c.real));
        ASSERT_TRUE(other.locked()) << c.real;
        EXPECT_THROW(TFileLock(dir.file(c.name), 100ms), OrvanError) << c.name;
    }
}

namespace {

// A lock file as another program left it, held by this process (root) while it lives.
struct TLeftLock {
    int fd = -1;
    TLeftLock(const QString& lockPath, const char* kind) {
        const QByteArray path = QFile::encodeName(lockPath);
        if (QByteArray(kind) == "folder") {
            ::mkdir(path.constData(), 0755);
            fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        } else {
            fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            ::fchmod(fd, QByteArray(kind) == "readable" ? 0644 : 0600);
        }
        ::flock(fd, LOCK_EX);
    }
    void Release() {
        ::close(fd);  // the file stays, as a killed owner leaves it
        fd = -1;
    }
    ~TLeftLock() {
        if (fd >= 0) ::close(fd);
    }
};

// What TFileLock did for another user: 0 locked, 1 busy, 2 any other error.
int LockAsNobody(const QString& path) {
    return RunAsNobody([&] {
        try {
            TFileLock lock(path, 200ms);
            return 0;
        } catch (const OrvanError& e) {
            return e.message().contains(QStringLiteral("使用中")) ? 1 : 2;
        }
    });
}

}  // namespace

// Another user's lock file, readable or not, or a folder in its place: while its owner
// holds it, a writer of another user waits; once it is left behind, it stops no one.
TEST(FileLock, AnotherUsersLockFileLocksAndItsLeftoverStopsNoOne) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    for (const char* kind : {"readable", "unreadable", "folder"}) {
        TempFolder dir;
        OpenToEveryone(dir.path());
        const QString path = dir.file("orvan.dat");
        TLeftLock left(path + ".lock", kind);
        EXPECT_EQ(LockAsNobody(path), 1) << kind;
        left.Release();
        EXPECT_EQ(LockAsNobody(path), 0) << kind;
        EXPECT_EQ(LockAsNobody(path), 0) << kind;  // and again, after its own went
    }
}

// Where no lock can be made at all the work does not go on without one: the error names
// the file and the reason.
TEST(FileLock, ALockThatCannotBeMadeIsAnErrorWithTheReason) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    TempFolder dir;
    OpenToEveryone(dir.path(), 0755);  // nobody may not make files here
    const QString path = dir.file("orvan.ini");
    const int result = RunAsNobody([&] {
        try {
            TFileLock lock(path, 200ms);
            return 0;
        } catch (const OrvanError& e) {
            return e.message().contains(path) &&
                           e.message().endsWith(QStringLiteral("\nアクセスが拒否されました。"))
                       ? 1
                       : 2;
        }
    });
    EXPECT_EQ(result, 1);
}
