#include "model/file_lock.h"

#include "model/ini_file.h"
#include "model/orvan_error.h"
#include "support/held_lock.h"
#include "support/other_user.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

using namespace orvan;
using namespace std::chrono_literals;

TEST(FileLock, HeldElsewhereItTimesOutNamingTheFile) {
    TempFolder dir;
    const QString path = dir.file("orvan.dat");
    {
        THeldLock other(path);
        ASSERT_TRUE(other.locked());
        try {
            TFileLock lock(path, 100ms);
            ADD_FAILURE() << "locked twice";
        } catch (const OrvanError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("使用中"))) << e.message().toStdString();
        }
    }
    TFileLock lock(path, 100ms);  // free again
}

// A lock held elsewhere is tried again until it is let go, not given up at the first
// refusal: the other holder lets go at the second try, and the lock is taken.
TEST(FileLock, HeldElsewhereItIsTriedAgainUntilLetGo) {
    TempFolder dir;
    const QString path = dir.file("orvan.dat");
    std::optional<THeldLock> other(std::in_place, path);
    ASSERT_TRUE(other->locked());
    int tries = 0;
    SetFileLockPauseForTests([&](const QString&) {
        if (++tries == 2) other.reset();
    });
    EXPECT_NO_THROW(TFileLock(path, 60s));
    SetFileLockPauseForTests({});
    EXPECT_EQ(tries, 2);
}

// Locks of one folder nest within a thread, also for another file of it (the close writes
// orvan.ini while it holds last.dat): an inner one neither waits nor releases; the last
// one out does. Nothing is made or removed in the folder.
TEST(FileLock, NestedLocksShareTheOuterOneAndTheLastReleasesIt) {
    TempFolder dir;
    const QString path = dir.file("last.dat");
    {
        TFileLock outer(path, 300ms);
        {
            TFileLock inner(path, 300ms);
            TFileLock other(dir.file("orvan.ini"), 300ms);
        }
        EXPECT_FALSE(THeldLock(path).locked());  // the inner ones did not release it
    }
    EXPECT_TRUE(THeldLock(path).locked());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

namespace {

// One writer stopped between opening the lock and taking it, where the other writers come
// and go: an event, not a time, lets it on.
class TPausedWriter {
public:
    TPausedWriter() {
        SetFileLockPauseForTests([this](const QString&) {
            if (std::this_thread::get_id() != writer_.load()) return;
            std::unique_lock guard(mutex_);
            paused_ = true;
            changed_.notify_all();
            changed_.wait(guard, [this] { return resumed_; });
        });
    }
    ~TPausedWriter() { SetFileLockPauseForTests({}); }
    void Start(std::function<void()> work) {
        thread_ = std::jthread([this, work = std::move(work)] {
            writer_.store(std::this_thread::get_id());
            work();
        });
        std::unique_lock guard(mutex_);
        changed_.wait(guard, [this] { return paused_; });
    }
    void Resume() {
        const std::lock_guard guard(mutex_);
        resumed_ = true;
        changed_.notify_all();
    }
    void Join() { thread_.join(); }

private:
    std::atomic<std::thread::id> writer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool paused_ = false;
    bool resumed_ = false;
    std::jthread thread_;
};

}  // namespace

// The race of a lock taken late: a writer has opened the lock but not taken it while
// another writes the file and then holds it. It waits its turn and reads what the other
// wrote, so neither change is lost; an old lock file of mode 000 beside the file plays no
// part.
TEST(FileLock, AWriterWhoseLockComesLateLosesNothing) {
    TempFolder dir;
    const QString path = dir.file("orvan.ini");
    dir.write("orvan.ini.lock", "");
    ::chmod(QFile::encodeName(dir.file("orvan.ini.lock")).constData(), 0);
    SetDefaultFileLockTimeout(5000ms);
    TPausedWriter late;
    late.Start([&] { IniWriteString(path, "Init", "late", "1"); });
    {
        const TFileLock other(path);
        IniWriteString(path, "Init", "early", "1");
        late.Resume();
        IniWriteString(path, "Init", "held", "1");
        // Whatever the late writer does meanwhile, it writes nothing while this is held.
        EXPECT_FALSE(dir.read("orvan.ini").contains("late"));
    }
    late.Join();
    SetDefaultFileLockTimeout(kFileLockTimeout);
    const QByteArray ini = dir.read("orvan.ini");
    for (const char* key : {"early=1", "held=1", "late=1"}) EXPECT_TRUE(ini.contains(key)) << key << '\n' << ini.toStdString();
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

// Something of another user where an earlier version kept its lock file, held the way that
// version held it.
struct TPlanted {
    int fd = -1;
    TPlanted(const QString& at, const char* kind) {
        const QByteArray path = QFile::encodeName(at);
        const QByteArray k(kind);
        if (k == "folder") ::mkdir(path.constData(), 0);
        else if (k == "fifo") ::mkfifo(path.constData(), 0);
        else ::close(::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0));
        ::chmod(path.constData(), 0);
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ::flock(fd, LOCK_EX);
    }
    ~TPlanted() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

// In a shared folder (sticky, writable by everyone), what another user planted where an
// earlier version kept its lock file, a file of mode 000, a folder or a FIFO, held or
// not, blocks no one and stays; the folder's own lock, held by another user, is waited
// for.
TEST(FileLock, NothingPlantedBesideTheFileBlocksAnyone) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    for (const char* kind : {"file", "folder", "fifo"}) {
        TempFolder dir;
        OpenToEveryone(dir.path(), 01777);
        const QString path = dir.file("orvan.dat");
        {
            TPlanted planted(path + ".lock", kind);
            EXPECT_EQ(LockAsNobody(path), 0) << kind;
        }
        EXPECT_EQ(LockAsNobody(path), 0) << kind;
        EXPECT_TRUE(QFileInfo::exists(path + ".lock")) << kind;
        {
            THeldLock held(path);
            ASSERT_TRUE(held.locked());
            EXPECT_EQ(LockAsNobody(path), 1) << kind;
        }
    }
}

// Where the folder may not be read, no lock can be taken, and the work does not go on
// without one: the error names the file and the reason.
TEST(FileLock, ALockThatCannotBeTakenIsAnErrorWithTheReason) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    TempFolder dir;
    OpenToEveryone(dir.path(), 0333);  // nobody may make files here, but not read it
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
