// The library commands as the window runs them: real message boxes and the real browser,
// answered from the test as a user would.
#include "app/close_flow.h"
#include "app/control_places.h"
#include "app/guarded.h"
#include "app/library_ui.h"
#include "browser_steps.h"
#include "library/library_commands.h"
#include "library/library_file.h"
#include "library_fixture.h"
#include "model/char_box_options.h"
#include "model/ini_file.h"
#include "ordinary_user.h"

#include <QDir>
#include <QFileInfo>

using namespace orvan;

namespace {

// Texts compared with what ScriptedUser records: the two browser captions, the save question and
// the saved notice.
const QString kSaveCaption = QStringLiteral("Orvanデータの保存");
const QString kOpenCaption = QStringLiteral("Orvanデータの読み込み");
const QString kSavePrompt = QStringLiteral("変更を保存しますか？");
const QString kSaved = QStringLiteral("保存しました");

// The browser: the user presses Cancel.
ScriptedUser::Step Cancel() {
    // The step receives the shown browser and clicks its Cancel button, found by object name.
    return [](QWidget* dialog) {
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(QLatin1String(control::browser::kCancelButton)),
            Qt::LeftButton);
    };
}

// Every test starts from an edited design that belongs to no record, together with a seal image
// and a shown parent window.
class LibraryWindow : public ::testing::Test {
protected:
    TempFolder dir;
    TFontLists fonts{{"IPAGothic", "IPAMincho"}, {"IPAGothic", "IPAMincho"}};
    QWidget window;
    TEditorState state = EditedState();
    QImage seal = PaintedSeal();

    // Edited is true, so New and closing ask the save question first.
    static TEditorState EditedState() {
        TEditorState s;
        s.Design = NewDesign("IPAMincho", "IPAMincho");
        s.Design.Lines = "\x8e\x52\x93\x63";  // 山田
        s.Design.Direction = 2;
        s.Edited = true;
        return s;
    }

    // The context's browser call opens the real browser on the given folder. It applies each
    // reported deletion to the state through FollowDeletion, then returns the chosen name.
    TLibraryContext Context(const QString& folder) {
        // As the window's document does: the browser's deletions applied to the state.
        TLibraryUi ui = MakeLibraryUi(&window);
        ui.BrowseName = [this, folder](const QString& caption) {
            const LibraryBrowserResult result = BrowseLibrary(&window, folder, caption);
            // Deletions are applied in the order the browser reports them.
            for (const int number : result.Deleted) FollowDeletion(state, number);
            return result.Name;
        };
        return {folder, fonts, ui};
    }
    TLibraryContext Context() { return Context(dir.path()); }

    // Runs a command as a window handler does; false when it showed an error.
    template <typename Command>
    bool Run(Command command) {
        // RunGuarded shows any error as a message box, which the test's script answers, and
        // returns false in that case.
        return RunGuarded(&window, command);
    }
};

using Texts = std::vector<QString>;

// The bytes of a file; empty when there is none.
QByteArray Contents(const QString& path) {
    // A missing or unreadable file gives empty bytes, so "no file" before and after compares
    // equal.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(LibraryWindow, SaveAsWithANewNameAppendsAndTellsSaved) {
    dir.write("orvan.dat", LibraryBytes({"one", "two"}));
    const TLibraryContext context = Context();
    ScriptedUser script;
    // The script types "new" in the browser and accepts, then answers OK to the saved notice.
    script.Then(TypeNameAndOk("new")).Answer(QMessageBox::Ok);
    EXPECT_TRUE(Run([&] { SaveAsCommand(context, state, seal); }));
    EXPECT_EQ(script.seen, (Texts{kSaveCaption, kSaved}));
    EXPECT_EQ(script.buttons.at(1), QMessageBox::Ok);
    const QByteArray file = dir.read("orvan.dat");
    ASSERT_EQ(file.size(), 3 * kRawRecordSize);
    // The appended third record starts with the length byte 3, followed by the name "new".
    EXPECT_EQ(file.mid(2 * kRawRecordSize, 4), QByteArray("\x03new", 4));
    // EditingNr becomes 2, the index of the appended record, and the design counts as saved.
    EXPECT_EQ(state.EditingNr, 2);
    EXPECT_FALSE(state.Edited);
}

