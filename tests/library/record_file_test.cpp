/*
 * Exercises TRecordFile, which treats a file as a run of fixed-size records of kRawRecordSize
 * bytes. Open or Create gives a handle, Count counts whole records only, Seek picks a record
 * index, and Read, Write and ReadName work at that index. The tests expect Seek to accept 0 to
 * Count, the last being the place to append, and call Close before checking the file on disk.
 * Failures go through ExpectFailure, which wants an OrvanError whose message names the file and
 * carries a Japanese reason.
 */
#include "library/record_file.h"

#include "model/orvan_error.h"
#include "raw_record.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace orvan;

namespace {

// Records that differ only in their name, so each written record can be told apart by its bytes or
// its decoded name.
TRecordBytes Named(const std::string& name) {
    TSealRecord r;
    r.Name = name;
    return EncodeSealRecord(r);
}

// Copies an encoded record into a QByteArray so it can be compared with slices of the file read
// back from disk.
QByteArray AsBytes(const TRecordBytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// Runs f, expecting OrvanError whose message names the file and contains reason.
template <typename F>
void ExpectFailure(F f, const QString& path, const QString& reason) {
    // Reaching the line after f() means nothing was thrown, which is itself a failure; an
    // exception other than OrvanError escapes and fails the test.
    try {
        f();
        ADD_FAILURE() << "no error";
    } catch (const OrvanError& e) {
        // The path is compared in native separator form, the form the message is expected to show.
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(reason)) << e.message().toStdString();
    }
}

}  // namespace

// A trailing partial record does not count: 3 * 16956 + 10 bytes give 3, and 16955 bytes give 0.
TEST(RecordFile, CountsOnlyWholeRecords) {
    TempFolder dir;
    dir.write("lib", QByteArray(3 * kRawRecordSize + 10, 'x'));
    dir.write("empty", QByteArray());
    dir.write("short", QByteArray(kRawRecordSize - 1, 'x'));
    EXPECT_EQ(TRecordFile::Open(dir.file("lib"), TRecordFile::TAccess::ReadOnly).Count(), 3);
    EXPECT_EQ(TRecordFile::Open(dir.file("empty"), TRecordFile::TAccess::ReadOnly).Count(), 0);
    EXPECT_EQ(TRecordFile::Open(dir.file("short"), TRecordFile::TAccess::ReadOnly).Count(), 0);
}

TEST(RecordFile, WritesAppendAndOverwriteInPlace) {
    TempFolder dir;
    {
        TRecordFile f = TRecordFile::Create(dir.file("lib"));
        f.Write(Named("a"));
        f.Write(Named("b"));
        // After two writes Count is 2, so Seek(2) is the append position and the next Write grows
        // the file; Seek(1) lands on an existing record and Write replaces it, so the count stays
        // at 3.
        f.Seek(2);
        f.Write(Named("c"));  // appended
        f.Seek(1);
        f.Write(Named("B"));  // replaces b
        EXPECT_EQ(f.Count(), 3);
        f.Close();
    }
    const QByteArray file = dir.read("lib");
    ASSERT_EQ(file.size(), 3 * kRawRecordSize);
    EXPECT_EQ(file.mid(0, kRawRecordSize), AsBytes(Named("a")));
    EXPECT_EQ(file.mid(kRawRecordSize, kRawRecordSize), AsBytes(Named("B")));
    EXPECT_EQ(file.mid(2 * kRawRecordSize, kRawRecordSize), AsBytes(Named("c")));

    // Read at position 2 returns record c and moves to 3; ReadName takes its own index and leaves
    // the position alone, which is why Position is still 3.
    TRecordFile f = TRecordFile::Open(dir.file("lib"), TRecordFile::TAccess::ReadOnly);
    f.Seek(2);
    EXPECT_EQ(DecodeSealRecord(f.Read()).Name, "c");
    EXPECT_EQ(DecodeRecordName(f.ReadName(1)), "B");
    EXPECT_EQ(f.Position(), 3);
}

