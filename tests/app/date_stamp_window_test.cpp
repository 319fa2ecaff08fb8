#include "app/layout_page.h"
#include "find_control.h"
#include "app/main_window.h"
#include "app/memo_edit.h"
#include "app/seal_clipboard.h"
#include "app/seal_document.h"
#include "app/text_page.h"

#include "library/library_context.h"
#include "library/seal_record_io.h"
#include "library/thumbnail.h"
#include "model/seal_size.h"
#include "model/sjis.h"
#include "output/crop.h"
#include "render/settings_cache.h"
#include "render/raster.h"
#include "render/seal_render.h"
#include "render/screen_dpi.h"
#include "browser_steps.h"
#include "scripted_user.h"
#include "support/temp_folder.h"

#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace orvan;

namespace {

class DateStampWindowTest : public testing::Test {
protected:
    DateStampWindowTest() : window(folder.path()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QLineEdit* DateEdit() { return window.findChild<QLineEdit*>(QStringLiteral("DateEdit")); }
    QLabel* DateNotice() { return window.findChild<QLabel*>(QStringLiteral("DateNotice")); }

    void TypeDate(const QString& text) {
        DateEdit()->selectAll();
        QTest::keyClick(DateEdit(), Qt::Key_Delete);
        QTest::keyClicks(DateEdit(), text);
    }

    TempFolder folder;
    MainWindow window;
};

TEST_F(DateStampWindowTest, MenuStartsTheReadyDateStamp) {
    EXPECT_EQ(Find<QAction>(window, control::kNewDateStampAction)->text(),
              QStringLiteral("日付印を新規作成(&D)"));
    Find<QAction>(window, control::kNewDateStampAction)->trigger();
    const TSealDesign& d = window.Document().Design();
    EXPECT_EQ(FromSjis(d.Lines), QStringLiteral("営業部\r\n{日付:yy.mm.dd}\r\n山田"));
    EXPECT_EQ(d.FrameShape, FrameDateStamp);
    // 18 mm across the ring: 68 pixels at 96 dpi, the diameter 62 and the pen 1.5 times on
    // either side.
    EXPECT_EQ(OuterPixels(d.DiameterV, d.FrameWidth), (18 * ScreenLogicalDpi() * 10 + 127) / 254);
    EXPECT_EQ(d.DiameterH, d.DiameterV);
    EXPECT_EQ(d.FrameWidth, 2);
    EXPECT_EQ(d.InkColor, clRed);
    EXPECT_FALSE(window.Document().Edited());
    EXPECT_EQ(Find<QComboBox>(window, control::kShapeList)->currentText(),
              QStringLiteral("日付印"));
    EXPECT_EQ(Find<MemoEdit>(window, control::kTextBox)->Text(),
              QStringLiteral("営業部\n{日付:yy.mm.dd}\n山田"));

    // An edited design is offered for saving first; "No" discards it.
    window.Document().Edit([](TSealDesign& x) { x.FrameShape = FrameCircle; });
    ScriptedUser user;
    user.Answer(QMessageBox::No);
    Find<QAction>(window, control::kNewDateStampAction)->trigger();
    EXPECT_EQ(window.Document().Design().FrameShape, FrameDateStamp);
}

// The date box: empty is today; a date changes the drawing but not the design's record;
// the date stays while the state is redrawn; what cannot be read is told beside the text.
TEST_F(DateStampWindowTest, DateBoxSetsTheDayOfTheFields) {
    Find<QAction>(window, control::kNewDateStampAction)->trigger();
    EXPECT_EQ(DateEdit()->text(), QString());
    EXPECT_FALSE(window.Document().Design().StampDate);

    TypeDate(QStringLiteral("2027-01-05"));
    EXPECT_EQ(window.Document().Design().StampDate, (TCalendarDate{2027, 1, 5}));
    EXPECT_FALSE(window.Document().Edited());
    EXPECT_TRUE(DateNotice()->text().isEmpty());
    TSealDesign typed = window.Document().Design();
    typed.StampDate.reset();
    typed.Lines = ToSjis(QStringLiteral("営業部\r\n27.01.05\r\n山田"));
    QImage expected = NewRaster(kSealWidth, kSealHeight);
    RenderSeal(expected, typed, CurrentCharBoxOptions(folder.path()));
    EXPECT_EQ(window.Document().SealImage(), expected);
    // The copy (drawn afresh at 600 dpi) shows the same day.
    Find<QAction>(window, control::kCopyAction)->trigger();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->data(QStringLiteral("image/png")),
              SealMimeData(typed, folder.path())->data(QStringLiteral("image/png")));

    // A state put in without a file command keeps the day.
    TEditorState loaded = window.Document().State();
    loaded.Design = NewDateStampDesign("IPAGothic", "IPAGothic", 80);
    window.Document().ReplaceState(loaded);
    EXPECT_EQ(window.Document().Design().StampDate, (TCalendarDate{2027, 1, 5}));

    TypeDate(QStringLiteral("2027-13-01"));
    EXPECT_FALSE(window.Document().Design().StampDate);
    EXPECT_TRUE(DateNotice()->text().contains(QStringLiteral("2027-13-01")));
    TypeDate(QString());
    EXPECT_TRUE(DateNotice()->text().isEmpty());

