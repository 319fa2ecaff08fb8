// The command-line tool under hostile arguments, files and timing: many runs at once,
// runs killed part-way, a disk that refuses the write, odd files in place of ours.
#include "cli_runner.h"
#include "library/raw_record.h"
#include "support/held_lock.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A library of count plain records named n0, n1, ...
QByteArray Library(int count) {
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * kRawRecordSize);
    for (int i = 0; i < count; ++i) bytes += PlainRawRecord("n" + std::to_string(i)).bytes;
    return bytes;
}

QByteArray RecordAt(const QByteArray& library, int n) {
    return library.mid(qsizetype(n) * kRawRecordSize, kRawRecordSize);
}

QString NameAt(const QByteArray& library, int n) {
    const QByteArray r = RecordAt(library, n);
    return QString::fromLatin1(r.mid(1, std::uint8_t(r[0])));
}

}  // namespace

// Arguments that Qt would read as its own reach our parser, whatever they look like.
TEST(CliRobust, QtStyleArgumentsAreOurs) {
    TempFolder dir;
    const struct {
        QStringList args;
        int status;
        const char* inOut;  // in stdout on success, in stderr otherwise
    } cases[] = {
        {{"show", "-platform", "x"}, 1, "-platform"},
        {{"show", "--name", "-platform"}, 1, "-platform"},
        {{"-style", "fusion", "list"}, 1, "-style"},
        {{"save", "-display"}, 0, "0\t-display\n"},
        {{"save", "-platform", "--set", "Lines=x"}, 0, "1\t-platform\n"},
        {{"show", "--name", "-DISPLAY"}, 0, "Lines=\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(dir.path(), c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << r.err.toStdString();
        const QString& text = c.status == 0 ? r.out : r.err;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.inOut))) << text.toStdString();
        if (c.status != 0) {
            EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        }
    }
    EXPECT_EQ(RunCli(dir.path(), {"list"}).out, "0\t-display\n1\t-platform\n");
}

// Fifty saves of distinct names started together on one library: every one is stored,
// and the records that were there keep their bytes.
TEST(CliRobust, ConcurrentSavesLoseNothing) {
    TempFolder dir;
    const QByteArray before = Library(4);
    dir.write("orvan.dat", before);
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < 50; ++i)
        runs.push_back(StartCli(dir.path(), {"save", QStringLiteral("new%1").arg(i)}));
    for (int i = 0; i < 50; ++i) {
        const CliResult r = FinishCli(*runs[std::size_t(i)], 180000);
        EXPECT_EQ(r.status, 0) << i << r.err.toStdString();
    }
    const QByteArray after = dir.read("orvan.dat");
    ASSERT_EQ(after.size(), 54 * kRawRecordSize);
    EXPECT_EQ(after.left(before.size()), before);
    QStringList added;
    for (int n = 4; n < 54; ++n) added << NameAt(after, n);
    added.sort();
    QStringList expected;
    for (int i = 0; i < 50; ++i) expected << QStringLiteral("new%1").arg(i);
    expected.sort();
    EXPECT_EQ(added, expected);
    EXPECT_EQ(Entries(dir.path()), QStringList{"orvan.dat"});  // no lock or temporary file left
}

namespace {

// Whether another process holds the folder's lock; taking it for a moment, as any writer
// might, costs the holder nothing.
bool FolderLockHeld(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QStringList HiddenFiles(const QString& folder) {
    return QDir(folder).entryList(QStringList{".*"}, QDir::Files | QDir::Hidden);
}

// The size of the largest temporary file (hidden, beside the library) not among those
// left before; -1 for none.
qint64 TemporarySize(const QString& folder, const QStringList& left) {
    qint64 size = -1;
    for (const QString& name : HiddenFiles(folder))
        if (!left.contains(name)) size = std::max(size, QFileInfo(QDir(folder), name).size());
    return size;
}

struct TFileId {
    qint64 size = -1;
    ino_t inode = 0;
    bool operator==(const TFileId&) const = default;
};

TFileId IdOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {qint64(st.st_size), st.st_ino};
}

// Polls until reached() or the run is over; a short nap between looks leaves the cores to
// the run itself.
void WaitUntil(QProcess& run, const std::function<bool()>& reached) {
    while (!reached()) {
        if (run.state() == QProcess::NotRunning || run.waitForFinished(0)) return;
        ::usleep(200);
    }
}

}  // namespace

