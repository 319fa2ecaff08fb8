/*
 * Drives the editor's library commands (Save, Save as, Open, New, restoring at start-up and
 * closing) against orvan.dat, last.dat and orvan.ini in a temporary folder, with a scripted user.
 * The Library fixture queues Yes/No answers and names for the browser. It records every question,
 * message and browser caption, and fails the test on any prompt it was not given an answer for.
 * Records are built with RawRecord, read back as fixed-size slices of the file and decoded with
 * DecodeSealRecord. Each test checks both the bytes on disk and the EditingNr, EditingName and
 * Edited that the command leaves in TEditorState.
 */
#include "library/library_commands.h"

#include "library/library_file.h"
#include "library/record_file.h"
#include "library/seal_record_io.h"
#include "model/ini_file.h"
#include "model/char_box_options.h"
#include "model/init_settings.h"
#include "model/orvan_error.h"
#include "raw_record.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

using namespace orvan;

namespace {

// The close's two library steps, with a user who is asked Yes or No only (these tests give
// no AskYesNoCancel): the save prompt, then the last state.
void Close(const TLibraryContext& context, TEditorState& state, const QImage& seal) {
    // StoreLastState runs only when SavePrompt lets the close go on. An exception from either ends
    // the close at that point, which the failed-write tests rely on.
    if (SavePrompt(context, state, seal, true)) StoreLastState(context, state);
}

// The user, scripted: answers to the Yes/No questions and names typed into the browser
// (nullopt for Cancel), and a record of everything shown.
// Record number of the library into state, as the open does once it found the record.
bool LoadInto(const TLibraryContext& context, TEditorState& state, int number) {
    // An empty optional means no record at that number. ApplySealRecord can throw after it has
    // already changed state, as the test of a following face without its full-width face shows.
    const std::optional<TSealRecord> record = LoadLibraryRecord(context.Folder, number);
    if (!record) return false;
    ApplySealRecord(context, state, *record);
    return true;
}

// Member order matters: context is built from dir.path(), fonts and Ui(), and Ui's lambdas capture
// this. So dir, fonts and the recording containers are declared above context and are constructed
// first.
class Library : public ::testing::Test {
protected:
    TempFolder dir;
    // The first list holds the faces allowed as full-width fonts. Arial is only in the second
    // list, as NewDesign's half-width face in these tests.
    TFontLists fonts{{"IPAGothic", "IPAMincho"}, {"Arial", "IPAGothic", "IPAMincho"}};
    std::deque<bool> answers;
    std::deque<std::optional<std::string>> names;
    std::vector<QString> asked, informed, browsed;
    TLibraryContext context{dir.path(), fonts, Ui()};
    QImage seal = PaintedSeal();
    TEditorState state = Edited(EditedDesign());

    TLibraryUi Ui() {
        TLibraryUi ui;
        ui.AskYesNo = [this](const QString& text) {
            asked.push_back(text);
            // A question with no queued answer counts as a test failure and is answered No, so the
            // command continues down its refusal path.
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected question " << text.toStdString();
                return false;
            }
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        };
        ui.Inform = [this](const QString& text) { informed.push_back(text); };
        ui.BrowseName = [this](const QString& caption) -> std::optional<std::string> {
            browsed.push_back(caption);
            // A browser with no queued name counts as a test failure and behaves as Cancel.
            if (names.empty()) {
                ADD_FAILURE() << "unexpected browser";
                return std::nullopt;
            }
            auto name = names.front();
            names.pop_front();
            return name;
        };
        return ui;
    }

    // A red square on white: its crop is square, so the whole thumbnail is red.
    static QImage PaintedSeal() {
        QImage image(428, 428, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Antialiasing is off so the 100×100 square at 150..249 has only pure red and white
        // pixels, with no blended edge.
        p.fillRect(QRect(150, 150, 100, 100), QColor(255, 0, 0));
        return image;
    }

    static TSealDesign EditedDesign() {
        TSealDesign d = NewDesign("IPAMincho", "Arial");
        d.Lines = "\x8e\x52\x93\x63";  // 山田
        d.Direction = 2;
        d.DiameterV = d.DiameterH = 60;
        d.ShiftY = -20;
        d.InkColor = 0x00112233;
        return d;
    }

    static TEditorState Edited(const TSealDesign& d) {
        TEditorState s;
        s.Design = d;
        s.Edited = true;
        return s;
    }

    // orvan.dat of raw records with these names, each with its own text.
    void WriteLibrary(const std::vector<std::string>& recordNames) {
        QByteArray file;
        for (const std::string& name : recordNames)
            file += PlainRawRecord(name).String(16488, int(name.size()), name).bytes;
        dir.write("orvan.dat", file);
    }

    QByteArray Record(const QString& file, int n) const {
        // Slice n covers bytes n × kRawRecordSize up to (n + 1) × kRawRecordSize. Past the end of
        // the file it is shorter or empty.
        return dir.read(file).mid(n * kRawRecordSize, kRawRecordSize);
    }

    static std::string NameIn(const QByteArray& record) {
        // The first byte is the name's length and the name follows it. The uint8_t cast keeps a
        // length above 127 from going negative.
        return record.mid(1, std::uint8_t(record[0])).toStdString();
    }

    TSealRecord Decoded(const QByteArray& record) const {
        TRecordBytes bytes{};
        // The copy fills all of TRecordBytes only when given a whole record slice.
        std::copy(record.begin(), record.end(), bytes.begin());
        return DecodeSealRecord(bytes);
    }

    // Integer division counts whole records only, so a partial tail does not count.
    int Count() const { return int(QFileInfo(dir.file("orvan.dat")).size() / kRawRecordSize); }

    void SetInitFlag(bool on) { IniWriteBool(SettingsPath(dir.path()), "Init", "Init", on); }
};

const QString kSaveCaption = QStringLiteral("Orvanデータの保存");
const QString kOpenCaption = QStringLiteral("Orvanデータの読み込み");
const QString kSaved = QStringLiteral("保存しました");
const QString kSavePrompt = QStringLiteral("変更を保存しますか？");

}  // namespace

