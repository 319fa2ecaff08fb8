// The command-line tool where the assumptions of one user in one real folder break:
// another user's leftovers, links between folders, kills and signals part-way, a full
// library, folders that cannot be reached, an environment meant for a window.
#include "cli_runner.h"
#include "library/raw_record.h"
#include "support/other_user.h"
#include "support/temp_folder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

QByteArray Library(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += PlainRawRecord("n" + std::to_string(i)).bytes;
    return bytes;
}

QStringList Hidden(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QRegularExpression("^\\."));
}

// Waits until the folder holds a hidden (temporary) file; false after a few seconds.
bool WaitForTemporary(const QString& folder) {
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (!Hidden(folder).isEmpty()) return true;
        QThread::usleep(500);
    }
    return false;
}

// A batch of many names, long enough to be caught part-way.
void WriteNames(const TempFolder& dir, int count) {
    QByteArray names;
    for (int i = 0; i < count; ++i) names += "name" + QByteArray::number(i) + "\n";
    dir.write("names.txt", names);
}

}  // namespace

// The library's lock, held by a program of another user, is honoured: a save that may
// wait only briefly gives up naming the library; one that may wait goes on once it is
// let go.
TEST(CliSharedFolder, AnotherUsersLockIsHonoured) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    TempFolder dir;
    OpenToEveryone(dir.path(), 01777);
    const int fd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const CliResult refused = RunCli(dir.path(), {"save", "x"}, BecomeNobody, kShortLockWaitMs);
    EXPECT_EQ(refused.status, 2) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("使用中"))) << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file("orvan.dat")));
    auto run = StartCli(dir.path(), {"save", "x"}, BecomeNobody);
    ASSERT_TRUE(run->waitForStarted());
    ::close(fd);  // the owner ends
    const CliResult r = FinishCli(*run);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(dir.read("orvan.dat").size(), kRawRecordSize);
}

// What another user planted in a shared folder where an earlier version kept its lock
// file (a file of mode 000, a folder, a FIFO), held or not, stops no one: many saves by
// two users and a delete, all at once, each do their part, and the planted thing stays.
TEST(CliSharedFolder, ConcurrentSavesBesideAPlantedLockFileLoseNothing) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    for (const char* kind : {"file", "folder", "fifo"}) {
        TempFolder dir;
        OpenToEveryone(dir.path(), 01777);
        dir.write("orvan.dat", Library(3));
        ::chmod(QFile::encodeName(dir.file("orvan.dat")).constData(), 0666);
        const QByteArray lock = QFile::encodeName(dir.file("orvan.dat.lock"));
        if (QByteArray(kind) == "folder") ::mkdir(lock.constData(), 0);
        else if (QByteArray(kind) == "fifo") ::mkfifo(lock.constData(), 0);
        else ::close(::open(lock.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0));
        const int held = ::open(lock.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_EQ(::flock(held, LOCK_EX), 0) << kind;
        std::vector<std::unique_ptr<QProcess>> runs;
        runs.push_back(StartCli(dir.path(), {"delete", "n1"}));
        for (int i = 0; i < 12; ++i)
            runs.push_back(StartCli(dir.path(), {"save", QStringLiteral("s%1").arg(i)},
                                    i % 3 ? std::function<void()>(BecomeNobody) : std::function<void()>()));
        for (auto& run : runs) {
            const CliResult r = FinishCli(*run);
            EXPECT_EQ(r.status, 0) << kind << r.err.toStdString();
        }
        ::close(held);
        QStringList names = RunCli(dir.path(), {"list"}).out.split('\n', Qt::SkipEmptyParts);
        for (QString& line : names) line = line.section('\t', 1);
        names.sort();
        QStringList expected{"n0", "n2"};
        for (int i = 0; i < 12; ++i) expected << QStringLiteral("s%1").arg(i);
        expected.sort();
        EXPECT_EQ(names, expected) << kind;
        EXPECT_TRUE(QFileInfo::exists(dir.file("orvan.dat.lock"))) << kind;
    }
}

// Writers through a link and writers at the file it names share one lock: none of their
// saves is lost.
TEST(CliSharedFolder, SavesThroughALinkAndBesideItsFileLoseNothing) {
    TempFolder dir;
    QDir(dir.path()).mkdir("a");
    QDir(dir.path()).mkdir("b");
    dir.write("b/orvan.dat", "");
    ASSERT_TRUE(QFile::link(dir.file("b/orvan.dat"), dir.file("a/orvan.dat")));
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < 20; ++i)
        runs.push_back(StartCli(dir.file(i % 2 ? "a" : "b"), {"save", QStringLiteral("n%1").arg(i)}));
    for (auto& run : runs) {
        const CliResult r = FinishCli(*run);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
    }
    EXPECT_EQ(dir.read("b/orvan.dat").size(), 20 * kRawRecordSize);
    EXPECT_TRUE(QFileInfo(dir.file("a/orvan.dat")).isSymLink());
}

