/*
 * Checks the about dialog: its fixed size and title bar, each child's geometry found by object
 * name, label texts and fonts, the notice's look and line breaking, closing by button or Return,
 * and the folder line with its eliding and tooltip. Each test builds its own AboutDialog; the
 * tests that depend on laid-out text or on centring show it and wait until it is exposed first. A
 * renamed child makes Child return nullptr, which the ASSERT_NE checks report by name.
 */
#include "app/about_dialog.h"
#include "app/control_places.h"
#include "render/memo_lines.h"

#include "orvan_version.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

// findChild searches all descendants, so children of the panel are found too; nullptr when no
// child of type T has that name.
template <typename T>
T* Child(const QWidget& parent, const char* name) {
    return parent.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

TEST(AboutBox, FixedCaptionSizeAndNoMinimiseOrMaximise) {
    AboutDialog box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(box.size(), QSize(337, 206));  // a line for the folder below the panel
    // Equal minimum and maximum keep the user from resizing the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(AboutBox, EveryPartAtItsPlace) {
    AboutDialog box;
    struct Place {
        const char* name;
        QRect rect;  // width and height 0: only the top left is fixed (labels fit their text)
    };
    const Place places[] = {
        {control::kAboutPanel, {0, 0, 337, 137}},    {"ProgramIcon", {16, 16, 32, 32}}, {"ProductName", {64, 24, 0, 0}},
        {"Version", {136, 26, 0, 0}},    {"MadeOn", {8, 88, 0, 0}},         {"UpdatedOn", {8, 112, 0, 0}},
        {"Notice", {128, 61, 201, 66}},  {"FilesFolder", {8, 141, 321, 16}},
        {"CloseButton", {111, 166, 115, 25}},
    };
    for (const Place& p : places) {
        const QWidget* w = Child<QWidget>(box, p.name);
        ASSERT_NE(w, nullptr) << p.name;
        // A zero width selects checking only the position, since labels size themselves to their
        // text.
        if (p.rect.width() == 0)
            EXPECT_EQ(w->pos(), p.rect.topLeft()) << p.name;
        else
            EXPECT_EQ(w->geometry(), p.rect) << p.name;
    }
    // The panel's parts lie in the panel, the button below it.
    EXPECT_EQ(Child<QWidget>(box, "Notice")->parentWidget(), Child<QWidget>(box, control::kAboutPanel));
    EXPECT_EQ(Child<QWidget>(box, "CloseButton")->parentWidget(), &box);
}

TEST(AboutBox, TextsAndFonts) {
    AboutDialog box;
    struct Text {
        const char* name;
        QString pattern;
        QString firstFamily;
        int pixelSize;
    };
    // value(0) yields an empty string rather than failing when the font lists no family.
    const QString window = MemoFont().families().value(0);
    const QString mono = QStringLiteral("ＭＳ ゴシック");
    const Text texts[] = {
        {"ProductName", QStringLiteral("^Orvan$"), window, 16},
        {"Version", "^Ver\\. " + QRegularExpression::escape(ORVAN_VERSION) + "$", window, 12},
        {"MadeOn", QStringLiteral("^作成日：\\d{4}\\.\\d{2}\\.\\d{2}$"), mono, 12},
        {"UpdatedOn", QStringLiteral("^更新日：\\d{4}\\.\\d{2}\\.\\d{2}$"), mono, 12},
    };
    for (const Text& t : texts) {
        const QLabel* label = Child<QLabel>(box, t.name);
        ASSERT_NE(label, nullptr) << t.name;
        // The patterns are anchored, so the whole label text must match, and dates must be four,
        // two and two digits joined by dots.
        EXPECT_TRUE(QRegularExpression(t.pattern).match(label->text()).hasMatch()) << label->text().toStdString();
        EXPECT_EQ(label->font().families().value(0), t.firstFamily) << t.name;
        EXPECT_EQ(label->font().pixelSize(), t.pixelSize) << t.name;
    }
    EXPECT_EQ(box.font().families().value(0), window);
    EXPECT_FALSE(Child<QLabel>(box, "ProgramIcon")->pixmap().isNull());
    EXPECT_EQ(Child<QPushButton>(box, "CloseButton")->text(), QStringLiteral("閉じる"));
}

TEST(AboutBox, NoticeIsAReadOnlyBorderlessNoteThatFits) {
    AboutDialog box;
    // Line counts and the scroll range are only meaningful once the box has been shown and laid
    // out.
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    auto* notice = Child<QPlainTextEdit>(box, "Notice");
    EXPECT_TRUE(notice->isReadOnly());
    EXPECT_EQ(notice->frameShape(), QFrame::NoFrame);
    // The notice takes the panel's button colour as its base, so it reads as part of the panel
    // rather than as an edit box.
    EXPECT_EQ(notice->palette().color(QPalette::Base), box.palette().color(QPalette::Button));
    EXPECT_TRUE(notice->toPlainText().contains(QStringLiteral("フリーソフトウェア")));
    // Seal images are for documents: the box says they cannot be registered as a 実印.
    EXPECT_TRUE(notice->toPlainText().contains(QStringLiteral("実印の登録には使えません")));
    EXPECT_EQ(notice->verticalScrollBar()->maximum(), 0);  // the whole notice shows
    // Lines end only where the text breaks them, at phrase ends: the box's own wrapping,
    // which may cut Japanese between any two characters, never comes in ("無保|証").
    const QString plain = notice->toPlainText();
    EXPECT_TRUE(plain.contains(QStringLiteral("（無保証）"))) << plain.toStdString();
    // Each block is one paragraph of the notice; one layout line per block means no automatic
    // wrapping happened.
    for (QTextBlock block = notice->document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        EXPECT_LE(block.layout()->lineAt(0).naturalTextWidth(), notice->viewport()->width())
            << block.text().toStdString();
    }
}

TEST(AboutBox, CloseButtonAndEnterCloseIt) {
    // The same check runs twice, once clicking the button and once pressing Return.
    for (const bool byKey : {false, true}) {
        QWidget parent;
        parent.setGeometry(50, 40, 819, 620);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        AboutDialog box({}, &parent);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const QPoint offset = box.frameGeometry().center() - parent.frameGeometry().center();
        // The box must open centred on its parent, within two pixels counted along both axes.
        EXPECT_LE(offset.manhattanLength(), 2);
        auto* close = Child<QPushButton>(box, "CloseButton");
        // Return can close the box only because the close button is the default.
        EXPECT_TRUE(close->isDefault());
        if (byKey)
            QTest::keyClick(&box, Qt::Key_Return);
        else
            QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(box.isVisible()) << byKey;
        // Either way of closing gives QDialog::Accepted.
        EXPECT_EQ(box.result(), QDialog::Accepted);
    }
}

TEST(AboutBox, ShowsTheFolderOfTheFilesWithEveryFileInItsTip) {
    const QString shortFolder = QStringLiteral("/home/yamada/.local/share/Orvan");
    // 200 characters force the line to elide, while the short path fits whole.
    const QString longFolder = QStringLiteral("/media/") + QString(200, QLatin1Char('x')) + QStringLiteral("/Orvan");
    for (const QString& folder : {shortFolder, longFolder}) {
        AboutDialog box(folder);
        const QLabel* place = Child<QLabel>(box, "FilesFolder");
        ASSERT_NE(place, nullptr);
        // The line fits its width: a long path loses its middle, never its end.
        EXPECT_TRUE(place->text().startsWith(QStringLiteral("保存先：/"))) << place->text().toStdString();
        EXPECT_TRUE(place->text().endsWith(QStringLiteral("/Orvan"))) << place->text().toStdString();
        EXPECT_LE(place->fontMetrics().horizontalAdvance(place->text()), place->width());
        // Only the short folder may appear verbatim after the prefix; the long one must be
        // shortened.
        EXPECT_EQ(place->text() == QStringLiteral("保存先：") + folder, folder == shortFolder);
        // The tooltip holds the full path of each of the three files, whatever the line shows.
        for (const char* file : {"/orvan.ini", "/orvan.dat", "/last.dat"})
            EXPECT_TRUE(place->toolTip().contains(folder + QLatin1String(file))) << file;
    }
}