// With no orvan.dat, Save as creates it with one record. The new record is number 0 and Edited is
// cleared.
TEST_F(Library, SaveAsWithoutALibraryCreatesItWithRecordZero) {
    names = {"Yamada"};
    ASSERT_TRUE(SaveAsCommand(context, state, seal));
    EXPECT_EQ(browsed, std::vector<QString>{kSaveCaption});
    EXPECT_EQ(informed, std::vector<QString>{kSaved});
    EXPECT_EQ(state.EditingNr, 0);
    EXPECT_FALSE(state.Edited);

    ASSERT_EQ(Count(), 1);
    const QByteArray r = Record("orvan.dat", 0);
    EXPECT_EQ(NameIn(r), "Yamada");
    // The thumbnail holds 4096 four-byte entries from byte 104, and every one of them is the same
    // red of the painted square, which fills the crop.
    for (int entry = 0; entry < 4096; ++entry)
        ASSERT_EQ(r.mid(104 + 4 * entry, 4), QByteArray::fromHex("ff000000")) << entry;
    EXPECT_EQ(Decoded(r).Design, EditedDesign());
}

// An append keeps every earlier byte, and the new record's number is the old count, 3.
TEST_F(Library, SaveAsWithANewNameAppends) {
    WriteLibrary({"a", "b", "c"});
    const QByteArray before = dir.read("orvan.dat");
    names = {"d"};
    ASSERT_TRUE(SaveAsCommand(context, state, seal));
    EXPECT_EQ(state.EditingNr, 3);
    EXPECT_EQ(informed, std::vector<QString>{kSaved});
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(dir.read("orvan.dat").left(before.size()), before);
    EXPECT_EQ(NameIn(Record("orvan.dat", 3)), "d");
}

TEST_F(Library, SaveAsOverAnExistingNameAsksAndOverwritesTheFirstMatch) {
    struct Case {
        std::string typed;
        int match;
    };
    // Names match regardless of letter case and the first match wins: "A" hits "a" at 0, "c" hits
    // "c" at 1 before "C" at 3, and "B" and "b" both hit "b" at 2.
    for (const Case& c : std::vector<Case>{{"A", 0}, {"c", 1}, {"B", 2}, {"b", 2}}) {
        SCOPED_TRACE(c.typed);
        WriteLibrary({"a", "c", "b", "C"});
        state = Edited(EditedDesign());
        asked.clear();
        names = {c.typed};
        answers = {true};
        ASSERT_TRUE(SaveAsCommand(context, state, seal));
        EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("「%1」は既に存在します。上書きしますか？")
                                                  .arg(QString::fromStdString(c.typed))});
        EXPECT_EQ(state.EditingNr, c.match);
        EXPECT_FALSE(state.Edited);
        EXPECT_EQ(Count(), 4);
        const QByteArray r = Record("orvan.dat", c.match);
        EXPECT_EQ(NameIn(r), c.typed);  // the letter case as typed
        EXPECT_EQ(Decoded(r).Design, EditedDesign());
    }
}

TEST_F(Library, SaveAsAnsweredNoOrCancelledWritesNothing) {
    WriteLibrary({"a", "b"});
    const QByteArray before = dir.read("orvan.dat");
    state.EditingNr = 1;
    // The first call types "A", which matches "a", and the answer No returns false. The second
    // call's browser is cancelled. Neither writes a byte nor reports "saved", and the state stays
    // edited at record 1.
    names = {"A", std::nullopt};
    answers = {false};
    EXPECT_FALSE(SaveAsCommand(context, state, seal));
    EXPECT_FALSE(SaveAsCommand(context, state, seal));
    EXPECT_EQ(dir.read("orvan.dat"), before);
    EXPECT_EQ(state.EditingNr, 1);
    EXPECT_TRUE(state.Edited);
    EXPECT_TRUE(informed.empty());
}

