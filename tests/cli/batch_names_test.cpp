/*
 * Checks the command line's batch naming: SafeFileNamePart turns a line into a single name with no
 * separators, leading dots or dot runs, BatchOutputPath fills {n} and {text} into only the
 * file-name part of the pattern, and BatchLines splits a batch file into numbered, non-empty
 * lines.
 */
#include "cli/batch_names.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace orvan::cli;

TEST(BatchNames, NoLineCanLeaveTheOutputFolder) {
    // Separators, colons and tabs become underscores, and runs of dots or blanks become one: ".."
    // gives "_", " .x" gives "_x" and "a..b" gives "a_b".
    const char* cases[][2] = {
        {"山田", "山田"},   {"../x", "__x"},  {"a/b", "a_b"},     {"..", "_"},
        {".hidden", "_hidden"}, {"a\\b", "a_b"}, {"c:d", "c_d"}, {"tab\there", "tab_here"},
        {"  ", "_"},       {" .x", "_x"},    {"a..b", "a_b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileNamePart(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

TEST(BatchNames, OnlyTheFileNamePartIsSubstituted) {
    // Each ".." and each "/" of the text becomes one underscore, so "../../etc/passwd" gives
    // "____etc_passwd", while the folder part of the pattern is kept as written.
    EXPECT_EQ(BatchOutputPath("/out/{n}-{text}.png", 3, "../../etc/passwd"),
              "/out/3-____etc_passwd.png");
    EXPECT_EQ(BatchOutputPath("out/seal{n}.bmp", 12, "x"), "out/seal12.bmp");
}

TEST(BatchNames, EmptyLinesAreSkippedButCounted) {
    // The byte-order mark is dropped and CRLF endings are handled; the blank and space-only lines
    // are skipped but still counted, so 佐藤 keeps its number 4.
    const auto lines = BatchLines(QChar(0xFEFF) + QStringLiteral("山田\r\n\r\n  \n佐藤\n"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].Number, 1);
    EXPECT_EQ(lines[0].Text, QStringLiteral("山田"));
    EXPECT_EQ(lines[1].Number, 4);
}
