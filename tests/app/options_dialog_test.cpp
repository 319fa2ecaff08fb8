/*
 * Tests the options dialog for character box sizes, which is built over a folder path, shows ten
 * spin boxes and a check box loaded from the settings file there, and writes them back only on its
 * accept button. Helpers find children by object name or exact visible text, read the written
 * settings file back as bare lines, and answer a message box from inside its own modal loop. Each
 * test makes its own TempFolder, so a settings file written by one test never reaches another.
 * kSpinKeys pairs each spin's object name with its key in file order, and several tests index
 * parallel arrays by that order.
 */
#include "app/control_places.h"
#include "app/options_dialog.h"
#include "model/char_box_options.h"
#include "model/init_settings.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace orvan;

namespace {

// The spins in the order of the settings keys, with the keys they edit.
const std::pair<const char*, const char*> kSpinKeys[] = {
    {control::options::kOneCharWidth, "1sei_wd"},
    {control::options::kOneCharHeight, "1sei_ht"},
    {control::options::kTwoCharWidth, "2sei_wd"},
    {control::options::kTwoCharHeight, "2sei_ht"},
    {control::options::kThreeCharWidth, "3sei_wd"},
    {control::options::kThreeCharHeight, "3sei_ht"},
    {control::options::kMultiLineWidth, "seimei_wd"},
    {control::options::kMultiLineHeight, "seimei_ht"},
    {control::options::kRectWidth, "rect_wd"},
    {control::options::kRectHeight, "rect_ht"},
};

// Returns null when no spin has that object name; only some tests assert before using the result.
QSpinBox* Spin(const QDialog& dialog, const char* name) {
    return dialog.findChild<QSpinBox*>(QString::fromLatin1(name));
}

// Matches the visible text exactly, so the Japanese captions must agree character for character;
// the first match in findChildren order wins.
QPushButton* Button(const QDialog& dialog, const QString& text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

QLabel* Label(const QDialog& dialog, const QString& text) {
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (l->text() == text) return l;
    return nullptr;
}

// The settings file as lines without their line ends.
QStringList Lines(const TempFolder& dir) {
    // Reads the bytes one to one as Latin-1; every expected line is plain ASCII, so this gives the
    // same text as any other reading.
    QString text = QString::fromLatin1(dir.read("orvan.ini"));
    // Dropping the carriage returns before splitting makes CRLF and LF files compare alike;
    // SkipEmptyParts drops the empty piece after the last line end.
    text.replace(QStringLiteral("\r"), QString());
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Clicks the first button of the next modal box that appears and returns its text there.
void AnswerNextBox(QString* text) {
    // A zero timer fires once the event loop turns, which happens inside the modal loop the click
    // starts; until a message box is the active modal widget it schedules itself again.
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return AnswerNextBox(text);
        *text = box->text();
        // Clicks the first button in the box's list whatever its role, which ends the modal loop
        // so the click in the test returns.
        box->buttons().front()->click();
    });
}

}  // namespace