TEST_F(Library, ANameOf150BytesIsStoredAsItsFirst100) {
    // 150 bytes are stored as the first 100. A second message reports the name that was actually
    // stored.
    names = {std::string(100, 'n') + std::string(50, 'x')};
    ASSERT_TRUE(SaveAsCommand(context, state, seal));
    EXPECT_EQ(NameIn(Record("orvan.dat", 0)), std::string(100, 'n'));
    EXPECT_EQ(informed, (std::vector<QString>{kSaved, StoredNameMessage(std::string(100, 'n'))}));

    // The same long name again is the same record: asked about, then overwritten.
    names = {std::string(100, 'n') + std::string(20, 'y')};
    answers = {true};
    ASSERT_TRUE(SaveAsCommand(context, state, seal));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(state.EditingNr, 0);
}

// Save writes into record EditingNr without the browser and keeps that record's stored name,
// "Bee". The neighbouring records stay byte for byte the same.
TEST_F(Library, SaveWritesIntoItsRecordUnderTheStoredName) {
    WriteLibrary({"a", "Bee", "c"});
    const QByteArray before = dir.read("orvan.dat");
    state.EditingNr = 1;
    ASSERT_TRUE(SaveCommand(context, state, seal));
    EXPECT_TRUE(browsed.empty());
    EXPECT_EQ(informed, std::vector<QString>{kSaved});
    EXPECT_FALSE(state.Edited);
    EXPECT_EQ(state.EditingNr, 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Record("orvan.dat", 0), before.mid(0, kRawRecordSize));
    EXPECT_EQ(Record("orvan.dat", 2), before.mid(2 * kRawRecordSize, kRawRecordSize));
    const TSealRecord r = Decoded(Record("orvan.dat", 1));
    EXPECT_EQ(r.Name, "Bee");
    EXPECT_EQ(r.Design, EditedDesign());
}

// A fresh state has no record number, so Save goes through the browser exactly as Save as does.
TEST_F(Library, SaveOfANewDesignIsSaveAs) {
    names = {"first"};
    ASSERT_TRUE(SaveCommand(context, state, seal));
    EXPECT_EQ(browsed, std::vector<QString>{kSaveCaption});
    EXPECT_EQ(state.EditingNr, 0);
}

// Record 2 is named but there is no library file: Save returns false, creates nothing, shows
// nothing and keeps the changes.
TEST_F(Library, SaveWithoutALibraryDoesNothing) {
    state.EditingNr = 2;
    EXPECT_FALSE(SaveCommand(context, state, seal));
    EXPECT_FALSE(QFileInfo::exists(dir.file("orvan.dat")));
    EXPECT_TRUE(informed.empty());
    EXPECT_TRUE(state.Edited);
}

// Record 3 of a one-record library throws OrvanError. The file and the Edited flag are unchanged,
// and "saved" is not shown.
TEST_F(Library, SaveToARecordPastTheEndFailsAndKeepsEdited) {
    WriteLibrary({"a"});
    const QByteArray before = dir.read("orvan.dat");
    state.EditingNr = 3;
    EXPECT_THROW(SaveCommand(context, state, seal), OrvanError);
    EXPECT_TRUE(state.Edited);
    EXPECT_TRUE(informed.empty());
    EXPECT_EQ(dir.read("orvan.dat"), before);
}

TEST_F(Library, OpenLoadsTheFirstRecordOfTheName) {
    QByteArray file = PlainRawRecord("one").bytes;
    // "Two" and "TWO" both match "two", and the earlier one, record 1, is opened. Its face in
    // another letter case loads in the list's spelling, a face not installed here loads as empty,
    // and the byte at 16900 comes back as Direction 4.
    file += PlainRawRecord("Two")
                .String(16488, 7, "AB\r\nCDE")
                .String(16689, 9, "ipamincho")    // installed, other letter case
                .String(16790, 10, "NoSuchFont")  // not installed
                .Byte(16900, 4)
                .bytes;
    file += PlainRawRecord("TWO").bytes;
    dir.write("orvan.dat", file);
    state.Edited = false;
    names = {"two"};
    ASSERT_TRUE(OpenCommand(context, state, seal));
    // The state is not edited, so Open asks no save question.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(browsed, std::vector<QString>{kOpenCaption});
    EXPECT_EQ(state.EditingNr, 1);
    EXPECT_FALSE(state.Edited);
    EXPECT_EQ(state.Design.Lines, "AB\r\nCDE");
    EXPECT_EQ(state.Design.FullFont, "IPAMincho");
    EXPECT_EQ(state.Design.HalfFont, "");
    EXPECT_EQ(state.Design.Direction, 4);
}

TEST_F(Library, OpenOfAnUnknownNameTellsTheUserAndChangesNothing) {
    WriteLibrary({"a"});
    state.EditingNr = 0;
    const TEditorState before = state;
    names = {"zzz"};
    // The save question comes before the browser. After No, an unknown name is reported with the
    // name quoted, and state keeps its design, number and flag.
    answers = {false};  // the save prompt comes first
    EXPECT_FALSE(OpenCommand(context, state, seal));
    EXPECT_EQ(asked, std::vector<QString>{kSavePrompt});
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_TRUE(informed[0].contains(QStringLiteral("「zzz」"))) << informed[0].toStdString();
    EXPECT_EQ(state.Design, before.Design);
    EXPECT_EQ(state.EditingNr, before.EditingNr);
    EXPECT_EQ(state.Edited, before.Edited);
}

