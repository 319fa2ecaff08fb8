#include "output/file_writer.h"

#include "output/bmp_file.h"
#include "output/png_file.h"
#include "support/other_user.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace orvan;

namespace {

QStringList FilesIn(const TempFolder& folder) {
    return QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
}

}  // namespace

// A write that fails half-way leaves the file that was there as it was, and no
// temporary file behind.
TEST(FileWriter, FailedWriteKeepsTheOldFile) {
    TempFolder folder;
    folder.write(QStringLiteral("seal.png"), "old contents");
    try {
        WriteWholeFile(folder.file(QStringLiteral("seal.png")), [](QIODevice& out) {
            WriteAll(out, "new", 3);
            throw TDeviceWriteError(QStringLiteral("disk full"));
        });
        ADD_FAILURE() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("seal.png")));
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("\ndisk full")));
    }
    EXPECT_EQ(folder.read(QStringLiteral("seal.png")), QByteArray("old contents"));
    EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("seal.png")});
}

TEST(FileWriter, ExistingFileIsReplacedWhole) {
    TempFolder folder;
    folder.write(QStringLiteral("a.bin"), QByteArray(1000, 'x'));
    WriteWholeFile(folder.file(QStringLiteral("a.bin")),
                   [](QIODevice& out) { WriteAll(out, "abc", 3); });
    EXPECT_EQ(folder.read(QStringLiteral("a.bin")), QByteArray("abc"));
}

// The user reads why in Japanese, as for every other file of the program.
TEST(FileWriter, AMissingFolderIsNamedWithTheReasonInJapanese) {
    TempFolder folder;
    const QString target = folder.file(QStringLiteral("no such folder/seal.png"));
    try {
        WriteWholeFile(target, [](QIODevice& out) { WriteAll(out, "abc", 3); });
        ADD_FAILURE() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("seal.png"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("\nファイルまたはフォルダーが見つかりません。")))
            << e.message().toStdString();
    }
}

TEST(FileWriter, FolderAsTargetIsAnError) {
    TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("seal.png")));
    EXPECT_THROW(WriteWholeFile(folder.file(QStringLiteral("seal.png")),
                                [](QIODevice& out) { WriteAll(out, "abc", 3); }),
                 OrvanError);
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("seal.png"))).isDir());
}

// A full disk, met while writing after the file was opened: the device is written in
// place (not replaced by a regular file) and the error carries the system's reason.
// The "full" device is made inside the test folder where that is allowed (as root, who
// could otherwise replace the system's own), else the system's /dev/full is used.
TEST(FileWriter, FullDiskIsReportedAndTheDeviceKept) {
    TempFolder folder;
    QString full = folder.file(QStringLiteral("full"));
    if (mknod(full.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        if (geteuid() == 0 || !QFileInfo(QStringLiteral("/dev/full")).isWritable())
            GTEST_SKIP() << "no full device to write to";
        full = QStringLiteral("/dev/full");
    }
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    const std::function<void()> writers[] = {
        [&] { WriteBmpFile(image, full); },
        [&] { WritePngFile(image, full); },
    };
    for (const auto& write : writers) {
        try {
            write();
            ADD_FAILURE() << "no error";
        } catch (const OrvanError& e) {
            EXPECT_TRUE(e.message().contains(full)) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("\nディスクの空き領域が不足しています。")))
                << e.message().toStdString();
        }
        struct stat st {};
        ASSERT_EQ(stat(full.toLocal8Bit().constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
}

// Where the folder takes no new file but the old file may be written, the write is
// refused and the old file stays: it is never written over in place, where a failure
// half-way would leave a fragment of the new file.
TEST(FileWriter, NeverWritesOverTheOldFileInPlace) {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
    TempFolder folder;
    folder.write(QStringLiteral("seal.png"), "old contents");
    ASSERT_EQ(::chmod(QFile::encodeName(folder.file(QStringLiteral("seal.png"))).constData(), 0666), 0);
    OpenToEveryone(folder.path(), 0755);
    const int result = RunAsNobody([&] {
        try {
            WriteWholeFile(folder.file(QStringLiteral("seal.png")), [](QIODevice& out) {
                WriteAll(out, "new", 3);
                throw TDeviceWriteError(QStringLiteral("disk full"));
            });
            return 0;
        } catch (const OrvanError& e) {
            return e.message().contains(QStringLiteral("seal.png")) ? 1 : 2;
        }
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(folder.read(QStringLiteral("seal.png")), QByteArray("old contents"));
    EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("seal.png")});
}
