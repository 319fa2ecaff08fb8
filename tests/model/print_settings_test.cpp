#include "model/print_settings.h"

#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace orvan;

namespace {

// The PDF file of the printer setup comes back exactly, or not at all when the settings
// file could not give it back whole; "empty" (a printer of the system) replaces it.
TEST(PrintSettings, APdfFileIsKeptWholeOrNotAtAll) {
    struct Case {
        const char16_t* written;
        const char16_t* read;
    };
    const Case cases[] = {
        {u"/home/山田/印影 一覧.pdf", u"/home/山田/印影 一覧.pdf"},
        {u"/tmp/a=b;c.pdf", u"/tmp/a=b;c.pdf"},
        {u"relative.pdf", u""},
        {u"/tmp/two\nlines.pdf", u""},
        {u"/tmp/ends in space ", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        WritePrintToPdf(folder.path(), QStringLiteral("/tmp/earlier.pdf"));
        WritePrintToPdf(folder.path(), QString::fromUtf16(c.written));
        EXPECT_EQ(ReadPrintToPdf(folder.path()), QString::fromUtf16(c.read));
    }
    TempFolder none;
    EXPECT_EQ(ReadPrintToPdf(none.path()), QString());
    none.write(QStringLiteral("orvan.ini"), "[Print]\npdf=out.pdf\n");
    EXPECT_EQ(ReadPrintToPdf(none.path()), QString());
}

}  // namespace