// delete and save killed at each stage of their work (at once, with the lock taken, with
// the temporary file made, with it written whole, with the library changed) leave the
// library as it was or as it would be after, never anything else; a later run takes over
// the lock the killed one left. Each kill follows the sign of its stage in the folder, not
// a time.
TEST(CliRobust, KilledWritesLeaveTheLibraryWhole) {
    TempFolder dir;
    const int count = 600;
    const QByteArray before = Library(count);
    const QString library = dir.file("orvan.dat");
    struct Op {
        QStringList args;
        bool append;  // the new library is the old one plus one record
    };
    const Op ops[] = {
        {{"delete", "n300"}, false},
        {{"save", "n300", "--set", "Lines=x"}, false},
        {{"save", "extra"}, true},
    };
    for (const Op& op : ops) {
        // The run unkilled gives the library after.
        dir.write("orvan.dat", before);
        const CliResult full = RunCli(dir.path(), op.args);
        ASSERT_EQ(full.status, 0) << full.err.toStdString();
        const QByteArray after = dir.read("orvan.dat");

        struct Stage {
            const char* name;
            std::function<bool(const TFileId& old, const QStringList& left)> reached;
        };
        std::vector<Stage> stages = {
            {"start", [](const TFileId&, const QStringList&) { return true; }},
            {"lock taken", [&](const TFileId&, const QStringList&) { return FolderLockHeld(dir.path()); }},
            {"library changed", [&](const TFileId& old, const QStringList&) { return !(IdOf(library) == old); }},
        };
        if (op.append) {
            stages.push_back({"library grown whole",
                              [&](const TFileId&, const QStringList&) { return IdOf(library).size >= qint64(after.size()); }});
        } else {
            stages.push_back({"temporary made", [&](const TFileId&, const QStringList& left) { return TemporarySize(dir.path(), left) >= 0; }});
            stages.push_back({"temporary whole", [&](const TFileId&, const QStringList& left) {
                                  return TemporarySize(dir.path(), left) >= qint64(after.size());
                              }});
        }
        for (const Stage& stage : stages) {
            dir.write("orvan.dat", before);
            const TFileId old = IdOf(library);
            const QStringList left = HiddenFiles(dir.path());  // what earlier kills left
            auto p = StartCli(dir.path(), op.args);
            ASSERT_TRUE(p->waitForStarted());
            const pid_t pid = pid_t(p->processId());
            ASSERT_GT(pid, 0);
            WaitUntil(*p, [&] { return stage.reached(old, left); });
            // A run that ended first is not there to kill (and its number may be another's).
            if (p->state() != QProcess::NotRunning) ::kill(pid, SIGKILL);
            FinishCli(*p);
            QByteArray now = dir.read("orvan.dat");
            if (op.append && now.size() % kRawRecordSize != 0) {
                // An append cut short leaves bytes after the last whole record, which
                // every reader ignores.
                EXPECT_EQ(now.size() / kRawRecordSize, count) << stage.name;
                now.truncate(now.size() - now.size() % kRawRecordSize);
            }
            EXPECT_TRUE(now == before || now == after)
                << op.args.join(' ').toStdString() << " killed at " << stage.name << ": " << now.size()
                << " bytes";
        }
        // The lock or temporary file a killed run left does not stop the next one.
        dir.write("orvan.dat", before);
        const CliResult again = RunCli(dir.path(), op.args);
        EXPECT_EQ(again.status, 0) << again.err.toStdString();
        EXPECT_EQ(dir.read("orvan.dat"), after);
        EXPECT_EQ(Entries(dir.path()), QStringList{"orvan.dat"});
    }
}

// A write the disk refuses (here: a file-size limit on the child, as a full disk would)
// exits 2 and leaves the file that was there as it was.
TEST(CliRobust, RefusedExportKeepsTheOldFile) {
    TempFolder dir;
    for (const char* type : {"png", "bmp"}) {
        const QString name = QStringLiteral("seal.%1").arg(QLatin1String(type));
        ASSERT_EQ(RunCli(dir.path(), {"render", "--out", dir.file(name)}).status, 0);
        const QByteArray good = dir.read(name);
        const CliResult r = RunCli(dir.path(), {"render", "--set", "Lines=鈴木", "--out", dir.file(name)},
                                   [] {
                                       std::signal(SIGXFSZ, SIG_IGN);
                                       const rlimit limit{64, 64};
                                       setrlimit(RLIMIT_FSIZE, &limit);
                                   });
        EXPECT_EQ(r.status, 2) << type << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(name)) << r.err.toStdString();
        EXPECT_EQ(dir.read(name), good) << type;
    }
    EXPECT_EQ(Entries(dir.path()), QStringList({"seal.bmp", "seal.png"}));
}