TEST_F(Library, OpenAfterYesSavesTheOldDesignFirst) {
    WriteLibrary({"old", "new"});
    state.EditingNr = 0;
    answers = {true};
    names = {"new"};
    ASSERT_TRUE(OpenCommand(context, state, seal));
    // Yes saves the edited design into record 0 before record 1 is loaded.
    EXPECT_EQ(Decoded(Record("orvan.dat", 0)).Design, EditedDesign());
    EXPECT_EQ(state.EditingNr, 1);
    EXPECT_EQ(state.Design.Lines, "new");
}

TEST_F(Library, NewAsksOnceOnlyWhenEdited) {
    answers = {false};
    NewCommand(context, state, seal);
    EXPECT_EQ(asked, std::vector<QString>{kSavePrompt});
    // New gives the design made from IPAGothic and Arial, the first entries of the two font lists,
    // with no record number.
    EXPECT_EQ(state.Design, NewDesign("IPAGothic", "Arial"));
    EXPECT_EQ(state.EditingNr, -1);
    EXPECT_FALSE(state.Edited);

    asked.clear();
    // State is no longer edited after the first New, so the second New asks nothing.
    NewCommand(context, state, seal);
    EXPECT_TRUE(asked.empty());
}

// A library record may come from any writer: what lies outside a range is brought into it.
// (last.dat is refused instead: see the start-up tests.)
TEST_F(Library, RecordsOutOfRangeLoadWithTheCouplingRulesHolding) {
    RawRecord raw = PlainRawRecord("");
    // V 70000 is brought to 400, and MatchDiameter makes H follow V rather than keep 12. Corner
    // 250 goes to 100 on both sides.
    raw.Int32(16904, 70000).Int32(16908, 12).Byte(16912, 1);   // MatchDiameter
    raw.Byte(16913, 250).Byte(16914, 3).Byte(16915, 1);        // MatchCorner
    raw.Byte(16899, 1).Byte(16891, 1).Byte(16896, 0);          // HalfSameAsFull, FullBold
    // Sliders alternate +1000000 and −1000000. With the diameter now 400, each is brought to ±(400
    // div 3) = ±133.
    for (int i = 0; i < 6; ++i) raw.Int32(16928 + 4 * i, i % 2 ? -1000000 : 1000000);
    dir.write("orvan.dat", raw.bytes);
    ASSERT_TRUE(LoadInto(context, state, 0));
    const TSealDesign& d = state.Design;
    EXPECT_EQ(d.DiameterV, 400);
    EXPECT_EQ(d.DiameterH, 400);
    EXPECT_EQ(d.CornerV, 100);
    EXPECT_EQ(d.CornerH, 100);
    // With the following byte set, the half-width face and bold come from the full-width ones.
    EXPECT_EQ(d.HalfFont, "IPAGothic");
    EXPECT_TRUE(d.HalfBold);
    for (int i = 0; i < kSliderCount; ++i) EXPECT_EQ(std::abs(SliderValue(d, i)), 133) << i;
    EXPECT_FALSE(state.Edited);
}

TEST_F(Library, AFollowingFaceWithoutItsFullWidthFaceLoadsAndReportsIt) {
    RawRecord raw = PlainRawRecord("");
    // "Missing" is not installed, so loading throws OrvanError but keeps the fields already
    // applied. The full-width face is left empty, H follows V to 30 instead of 300, and the
    // slider's 90 goes to 10 = 30 div 3.
    raw.String(16689, 7, "Missing").String(16488, 2, "AB").Byte(16899, 1);
    raw.Byte(16912, 1).Int32(16904, 30).Int32(16908, 300).Int32(16928, 90);
    dir.write("orvan.dat", raw.bytes);
    EXPECT_THROW(LoadInto(context, state, 0), OrvanError);
    EXPECT_EQ(state.Design.Lines, "AB");
    EXPECT_EQ(state.Design.FullFont, "");
    EXPECT_EQ(state.Design.DiameterH, 30);
    EXPECT_EQ(state.Design.AreaWidthAdjust, 10);  // within ±(30 div 3)
    EXPECT_FALSE(state.Edited);
}

