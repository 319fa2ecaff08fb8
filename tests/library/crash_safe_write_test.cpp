// What a failed or cut-short write leaves behind: the old file whole, or the new one.
#include "library/library_commands.h"
#include "library/library_file.h"
#include "library/seal_record_io.h"
#include "model/orvan_error.h"
#include "raw_record.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvan;

namespace {

QByteArray Library(const std::vector<std::string>& names) {
    QByteArray file;
    for (const std::string& name : names) file += PlainRawRecord(name).bytes;
    return file;
}

QStringList Entries(const TempFolder& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                      QDir::Name);
}

QImage Seal() {
    QImage image(428, 428, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(200, 200, qRgb(255, 0, 0));
    return image;
}

struct Quiet {
    TFontLists fonts;
    TLibraryContext Context(const QString& folder) {
        TLibraryUi ui;
        ui.AskYesNo = [](const QString&) { return true; };
        ui.Inform = [](const QString&) {};
        return TLibraryContext{folder, fonts, ui};
    }
};

}  // namespace

// A save after an append that was cut short writes its record over the partial bytes:
// the library is a whole number of records again, the others untouched.
TEST(CrashSafeWrite, AnAppendWritesOverAPartialTail) {
    TempFolder dir;
    const QByteArray before = Library({"a", "b"});
    dir.write("orvan.dat", before + PlainRawRecord("torn").bytes.left(5000));
    Quiet quiet;
    const TLibraryContext context = quiet.Context(dir.path());
    TEditorState state;
    state.Design = NewDesign("IPAGothic", "IPAGothic");
    EXPECT_EQ(WriteNamedRecord(context.Folder, state, Seal(), "c", false), 2);
    const QByteArray after = dir.read("orvan.dat");
    ASSERT_EQ(after.size(), 3 * kRawRecordSize);
    EXPECT_EQ(after.left(before.size()), before);
    EXPECT_EQ(LibraryNames(dir.path()), (std::vector<std::string>{"a", "b", "c"}));
}

// Every write that replaces a file whole (delete, overwrite, the last state) leaves the
// old file byte for byte when the disk refuses the new one, and no temporary file.
TEST(CrashSafeWrite, ARefusedReplacementKeepsTheOldFile) {
    Quiet quiet;
    const QByteArray before = Library({"a", "b", "c"});
    const QByteArray last = PlainRawRecord("").bytes;
    struct Case {
        const char* name;
        std::function<void(const TLibraryContext&, TEditorState&)> write;
    };
    const Case cases[] = {
        {"delete", [](const TLibraryContext& c, TEditorState& s) { DeleteLibraryRecord(c.Folder, 0, s); }},
        {"overwrite", [](const TLibraryContext& c, TEditorState& s) { WriteLibraryRecord(c.Folder, s.Design, Seal(), 1, "B"); }},
        {"last state", [](const TLibraryContext& c, TEditorState& s) { WriteLastState(c.Folder, s.Design); }},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.write("orvan.dat", before);
        dir.write("last.dat", last);
        const TLibraryContext context = quiet.Context(dir.path());
        TEditorState state;
        state.Design = NewDesign("IPAGothic", "IPAGothic");
        state.EditingNr = 2;
        state.Edited = true;
        {
            const TFileSizeLimit limit(kRawRecordSize / 2);
            EXPECT_THROW(c.write(context, state), OrvanError) << c.name;
        }
        EXPECT_EQ(dir.read("orvan.dat"), before) << c.name;
        EXPECT_EQ(dir.read("last.dat"), last) << c.name;
        EXPECT_EQ(state.EditingNr, 2) << c.name;  // the library did not change
        EXPECT_TRUE(state.Edited) << c.name;
        EXPECT_EQ(Entries(dir), QStringList({"last.dat", "orvan.dat"})) << c.name;
    }
}

// Temporary files of a writer that was killed go with the next write; a library reached
// through a symbolic link stays a link to the replaced file.
TEST(CrashSafeWrite, LeftoversGoAndLinksStay) {
    TempFolder dir;
    QDir(dir.path()).mkdir("real");
    dir.write("real/orvan.dat", Library({"a", "b"}));
    dir.write("real/.orvan.dat.new-Ab12Cd", "left by a killed writer");
    ASSERT_TRUE(QFile::link(dir.file("real/orvan.dat"), dir.file("orvan.dat")));
    TEditorState state;
    ASSERT_TRUE(DeleteLibraryRecord(dir.path(), 0, state));
    EXPECT_TRUE(QFileInfo(dir.file("orvan.dat")).isSymLink());
    EXPECT_EQ(LibraryNames(dir.path()), std::vector<std::string>{"b"});
    EXPECT_EQ(QDir(dir.file("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"orvan.dat"});
}

// Something that is not a regular file in place of the library or the last state is an
// error naming it, not an empty library.
TEST(CrashSafeWrite, AFolderInPlaceOfALibraryFileIsAnError) {
    TempFolder dir;
    QDir(dir.path()).mkdir("orvan.dat");
    QDir(dir.path()).mkdir("last.dat");
    TEditorState state;
    const std::function<void()> reads[] = {
        [&] { LibraryNames(dir.path()); },
        [&] { ListLibrary(dir.path()); },
        [&] { LibraryRecordCount(dir.path()); },
        [&] { FindRecordByName(dir.path(), "x"); },
        [&] { DeleteRecordByName(dir.path(), "x", state); },
        [&] { LoadLibraryRecord(dir.path(), 0); },
    };
    for (const auto& read : reads) {
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const OrvanError& e) {
            EXPECT_TRUE(e.message().contains("orvan.dat")) << e.message().toStdString();
        }
    }
    try {
        LoadLastState(dir.path());
        ADD_FAILURE() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains("last.dat")) << e.message().toStdString();
    }
}
