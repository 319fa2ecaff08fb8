#include "library/library_listing.h"

#include "model/orvan_error.h"
#include "raw_record.h"
#include "support/temp_folder.h"

#include <QColor>
#include <QDir>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

constexpr int kThumbnail = 104;

// Thumbnail entry 64 * x + y of a raw record.
void SetEntry(RawRecord& r, int x, int y, std::uint32_t value) {
    r.Int32(kThumbnail + 4 * (64 * x + y), value);
}

}  // namespace

TEST(LibraryListing, NamesAndIconsOfTheWholeRecordsInFileOrder) {
    TempFolder dir;
    RawRecord a = PlainRawRecord("first");
    RawRecord b = PlainRawRecord("\x8e\x52\x93\x63");  // 山田
    RawRecord c = PlainRawRecord("third");
    // Column 1, row 0 and column 0, row 1 differ, so a transposed picture shows.
    SetEntry(a, 1, 0, 0x000000FF);    // red (0x00BBGGRR)
    SetEntry(a, 0, 1, 0x00FF0000);    // blue
    SetEntry(a, 63, 62, 0xAB00FF00);  // green; the high byte is not part of the colour
    dir.write("orvan.dat", a.bytes + b.bytes + c.bytes + c.bytes.left(16955));

    const TLibraryListing list = ReadLibraryListing(dir.path());
    EXPECT_EQ(list.Names, (std::vector<std::string>{"first", "\x8e\x52\x93\x63", "third"}));
    for (int n = 0; n < 3; ++n) EXPECT_EQ(ListedThumbnail(list, n).size(), QSize(64, 64));
    EXPECT_TRUE(ListedThumbnail(list, 3).isNull());  // the partial record is not listed
    EXPECT_TRUE(ListedThumbnail(list, -1).isNull());
    const QImage icon = ListedThumbnail(list, 0);
    EXPECT_EQ(QColor(icon.pixel(1, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(icon.pixel(0, 1)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(icon.pixel(63, 62)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(icon.pixel(62, 63)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(ListedThumbnail(list, 1).pixel(1, 0)), QColor(0, 0, 0));
}

// The thumbnails are read when shown, from the file the names were listed from: a
// library replaced since (another program deleted a record) does not put the next
// record's picture beside a name.
TEST(LibraryListing, ThumbnailsComeFromTheFileAsItWasListed) {
    TempFolder dir;
    RawRecord a = PlainRawRecord("a");
    RawRecord b = PlainRawRecord("b");
    SetEntry(a, 5, 5, 0x000000FF);  // red
    SetEntry(b, 5, 5, 0x00FF0000);  // blue
    dir.write("orvan.dat", a.bytes + b.bytes);
    const TLibraryListing list = ReadLibraryListing(dir.path());
    // As every change of the library does: a new file renamed over the old one.
    dir.write("orvan.dat.new", b.bytes);
    ASSERT_TRUE(QFile::remove(dir.file("orvan.dat")));
    ASSERT_TRUE(QFile::rename(dir.file("orvan.dat.new"), dir.file("orvan.dat")));
    EXPECT_EQ(QColor(ListedThumbnail(list, 0).pixel(5, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(ListedThumbnail(list, 1).pixel(5, 5)), QColor(0, 0, 255));
}

TEST(LibraryListing, NoLibraryListsNothing) {
    TempFolder dir;
    EXPECT_TRUE(ReadLibraryListing(dir.path()).Names.empty());
    dir.write("orvan.dat", QByteArray(100, 'x'));  // less than one record
    EXPECT_TRUE(ReadLibraryListing(dir.path()).Names.empty());
    QFile::remove(dir.file("orvan.dat"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("orvan.dat"));  // a folder is no library
    EXPECT_TRUE(ReadLibraryListing(dir.path()).Names.empty());
}

TEST(LibraryListing, AnOverlongNameIsCappedAtItsField) {
    TempFolder dir;
    RawRecord r;
    r.String(0, 255, std::string(100, 'n'));
    r.Byte(101, 'X');  // padding right after the field never joins the name
    dir.write("orvan.dat", r.bytes);
    const TLibraryListing list = ReadLibraryListing(dir.path());
    EXPECT_EQ(list.Names, std::vector<std::string>{std::string(100, 'n')});
}