// An export where the folder takes no new file but the old file may be written is
// refused, and the old file stays whole (it is never written over in place, where a full
// disk would leave a fragment).
TEST(CliSharedFolder, AnExportWhereTheFolderTakesNoNewFileKeepsTheOldFile) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    TempFolder dir;
    QDir(dir.path()).mkdir("out");
    ASSERT_EQ(RunCli(dir.path(), {"render", "--out", dir.file("out/seal.png")}).status, 0);
    const QByteArray good = dir.read("out/seal.png");
    ::chmod(QFile::encodeName(dir.file("out/seal.png")).constData(), 0666);
    OpenToEveryone(dir.path());
    OpenToEveryone(dir.file("out"), 0755);
    const CliResult r =
        RunCli(dir.path(), {"render", "--set", "Lines=鈴木", "--out", dir.file("out/seal.png")}, [] {
            BecomeNobody();
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("seal.png")) << r.err.toStdString();
    EXPECT_EQ(dir.read("out/seal.png"), good);
}

// A batch killed part-way leaves temporary files only until the next run writes in that
// folder; ended by SIGTERM or SIGINT, it takes them along at once.
TEST(CliSharedFolder, AnInterruptedBatchLeavesNoTemporaryFiles) {
    for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
        TempFolder dir;
        QDir(dir.path()).mkdir("out");
        WriteNames(dir, 3000);
        auto run = StartCli(dir.path(), {"render", "--batch", dir.file("names.txt"), "--out",
                                         dir.file("out/{n}.png")});
        ASSERT_TRUE(WaitForTemporary(dir.file("out"))) << signal;
        ::kill(pid_t(run->processId()), signal);
        const CliResult r = FinishCli(*run);
        EXPECT_NE(r.status, 0) << signal;
        if (signal != SIGKILL) {
            EXPECT_EQ(Hidden(dir.file("out")), QStringList()) << signal;
            continue;
        }
        ASSERT_EQ(RunCli(dir.path(), {"render", "--out", dir.file("out/next.png")}).status, 0);
        EXPECT_EQ(Hidden(dir.file("out")), QStringList());
    }
}