    // A field that cannot be read: told beside the text, no box at every key.
    for (const QChar c : QStringLiteral("{日付:xx}"))
        QTest::sendKeyEvent(QTest::Click, Find<MemoEdit>(window, control::kTextBox),
                            Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_TRUE(DateNotice()->text().contains(QStringLiteral("{日付:xx}")));
    EXPECT_TRUE(DateNotice()->toolTip().contains(QStringLiteral("{日付:和暦}")));
}

// The day belongs to the design on screen: New, New date stamp and Open start without it.
TEST_F(DateStampWindowTest, NewAndOpenForgetTheDay) {
    folder.write("orvan.dat", [] {
        QByteArray r(16956, '\0');
        const char name[] = "\x03" "one";
        std::copy(name, name + 4, r.begin());
        r[16488] = 2; r[16489] = 'A'; r[16490] = 'B';
        r[16900] = 1; r[16902] = 2; r[16904] = 68; r[16908] = 68; r[16912] = 1;
        return r;
    }());
    const struct {
        const char* action;
        std::function<void(ScriptedUser&)> answer;
    } commands[] = {
        {control::kNewAction, [](ScriptedUser&) {}},
        {control::kNewDateStampAction, [](ScriptedUser&) {}},
        {control::kOpenAction, [](ScriptedUser& user) { user.Then(DoubleClickItem(0)); }},
    };
    for (const auto& c : commands) {
        TypeDate(QStringLiteral("2027-01-05"));
        ASSERT_TRUE(window.Document().StampDate()) << c.action;
        ScriptedUser user;
        c.answer(user);
        Find<QAction>(window, c.action)->trigger();
        EXPECT_EQ(DateEdit()->text(), QString()) << c.action;
        EXPECT_FALSE(window.Document().StampDate()) << c.action;
        EXPECT_FALSE(window.Document().Design().StampDate) << c.action;
    }
    EXPECT_EQ(window.Document().Design().Lines, "AB");  // the Open did load
    // A date half typed is forgotten too, and its notice with it.
    TypeDate(QStringLiteral("2027-1"));
    EXPECT_FALSE(DateNotice()->text().isEmpty());
    Find<QAction>(window, control::kNewAction)->trigger();
    EXPECT_EQ(DateEdit()->text(), QString());
    EXPECT_TRUE(DateNotice()->text().isEmpty());
}

// The notice under the text box shows its whole message, however long: wrapped within its
// width, its height taking every line, over what lies below it.
TEST_F(DateStampWindowTest, TheNoticeShowsItsWholeMessage) {
    const QString fields = QStringLiteral("{日付:xx} {日付:和暦:yy} {日付:abc} {日付:qq.ww}");
    for (const QString& typed : {QStringLiteral("2027-13-01"), QStringLiteral("9999-99-99-99-99-99")}) {
        TypeDate(typed);
        QLabel* notice = DateNotice();
        EXPECT_TRUE(notice->text().contains(typed)) << notice->text().toStdString();
        EXPECT_TRUE(notice->text().endsWith(QStringLiteral("今日の日付を使います"))) << notice->text().toStdString();
        EXPECT_EQ(notice->width(), 241);
        EXPECT_TRUE(notice->wordWrap());
        EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));
        // Every line is within the width, as the label lays it out.
        const QRect needed = notice->fontMetrics().boundingRect(
            QRect(0, 0, notice->width(), 10000), Qt::TextWordWrap, notice->text());
        EXPECT_LE(needed.width(), notice->width());
        EXPECT_LE(needed.height(), notice->height());
        EXPECT_TRUE(notice->isVisible());
        // Above its neighbours, so that nothing hides its lines.
        EXPECT_EQ(notice->parentWidget()->children().last(), notice);
    }
    TypeDate(QString());
    window.Document().EditText(fields);
    QLabel* notice = DateNotice();
    for (const QString& f : fields.split(' '))
        EXPECT_TRUE(notice->text().contains(f)) << notice->text().toStdString();
    EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));
    window.Document().EditText(QString());
    EXPECT_EQ(notice->geometry(), QRect(8, 129, 241, 15));
}

// The window's seal equals orvan-cli's rendering of the same record with the same date.
TEST_F(DateStampWindowTest, WindowDrawsWhatTheCommandLineDraws) {
    Find<QAction>(window, control::kNewDateStampAction)->trigger();
    TypeDate(QStringLiteral("2027-01-05"));
    TLibraryUi ui;
    ui.AskYesNo = [](const QString&) { return true; };
    ui.Inform = [](const QString&) {};
    ui.BrowseName = [](const QString&) { return std::optional<std::string>(); };
    const TLibraryContext context{folder.path(), window.Document().Fonts(), ui};
    TEditorState saved = window.Document().State();
    WriteNamedRecord(context.Folder, saved, window.Document().SealImage(),
                     ToSjis(QStringLiteral("日付印")), false);

    // The library's picture is that of the day shown.
    const std::optional<TSealRecord> stored = LoadLibraryRecord(folder.path(), 0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Design.Lines, window.Document().Design().Lines);
    TSealDesign typed = window.Document().Design();
    typed.StampDate.reset();
    typed.Lines = ToSjis(QStringLiteral("営業部\r\n27.01.05\r\n山田"));
    QImage typedSeal = NewRaster(kSealWidth, kSealHeight);
    RenderSeal(typedSeal, typed, CurrentCharBoxOptions(folder.path()));
    EXPECT_EQ(stored->Thumbnail, MakeThumbnail(typedSeal, typed));

    QProcess cli;
    cli.start(QStringLiteral(ORVAN_BINARY_DIR "/src/cli/orvan-cli"),
              {"--dir", folder.path(), "render", "--name", QStringLiteral("日付印"), "--date",
               "2027-01-05", "--type", "bmp", "--out", folder.file(QStringLiteral("cli.bmp"))});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QImage written =
        QImageReader(folder.file(QStringLiteral("cli.bmp"))).read().convertToFormat(QImage::Format_RGB32);
    const std::optional<QImage> crop =
        CropToContent(window.Document().SealImage(), window.Document().Design());
    ASSERT_TRUE(crop);
    EXPECT_EQ(written, crop->convertToFormat(QImage::Format_RGB32));
}

}  // namespace