TEST_F(Library, StartUpRestoresTheLastStateUnlessTheFlagIsOff) {
    {  // flag off: last.dat is ignored
        dir.write("last.dat", PlainRawRecord("").String(16488, 4, "last").bytes);
        SetInitFlag(false);
        RestoreAtStartup(context, state);
        EXPECT_EQ(state.Design, NewDesign("IPAGothic", "Arial"));
        EXPECT_EQ(state.EditingNr, -1);
        EXPECT_FALSE(state.Edited);
    }
    {  // flag on: design, EditingNr and Edited as the close left them
        SetInitFlag(true);
        // The settings now say record 3 and edited, and the restore takes both with the design
        // from last.dat.
        WriteEditingState(dir.path(), 3, true);
        RestoreAtStartup(context, state);
        EXPECT_EQ(state.Design.Lines, "last");
        EXPECT_EQ(state.EditingNr, 3);
        EXPECT_TRUE(state.Edited);
    }
    {  // flag on without last.dat: a new design, whatever the settings say
        QFile::remove(dir.file("last.dat"));
        RestoreAtStartup(context, state);
        EXPECT_EQ(state.Design, NewDesign("IPAGothic", "Arial"));
        EXPECT_EQ(state.EditingNr, -1);
        EXPECT_FALSE(state.Edited);
    }
    {  // a hand-edited record number below -1 designates no record
        dir.write("last.dat", PlainRawRecord("").bytes);
        // A number below −1 is read as −1, so no record is taken as the design's.
        WriteEditingState(dir.path(), -7, false);
        RestoreAtStartup(context, state);
        EXPECT_EQ(state.EditingNr, -1);
    }
    {  // an unreadable last.dat leaves a new design with no record number, and says so
        QFile::remove(dir.file("last.dat"));
        // A folder in place of last.dat throws. The state is reset to a new design with no record
        // number, even though the settings say 2, and the folder is not renamed.
        ASSERT_TRUE(QDir(dir.path()).mkdir("last.dat"));
        WriteEditingState(dir.path(), 2, true);
        state = Edited(EditedDesign());
        EXPECT_THROW(RestoreAtStartup(context, state), OrvanError);
        EXPECT_EQ(state.Design, NewDesign("IPAGothic", "Arial"));
        EXPECT_EQ(state.EditingNr, -1);
        EXPECT_TRUE(QFileInfo(dir.file("last.dat")).isDir()) << "a folder is not moved";
    }
}

// Settings that are missing or unreadable never cost the remembered design: the flag
// reads as on, as the close and the options dialog read it.
TEST_F(Library, StartUpRestoresTheLastStateWhateverHappenedToTheSettings) {
    // Each case gives an orvan.ini with no usable flag. The design still comes back from last.dat,
    // but with no readable record number the state is number −1 and not edited.
    const struct {
        const char* what;
        const char* ini;  // nullptr: no orvan.ini
    } cases[] = {
        {"missing", nullptr},
        {"garbage", "\x89PNG\r\n\x1a\n\x01\xff[[Init\x00=\xfe\n==\n"},
        {"no Init key", "[CharBoxSize]\r\n1sei_wd=90\r\n"},
        {"Init unreadable", "[Init]\r\nInit=yes\r\nEditingNr=zwei\r\n"},
    };
    for (const auto& c : cases) {
        QFile::remove(SettingsPath(dir.path()));
        if (c.ini) dir.write("orvan.ini", QByteArray(c.ini));
        dir.write("last.dat", PlainRawRecord("").String(16488, 4, "last").bytes);
        TEditorState restored;
        RestoreAtStartup(context, restored);
        EXPECT_EQ(restored.Design.Lines, "last") << c.what;
        EXPECT_EQ(restored.EditingNr, -1) << c.what;
        EXPECT_FALSE(restored.Edited) << c.what;
    }
}

// What is not a sound record is no design: one message naming last.dat and the reason,
// the file kept as last.dat.bad, a new design with no record number.
TEST_F(Library, AnUnsoundLastStateIsKeptAsideAndANewDesignStarts) {
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;  // a part of the message
    };
    const QByteArray plain = PlainRawRecord("").String(16488, 2, "AB").bytes;
    auto with = [](RawRecord r) { return r.bytes; };
    const Case cases[] = {
        {"short", plain.left(100), "100 バイト"},
        {"long", plain + QByteArray(3, '\0'), "16959 バイト"},
        {"garbage", QByteArray(kRawRecordSize, '\xA7'), "全角のフォント"},
        {"text not Shift-JIS", with(PlainRawRecord("").String(16488, 3, "A\x81\x20")), "Shift-JIS"},
        {"control characters", with(PlainRawRecord("").String(16488, 3, "A\x01B")), "制御文字"},
        {"text over its field", with(PlainRawRecord("").String(16488, 201, "A")), "文字列"},
        {"no font", with(PlainRawRecord("").String(16689, 0, "").String(16790, 0, "")), "フォント"},
        {"face not Shift-JIS", with(PlainRawRecord("").String(16689, 2, "\xFF\xFF")), "全角のフォント"},
        {"boolean", with(PlainRawRecord("").Byte(16891, 0xFF)), "全角の太字"},
        {"direction", with(PlainRawRecord("").Byte(16900, 0)), "文字配置方向"},
        {"frame width", with(PlainRawRecord("").Byte(16902, 21)), "枠線の太さ"},
        {"diameter", with(PlainRawRecord("").Int32(16904, 0x10000 + 45)), "縦径"},
        {"corner", with(PlainRawRecord("").Byte(16914, 101)), "角丸長・横"},
        {"colour", with(PlainRawRecord("").Int32(16920, 0xFF000000)), "背景色"},
        {"slider", with(PlainRawRecord("").Int32(16928 + 4 * 5, 16)), "列間"},  // ±(45 div 3)
    };
    for (const Case& c : cases) {
        SetInitFlag(true);
        // The previous case's copy is removed so that the check of last.dat.bad reads this case's
        // bytes.
        QFile::remove(dir.file("last.dat.bad"));
        dir.write("last.dat", c.bytes);
        WriteEditingState(dir.path(), 2, true);
        TEditorState restored = Edited(EditedDesign());
        try {
            RestoreAtStartup(context, restored);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const OrvanError& e) {
            const QString m = e.message();
            // The trailing space makes sure last.dat itself is named, not only as the front of
            // "last.dat.bad".
            EXPECT_TRUE(m.contains(QDir::toNativeSeparators(dir.file("last.dat")) + " ")) << c.what << m.toStdString();
            EXPECT_TRUE(m.contains(QDir::toNativeSeparators(dir.file("last.dat.bad")))) << c.what << m.toStdString();
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.reason))) << c.what << m.toStdString();
        }
        EXPECT_EQ(restored.Design, NewDesign("IPAGothic", "Arial")) << c.what;
        EXPECT_EQ(restored.EditingNr, -1) << c.what;
        EXPECT_FALSE(restored.Edited) << c.what;
        // last.dat is gone and its bytes are under last.dat.bad unchanged, so the next close
        // writes a fresh one.
        EXPECT_FALSE(QFileInfo::exists(dir.file("last.dat"))) << c.what;
        EXPECT_EQ(dir.read("last.dat.bad"), c.bytes) << c.what;
    }
    // The edges of the ranges, a face that is not installed here, line breaks and a tab
    // are sound.
    RawRecord edge = PlainRawRecord("");
    // Each value sits at the edge of its range: width 20 is allowed where 21 was refused, the
    // diameter is 400 and 1, the corner 100, and the slider −133 = −(400 div 3). The text keeps CR
    // LF and a tab, and the face is one not installed here.
    edge.String(16488, 6, "A\r\nB\tC").String(16689, 7, "Missing").Byte(16902, 20);
    edge.Int32(16904, 400).Int32(16908, 1).Byte(16912, 0).Byte(16913, 100).Int32(16928 + 4, -133);
    dir.write("last.dat", edge.bytes);
    TEditorState restored;
    RestoreAtStartup(context, restored);
    EXPECT_EQ(restored.Design.Lines, "A\r\nB\tC");
    EXPECT_EQ(restored.Design.AreaHeightAdjust, -133);
    // A sound last.dat is loaded and left untouched.
    EXPECT_EQ(dir.read("last.dat"), edge.bytes);
}