TEST(OptionsDialog, OkWithoutSettingsFileWritesTheTenKeysAndTheFlag) {
    TempFolder dir;
    OptionsDialog dialog(dir.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const auto& [name, key] : kSpinKeys) {
        ASSERT_NE(Spin(dialog, name), nullptr) << name;
        // Without a file, the two rect keys default to 98 and all others to 95.
        EXPECT_EQ(Spin(dialog, name)->value(), QByteArray(key).startsWith("rect") ? 98 : 95) << name;
    }
    EXPECT_TRUE(dialog.findChild<QCheckBox*>()->isChecked());

    QTest::mouseClick(Button(dialog, QStringLiteral("決定")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // The expected lines fix the section names, the key order and the bare key=value form.
    EXPECT_EQ(Lines(dir), (QStringList{"[CharBoxSize]", "1sei_wd=95", "1sei_ht=95", "2sei_wd=95", "2sei_ht=95",
                                       "3sei_wd=95", "3sei_ht=95", "seimei_wd=95", "seimei_ht=95", "rect_wd=98",
                                       "rect_ht=98", "[Init]", "Init=1"}));
}

TEST(OptionsDialog, TypedValuesAndTheFlagAreWrittenOnOk) {
    TempFolder dir;
    OptionsDialog dialog(dir.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QSpinBox* spin = Spin(dialog, control::options::kThreeCharHeight);  // 3sei_ht
    spin->setFocus();
    // Selecting all first makes the typed 42 replace 95 instead of being appended to it.
    spin->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(spin, QStringLiteral("42"));
    QTest::keyClick(Spin(dialog, control::options::kRectWidth), Qt::Key_Up);  // rect_wd 98 -> 99
    // Clicking the ticked check box unticks it, so the written flag must read false.
    QTest::mouseClick(dialog.findChild<QCheckBox*>(), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, QStringLiteral("決定")), Qt::LeftButton);

    const TCharBoxOptions o = LoadCharBoxOptions(dir.path());
    EXPECT_EQ(o.ThreeCharHeight, 42);
    EXPECT_EQ(o.RectWidth, 99);
    // An untouched spin keeps 95, showing that only the edited values change.
    EXPECT_EQ(o.ThreeCharWidth, 95);
    EXPECT_FALSE(ReadInitFlag(dir.path()));
}

TEST(OptionsDialog, CancelEscapeAndCloseBoxWriteNothing) {
    // Three ways out: the cancel button, Escape, and the window's close; each must reject.
    const std::function<void(OptionsDialog&)> ways[] = {
        [](OptionsDialog& d) {
            QTest::mouseClick(Button(d, QStringLiteral("中止")), Qt::LeftButton);
        },
        [](OptionsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](OptionsDialog& d) { d.close(); },
    };
    for (const auto& leave : ways) {
        TempFolder dir;
        OptionsDialog dialog(dir.path());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The values are changed first so that any write would have something to write; the check
        // is that no file appears at all.
        Spin(dialog, control::options::kOneCharWidth)->setValue(10);
        dialog.findChild<QCheckBox*>()->setChecked(false);
        leave(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(QFile::exists(dir.file("orvan.ini")));
    }
}

TEST(OptionsDialog, ValuesFromTheFileShowInTheirSpins) {
    TempFolder dir;
    // Each key its own value; 200 and -3 lie outside the spins' range and show clamped.
    dir.write("orvan.ini",
              "[charboxsize]\r\nrect_ht=19\r\nrect_wd=18\r\nseimei_ht=17\r\nseimei_wd=16\r\n3sei_ht=15\r\n"
              "3sei_wd=14\r\n2sei_ht=13\r\n2sei_wd=200\r\n1sei_ht=-3\r\n1sei_wd=$0A\r\n[init]\r\ninit=0\r\n");
    // The file lists the keys in reverse order and in lower case, yet each still reaches its spin;
    // the test expects 10 for $0A, 0 for -3 and 100 for 200.
    const int expected[] = {10, 0, 100, 13, 14, 15, 16, 17, 18, 19};
    // The dialog is never shown here, because the values are loaded when it is constructed.
    OptionsDialog dialog(dir.path());
    int i = 0;
    for (const auto& [name, key] : kSpinKeys) EXPECT_EQ(Spin(dialog, name)->value(), expected[i++]) << key;
    EXPECT_FALSE(dialog.findChild<QCheckBox*>()->isChecked());
}

TEST(OptionsDialog, RefusedWriteShowsTheErrorAndStaysOpen) {
    TempFolder dir;
    // A plain file stands where the dialog expects its folder, so writing the settings file
    // beneath it fails.
    dir.write("notafolder", "x");
    OptionsDialog dialog(dir.file("notafolder"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QString shown;
    // The answerer is armed before the click, because the click does not return until the error
    // box has been closed.
    AnswerNextBox(&shown);
    QTest::mouseClick(Button(dialog, QStringLiteral("決定")), Qt::LeftButton);
    EXPECT_TRUE(shown.contains(QStringLiteral("に書き込めません"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("notafolder"))) << shown.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The failed write must leave the plain file's bytes as they were.
    EXPECT_EQ(dir.read("notafolder"), QByteArray("x"));
}

TEST(OptionsDialog, FixedSizeCaptionAndPlaces) {
    TempFolder dir;
    OptionsDialog dialog(dir.path());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
    EXPECT_EQ(dialog.size(), QSize(362, 347));
    EXPECT_EQ(dialog.minimumSize(), QSize(362, 347));
    // Equal minimum, maximum and size keep the dialog from being resized.
    EXPECT_EQ(dialog.maximumSize(), QSize(362, 347));

    struct Place {
        const char16_t* text;
        QPoint topLeft;
    };
    const Place labels[] = {
        {u"文字ボックスの大きさ（円に対して何％か）", {16, 16}},
        {u"１行の場合", {24, 48}},
        {u"横幅", {168, 52}},
        {u"高さ", {256, 52}},
        {u"１文字の場合", {40, 72}},  // the three one-line rows indented under their heading
        {u"２文字の場合", {40, 104}},
        {u"３文字の場合", {40, 136}},
        {u"２行以上の場合", {24, 176}},
        {u"枠が四角形の場合", {24, 208}},
    };
    for (const Place& p : labels) {
        const QString text = QString::fromUtf16(p.text);
        QLabel* label = Label(dialog, text);
        ASSERT_NE(label, nullptr) << text.toStdString();
        EXPECT_EQ(label->pos(), p.topLeft) << text.toStdString();
    }
    // Each column heading's buddy is the first-row spin of that column, so focusing through the
    // label lands on the 1-char row.
    EXPECT_EQ(Label(dialog, QStringLiteral("横幅"))->buddy(),
              Spin(dialog, control::options::kOneCharWidth));
    EXPECT_EQ(Label(dialog, QStringLiteral("高さ"))->buddy(),
              Spin(dialog, control::options::kOneCharHeight));

    // Even indices are widths at x=168 and odd ones are heights at x=256; for example i=6
    // (seimei_wd) gives QRect(168, 172, 65, 21).
    const int rowTops[] = {68, 68, 100, 100, 132, 132, 172, 172, 204, 204};
    int i = 0;
    for (const auto& [name, key] : kSpinKeys) {
        QSpinBox* spin = Spin(dialog, name);
        EXPECT_EQ(spin->geometry(), QRect(i % 2 ? 256 : 168, rowTops[i], 65, 21)) << name;
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), 100);
        EXPECT_EQ(spin->singleStep(), 1);
        // Input methods are off in every spin's line edit, so typed digits go straight in and are
        // never composed.
        EXPECT_FALSE(spin->findChild<QLineEdit*>()->testAttribute(Qt::WA_InputMethodEnabled)) << name;
        ++i;
    }
    auto* check = dialog.findChild<QCheckBox*>();
    EXPECT_EQ(check->text(), QStringLiteral("終了時の状態を記憶する"));
    EXPECT_EQ(check->geometry(), QRect(24, 252, 220, 17));
    EXPECT_EQ(Button(dialog, QStringLiteral("決定"))->geometry(), QRect(88, 300, 81, 25));
    // As the default button, 決定 is the one pressed by Enter.
    EXPECT_TRUE(Button(dialog, QStringLiteral("決定"))->isDefault());
    EXPECT_EQ(Button(dialog, QStringLiteral("中止"))->geometry(), QRect(192, 300, 81, 25));
}

// Each box's name is a whole text of its own (translated as one), kept in the row table
// beside the box's object name: a name paired with the wrong row or column shows here.
TEST(OptionsDialog, EachSpinIsNamedForItsRowAndColumn) {
    TempFolder dir;
    OptionsDialog dialog(dir.path());
    // Pairs each object name with its accessible name, so a spin whose name belongs to another row
    // or column fails on that object.
    const std::pair<const char*, const char16_t*> names[] = {
        {control::options::kOneCharWidth, u"１文字の場合の横幅（％）"},
        {control::options::kOneCharHeight, u"１文字の場合の高さ（％）"},
        {control::options::kTwoCharWidth, u"２文字の場合の横幅（％）"},
        {control::options::kTwoCharHeight, u"２文字の場合の高さ（％）"},
        {control::options::kThreeCharWidth, u"３文字の場合の横幅（％）"},
        {control::options::kThreeCharHeight, u"３文字の場合の高さ（％）"},
        {control::options::kMultiLineWidth, u"２行以上の場合の横幅（％）"},
        {control::options::kMultiLineHeight, u"２行以上の場合の高さ（％）"},
        {control::options::kRectWidth, u"枠が四角形の場合の横幅（％）"},
        {control::options::kRectHeight, u"枠が四角形の場合の高さ（％）"},
    };
    for (const auto& [object, name] : names)
        EXPECT_EQ(Spin(dialog, object)->accessibleName(), QString::fromUtf16(name)) << object;
}

TEST(OptionsDialog, OpensCentredOnItsParent) {
    TempFolder dir;
    QWidget parent;
    // The parent is much larger than the dialog, so centring shows clearly in the frame offsets.
    parent.setGeometry(100, 80, 819, 620);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    OptionsDialog dialog(dir.path(), &parent);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint offset = dialog.frameGeometry().center() - parent.frameGeometry().center();
    // Two pixels of Manhattan distance leave room for rounding when the size difference is odd.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}
