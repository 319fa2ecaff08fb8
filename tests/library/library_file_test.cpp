#include "library/library_file.h"

#include "raw_record.h"
#include "support/temp_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvan;

namespace {

// A library of raw records with these names, each with its own text so that moved
// records can be told apart.
QByteArray Library(const std::vector<std::string>& names) {
    QByteArray file;
    for (const std::string& name : names) {
        RawRecord r = PlainRawRecord(name);
        r.String(16488, int(name.size()) + 5, "text " + name);
        file += r.bytes;
    }
    return file;
}

QByteArray Record(const QByteArray& file, int n) {
    return file.mid(n * kRawRecordSize, kRawRecordSize);
}

}  // namespace

TEST(LibraryFile, NameLookupTakesTheFirstMatchWithoutRegardToCase) {
    TempFolder dir;
    EXPECT_EQ(FindRecordByName(dir.path(), "a"), std::nullopt);  // no library
    // ア is 83 41 and ヂ is 83 61: their trail bytes differ only as A and a do.
    dir.write("orvan.dat", Library({"Alpha", "beta", "ALPHA", "\x83\x41", "BETA"}) +
                               QByteArray(50, 'x'));
    EXPECT_EQ(FindRecordByName(dir.path(), "alpha"), 0);
    EXPECT_EQ(FindRecordByName(dir.path(), "Beta"), 1);
    EXPECT_EQ(FindRecordByName(dir.path(), "\x83\x41"), 3);
    EXPECT_EQ(FindRecordByName(dir.path(), "\x83\x61"), std::nullopt);
    EXPECT_EQ(FindRecordByName(dir.path(), "gamma"), std::nullopt);
    EXPECT_EQ(FindRecordByName(dir.path(), ""), std::nullopt);
    EXPECT_EQ(LibraryRecordCount(dir.path()), 5);
}

TEST(LibraryFile, ListingShowsWholeRecordsInFileOrder) {
    TempFolder dir;
    EXPECT_TRUE(ListLibrary(dir.path()).empty());
    EXPECT_TRUE(LibraryNames(dir.path()).empty());
    QByteArray file = Library({"one", "two", "three"});
    file[2 * kRawRecordSize + 104 + 4 * 65] = char(0x7F);  // record 2, column 1, row 1: red 7F
    dir.write("orvan.dat", file + Record(file, 0).left(16955));
    const std::vector<TLibraryEntry> entries = ListLibrary(dir.path());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Name, "one");
    EXPECT_EQ(entries[1].Name, "two");
    EXPECT_EQ(entries[2].Name, "three");
    EXPECT_EQ(entries[2].Thumbnail[65], 0x0000007Fu);
    EXPECT_EQ(entries[1].Thumbnail[65], 0u);
    EXPECT_EQ(LibraryNames(dir.path()), (std::vector<std::string>{"one", "two", "three"}));
}

TEST(LibraryFile, DeletingTheMiddleOfThreeMovesTheThirdUp) {
    TempFolder dir;
    const QByteArray before = Library({"a", "b", "c"});
    dir.write("orvan.dat", before);
    TEditorState state;
    ASSERT_TRUE(DeleteLibraryRecord(dir.path(), 1, state));
    const QByteArray after = dir.read("orvan.dat");
    ASSERT_EQ(after.size(), 2 * kRawRecordSize);
    EXPECT_EQ(Record(after, 0), Record(before, 0));
    EXPECT_EQ(Record(after, 1), Record(before, 2));
}

TEST(LibraryFile, DeletionKeepsEditingNrOnTheSameDesign) {
    struct Case {
        int editing;
        int deleted;
        int expected;
    };
    const std::vector<Case> cases = {
        {-1, 1, -1}, {0, 1, 0}, {1, 1, -1}, {2, 1, 1}, {3, 1, 2}, {0, 0, -1}, {3, 3, -1},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.write("orvan.dat", Library({"a", "b", "c", "d"}));
        TEditorState state;
        state.EditingNr = c.editing;
        state.Edited = true;
        ASSERT_TRUE(DeleteLibraryRecord(dir.path(), c.deleted, state));
        EXPECT_EQ(state.EditingNr, c.expected) << c.editing << " after deleting " << c.deleted;
        EXPECT_TRUE(state.Edited);
    }
}