// A batch whose final names collide (after the extension is forced) or do not fit the
// file system is refused before the first file is written.
TEST(CliRobust, BatchChecksEveryFinalNameFirst) {
    const QString tooLong = QString(200, QChar(0x5C71));  // 600 bytes in UTF-8
    const struct {
        QString lines;
        QString out;
        QStringList extra;
        QStringList inMessage;
    } cases[] = {
        {"山田\n山田.png\n山田.bmp\n", "out/{text}", {"--type", "png"}, {"1", "2", "山田.png"}},
        {"J. Smith\nJ. Doe\n", "out/社員.{text}", {"--type", "png"}, {"1", "2", "社員.J.png"}},
        {"a\nb\nA\nb\n", "out/{text}.bmp", {}, {"2", "4", "b.bmp"}},
        {"a\n" + tooLong + "\n", "out/{text}.png", {}, {"2"}},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        QDir(dir.path()).mkdir("out");
        dir.write("names.txt", c.lines.toUtf8());
        const CliResult r = RunCli(
            dir.path(), QStringList{"render", "--batch", dir.file("names.txt"), "--out", dir.file(c.out)} +
                            c.extra);
        EXPECT_EQ(r.status, 1) << c.out.toStdString() << r.err.toStdString();
        for (const QString& part : c.inMessage)
            EXPECT_TRUE(r.err.contains(part)) << part.toStdString() << " in " << r.err.toStdString();
        EXPECT_TRUE(Entries(dir.file("out")).isEmpty()) << c.out.toStdString();
    }
}

// A name longer than the record holds is stored cut, and compared cut: saving it again
// overwrites, and deleting it finds it.
TEST(CliRobust, LongNamesAreComparedAsStored) {
    TempFolder dir;
    const QString name = QString(120, QLatin1Char('k'));
    const QString stored = name.left(100);
    for (int i = 0; i < 2; ++i) {
        const CliResult r = RunCli(dir.path(), {"save", name});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, "0\t" + stored + "\n");
        EXPECT_TRUE(r.err.contains(stored)) << r.err.toStdString();  // told what is stored
    }
    EXPECT_EQ(RunCli(dir.path(), {"list"}).out, "0\t" + stored + "\n");
    EXPECT_EQ(RunCli(dir.path(), {"delete", name}).status, 0);
    EXPECT_EQ(QFileInfo(dir.file("orvan.dat")).size(), 0);
}