TEST_F(LibraryWindow, SaveAsWithAnExistingNameInAnotherCaseAsksAndNoWritesNothing) {
    dir.write("orvan.dat", LibraryBytes({"one", "two", "three"}));
    const QByteArray before = dir.read("orvan.dat");
    const TLibraryContext context = Context();
    ScriptedUser script;
    // "TWO" matches "two" regardless of case; answering No leaves the file, EditingNr -1 and the
    // edited flag unchanged.
    script.Then(TypeNameAndOk("TWO")).Answer(QMessageBox::No);
    EXPECT_TRUE(Run([&] { SaveAsCommand(context, state, seal); }));
    EXPECT_EQ(script.seen, (Texts{kSaveCaption, QStringLiteral("「TWO」は既に存在します。上書きしますか？")}));
    EXPECT_EQ(script.buttons.at(1), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(dir.read("orvan.dat"), before);
    EXPECT_EQ(state.EditingNr, -1);
    EXPECT_TRUE(state.Edited);
}

TEST_F(LibraryWindow, SaveOfANewDesignAsksForAName) {
    const TLibraryContext context = Context();
    ScriptedUser script;
    script.Then(Cancel());
    // With no record yet, Save asks for a name through the browser; Cancel leaves no library file
    // behind.
    EXPECT_TRUE(Run([&] { SaveCommand(context, state, seal); }));
    EXPECT_EQ(script.seen, (Texts{kSaveCaption}));
    EXPECT_FALSE(QFileInfo::exists(dir.file("orvan.dat")));
    EXPECT_TRUE(state.Edited);
}

TEST_F(LibraryWindow, OpenOfTheSecondRecordLoadsIt) {
    dir.write("orvan.dat", LibraryBytes({"one", "two", "three"}));
    // Nothing is edited, so Open shows only the browser and no save question.
    state.Edited = false;
    const TLibraryContext context = Context();
    ScriptedUser script;
    script.Then(DoubleClickItem(1));
    EXPECT_TRUE(Run([&] { OpenCommand(context, state, seal); }));
    EXPECT_EQ(script.seen, (Texts{kOpenCaption}));
    // The fixture gives record 1 the text "text two", which must become the design's lines.
    EXPECT_EQ(state.Design.Lines, "text two");
    EXPECT_EQ(state.EditingNr, 1);
    EXPECT_FALSE(state.Edited);
}

TEST_F(LibraryWindow, NewAsksOnceWhileEditedAndNotAtAllOtherwise) {
    const TLibraryContext context = Context();
    {
        ScriptedUser script;
        script.Answer(QMessageBox::No);
        EXPECT_TRUE(Run([&] { NewCommand(context, state, seal); }));
        EXPECT_EQ(script.seen, (Texts{kSavePrompt}));
        EXPECT_EQ(script.buttons.at(0), QMessageBox::Yes | QMessageBox::No);
    }
    // New installs a fresh design built from the first face of each font list.
    EXPECT_EQ(state.Design, NewDesign("IPAGothic", "IPAGothic"));
    EXPECT_FALSE(state.Edited);
    // The second New has nothing edited, so no box may appear.
    ScriptedUser none;
    EXPECT_TRUE(Run([&] { NewCommand(context, state, seal); }));
    EXPECT_TRUE(none.seen.empty());
}

// A save, a save over, a deletion of last.dat and the writing of last.dat that the file
// system refuses: the error names the file and the reason, and nothing changes.
enum class Refusal { LibraryIsAFolder, FolderIsAFile, LibraryReadOnly, LastStateIsAFolder };

class RefusedWrite : public LibraryWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedWrite, ShowsTheFileAndTheReasonAndChangesNothing) {
    QString folder = dir.path();
    QString file = QStringLiteral("orvan.dat");
    QString reason;
    ScriptedUser script;
    std::function<void(const TLibraryContext&)> command;
    // Each case sets up the refusal and chooses the folder, the expected file name in the error,
    // the reason text and the command.
    switch (GetParam()) {
        case Refusal::LibraryIsAFolder:
            ASSERT_TRUE(QDir(dir.path()).mkdir("orvan.dat"));
            reason = QStringLiteral("ファイルではなくフォルダーです。");
            script.Then(TypeNameAndOk("new"));
            command = [&](const TLibraryContext& c) { SaveAsCommand(c, state, seal); };
            break;
        case Refusal::FolderIsAFile:
            // A plain file named seals is used as the library folder, so the path runs through a
            // non-folder.
            dir.write("seals", "not a folder");
            folder = dir.file("seals");
            reason = QStringLiteral("パスの途中にフォルダーではないものがあります。");
            script.Then(TypeNameAndOk("new"));
            command = [&](const TLibraryContext& c) { SaveAsCommand(c, state, seal); };
            break;
        case Refusal::LibraryReadOnly:
            dir.write("orvan.dat", LibraryBytes({"one", "two"}));
            MakeReadOnlyForOthers(dir, "orvan.dat");
            // EditingNr 1 makes Save overwrite record 1 without asking for a name.
            state.EditingNr = 1;
            reason = QStringLiteral("アクセスが拒否されました。");
            command = [&](const TLibraryContext& c) { SaveCommand(c, state, seal); };
            break;
        case Refusal::LastStateIsAFolder:
            ASSERT_TRUE(QDir(dir.path()).mkdir("last.dat"));
            file = QStringLiteral("last.dat");
            reason = QStringLiteral("ファイルではなくフォルダーです。");
            // With nothing edited, the prompt asks nothing and the command goes straight on to
            // storing last.dat.
            state.Edited = false;
            command = [&](const TLibraryContext& c) {
                if (SavePrompt(c, state, seal, true)) StoreLastState(c, state);
            };
            break;
    }
    script.Answer(QMessageBox::Ok);
    // The close flow writes the settings before last.dat, as it should; the rest stays.
    auto entries = [&] {
        QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("orvan.ini"));
        return names;
    };
    const QStringList entriesBefore = entries();
    const QByteArray libraryBefore = Contents(dir.file("orvan.dat"));
    const TEditorState stateBefore = state;
    const TLibraryContext context = Context(folder);
    bool ok = true;
    // Only the read-only case runs as the ordinary user, for whom the file's permissions refuse
    // the write.
    if (GetParam() == Refusal::LibraryReadOnly) {
        AsOrdinaryUser user;
        ok = Run([&] { command(context); });
    } else {
        ok = Run([&] { command(context); });
    }
    EXPECT_FALSE(ok);
    ASSERT_FALSE(script.seen.empty());
    // The error is the last message shown, after any browser caption.
    const QString error = script.seen.back();
    EXPECT_TRUE(error.contains(file)) << error.toStdString();
    EXPECT_TRUE(error.contains(reason)) << error.toStdString();
    EXPECT_EQ(entries(), entriesBefore);
    EXPECT_EQ(Contents(dir.file("orvan.dat")), libraryBefore);
    EXPECT_EQ(state.Design, stateBefore.Design);
    EXPECT_EQ(state.Edited, stateBefore.Edited);
}

