// Writing a file whole: what is left behind after failures, kills and signals.
#include "model/atomic_file.h"

#include "model/orvan_error.h"
#include "support/other_user.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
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

// A replaced file keeps its permission bits but never setuid, setgid or sticky: a file
// another user made set-user-ID must not become ours so.
TEST(AtomicFile, TheReplacedFileLosesSetuidSetgidAndSticky) {
    const struct {
        mode_t before, after;
    } cases[] = {{06777, 0777}, {04755, 0755}, {02750, 0750}, {01644, 0644}, {0640, 0640}};
    for (const auto& c : cases) {
        TempFolder dir;
        dir.write("seal.png", "old");
        const QByteArray path = QFile::encodeName(dir.file("seal.png"));
        if (const passwd* nobody = ::getpwnam("nobody"); nobody && ::geteuid() == 0)
            ASSERT_EQ(::chown(path.constData(), nobody->pw_uid, nobody->pw_gid), 0);
        ASSERT_EQ(::chmod(path.constData(), c.before), 0);
        WriteFileWhole(dir.file("seal.png"), "new");
        struct stat st {};
        ASSERT_EQ(::stat(path.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after) << std::oct << c.before;
        EXPECT_EQ(dir.read("seal.png"), "new");
    }
}

// A symbolic link is followed only where the system's protected_symlinks would follow it:
// another user's link in a sticky folder that everyone may write (one planted in /tmp) is
// refused with the file and the reason, and its target stays as it was; the writer's own
// link, the folder owner's, and any link in a folder that is not shared are followed. The
// same for a link among the folders of the name.
TEST(AtomicFile, OnlyLinksTheSystemWouldFollowAreFollowed) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody) GTEST_SKIP() << "needs root to act as another user";
    const uid_t other = nobody->pw_uid;
    const struct {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner, linkOwner;
        bool linkToFolder, followed;
    } cases[] = {
        {"another user's link in a shared folder", 01777, 0, other, false, false},
        {"another user's link to a folder in a shared folder", 01777, 0, other, true, false},
        {"the writer's own link there", 01777, 0, 0, false, true},
        {"the folder owner's link", 01777, other, other, false, true},
        {"a shared folder without the sticky bit", 0777, 0, other, false, true},
        {"a sticky folder not everyone may write", 01775, 0, other, true, true},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        QDir(dir.path()).mkdir("real");
        QDir(dir.path()).mkdir("shared");
        dir.write("real/seal.png", "victim");
        const QByteArray shared = QFile::encodeName(dir.file("shared"));
        const QByteArray link = QFile::encodeName(dir.file("shared/link"));
        ASSERT_EQ(::symlink(QFile::encodeName(dir.file(c.linkToFolder ? "real" : "real/seal.png")).constData(),
                            link.constData()), 0);
        ASSERT_EQ(::lchown(link.constData(), c.linkOwner, c.linkOwner == 0 ? 0 : nobody->pw_gid), 0);
        ASSERT_EQ(::chown(shared.constData(), c.folderOwner, 0), 0);
        ASSERT_EQ(::chmod(shared.constData(), c.folderMode), 0);
        const QString written = dir.file(c.linkToFolder ? "shared/link/seal.png" : "shared/link");
        try {
            WriteFileWhole(written, "new");
            EXPECT_TRUE(c.followed) << c.what;
            EXPECT_EQ(dir.read("real/seal.png"), "new") << c.what;
        } catch (const OrvanError& e) {
            EXPECT_FALSE(c.followed) << c.what << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(written)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("シンボリックリンク"))) << e.message().toStdString();
            EXPECT_EQ(dir.read("real/seal.png"), "victim") << c.what;
        }
        EXPECT_TRUE(QFileInfo(dir.file("shared/link")).isSymLink()) << c.what;
        EXPECT_EQ(Entries(dir), (QStringList{"real", "shared"})) << c.what;
        ::chmod(shared.constData(), 0755);
    }
}

