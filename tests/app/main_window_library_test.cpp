// The library in the window: its four file commands from the menu, the start-up restore
// and the close by the menu or the close box, driven as a user would.
#include "app/font_list_view.h"
#include "find_control.h"
#include "app/main_window.h"
#include "app/memo_edit.h"
#include "app/seal_document.h"
#include "app/text_page.h"
#include "browser_steps.h"
#include "library/library_file.h"
#include "library_fixture.h"
#include "model/char_box_options.h"
#include "model/ini_file.h"
#include "model/sjis.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QWindow>

#include <memory>

using namespace orvan;

namespace {

using Texts = std::vector<QString>;

const QString kSavePrompt = QStringLiteral("変更を保存しますか？");

class WindowLibrary : public ::testing::Test {
protected:
    TempFolder folder;
    std::unique_ptr<MainWindow> window;

    // Starts the program on the folder: the window shown, its start-up restore run.
    void Start() {
        window = std::make_unique<MainWindow>(folder.path());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    SealDocument& doc() { return window->Document(); }
    TextPage& text() { return *Find<TextPage>(*window, control::kTextPage); }

    // Types into the text box as a user does, which makes the design edited.
    void TypeText(const QString& typed) {
        Find<MemoEdit>(text(), control::kTextBox)->setFocus();
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, Find<MemoEdit>(text(), control::kTextBox),
                                Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void SetRememberFlag(bool on) {
        IniWriteBool(SettingsPath(folder.path()), "Init", "Init", on);
    }
};

TEST_F(WindowLibrary, OpenOfTheSecondRecordLoadsItAndSelectsItsFacesInBothLists) {
    Start();
    const std::vector<std::string>& full = doc().Fonts().Full;
    const std::vector<std::string>& half = doc().Fonts().Half;
    ASSERT_GE(full.size(), 2u);
    ASSERT_GE(half.size(), 3u);
    QByteArray library = LibraryBytes({"one", "two", "three"});
    // Record 1 with the second full-width and the third single-byte face, in other letter
    // cases, and its own face for single-byte characters.
    RawRecord second;
    second.bytes = RecordOf(library, 1);
    const std::string fullFace = QString::fromStdString(full[1]).toUpper().toStdString();
    const std::string halfFace = QString::fromStdString(half[2]).toLower().toStdString();
    second.String(16689, int(fullFace.size()), fullFace).String(16790, int(halfFace.size()), halfFace);
    second.Byte(16899, 0);
    library.replace(kRawRecordSize, kRawRecordSize, second.bytes);
    folder.write("orvan.dat", library);
    Find<QTabWidget>(*window, control::kPages)->setCurrentIndex(1);

    ScriptedUser user;
    user.Then(DoubleClickItem(1));
    Find<QAction>(*window, control::kOpenAction)->trigger();
    EXPECT_EQ(user.seen, (Texts{QStringLiteral("Orvanデータの読み込み")}));
    EXPECT_EQ(doc().Design().Lines, "text two");
    EXPECT_EQ(Find<FontListView>(text(), control::kFullFontList)->SelectedFace(), full[1]);
    EXPECT_EQ(Find<FontListView>(text(), control::kHalfFontList)->SelectedFace(), half[2]);
    EXPECT_EQ(Find<MemoEdit>(text(), control::kTextBox)->toPlainText(), QStringLiteral("text two"));
    EXPECT_EQ(Find<QTabWidget>(*window, control::kPages)->currentWidget(),
              Find<TextPage>(*window, control::kTextPage));
    EXPECT_EQ(doc().EditingNr(), 1);
    EXPECT_FALSE(doc().Edited());
}

TEST_F(WindowLibrary, NewWhileEditedAsksOnce) {
    Start();
    TypeText(QStringLiteral("山"));
    ASSERT_TRUE(doc().Edited());
    {
        ScriptedUser user;
        user.Answer(QMessageBox::No);
        Find<QAction>(*window, control::kNewAction)->trigger();
        EXPECT_EQ(user.seen, (Texts{kSavePrompt}));
    }
    EXPECT_EQ(Find<MemoEdit>(text(), control::kTextBox)->toPlainText(), QString());
    EXPECT_FALSE(doc().Edited());
    ScriptedUser none;
    Find<QAction>(*window, control::kNewAction)->trigger();
}

TEST_F(WindowLibrary, SaveAsThenSaveWriteTheRecordAndSayItIsSaved) {
    Start();
    TypeText(QStringLiteral("山田"));
    {
        ScriptedUser user;
        user.Then(TypeNameAndOk("yamada")).Answer(QMessageBox::Ok);
        Find<QAction>(*window, control::kSaveAsAction)->trigger();
        EXPECT_EQ(user.seen, (Texts{QStringLiteral("Orvanデータの保存"), QStringLiteral("保存しました")}));
    }
    EXPECT_EQ(folder.read("orvan.dat").left(7), QByteArray("\x06yamada"));
    EXPECT_EQ(doc().EditingNr(), 0);
    EXPECT_FALSE(doc().Edited());
    TypeText(QStringLiteral("太"));
    ScriptedUser user;
    user.Answer(QMessageBox::Ok);
    Find<QAction>(*window, control::kSaveAction)
        ->trigger();  // into record 0 under its name, without asking for one
    EXPECT_EQ(user.seen, (Texts{QStringLiteral("保存しました")}));
    EXPECT_EQ(folder.read("orvan.dat").size(), kRawRecordSize);
    EXPECT_FALSE(doc().Edited());
}

// The caption names the record being edited and marks unsaved changes through the window's
// modified state, as desktop programs do: what the window manager is given is checked.
TEST_F(WindowLibrary, TheCaptionShowsTheRecordAndTheEditedMark) {
    Start();
    auto shown = [this] { return window->windowHandle()->title(); };
    EXPECT_EQ(shown(), QStringLiteral("Orvan"));
    EXPECT_FALSE(window->isWindowModified());
    TypeText(QStringLiteral("山田"));
    EXPECT_EQ(shown(), QStringLiteral("*Orvan"));
    EXPECT_TRUE(window->isWindowModified());
    {
        ScriptedUser user;
        user.Then(TypeNameAndOk("yamada")).Answer(QMessageBox::Ok);
        Find<QAction>(*window, control::kSaveAsAction)->trigger();
    }
    EXPECT_EQ(shown(), QStringLiteral("yamada - Orvan"));
    TypeText(QStringLiteral("太"));
    EXPECT_EQ(shown(), QStringLiteral("*yamada - Orvan"));
    {
        ScriptedUser user;
        user.Answer(QMessageBox::No);  // the save question of New
        Find<QAction>(*window, control::kNewAction)->trigger();
    }
    EXPECT_EQ(shown(), QStringLiteral("Orvan"));
    EXPECT_FALSE(window->isWindowModified());
}

// A record's name is shown as it is, even one holding Qt's placeholder.
TEST_F(WindowLibrary, ARecordNamedWithThePlaceholderShowsItsName) {
    Start();
    TypeText(QStringLiteral("山田"));
    {
        ScriptedUser user;
        user.Then(TypeNameAndOk("a[*]b")).Answer(QMessageBox::Ok);
        Find<QAction>(*window, control::kSaveAsAction)->trigger();
    }
    // What a reader sees: zero-width characters aside.
    auto shown = [this] { return window->windowHandle()->title().remove(QChar(0x200B)); };
    EXPECT_EQ(shown(), QStringLiteral("a[*]b - Orvan"));
    TypeText(QStringLiteral("太"));
    EXPECT_EQ(shown(), QStringLiteral("*a[*]b - Orvan"));
}

TEST_F(WindowLibrary, ASaveWhereTheLibraryIsAFolderShowsTheErrorAndChangesNothing) {
    Start();
    ASSERT_TRUE(QDir(folder.path()).mkdir("orvan.dat"));
    TypeText(QStringLiteral("山"));
    const TSealDesign before = doc().Design();
    ScriptedUser user;
    user.Then(TypeNameAndOk("yama")).Answer(QMessageBox::Ok);
    Find<QAction>(*window, control::kSaveAsAction)->trigger();
    ASSERT_EQ(user.seen.size(), 2u);
    EXPECT_TRUE(user.seen[1].contains(QStringLiteral("orvan.dat"))) << user.seen[1].toStdString();
    EXPECT_TRUE(QFileInfo(folder.file("orvan.dat")).isDir());
    EXPECT_TRUE(QDir(folder.file("orvan.dat")).isEmpty());
    EXPECT_EQ(doc().Design(), before);
    EXPECT_TRUE(doc().Edited());
    EXPECT_TRUE(window->isVisible());
}

// Another program deletes a record in front of the open one: 上書き保存 finds the open
// design's record by its name, writes it there and says so; the record that moved into
// the old number keeps its design, and the caption still names the open record.
TEST_F(WindowLibrary, SaveAfterAnotherProgramMovedTheRecordsFindsItsOwnAndSaysSo) {
    const std::vector<std::string> names = {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7"};
    const QByteArray library = LibraryBytes(names);
    folder.write("orvan.dat", library);
    Start();
    {
        ScriptedUser user;
        user.Then(DoubleClickItem(5));
        Find<QAction>(*window, control::kOpenAction)->trigger();
    }
    ASSERT_EQ(doc().EditingNr(), 5);
    TypeText(QStringLiteral("山"));
    TEditorState other;  // the other program
    ASSERT_TRUE(DeleteRecordByName(folder.path(), "r0", other));
    ScriptedUser user;
    user.Answer(QMessageBox::Ok).Answer(QMessageBox::Ok);
    Find<QAction>(*window, control::kSaveAction)->trigger();
    ASSERT_EQ(user.seen.size(), 2u);
    EXPECT_EQ(user.seen[0], QStringLiteral("保存しました"));
    EXPECT_TRUE(user.seen[1].contains(QStringLiteral("「r5」"))) << user.seen[1].toStdString();
    const QByteArray now = folder.read("orvan.dat");
    ASSERT_EQ(now.size(), 7 * kRawRecordSize);
    EXPECT_EQ(RecordOf(now, 5), RecordOf(library, 6));  // r6 as it was
    EXPECT_EQ(RecordOf(now, 4).left(3), QByteArray("\x02r5"));
    EXPECT_NE(RecordOf(now, 4), RecordOf(library, 5));  // the window's design went there
    EXPECT_EQ(doc().EditingNr(), 4);
    EXPECT_FALSE(doc().Edited());
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("r5 - Orvan"));
}

// Records deleted in the browser come back to the document, which keeps the open design's
// number on its record, forgets it with its record, and tells the window (the caption).
TEST_F(WindowLibrary, DeletionsInTheBrowserKeepTheOpenRecordsNumber) {
    folder.write("orvan.dat", LibraryBytes({"r0", "r1", "r2", "r3"}));
    Start();
    {
        ScriptedUser user;
        user.Then(DoubleClickItem(2));
        Find<QAction>(*window, control::kOpenAction)->trigger();
    }
    ASSERT_EQ(doc().EditingNr(), 2);
    const struct {
        int deleted, editingNr;
        const char* caption;
    } steps[] = {{0, 1, "r2 - Orvan"}, {1, -1, "Orvan"}};
    for (const auto& step : steps) {
        QSignalSpy changed(&doc(), &SealDocument::changed);
        ScriptedUser user;
        user.Then(DeleteItemAndCancel(step.deleted)).Answer(QMessageBox::Yes);
        Find<QAction>(*window, control::kOpenAction)->trigger();
        EXPECT_EQ(doc().EditingNr(), step.editingNr) << step.deleted;
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_EQ(window->windowHandle()->title(), QString::fromUtf8(step.caption));
    }
    EXPECT_EQ(LibraryNames(folder.path()), (std::vector<std::string>{"r1", "r3"}));
}

// Closing by the menu's exit and by the window's close box runs the same flow.
class ClosingTheWindow : public WindowLibrary, public ::testing::WithParamInterface<bool> {
protected:
    void Close() {
        if (GetParam())
            Find<QAction>(*window, control::kQuitAction)->trigger();
        else
            window->close();
    }
};

TEST_P(ClosingTheWindow, WithTheFlagOnStoresTheStateAndTheNextStartRestoresItEdited) {
    SetRememberFlag(true);
    Start();
    TypeText(QStringLiteral("山"));
    {
        ScriptedUser user;
        user.Answer(QMessageBox::No);
        Close();
        EXPECT_EQ(user.seen, (Texts{kSavePrompt}));
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(folder.read("last.dat").size(), kRawRecordSize);
    const QByteArray ini = folder.read("orvan.ini");
    EXPECT_TRUE(ini.contains("EditingNr=-1")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("Edited=1")) << ini.toStdString();

    window.reset();
    Start();
    EXPECT_EQ(FromSjis(doc().Design().Lines), QStringLiteral("山"));
    EXPECT_EQ(Find<MemoEdit>(text(), control::kTextBox)->toPlainText(), QStringLiteral("山"));
    EXPECT_TRUE(doc().Edited());  // so the next close asks again
    EXPECT_EQ(doc().EditingNr(), -1);
}

TEST_P(ClosingTheWindow, WithTheFlagOffLeavesNoLastState) {
    folder.write("last.dat", LibraryBytes({""}));
    SetRememberFlag(false);
    Start();
    ScriptedUser none;  // nothing edited: no question
    Close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder.file("last.dat")));
}

TEST_P(ClosingTheWindow, CancelAtTheSaveQuestionKeepsTheWindowOpen) {
    Start();
    TypeText(QStringLiteral("山"));
    ScriptedUser user;
    user.Answer(QMessageBox::Cancel);
    Close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(doc().Edited());
    EXPECT_FALSE(QFileInfo::exists(folder.file("last.dat")));
}

INSTANTIATE_TEST_SUITE_P(ByMenuAndByCloseBox, ClosingTheWindow, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Menu" : "CloseBox"; });

// A lost or spoilt orvan.ini costs nothing: the remembered design comes back, and a close
// without edits leaves last.dat as it was, byte for byte.
class LostSettings : public WindowLibrary, public ::testing::WithParamInterface<const char*> {};

TEST_P(LostSettings, TheRememberedDesignComesBackAndStays) {
    Start();
    TypeText(QStringLiteral("山田"));
    {
        ScriptedUser user;
        user.Answer(QMessageBox::No);
        window->close();
    }
    const QByteArray remembered = folder.read("last.dat");
    ASSERT_EQ(remembered.size(), kRawRecordSize);
    window.reset();

    QFile::remove(SettingsPath(folder.path()));
    if (*GetParam()) folder.write("orvan.ini", QByteArray(GetParam()));
    {
        ScriptedUser none;  // no message, no question
        Start();
        EXPECT_EQ(Find<MemoEdit>(text(), control::kTextBox)->toPlainText(), QStringLiteral("山田"));
        EXPECT_FALSE(doc().Edited());
        window->close();
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(folder.read("last.dat"), remembered);
}

INSTANTIATE_TEST_SUITE_P(MissingOrGarbage, LostSettings,
                         ::testing::Values("", "\x7F" "ELF\x02\x01[\xff\xfe=\n\x00\x00Init\x00"),
                         [](const auto& p) { return *p.param ? "Garbage" : "Missing"; });

// A face the text needs is missing: told once, never at every key, and the window closes
// at the first try. Without any Japanese face the start says which package brings one;
// with a stored face that is not installed the notice under the text box says so.
TEST_F(WindowLibrary, AMissingFaceIsToldOnceAndNeverKeepsTheWindowOpen) {
    const struct {
        const char* what;
        bool japaneseInstalled;
        const char* noticed;
    } cases[] = {{"no Japanese face", false, "fonts-noto-cjk"},
                 {"stored face not installed", true, "全角文字のフォント"}};
    for (const auto& c : cases) {
        folder.write("last.dat", PlainRawRecord("").String(16689, 10, "NoSuchFace").bytes);
        {
            ScriptedUser user;
            if (!c.japaneseInstalled) user.Answer(QMessageBox::Ok);
            if (c.japaneseInstalled) {
                Start();
            } else {
                window = std::make_unique<MainWindow>(folder.path(), TFontLists{{}, {"DejaVu Sans"}});
                window->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            }
            ASSERT_EQ(doc().Design().FullFont, "") << c.what;
            TypeText(QStringLiteral("山田"));
            EXPECT_EQ(user.seen.size(), c.japaneseInstalled ? 0u : 1u) << c.what;
            if (!c.japaneseInstalled) {
                EXPECT_TRUE(user.Said(0).contains("fonts-ipaexfont-mincho")) << user.Said(0).toStdString();
                EXPECT_TRUE(user.Said(0).contains("fonts-noto-cjk")) << user.Said(0).toStdString();
            }
        }
        EXPECT_EQ(doc().Design().Lines, ToSjis(QStringLiteral("山田"))) << c.what;
        const QLabel* notice = Find<QLabel>(text(), control::kDateNotice);
        EXPECT_TRUE(notice->text().contains(QString::fromUtf8(c.noticed))) << notice->text().toStdString();
        {
            ScriptedUser user;
            user.Answer(QMessageBox::No);
            window->close();
            EXPECT_EQ(user.seen, (Texts{kSavePrompt})) << c.what;
        }
        EXPECT_FALSE(window->isVisible()) << c.what;
        window.reset();
    }
}

// A damaged last.dat is told once, by name, kept as last.dat.bad, and the window starts
// with a new design that takes typing without another word.
TEST_F(WindowLibrary, ADamagedLastStateIsToldOnceKeptAsideAndANewDesignStarts) {
    QByteArray damaged(kRawRecordSize, '\0');
    for (int i = 0; i < damaged.size(); ++i) damaged[i] = char((i * 151 + 7) % 256);
    folder.write("last.dat", damaged);
    {
        ScriptedUser user;
        user.Answer(QMessageBox::Ok);
        Start();
        TypeText(QStringLiteral("山田"));
        ASSERT_EQ(user.seen.size(), 1u);
        EXPECT_TRUE(user.Said(0).contains(QDir::toNativeSeparators(folder.file("last.dat")) + " "))
            << user.Said(0).toStdString();
        EXPECT_TRUE(user.Said(0).contains(QDir::toNativeSeparators(folder.file("last.dat.bad"))))
            << user.Said(0).toStdString();
    }
    EXPECT_EQ(folder.read("last.dat.bad"), damaged);
    EXPECT_FALSE(QFileInfo::exists(folder.file("last.dat")));
    EXPECT_EQ(doc().Design().Lines, ToSjis(QStringLiteral("山田")));
    EXPECT_EQ(doc().Design().FullFont, FirstFace(doc().Fonts().Full));
    EXPECT_EQ(doc().EditingNr(), -1);
}

}  // namespace