INSTANTIATE_TEST_SUITE_P(LibraryWindow, RefusedWrite,
                         ::testing::Values(Refusal::LibraryIsAFolder, Refusal::FolderIsAFile,
                                           Refusal::LibraryReadOnly, Refusal::LastStateIsAFolder));

// The close of the window: Yes, No and Cancel at the save question.
class Closing : public LibraryWindow {
protected:
    // RunCloseFlow is given the save question and the last-state store, and returns whether the
    // window may close.
    bool Close() {
        const TLibraryContext context = Context();
        return RunCloseFlow(
            &window, [&] { return SavePrompt(context, state, seal, true); },
            [&] { StoreLastState(context, state); });
    }
    QByteArray Settings() const { return dir.read("orvan.ini"); }
};

TEST_F(Closing, CancelAtTheSaveQuestionKeepsTheWindowOpenAndWritesNothing) {
    ScriptedUser script;
    script.Answer(QMessageBox::Cancel);
    EXPECT_FALSE(Close());
    EXPECT_EQ(script.seen, (Texts{kSavePrompt}));
    EXPECT_EQ(script.buttons.at(0), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The folder stays empty: no library, no last.dat and no settings.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(state.Edited);
}

TEST_F(Closing, YesWithoutANameKeepsTheWindowOpen) {
    ScriptedUser script;
    script.Answer(QMessageBox::Yes).Then(Cancel());
    EXPECT_FALSE(Close());
    EXPECT_EQ(script.seen, (Texts{kSavePrompt, kSaveCaption}));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(Closing, YesSavesOnceThenStoresTheLastState) {
    ScriptedUser script;
    script.Answer(QMessageBox::Yes).Then(TypeNameAndOk("kept")).Answer(QMessageBox::Ok);
    EXPECT_TRUE(Close());
    EXPECT_EQ(script.seen, (Texts{kSavePrompt, kSaveCaption, kSaved}));
    // Yes followed by a name writes one library record and one last.dat record, and the settings
    // record record 0 as saved.
    EXPECT_EQ(dir.read("orvan.dat").size(), kRawRecordSize);
    EXPECT_EQ(dir.read("last.dat").size(), kRawRecordSize);
    EXPECT_TRUE(Settings().contains("EditingNr=0\r\nEdited=0")) << Settings().toStdString();
}

TEST_F(Closing, NoStoresTheChangedDesignWithTheFlagOnAndNothingWithItOff) {
    {
        ScriptedUser script;
        script.Answer(QMessageBox::No);
        EXPECT_TRUE(Close());
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file("orvan.dat")));
    EXPECT_EQ(dir.read("last.dat").size(), kRawRecordSize);
    // No writes no library, but stores the changed design in last.dat with EditingNr -1 and Edited
    // 1.
    EXPECT_TRUE(Settings().contains("[init]\r\nEditingNr=-1\r\nEdited=1")) << Settings().toStdString();

    // With the remember flag off, the next close must remove last.dat.
    IniWriteBool(SettingsPath(dir.path()), "Init", "Init", false);
    ScriptedUser script;
    script.Answer(QMessageBox::No);
    EXPECT_TRUE(Close());
    EXPECT_FALSE(QFileInfo::exists(dir.file("last.dat")));
}

TEST_F(Closing, AFailingLastStateIsShownAndTheWindowClosesAllTheSame) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("last.dat"));
    state.Edited = false;
    ScriptedUser script;
    script.Answer(QMessageBox::Ok);
    // The failed last.dat write is shown, yet the close flow still returns true.
    EXPECT_TRUE(Close());
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_TRUE(script.seen[0].contains(QStringLiteral("last.dat"))) << script.seen[0].toStdString();
}

}  // namespace