TEST(AtomicFile, ReplacesWholeAndReportsWhatStopsIt) {
    TempFolder dir;
    dir.write("a.bin", QByteArray(1000, 'x'));
    WriteFileWhole(dir.file("a.bin"), "abc");
    EXPECT_EQ(dir.read("a.bin"), "abc");

    // The user reads why in Japanese, as for every other file of the program.
    const QString missing = dir.file("no such folder/seal.png");
    try {
        WriteFileWhole(missing, "abc");
        ADD_FAILURE() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains(missing)) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("\nファイルまたはフォルダーが見つかりません。")))
            << e.message().toStdString();
    }

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    EXPECT_THROW(WriteFileWhole(dir.file("folder.png"), "abc", TSpecialTarget::WriteInPlace), OrvanError);
    EXPECT_TRUE(QFileInfo(dir.file("folder.png")).isDir());
}

// A pipe is written into when the user named it for an output; our own files are never
// a pipe: one planted there is replaced by a regular file, and nothing waits for a reader.
TEST(AtomicFile, APipeIsWrittenIntoOnlyWhenAsked) {
    for (const TSpecialTarget special : {TSpecialTarget::WriteInPlace, TSpecialTarget::Replace}) {
        TempFolder dir;
        const QByteArray fifo = QFile::encodeName(dir.file("pipe"));
        ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
        // Opened for reading first, so the writer's open does not wait.
        const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        WriteFileWhole(dir.file("pipe"), "abc", special);
        char got[8] = {};
        const ssize_t n = ::read(reader, got, sizeof got);
        ::close(reader);
        const bool inPlace = special == TSpecialTarget::WriteInPlace;
        EXPECT_EQ(n > 0 ? std::string(got, std::size_t(n)) : std::string(), inPlace ? "abc" : "");
        EXPECT_EQ(QFileInfo(dir.file("pipe")).isFile(), !inPlace);
        if (!inPlace) {
            EXPECT_EQ(dir.read("pipe"), "abc");
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                             QDir::NoDotAndDotDot),
                  QStringList{"pipe"});
    }
}

// Where the folder takes no new file but the old file may be written, the write is
// refused and the old file stays: it is never written over in place, where a failure
// half-way would leave a fragment of the new file.
TEST(AtomicFile, NeverWritesOverTheOldFileInPlace) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    for (const TSpecialTarget special : {TSpecialTarget::Replace, TSpecialTarget::WriteInPlace}) {
        TempFolder dir;
        dir.write("seal.png", "old contents");
        ASSERT_EQ(::chmod(QFile::encodeName(dir.file("seal.png")).constData(), 0666), 0);
        OpenToEveryone(dir.path(), 0755);
        const int result = RunAsNobody([&] {
            try {
                WriteFileWhole(dir.file("seal.png"), "new", special);
                return 0;
            } catch (const OrvanError& e) {
                return e.message().contains(QStringLiteral("seal.png")) ? 1 : 2;
            }
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(dir.read("seal.png"), "old contents");
        EXPECT_EQ(Entries(dir), QStringList{"seal.png"});
    }
}

// Bytes copied from another open file land between the written ones, as they were there;
// a copy past the end of its source stops there and says how much there was. A source on
// another file system (the kernel may refuse to copy between them) gives the same bytes.
TEST(AtomicFile, CopiesRangesOfAnotherFileAmongItsWrites) {
    TempFolder dir;
    QByteArray source;
    for (int i = 0; i < 300000; ++i) source += char('a' + i % 23);
    QStringList sources{dir.file("source")};
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        sources << QStringLiteral("/dev/shm/orvan-atomic-file-test-%1").arg(::getpid());
    for (const QString& path : sources) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(source);
        file.close();
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        {
            TAtomicFile out(dir.file("copy"));
            out.Write("<", 1);
            EXPECT_EQ(out.CopyFrom(fd, 1000, 250000), 250000);
            out.Write("|", 1);
            EXPECT_EQ(out.CopyFrom(fd, 299990, 100), 10);  // only 10 bytes are there
            EXPECT_EQ(out.CopyFrom(fd, 400000, 100), 0);
            out.Commit();
        }
        ::close(fd);
        if (path != dir.file("source")) QFile::remove(path);
        EXPECT_EQ(dir.read("copy"), "<" + source.mid(1000, 250000) + "|" + source.right(10)) << path.toStdString();
    }
}