TEST(LibraryFile, DeletingTheOnlyRecordLeavesAnEmptyFile) {
    TempFolder dir;
    dir.write("orvan.dat", Library({"only"}));
    TEditorState state;
    ASSERT_TRUE(DeleteLibraryRecord(dir.path(), 0, state));
    ASSERT_TRUE(QFileInfo::exists(dir.file("orvan.dat")));
    EXPECT_EQ(QFileInfo(dir.file("orvan.dat")).size(), 0);
}

TEST(LibraryFile, DeletionDropsAPartialTail) {
    TempFolder dir;
    const QByteArray before = Library({"a", "b", "c"});
    dir.write("orvan.dat", before + QByteArray(10, 'x'));
    TEditorState state;
    ASSERT_TRUE(DeleteLibraryRecord(dir.path(), 2, state));
    EXPECT_EQ(dir.read("orvan.dat"), before.left(2 * kRawRecordSize));
}

TEST(LibraryFile, DeletingWhatIsNotThereChangesNothing) {
    TempFolder dir;
    TEditorState state;
    state.EditingNr = 1;
    EXPECT_FALSE(DeleteLibraryRecord(dir.path(), 0, state));  // no library
    EXPECT_FALSE(QFileInfo::exists(dir.file("orvan.dat")));

    const QByteArray before = Library({"a", "b"}) + QByteArray(10, 'x');
    dir.write("orvan.dat", before);
    EXPECT_FALSE(DeleteLibraryRecord(dir.path(), 2, state));  // a list older than the file
    EXPECT_FALSE(DeleteLibraryRecord(dir.path(), -1, state));
    EXPECT_EQ(dir.read("orvan.dat"), before);
    EXPECT_EQ(state.EditingNr, 1);
}

// A list older than the file names the record it meant: a record that moved or changed
// its name under the list is not deleted.
TEST(LibraryFile, DeletionByANumberChecksTheNameItWasListedWith) {
    TempFolder dir;
    const QByteArray before = Library({"a", "b", "c"});
    dir.write("orvan.dat", before);
    EXPECT_FALSE(DeleteLibraryRecord(dir.path(), 1, "c"));
    EXPECT_FALSE(DeleteLibraryRecord(dir.path(), 1, "B"));
    EXPECT_FALSE(DeleteLibraryRecord(dir.path(), 3, "c"));
    EXPECT_EQ(dir.read("orvan.dat"), before);
    EXPECT_TRUE(DeleteLibraryRecord(dir.path(), 1, "b"));
    EXPECT_EQ(LibraryNames(dir.path()), (std::vector<std::string>{"a", "c"}));
}

// The library is read many records at a time: records at the edges of those reads (the
// first, the last of a read, the first of the next, the last of the file) are listed,
// found and deleted like any other, with a partial tail after them.
TEST(LibraryFile, LargeLibrariesAreReadWholeAcrossEveryRead) {
    constexpr int kCount = 40;  // more than two reads of 16
    std::vector<std::string> names;
    for (int n = 0; n < kCount; ++n) names.push_back("r" + std::to_string(n));
    const QByteArray before = Library(names);
    TempFolder dir;
    dir.write("orvan.dat", before + QByteArray(100, 'x'));
    EXPECT_EQ(LibraryNames(dir.path()), names);
    const std::vector<TLibraryEntry> entries = ListLibrary(dir.path());
    ASSERT_EQ(entries.size(), std::size_t(kCount));
    EXPECT_EQ(entries[39].Name, "r39");
    for (const int n : {0, 15, 16, 17, 31, 32, 39}) {
        dir.write("orvan.dat", before + QByteArray(100, 'x'));
        EXPECT_EQ(FindRecordByName(dir.path(), "R" + std::to_string(n)), n);
        TEditorState state;
        ASSERT_EQ(DeleteRecordByName(dir.path(), "r" + std::to_string(n), state), n);
        const QByteArray after = dir.read("orvan.dat");
        ASSERT_EQ(after.size(), (kCount - 1) * kRawRecordSize) << "deleting " << n;
        EXPECT_EQ(after, before.left(n * kRawRecordSize) + before.mid((n + 1) * kRawRecordSize))
            << "deleting " << n;
    }
}
