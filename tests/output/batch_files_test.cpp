// A batch's files appear only at its Commit, whole, and nothing of the batch is left behind.
#include "output/batch_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "model/orvan_error.h"
#include "support/temp_folder.h"

using namespace orvan;

namespace {

// Lists every name in the folder, hidden ones included, sorted by name. A temporary file left by a
// batch would show up here.
QStringList Entries(const TempFolder& folder) {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                         QDir::Name);
}

TEST(BatchFilesTest, FilesTakeTheirNamesAtCommitAndNotBefore) {
    const TempFolder folder;
    folder.write(QStringLiteral("b.png"), "old");
    // b.png exists beforehand with mode 0640, so the test can check that replacing it keeps those
    // permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.file(QStringLiteral("b.png"))).constData(), 0640), 0);
    {
        TBatchFiles batch;
        batch.Write(folder.file(QStringLiteral("a.png")), "first");
        batch.Write(folder.file(QStringLiteral("b.png")), "second");
        // Before Commit, neither the new name nor the replaced content is visible.
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("a.png"))));
        EXPECT_EQ(folder.read(QStringLiteral("b.png")), "old");
        batch.Commit();
        // Exactly two entries means no temporary file is left once Commit has run.
        EXPECT_EQ(Entries(folder), (QStringList{"a.png", "b.png"}));
        EXPECT_EQ(folder.read(QStringLiteral("a.png")), "first");
        EXPECT_EQ(folder.read(QStringLiteral("b.png")), "second");
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder.file(QStringLiteral("b.png"))).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u);  // a replaced file keeps its permissions
        // A batch goes on after a Commit.
        batch.Write(folder.file(QStringLiteral("c.png")), "third");
        batch.Commit();
        EXPECT_EQ(folder.read(QStringLiteral("c.png")), "third");
    }
    // The committed files outlive the batch, so destroying a batch after Commit removes nothing
    // that was committed.
    EXPECT_EQ(Entries(folder), (QStringList{"a.png", "b.png", "c.png"}));
}

TEST(BatchFilesTest, ALinkKeepsPointingAtItsFile) {
    const TempFolder folder;
    folder.write(QStringLiteral("real.png"), "old");
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("real.png")),
                            folder.file(QStringLiteral("link.png"))));
    TBatchFiles batch;
    // Writing through a symbolic link replaces the content of its target. The link itself stays a
    // link.
    batch.Write(folder.file(QStringLiteral("link.png")), "new");
    batch.Commit();
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("link.png"))).isSymLink());
    EXPECT_EQ(folder.read(QStringLiteral("real.png")), "new");
}

TEST(BatchFilesTest, UncommittedFilesLeaveNothing) {
    const TempFolder folder;
    folder.write(QStringLiteral("b.png"), "old");
    {
        TBatchFiles batch;
        batch.Write(folder.file(QStringLiteral("a.png")), "first");
        batch.Write(folder.file(QStringLiteral("b.png")), "second");
    }
    EXPECT_EQ(Entries(folder), QStringList{"b.png"});
    EXPECT_EQ(folder.read(QStringLiteral("b.png")), "old");
}

TEST(BatchFilesTest, AFileThatCannotBeWrittenIsNamedInTheError) {
    const TempFolder folder;
    TBatchFiles batch;
    // The folder does not exist, so Write is expected to throw at once. The message must name the
    // file it could not write.
    const QString missing = folder.file(QStringLiteral("no such folder/a.png"));
    try {
        batch.Write(missing, "bytes");
        // ADD_FAILURE, unlike FAIL, does not return, so a missing error is recorded and the test
        // ends normally.
        ADD_FAILURE() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("a.png"))) << e.message().toStdString();
    }
}

}  // namespace