TEST(RecordFile, CreateReplacesAnExistingFile) {
    TempFolder dir;
    dir.write("lib", QByteArray(5 * kRawRecordSize, 'x'));
    // Create truncates: a five-record file becomes empty.
    EXPECT_EQ(TRecordFile::Create(dir.file("lib")).Count(), 0);
    EXPECT_EQ(QFileInfo(dir.file("lib")).size(), 0);
}

TEST(RecordFile, CutFromDropsTheRestWithAPartialTail) {
    TempFolder dir;
    dir.write("lib", QByteArray(3 * kRawRecordSize + 10, 'x'));
    TRecordFile f = TRecordFile::Open(dir.file("lib"), TRecordFile::TAccess::ReadWrite);
    // Cutting from index 2 removes record 2 and the 10-byte partial tail together, leaving exactly
    // 2 * 16956 bytes.
    f.CutFrom(2);
    EXPECT_EQ(f.Count(), 2);
    f.Close();
    EXPECT_EQ(QFileInfo(dir.file("lib")).size(), 2 * kRawRecordSize);
}

TEST(RecordFile, ReadingWhereNoWholeRecordIsFailsNamingTheFile) {
    TempFolder dir;
    dir.write("lib", PlainRawRecord().bytes + QByteArray(100, 'x'));
    // The file holds one whole record and 100 stray bytes, so Count is 1.
    TRecordFile f = TRecordFile::Open(dir.file("lib"), TRecordFile::TAccess::ReadOnly);
    f.Seek(1);  // the place after the last whole record exists (for appending)
    ExpectFailure([&] { f.Read(); }, dir.file("lib"),
                  QStringLiteral("ファイルの終わりを越えて読み込もうとしました"));
    ExpectFailure([&] { f.ReadName(3); }, dir.file("lib"),
                  QStringLiteral("ファイルの終わりを越えて読み込もうとしました"));
    // Only 0 to Count is accepted; 2 and -1 both lie outside.
    ExpectFailure([&] { f.Seek(2); }, dir.file("lib"), QStringLiteral("範囲外"));
    ExpectFailure([&] { f.Seek(-1); }, dir.file("lib"), QStringLiteral("範囲外"));
}

TEST(RecordFile, RefusedOperationsCarryTheSystemsReasonInJapanese) {
    TempFolder dir;
    // The same not-found reason is expected whether the file itself is missing or a folder on the
    // way to a new file is.
    ExpectFailure([&] { TRecordFile::Open(dir.file("missing.dat"), TRecordFile::TAccess::ReadOnly); },
                  dir.file("missing.dat"), QStringLiteral("見つかりません"));
    ExpectFailure([&] { TRecordFile::Create(dir.file("no/such/folder.dat")); },
                  dir.file("no/such/folder.dat"), QStringLiteral("見つかりません"));
    QDir(dir.path()).mkdir("sub");
    ExpectFailure([&] { TRecordFile::Open(dir.file("sub"), TRecordFile::TAccess::ReadWrite); },
                  dir.file("sub"), QStringLiteral("フォルダー"));
}

TEST(RecordFile, ARefusedWriteFailsWithTheReason) {
    TempFolder dir;
    TRecordFile f = TRecordFile::Create(dir.file("lib"));
    // The 16956-byte record is larger than the 1000 given to the limit object, which stays alive
    // while Write runs.
    const TFileSizeLimit limit(1000);
    ExpectFailure([&] { f.Write(Named("x")); }, dir.file("lib"),
                  QStringLiteral("ファイルが大きすぎます"));
}

// Only regular files are records: anything else is refused at once with its name, a FIFO
// without waiting for a writer.
TEST(RecordFile, OnlyRegularFilesOpen) {
    TempFolder dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.file("fifo")).constData(), 0600), 0);
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {dir.file("folder"), QStringLiteral("フォルダー")},
        {dir.file("fifo"), QStringLiteral("通常のファイルではありません")},
        {QStringLiteral("/dev/zero"), QStringLiteral("通常のファイルではありません")},
    };
    // Each non-regular file is tried in both access modes, and both must refuse it with the same
    // reason.
    for (const auto& c : cases)
        for (const auto access : {TRecordFile::TAccess::ReadOnly, TRecordFile::TAccess::ReadWrite})
            ExpectFailure([&] { TRecordFile::Open(c.path, access); }, c.path, c.reason);
}