// Files that cannot be read are errors naming them (exit 2), promptly, never an empty
// library or a hang.
TEST(CliRobust, UnreadableFilesAreErrorsNamingThem) {
    const struct {
        const char* make;  // what stands in place of the file
        const char* file;
        QStringList args;
    } cases[] = {
        {"folder", "orvan.dat", {"list"}},
        {"folder", "orvan.dat", {"show", "--name", "x"}},
        {"folder", "orvan.dat", {"delete", "x"}},
        {"folder", "orvan.dat", {"save", "x"}},
        {"fifo", "orvan.dat", {"list"}},
        {"folder", "last.dat", {"show", "--last"}},
        {"fifo", "last.dat", {"show", "--last"}},
        {"fifo", "names.txt", {"render", "--batch", "names.txt", "--out", "{n}.png"}},
        {"zero", "names.txt", {"render", "--batch", "names.txt", "--out", "{n}.png"}},
        {"loop", "orvan.dat", {"list"}},
        {"loop", "orvan.dat", {"show", "--name", "x"}},
        {"loop", "orvan.dat", {"save", "x"}},
        {"loop", "last.dat", {"show", "--last"}},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const QString path = dir.file(QLatin1String(c.file));
        const QString make = QLatin1String(c.make);
        if (make == "folder") QDir(dir.path()).mkdir(QLatin1String(c.file));
        if (make == "fifo") {
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        if (make == "zero") QFile::link("/dev/zero", path);
        if (make == "loop") QFile::link(path, path);
        QStringList args = c.args;
        for (QString& a : args)
            if (a == "names.txt" || a == "{n}.png") a = dir.file(a);
        const CliResult r = RunCli(dir.path(), args);
        EXPECT_EQ(r.status, 2) << c.make << ' ' << args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.file))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

// A settings file that cannot be read (a FIFO, a device, far too large) gives the
// defaults, promptly, and the user hears of it.
TEST(CliRobust, RefusedSettingsGiveTheDefaultsAndAWarning) {
    TempFolder reference;
    const CliResult plain = RunCli(reference.path(), {"layout", "--set", "Lines=山田"});
    ASSERT_EQ(plain.status, 0);
    for (const char* make : {"fifo", "zero", "huge"}) {
        TempFolder dir;
        const QString ini = dir.file("orvan.ini");
        const QString kind = QLatin1String(make);
        if (kind == "fifo") {
            ASSERT_EQ(mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
        }
        if (kind == "zero") QFile::link("/dev/zero", ini);
        if (kind == "huge")
            dir.write("orvan.ini", "[CharBoxSize]\n1sei_wd=50\n" + QByteArray(5 << 20, '\n'));
        const CliResult r = RunCli(dir.path(), {"layout", "--set", "Lines=山田"});
        EXPECT_EQ(r.status, 0) << make << r.err.toStdString();
        EXPECT_EQ(r.out, plain.out) << make;
        EXPECT_TRUE(r.err.contains("orvan.ini")) << make << r.err.toStdString();
    }
}

// While another program holds the library, a save waits its time (here the short one a
// test sets), then gives up with a clear message and writes nothing; once it is let go,
// the next save goes on and leaves nothing but the library in the folder.
TEST(CliRobust, HeldLockStopsTheWriteAndALeftOneIsTakenOver) {
    TempFolder dir;
    const QByteArray before = Library(2);
    dir.write("orvan.dat", before);
    {
        THeldLock held(dir.file("orvan.dat"));
        ASSERT_TRUE(held.locked());
        const CliResult r = RunCli(dir.path(), {"save", "x"}, {}, kShortLockWaitMs);
        EXPECT_EQ(r.status, 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("orvan.dat")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("使用中"))) << r.err.toStdString();
        EXPECT_EQ(dir.read("orvan.dat"), before);
    }
    const CliResult r = RunCli(dir.path(), {"save", "x"}, {}, kShortLockWaitMs);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(dir.read("orvan.dat").size(), 3 * kRawRecordSize);
    EXPECT_EQ(Entries(dir.path()), QStringList{"orvan.dat"});
}

// Text longer than the record's 200 bytes (Shift-JIS, a line break counting as CR LF) is
// refused with the limit named, never cut: nothing is saved or drawn. 200 bytes are taken
// whole.
TEST(CliRobust, TextOverTheRecordsLengthIsRefusedNotCut) {
    const QString yama = QStringLiteral("山");
    const struct {
        QString text;
        bool taken;
    } cases[] = {
        {yama.repeated(100), true},
        {yama.repeated(101), false},
        {QString(196, QLatin1Char('a')) + QStringLiteral("{日付}"), false},
        {yama.repeated(99) + QStringLiteral("\\na"), false},
        {yama.repeated(99) + QStringLiteral("\\n"), true},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const std::string what = c.text.toStdString();
        const QString set = QStringLiteral("Lines=") + c.text;
        const CliResult save = RunCli(dir.path(), {"save", "x", "--set", set});
        const CliResult render = RunCli(dir.path(), {"render", "--set", set, "--out", dir.file("seal.png")});
        dir.write("names.txt", c.text.toUtf8() + "\n");
        const CliResult batch = RunCli(dir.path(), {"render", "--batch", dir.file("names.txt"), "--out",
                                                    dir.file("{n}.png")});
        for (const CliResult* r : {&save, &render, &batch}) {
            EXPECT_EQ(r->status, c.taken ? 0 : 1) << what << r->err.toStdString();
            if (!c.taken) EXPECT_TRUE(r->err.contains(QStringLiteral("200 バイト"))) << r->err.toStdString();
        }
        EXPECT_EQ(QFileInfo::exists(dir.file("orvan.dat")), c.taken) << what;
        EXPECT_EQ(QFileInfo::exists(dir.file("seal.png")), c.taken) << what;
        EXPECT_EQ(QFileInfo::exists(dir.file("1.png")), c.taken) << what;
        if (c.taken)
            EXPECT_TRUE(RunCli(dir.path(), {"show", "--name", "x"}).out.contains(set + "\n")) << what;
    }
}

// A record's text and name are shown up to their stored length, and control bytes in them
// (a damaged or foreign record) as \xHH, never raw.
TEST(CliRobust, ShowAndListPrintNoControlBytes) {
    TempFolder dir;
    RawRecord record = PlainRawRecord("n\x01m");
    record.String(16488, 6, std::string_view("A\0B\x1F" "C\x7FZZZZ", 10));
    dir.write("orvan.dat", record.bytes);
    const CliResult show = RunCli(dir.path(), {"show", "--name", "n\x01m"});
    EXPECT_EQ(show.status, 0) << show.err.toStdString();
    EXPECT_TRUE(show.out.contains("Lines=A\\x00B\\x1FC\\x7F\n")) << show.out.toStdString();
    const CliResult list = RunCli(dir.path(), {"list"});
    EXPECT_EQ(list.out, "0\tn\\x01m\n");
    for (const CliResult* r : {&show, &list})
        for (const QChar c : r->out) EXPECT_TRUE(c == '\n' || c == '\t' || c.category() != QChar::Other_Control);
}
