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

    const std::vector<TListedRecord> list = ReadLibraryListing(dir.path());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Name, "first");
    EXPECT_EQ(list[1].Name, "\x8e\x52\x93\x63");
    EXPECT_EQ(list[2].Name, "third");
    for (const TListedRecord& r : list) EXPECT_EQ(r.Icon.size(), QSize(64, 64));
    const QImage& icon = list[0].Icon;
    EXPECT_EQ(QColor(icon.pixel(1, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(icon.pixel(0, 1)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(icon.pixel(63, 62)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(icon.pixel(62, 63)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(list[1].Icon.pixel(1, 0)), QColor(0, 0, 0));
}

TEST(LibraryListing, NoLibraryListsNothing) {
    TempFolder dir;
    EXPECT_TRUE(ReadLibraryListing(dir.path()).empty());
    dir.write("orvan.dat", QByteArray(100, 'x'));  // less than one record
    EXPECT_TRUE(ReadLibraryListing(dir.path()).empty());
    QFile::remove(dir.file("orvan.dat"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("orvan.dat"));  // a folder is no library
    EXPECT_TRUE(ReadLibraryListing(dir.path()).empty());
}

TEST(LibraryListing, AnOverlongNameIsCappedAtItsField) {
    TempFolder dir;
    RawRecord r;
    r.String(0, 255, std::string(100, 'n'));
    r.Byte(101, 'X');  // padding right after the field never joins the name
    dir.write("orvan.dat", r.bytes);
    const std::vector<TListedRecord> list = ReadLibraryListing(dir.path());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Name, std::string(100, 'n'));
}
