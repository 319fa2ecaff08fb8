// Every control of the window and of its dialogs as a screen reader finds it: a name for
// each, the preview described by the seal it shows.
#include "app/about_dialog.h"
#include "app/control_places.h"
#include "app/image_export.h"
#include "app/library_browser_dialog.h"
#include "app/main_window.h"
#include "app/options_dialog.h"
#include "app/print_dialog.h"
#include "app/seal_document.h"
#include "app/stamp_dialog.h"
#include "app/stamp_open.h"
#include "find_control.h"
#include "model/seal_design.h"
#include "scripted_user.h"
#include "stamp/pdf_document.h"
#include "stamp/stamp_seal.h"
#include "stamp/test_pdfs.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace orvan;
using namespace stamp_test;

namespace {

bool IsControl(const QWidget* w) {
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// A part of a control that the control itself speaks for: a spin box's or a combo box's
// own edit and list, a scroll area's bars and viewport.
bool IsPartOfControl(const QWidget* w, const QWidget* root) {
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
            return true;
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p);
        if (area && (qobject_cast<const QScrollBar*>(w) || w == area->viewport())) return true;
    }
    return false;
}

// Qt names a control without a caption of its own after the group box around it: every box
// of the group would then be read alike, which is no name either unless given on purpose.
bool IsGroupTitle(const QWidget* w, const QString& name) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (const auto* group = qobject_cast<const QGroupBox*>(p))
            if (name == group->title().remove(QLatin1Char('&'))) return true;
    return false;
}

// "ClassName 'objectName' under 'parent'" of each control under root, shown to the user,
// that a screen reader would announce without a name of its own.
QStringList Unnamed(const QWidget& root) {
    QStringList missing;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&root) || !IsControl(w) || IsPartOfControl(w, &root)) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        const QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
        if (!name.isEmpty() && (!w->accessibleName().isEmpty() || !IsGroupTitle(w, name)))
            continue;
        missing << QStringLiteral("%1 '%2' under '%3'")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                            w->parentWidget() ? w->parentWidget()->objectName() : QString());
    }
    return missing;
}

std::string Joined(const QStringList& list) {
    return list.join(QStringLiteral("\n")).toStdString();
}

void ExpectAllNamed(const QWidget& root, const char* what) {
    const QStringList missing = Unnamed(root);
    EXPECT_TRUE(missing.isEmpty()) << what << ", no name:\n" << Joined(missing);
}

QString Description(const QWidget& w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&w));
    return face ? face->text(QAccessible::Description) : QString();
}

class Accessibility : public ::testing::Test {
protected:
    Accessibility() : window(folder.path()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    TempFolder folder;
    MainWindow window;
};

}  // namespace

TEST_F(Accessibility, EveryControlOfTheWindowHasANameOnBothPages) {
    auto* pages = Find<QTabWidget>(window, control::kPages);
    for (const char* page : {control::kTextPage, control::kLayoutPage}) {
        pages->setCurrentWidget(Find<QWidget>(window, page));
        ExpectAllNamed(window, page);
    }
}

TEST_F(Accessibility, EveryControlOfEachDialogHasAName) {
    const TSealDesign design = window.Document().Design();
    const QImage seal = window.Document().SealImage();
    QPrinter printer;
    std::vector<std::pair<const char*, std::unique_ptr<QWidget>>> dialogs;
    dialogs.emplace_back("options", std::make_unique<OptionsDialog>(folder.path()));
    dialogs.emplace_back("about", std::make_unique<AboutDialog>(folder.path()));
    dialogs.emplace_back("browser", std::make_unique<LibraryBrowserDialog>(folder.path()));
    dialogs.emplace_back(
        "print", std::make_unique<PrintDialog>(seal, design, nullptr, &printer, folder.path()));
    for (auto& [name, dialog] : dialogs) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get())) << name;
        ExpectAllNamed(*dialog, name);
    }

    // Qt's own file dialog names its controls; ours is the group "押印風" added to it.
    QFileDialog* files = ImageExport::Of(&window).FileDialog();
    files->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(files));
    ExpectAllNamed(*Find<QWidget>(*files, control::press::kGroup), "export");
    files->hide();

    const QString pdf = folder.file(QStringLiteral("page.pdf"));
    ASSERT_TRUE(WriteBytes(pdf, MakePdf({TestPage{}})));
    TStampSource source;
    source.Document = std::make_unique<TPdfDocument>(pdf, QString());
    StampDialog stamp(std::move(source), PrepareStampSeal(design, folder.path()), folder.path());
    stamp.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stamp));
    ExpectAllNamed(stamp, "stamp");
}

TEST_F(Accessibility, TheOtherSizeBoxNamesItsEdit) {
    ScriptedUser user;
    QStringList missing{QStringLiteral("never shown")};
    user.Then([&](QWidget* modal) {
        missing = Unnamed(*modal);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    Find<QTabWidget>(window, control::kPages)
        ->setCurrentWidget(Find<QWidget>(window, control::kLayoutPage));
    auto* sizes = Find<QComboBox>(window, control::kSizeList);
    sizes->setCurrentIndex(sizes->count() - 1);  // "その他…"
    emit sizes->activated(sizes->count() - 1);
    EXPECT_TRUE(missing.isEmpty()) << Joined(missing);
}

// Tab goes down the text page as it reads: each face's list, then its own style boxes.
TEST_F(Accessibility, TabGoesDownTheTextPageInReadingOrder) {
    std::vector<QWidget*> expected{Find<QWidget>(window, control::kTextBox),
                                   Find<QWidget>(window, control::kDateBox),
                                   Find<QWidget>(window, control::kFullFontList)};
    for (int i = 0; i < 4; ++i) expected.push_back(Find<QWidget>(window, control::kStyleBoxes[i]));
    expected.push_back(Find<QWidget>(window, control::kHalfSameAsFullBox));
    expected.push_back(Find<QWidget>(window, control::kHalfFontList));
    for (int i = 4; i < 8; ++i) expected.push_back(Find<QWidget>(window, control::kStyleBoxes[i]));

    std::vector<QWidget*> chain{expected.front()};
    while (chain.size() < expected.size()) {
        QWidget* next = chain.back()->nextInFocusChain();
        // Parts of a control (a list's viewport) are passed, as Tab passes them.
        while (next->focusPolicy() == Qt::NoFocus || !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        chain.push_back(next);
    }
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(chain[i], expected[i])
            << i << ": " << chain[i]->objectName().toStdString() << " instead of "
            << expected[i]->objectName().toStdString();
}

// The preview speaks for the seal it shows: its name stays, its description follows the
// text and the size as they change.
TEST_F(Accessibility, ThePreviewDescribesTheSealItShows) {
    QWidget* preview = Find<QWidget>(window, control::kPreview);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(preview);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("印影のプレビュー"));

    window.Document().EditText(QStringLiteral("山田"));
    const QString first = Description(*preview);
    EXPECT_TRUE(first.contains(QStringLiteral("山田"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("mm"))) << first.toStdString();

    window.Document().EditText(QStringLiteral("鈴木"));
    const QString second = Description(*preview);
    EXPECT_TRUE(second.contains(QStringLiteral("鈴木"))) << second.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("山田"))) << second.toStdString();

    window.Document().SetSize(TSizeMm{18, 18});
    EXPECT_TRUE(Description(*preview).contains(QStringLiteral("18")))
        << Description(*preview).toStdString();
}
