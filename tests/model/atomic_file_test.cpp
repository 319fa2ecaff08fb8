// Writing a file whole: what is left behind after failures, kills and signals.
#include "model/atomic_file.h"

#include "model/orvan_error.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace orvan;

namespace {

QStringList Entries(const TempFolder& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                      QDir::Name);
}

}  // namespace

// Temporary files of writers that died go with the next write in their folder; a living
// writer's (it holds its lock), and files that only look alike, stay.
TEST(AtomicFile, DeadWritersTemporariesGoWithTheNextWrite) {
    TempFolder dir;
    dir.write(".seal.png.orvan-tmp-Ab12Cd", "a killed writer's");
    dir.write(".orvan.dat.new-Xy34Zw", "a killed writer's, of an earlier version");
    dir.write(".seal.png.orvan-tmp-Ef56Gh", "a living writer's");
    dir.write("notes.orvan-tmp-Ab12Cd", "not hidden: not ours");
    dir.write(".seal.png.orvan-tmp-toolong", "not ours");
    const int living = ::open(QFile::encodeName(dir.file(".seal.png.orvan-tmp-Ef56Gh")).constData(), O_RDONLY);
    ASSERT_EQ(::flock(living, LOCK_EX), 0);
    WriteFileWhole(dir.file("other.png"), "new");
    ::close(living);
    EXPECT_EQ(Entries(dir), (QStringList{".seal.png.orvan-tmp-Ef56Gh", ".seal.png.orvan-tmp-toolong",
                                         "notes.orvan-tmp-Ab12Cd", "other.png"}));
}

// SIGTERM or SIGINT in the middle of a write removes the temporary file; the target
// stays as it was.
TEST(AtomicFile, ASignalThatEndsTheProgramTakesTheTemporaryFileAlong) {
    for (const int signal : {SIGTERM, SIGINT}) {
        TempFolder dir;
        dir.write("seal.png", "old");
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                TAtomicFile file(dir.file("seal.png"));
                file.Write("half", 4);
                ::raise(signal);
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(Entries(dir), QStringList{"seal.png"}) << signal;
        EXPECT_EQ(dir.read("seal.png"), "old");
    }
}

// The new file takes the old one's permissions, and a link keeps pointing at its file.
TEST(AtomicFile, TheReplacedFileKeepsItsModeAndItsLinks) {
    TempFolder dir;
    dir.write("real.ini", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file("real.ini")).constData(), 0604), 0);
    ASSERT_TRUE(QFile::link(dir.file("real.ini"), dir.file("link.ini")));
    WriteFileWhole(dir.file("link.ini"), "new");
    EXPECT_TRUE(QFileInfo(dir.file("link.ini")).isSymLink());
    EXPECT_EQ(dir.read("real.ini"), "new");
    EXPECT_EQ(QFile::permissions(dir.file("real.ini")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadOther);
}