TEST_F(Library, ClosingWithTheFlagUnsetStoresTheLastState) {
    // No Init flag has been written, which reads as on. The state is not edited, so the close asks
    // nothing and stores the design.
    state.Edited = false;
    state.EditingNr = 2;
    Close(context, state, seal);
    EXPECT_TRUE(asked.empty());
    const QByteArray last = dir.read("last.dat");
    ASSERT_EQ(last.size(), kRawRecordSize);
    // A stored last state is a full record with an empty name and a zero thumbnail.
    EXPECT_EQ(int(last[0]), 0);                                // empty name
    EXPECT_EQ(last.mid(104, 16384), QByteArray(16384, '\0'));  // all-zero thumbnail
    EXPECT_EQ(Decoded(last).Design, EditedDesign());
    const QString ini = QString::fromLatin1(dir.read("orvan.ini"));
    // The settings are written with CR LF lines, and the record number and the Edited flag (0) are
    // kept beside last.dat.
    EXPECT_TRUE(ini.contains("[init]\r\nEditingNr=2\r\nEdited=0")) << ini.toStdString();
}

TEST_F(Library, ClosingWithTheFlagOffDeletesTheLastState) {
    // With the flag off, a close removes last.dat and writes no record number.
    SetInitFlag(false);
    dir.write("last.dat", PlainRawRecord("").bytes);
    state.Edited = false;
    Close(context, state, seal);
    EXPECT_FALSE(QFileInfo::exists(dir.file("last.dat")));
    EXPECT_FALSE(QString::fromLatin1(dir.read("orvan.ini")).contains("EditingNr"));
}

TEST_F(Library, UnsavedChangesSurviveARestartAndAreAskedAboutAgain) {
    WriteLibrary({"stored"});
    SetInitFlag(true);
    state.EditingNr = 0;
    // No leaves record 0 as it was. The unsaved design still goes to last.dat, and the restart
    // brings it back as edited at number 0.
    answers = {false};
    Close(context, state, seal);
    EXPECT_EQ(asked, std::vector<QString>{kSavePrompt});
    EXPECT_EQ(NameIn(Record("orvan.dat", 0)), "stored");
    EXPECT_EQ(Decoded(Record("orvan.dat", 0)).Design.Lines, "stored");  // not saved

    TEditorState next;
    RestoreAtStartup(context, next);
    EXPECT_EQ(next.Design, EditedDesign());
    EXPECT_EQ(next.EditingNr, 0);
    EXPECT_TRUE(next.Edited);

    // The restored design is still edited, so the close asks again. This time Yes writes it into
    // record 0, which keeps its name "stored".
    answers = {true};  // this time save
    Close(context, next, seal);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(Decoded(Record("orvan.dat", 0)).Design, EditedDesign());
    EXPECT_EQ(NameIn(Record("orvan.dat", 0)), "stored");
}