// A delete killed part-way leaves the library whole and a temporary file, which the next
// run that writes the library (here an append) removes.
TEST(CliSharedFolder, AKilledDeletesTemporaryFileGoesWithTheNextSave) {
    TempFolder dir;
    const QByteArray before = Library(1500);
    dir.write("orvan.dat", before);
    auto run = StartCli(dir.path(), {"delete", "n700"});
    ASSERT_TRUE(WaitForTemporary(dir.path()));
    ::kill(pid_t(run->processId()), SIGKILL);
    FinishCli(*run);
    const QByteArray now = dir.read("orvan.dat");
    EXPECT_TRUE(now == before || now.size() == before.size() - kRawRecordSize);
    const CliResult r = RunCli(dir.path(), {"save", "extra"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(Entries(dir.path()), QStringList{"orvan.dat"});
}

// A save that would take the library past the size every reader accepts is refused
// with the reason, and the library still lists.
TEST(CliSharedFolder, ASaveNeverTakesTheLibraryPastWhatItsReadersAccept) {
    TempFolder dir;
    const qint64 full = ((qint64(1) << 30) / kRawRecordSize) * kRawRecordSize;
    {
        QFile file(dir.file("orvan.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(full));  // sparse: no disk space needed
    }
    const CliResult r = RunCli(dir.path(), {"save", "x"});
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("orvan.dat")) << r.err.toStdString();
    EXPECT_EQ(QFileInfo(dir.file("orvan.dat")).size(), full);
    const CliResult list = RunCli(dir.path(), {"list"});
    EXPECT_EQ(list.status, 0) << list.err.toStdString();
    EXPECT_EQ(list.out.count('\n'), full / kRawRecordSize);
}

// A folder that cannot be reached (missing, not a folder, not to be entered) or a library
// that is not a regular file is an error for every command, never an empty library; an
// empty library in a good folder lists nothing.
TEST(CliSharedFolder, AFolderThatCannotBeReachedIsAnErrorForEveryCommand) {
    TempFolder dir;
    dir.write("plain", "a file");
    QDir(dir.path()).mkdir("closed");
    ::chmod(QFile::encodeName(dir.file("closed")).constData(), 0700);
    OpenToEveryone(dir.path());
    QDir(dir.path()).mkdir("zerolib");
    QFile::link("/dev/zero", dir.file("zerolib/orvan.dat"));
    struct Folder {
        QString path;
        bool asNobody;
    };
    std::vector<Folder> folders = {{dir.file("missing"), false},
                                   {"/dev/zero", false},
                                   {dir.file("plain"), false},
                                   {dir.file("zerolib"), false}};
    if (CanBecomeAnotherUser()) folders.push_back({dir.file("closed"), true});
    const QStringList commands[] = {{"list"},   {"fonts"},         {"show"},
                                    {"layout"}, {"save", "x"},     {"delete", "x"},
                                    {"render", "--out", dir.file("seal.png")}};
    for (const Folder& f : folders) {
        for (const QStringList& command : commands) {
            const CliResult r = RunCli(f.path, command, f.asNobody ? std::function<void()>(BecomeNobody)
                                                                   : std::function<void()>());
            EXPECT_EQ(r.status, 2) << f.path.toStdString() << ' ' << command.join(' ').toStdString()
                                   << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QFileInfo(f.path).fileName())) << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file("seal.png")));
    TempFolder empty;
    const CliResult r = RunCli(empty.path(), {"list"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

// The tool needs no display whatever platform the environment names for windows.
TEST(CliSharedFolder, APlatformForWindowsInTheEnvironmentIsIgnored) {
    TempFolder dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    for (const QStringList& command : {QStringList{"list"}, QStringList{"render", "--out", dir.file("seal.png")}}) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProgram(CliProgram());
        p.setArguments(QStringList{"--dir", dir.path()} + command);
        p.start();
        const CliResult r = FinishCli(p);
        EXPECT_EQ(r.status, 0) << command.join(' ').toStdString() << r.err.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.file("seal.png")).isFile());
}

// A link that another user planted in a shared folder (sticky, writable by everyone) is
// not followed by an export or a library write run as root: refused with the file and the
// reason, its target untouched. The same links made by the writer itself are followed.
TEST(CliSharedFolder, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    for (const bool planted : {true, false}) {
        TempFolder dir;
        OpenToEveryone(dir.path(), 0755);
        QDir(dir.path()).mkdir("shared");
        OpenToEveryone(dir.file("shared"), 01777);
        dir.write("victim.png", "victim");
        dir.write("victim.dat", Library(1));
        const auto link = [&](const char* target, const char* name) {
            return ::symlink(QFile::encodeName(dir.file(target)).constData(),
                             QFile::encodeName(dir.file(name)).constData());
        };
        if (planted) {
            ASSERT_EQ(RunAsNobody([&] { return link("victim.png", "shared/seal.png") ||
                                               link("victim.dat", "shared/orvan.dat"); }),
                      0);
        } else {
            ASSERT_EQ(link("victim.png", "shared/seal.png"), 0);
            ASSERT_EQ(link("victim.dat", "shared/orvan.dat"), 0);
        }
        const CliResult render = RunCli(dir.file("shared"), {"render", "--out", dir.file("shared/seal.png")});
        const CliResult save = RunCli(dir.file("shared"), {"save", "x"});
        if (planted) {
            const struct {
                const CliResult* r;
                const char* file;
            } refused[] = {{&render, "seal.png"}, {&save, "orvan.dat"}};
            for (const auto& c : refused) {
                EXPECT_EQ(c.r->status, 2) << c.file << c.r->err.toStdString();
                EXPECT_TRUE(c.r->err.contains(c.file)) << c.r->err.toStdString();
                EXPECT_TRUE(c.r->err.contains(QStringLiteral("シンボリックリンク"))) << c.r->err.toStdString();
            }
            EXPECT_EQ(dir.read("victim.png"), "victim");
            EXPECT_EQ(dir.read("victim.dat"), Library(1));
        } else {
            EXPECT_EQ(render.status, 0) << render.err.toStdString();
            EXPECT_EQ(save.status, 0) << save.err.toStdString();
            EXPECT_TRUE(dir.read("victim.png").startsWith("\x89PNG"));
            EXPECT_EQ(dir.read("victim.dat").size(), 2 * kRawRecordSize);
        }
        EXPECT_TRUE(QFileInfo(dir.file("shared/seal.png")).isSymLink());
        EXPECT_TRUE(QFileInfo(dir.file("shared/orvan.dat")).isSymLink());
    }
}