TEST_F(Library, EveryFieldSurvivesAWriteAndARead) {
    // Every field is moved off its default, so a field lost by the writer or the reader shows as a
    // difference after the round trip.
    TSealDesign d = EditedDesign();
    d.FullFont = "IPAGothic";
    d.HalfFont = "IPAMincho";
    d.FullBold = d.FullUnderline = d.HalfItalic = d.HalfStrikeOut = true;
    d.Direction = 3;
    d.HalfWordUnits = true;
    d.FrameShape = 1;
    d.FrameWidth = 13;
    d.MatchDiameter = false;
    d.DiameterV = 400;
    d.DiameterH = 37;
    d.MatchCorner = false;
    d.CornerV = 44;
    d.CornerH = 55;
    d.BackColor = 0x00ABCDEF;
    d.Inverted = true;
    d.BackInsideOnly = false;
    d.AreaWidthAdjust = -12;
    d.AreaHeightAdjust = 133;
    d.ShiftX = 12;
    d.ShiftY = -100;
    d.GapV = 7;
    d.GapH = -1;
    state = Edited(d);
    names = {"all"};
    ASSERT_TRUE(SaveAsCommand(context, state, seal));

    TEditorState loaded;
    ASSERT_TRUE(LoadInto(context, loaded, 0));
    EXPECT_EQ(loaded.Design, d);
}

TEST_F(Library, AFailedWriteShowsNoMessageAndKeepsEdited) {
    // The error names orvan.dat. "Saved" is not shown and the design stays edited.
    QDir(dir.path()).mkdir("orvan.dat");  // a folder where the library should be
    names = {"x"};
    try {
        SaveAsCommand(context, state, seal);
        ADD_FAILURE() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains("orvan.dat")) << e.message().toStdString();
    }
    EXPECT_TRUE(informed.empty());
    EXPECT_TRUE(state.Edited);

    QDir(dir.path()).mkdir("last.dat");
    // Not edited, so the close asks nothing and goes straight to storing the last state, which
    // fails on the folder.
    state.Edited = false;
    EXPECT_THROW(Close(context, state, seal), OrvanError);
}

// Another program deletes a record in front of the one the design was opened from: Save
// finds the design's record by its name again, writes it there and says so, and the
// record that moved into the old number keeps its design.
TEST_F(Library, SaveAfterAnotherProgramMovedTheRecordFindsItByName) {
    WriteLibrary({"r0", "r1", "r2", "r3"});
    state.Edited = false;
    names = {"r2"};
    ASSERT_TRUE(OpenCommand(context, state, seal));
    ASSERT_EQ(state.EditingNr, 2);
    state.Design = EditedDesign();
    state.Edited = true;
    TEditorState other;
    // Deleting r0 moves r2 to number 1 and r3 to number 2, the number the design was opened from.
    ASSERT_TRUE(DeleteRecordByName(dir.path(), "r0", other));  // the other program
    const QByteArray r3 = Record("orvan.dat", 2);
    ASSERT_TRUE(SaveCommand(context, state, seal));
    EXPECT_EQ(state.EditingNr, 1);
    EXPECT_FALSE(state.Edited);
    // Record r3, now at the old number 2, is untouched. The design goes to r2's new place, and a
    // second message names "r2" to tell the user the record moved.
    EXPECT_EQ(Record("orvan.dat", 2), r3);
    EXPECT_EQ(NameIn(Record("orvan.dat", 1)), "r2");
    EXPECT_EQ(Decoded(Record("orvan.dat", 1)).Design, EditedDesign());
    ASSERT_EQ(informed.size(), 2u);
    EXPECT_EQ(informed[0], kSaved);
    EXPECT_TRUE(informed[1].contains(QStringLiteral("「r2」"))) << informed[1].toStdString();
}

// Names are compared without regard to letter case here too: when another program's Save
// as changed only the case of the record's name ("C" to "c"), in place or after moving it,
// Save writes that record under the name it now has; it never calls the design deleted
// nor stores a second one.
TEST_F(Library, SaveFindsItsRecordWhateverTheCaseOfItsNameNow) {
    for (const bool moved : {false, true}) {
        WriteLibrary({"r0", "C", "r2"});
        state.Edited = false;
        names = {"C"};
        informed.clear();
        ASSERT_TRUE(OpenCommand(context, state, seal));
        ASSERT_EQ(state.EditingNr, 1);
        state.Design = EditedDesign();
        state.Edited = true;
        TEditorState other;  // the other program
        if (moved) {
            ASSERT_TRUE(DeleteRecordByName(dir.path(), "r0", other));
        }
        // The other program saves under "c" with the flag set, which replaces C's record under the
        // lower-case name, as the assertion below checks.
        WriteNamedRecord(dir.path(), other, seal, "c", true);
        const int number = moved ? 0 : 1;
        ASSERT_EQ(NameIn(Record("orvan.dat", number)), "c");
        ASSERT_TRUE(SaveCommand(context, state, seal));  // no question is expected
        EXPECT_EQ(Count(), moved ? 2 : 3) << moved;
        EXPECT_EQ(state.EditingNr, number) << moved;
        // EditingName now follows the name found, so later saves look for "c".
        EXPECT_EQ(state.EditingName, std::optional<std::string>("c")) << moved;
        EXPECT_EQ(NameIn(Record("orvan.dat", number)), "c") << moved;
        EXPECT_EQ(Decoded(Record("orvan.dat", number)).Design, EditedDesign()) << moved;
        EXPECT_FALSE(state.Edited);
        ASSERT_FALSE(informed.empty());
        EXPECT_EQ(informed[0], kSaved);
    }
}

// When the record itself is gone, Save asks before it stores the design as a new record;
// No writes nothing and keeps the changes.
TEST_F(Library, SaveAfterAnotherProgramDeletedTheRecordAsksToSaveItAsNew) {
    for (const bool yes : {false, true}) {
        WriteLibrary({"r0", "r1", "r2"});
        state.Edited = false;
        names = {"r1"};
        asked.clear();
        ASSERT_TRUE(OpenCommand(context, state, seal));
        state.Design = EditedDesign();
        state.Edited = true;
        TEditorState other;
        ASSERT_TRUE(DeleteRecordByName(dir.path(), "r1", other));
        const QByteArray before = dir.read("orvan.dat");
        answers = {yes};
        // The record itself is gone, so Save asks, naming "r1". Yes appends the design as the new
        // last record, number 2; No returns false and leaves the file and Edited as they were.
        // Earlier bytes are kept either way.
        EXPECT_EQ(SaveCommand(context, state, seal), yes);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].contains(QStringLiteral("「r1」"))) << asked[0].toStdString();
        EXPECT_EQ(dir.read("orvan.dat").left(before.size()), before) << yes;
        if (yes) {
            ASSERT_EQ(Count(), 3);
            EXPECT_EQ(NameIn(Record("orvan.dat", 2)), "r1");
            EXPECT_EQ(Decoded(Record("orvan.dat", 2)).Design, EditedDesign());
            EXPECT_EQ(state.EditingNr, 2);
            EXPECT_FALSE(state.Edited);
        } else {
            EXPECT_EQ(dir.read("orvan.dat"), before);
            EXPECT_TRUE(state.Edited);
        }
    }
}

// The record's name goes with the remembered state: another program's change between two
// runs does not make the restored design's Save write over another record.
TEST_F(Library, ARestoredDesignFindsItsRecordByNameToo) {
    WriteLibrary({"r0", "r1", "r2"});
    SetInitFlag(true);
    state.Edited = false;
    names = {"r2"};
    ASSERT_TRUE(OpenCommand(context, state, seal));
    state.Design = EditedDesign();
    state.Edited = true;
    answers = {false};
    // The close remembers the record's name with its number. After r0 is deleted between runs, the
    // restored design's Save finds r2 at 1 instead of writing over r3 at 2.
    Close(context, state, seal);
    TEditorState other;
    ASSERT_TRUE(DeleteRecordByName(dir.path(), "r0", other));
    TEditorState next;
    RestoreAtStartup(context, next);
    ASSERT_TRUE(SaveCommand(context, next, seal));
    EXPECT_EQ(next.EditingNr, 1);
    EXPECT_EQ(NameIn(Record("orvan.dat", 1)), "r2");
    EXPECT_EQ(Decoded(Record("orvan.dat", 1)).Design, EditedDesign());
}

// Closing when the settings cannot be written keeps the design the last close
// remembered: last.dat goes only once its replacement is written.
TEST_F(Library, ClosingWhereTheSettingsCannotBeWrittenKeepsTheRememberedDesign) {
    SetInitFlag(true);
    const QByteArray last = PlainRawRecord("").String(16488, 4, "last").bytes;
    dir.write("last.dat", last);
    const QByteArray ini = dir.read("orvan.ini");
    state.Edited = false;
    {
        // The settings may not grow, so the close throws. last.dat is replaced only after its
        // settings are written, and here both files keep their old bytes.
        const TFileSizeLimit limit(std::size_t(ini.size()));  // the settings may not grow
        EXPECT_THROW(Close(context, state, seal), OrvanError);
    }
    EXPECT_EQ(dir.read("last.dat"), last);
    EXPECT_EQ(dir.read("orvan.ini"), ini);
}

// An append never takes the library past the size its readers accept: it is refused
// with the reason first, and the library still lists.
TEST_F(Library, AnAppendStopsAtTheSizeTheReadersAccept) {
    // The largest whole number of records within kMaxRecordFileBytes. One more record would go
    // past the limit.
    const qint64 full = (kMaxRecordFileBytes / kRawRecordSize) * kRawRecordSize;
    {
        QFile file(dir.file("orvan.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(full));  // sparse: no disk space needed
    }
    state.Edited = true;
    try {
        WriteNamedRecord(context.Folder, state, seal, "one more", false);
        ADD_FAILURE() << "no error";
    } catch (const OrvanError& e) {
        // The refusal names the file and the size limit. The file keeps its size, nothing is
        // reported as saved, the design stays edited and the library still counts every record.
        EXPECT_TRUE(e.message().contains("orvan.dat")) << e.what();
        EXPECT_TRUE(e.message().contains(QString::number(kMaxRecordFileBytes))) << e.what();
    }
    EXPECT_EQ(QFileInfo(dir.file("orvan.dat")).size(), full);
    EXPECT_TRUE(informed.empty());
    EXPECT_TRUE(state.Edited);
    EXPECT_EQ(LibraryRecordCount(dir.path()), int(full / kRawRecordSize));
}
