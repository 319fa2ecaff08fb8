// Sizes in millimetres in the window: the readouts beside the diameters, the list of
// standard sizes with "その他…", and the print dialog's size.
#include "app/layout_page.h"
#include "find_control.h"
#include "app/main_window.h"
#include "app/print_dialog.h"
#include "app/seal_document.h"
#include "app/spin_field.h"
#include "render/screen_dpi.h"
#include "scripted_user.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPrinter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

class SealSizeTest : public ::testing::Test {
protected:
    SealSizeTest() : window(folder.path()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        Find<QTabWidget>(window, control::kPages)
            ->setCurrentWidget(Find<LayoutPage>(window, control::kLayoutPage));
    }

    SealDocument& doc() { return window.Document(); }
    const TSealDesign& design() { return window.Document().Design(); }
    LayoutPage& page() { return *Find<LayoutPage>(window, control::kLayoutPage); }

    QStringList Listed() {
        QStringList items;
        for (int i = 0; i < Find<QComboBox>(page(), control::kSizeList)->count(); ++i)
            items << Find<QComboBox>(page(), control::kSizeList)->itemText(i);
        return items;
    }

    // Opens the size list and clicks the entry, as a user would.
    void Choose(const QString& entry) {
        QComboBox* list = Find<QComboBox>(page(), control::kSizeList);
        const int index = list->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    }

    TempFolder folder;
    MainWindow window;
};

// The answer to "その他…": the size typed into the box, then Enter.
ScriptedUser::Step TypeSize(const QString& text) {
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("その他の大きさ"));
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

const QStringList kRoundSizes = {"認印 10.5", "認印 12.0", "銀行印 13.5", "銀行印 15.0",
                                 "実印 15.0", "実印 16.5", "実印 18.0"};
const QStringList kSquareSizes = {"角印 21.0", "角印 24.0", "角印 30.0"};

}  // namespace

// Each diameter box shows its size at 100 % on its caption's line, and the readouts and the
// list take room no control of the frame group had, with the corner panel hidden or shown.
TEST_F(SealSizeTest, ReadoutsFollowTheDiametersBesideTheirCaptions) {
    ASSERT_EQ(ScreenLogicalDpi(), 96);
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterVReadout)->text(),
              QStringLiteral("≈ 11.9 mm"));
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterHReadout)->text(),
              QStringLiteral("≈ 11.9 mm"));
    Find<SpinField>(page(), control::kDiameterVBox)->setFocus();
    QTest::keyClick(Find<SpinField>(page(), control::kDiameterVBox), Qt::Key_A,
                    Qt::ControlModifier);
    QTest::keyClicks(Find<SpinField>(page(), control::kDiameterVBox), QStringLiteral("57"));
    EXPECT_EQ(design().DiameterV, 57);
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterVReadout)->text(),
              QStringLiteral("≈ 15.1 mm"));
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterHReadout)->text(),
              QStringLiteral("≈ 15.1 mm"));

    for (const int shape : {int(FrameCircle), int(FrameRectangle)}) {
        SCOPED_TRACE(shape);
        Find<QComboBox>(page(), control::kShapeList)->setCurrentIndex(shape);
        EXPECT_EQ(Find<QWidget>(page(), control::kCornerPanel)->isVisible(),
                  shape == FrameRectangle);
        const std::pair<const char*, const char*> boxes[] = {
            {control::kDiameterVBox.Name, control::kDiameterVReadout},
            {control::kDiameterHBox.Name, control::kDiameterHReadout}};
        for (const auto& [box, readoutName] : boxes) {
            const auto* group = Find<QGroupBox>(page(), control::kFrameGroup);
            const auto* caption = group->findChild<QLabel*>(QString(box) + "Label");
            const auto* readout = group->findChild<QLabel*>(QString::fromLatin1(readoutName));
            ASSERT_TRUE(caption && readout) << box;
            EXPECT_EQ(readout->y(), caption->y()) << box;
            EXPECT_GT(readout->x(), caption->geometry().right()) << box;
            // "≈ 400.0 mm" fits, whatever the diameter.
            EXPECT_GE(readout->width(),
                      readout->fontMetrics().horizontalAdvance(QStringLiteral("≈ 400.0 mm")))
                << box;
        }
        // Every entry shows whole in the closed list.
        EXPECT_LE(Find<QComboBox>(page(), control::kSizeList)->sizeHint().width(),
                  Find<QComboBox>(page(), control::kSizeList)->width());
        const QRect group = Find<QGroupBox>(page(), control::kFrameGroup)->contentsRect();
        for (QWidget* added :
             {static_cast<QWidget*>(Find<QLabel>(page(), control::kDiameterVReadout)),
              static_cast<QWidget*>(Find<QLabel>(page(), control::kDiameterHReadout)),
              static_cast<QWidget*>(Find<QComboBox>(page(), control::kSizeList))}) {
            EXPECT_TRUE(group.contains(added->geometry())) << added->objectName().toStdString();
            for (QWidget* other :
                 Find<QGroupBox>(page(), control::kFrameGroup)
                     ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (other == added || !other->isVisible()) continue;
                EXPECT_FALSE(added->geometry().intersects(other->geometry()))
                    << added->objectName().toStdString() << " over "
                    << other->objectName().toStdString();
            }
        }
    }
}

// A standard size sets the diameters in one edit of the document (coupling rules, Edited,
// one redraw), in whole pixels: 12 mm at 96 per inch are 45 pixels, shown as 11.9 mm;
// 15 mm are 57. The list shows the entry the diameters are.
TEST_F(SealSizeTest, AStandardSizeSetsTheDiametersInOneEdit) {
    EXPECT_EQ(Listed(), kRoundSizes + QStringList{"その他…"});
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentText(),
              QStringLiteral("認印 12.0"));  // 45 px
    doc().Edit([](TSealDesign& d) { d.DiameterV = 80; });
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentIndex(), -1);

    QSignalSpy changed(&doc(), &SealDocument::Changed);
    Choose(QStringLiteral("認印 12.0"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(design().DiameterV, 45);
    EXPECT_EQ(design().DiameterH, 45);
    EXPECT_TRUE(doc().Edited());
    EXPECT_EQ(Find<SpinField>(page(), control::kDiameterVBox)->Value(), 45);
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterVReadout)->text(),
              QStringLiteral("≈ 11.9 mm"));

    Choose(QStringLiteral("銀行印 15.0"));
    EXPECT_EQ(design().DiameterV, 57);
    EXPECT_EQ(design().DiameterH, 57);
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterHReadout)->text(),
              QStringLiteral("≈ 15.1 mm"));
    // 実印 15 mm is the same size: the list keeps the entry chosen.
    Choose(QStringLiteral("実印 15.0"));
    EXPECT_EQ(design().DiameterV, 57);
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentText(),
              QStringLiteral("実印 15.0"));

    // The rectangle adds the square company seals: 24 mm are 90.7 pixels.
    Find<QComboBox>(page(), control::kShapeList)->setCurrentIndex(FrameRectangle);
    EXPECT_EQ(Listed(), kRoundSizes + kSquareSizes + QStringList{"その他…"});
    Choose(QStringLiteral("角印 24.0"));
    EXPECT_EQ(design().DiameterV, 91);
    EXPECT_EQ(design().DiameterH, 91);
    Find<QComboBox>(page(), control::kShapeList)->setCurrentIndex(FrameCircle);
    EXPECT_EQ(Listed(), kRoundSizes + QStringList{"その他…"});
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentIndex(), -1);
}

// On a screen of 120 pixels per inch the same 12 mm are 57 pixels.
TEST_F(SealSizeTest, TheScreensResolutionDecides) {
    const TScreenDpiOverride screen(120);
    Choose(QStringLiteral("認印 12.0"));
    EXPECT_EQ(design().DiameterV, 57);
    EXPECT_EQ(design().DiameterH, 57);
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterVReadout)->text(),
              QStringLiteral("≈ 12.1 mm"));
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentText(),
              QStringLiteral("認印 12.0"));
}

// "その他…" takes two sides for an ellipse: both diameters set, the match box off, in one
// edit.
TEST_F(SealSizeTest, OtherSizeSetsAnEllipse) {
    QSignalSpy changed(&doc(), &SealDocument::Changed);
    {
        ScriptedUser user;
        user.Then(TypeSize(QStringLiteral("15x12")));
        Choose(QStringLiteral("その他…"));
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(design().DiameterV, 57);
    EXPECT_EQ(design().DiameterH, 45);
    EXPECT_FALSE(design().MatchDiameter);
    EXPECT_FALSE(Find<QCheckBox>(page(), control::kMatchDiameterBox)->isChecked());
    EXPECT_TRUE(Find<SpinField>(page(), control::kDiameterHBox)->isEnabled());
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterVReadout)->text(),
              QStringLiteral("≈ 15.1 mm"));
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterHReadout)->text(),
              QStringLiteral("≈ 11.9 mm"));
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentIndex(), -1);
    EXPECT_TRUE(doc().Edited());
}

// A size beyond the 400-pixel range, or text that is no size, is refused with a message;
// nothing changes.
TEST_F(SealSizeTest, OtherSizeOutsideTheRangeIsRefused) {
    const TSealDesign before = design();
    struct Case {
        const char* typed;
        const char16_t* said;
    };
    for (const Case& c : {Case{"120", u"大きすぎます"}, Case{"abc", u"読み取れません"}}) {
        SCOPED_TRACE(c.typed);
        QSignalSpy changed(&doc(), &SealDocument::Changed);
        ScriptedUser user;
        user.Then(TypeSize(QString::fromLatin1(c.typed))).Answer(QMessageBox::Ok);
        Choose(QStringLiteral("その他…"));
        ASSERT_EQ(user.seen.size(), 2u);
        EXPECT_TRUE(user.Said(1).contains(QString::fromUtf16(c.said)))
            << user.Said(1).toStdString();
        EXPECT_TRUE(user.Said(1).contains(QString::fromLatin1(c.typed)))
            << user.Said(1).toStdString();
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(design(), before);
        EXPECT_FALSE(doc().Edited());
        EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentText(),
                  QStringLiteral("認印 12.0"));
    }
}

namespace {

class PrintSizeTest : public ::testing::Test {
protected:
    PrintSizeTest() : seal(45, 45, QImage::Format_RGB32), printer(QPrinter::HighResolution) {
        seal.fill(Qt::black);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.file(QStringLiteral("page.pdf")));
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }

    static void TypeInto(QAbstractSpinBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    TempFolder folder;
    QImage seal;
    QPrinter printer;
};

}  // namespace

// The dialog shows the printed size beside the scale; a height typed in millimetres sets
// the scale in whole percent (15 mm of a 45-pixel seal: 126 %), and the preview follows.
TEST_F(PrintSizeTest, AHeightInMillimetresSetsTheScale) {
    PrintDialog form(seal, TSealDesign{}, nullptr, &printer);
    form.show();
    EXPECT_EQ(Find<QLabel>(form, control::print::kPrintedSize)->text(),
              QStringLiteral("印影の大きさ 11.9 × 11.9 mm"));
    EXPECT_NEAR(Find<QDoubleSpinBox>(form, control::print::kHeightEdit)->value(), 11.9, 1e-9);

    TypeInto(Find<QDoubleSpinBox>(form, control::print::kHeightEdit), QStringLiteral("15"));
    EXPECT_EQ(Find<QSpinBox>(form, control::print::kScaleEdit)->value(), 126);
    EXPECT_EQ(form.PageSetup().Scale, 126);
    EXPECT_EQ(Find<QLabel>(form, control::print::kPrintedSize)->text(),
              QStringLiteral("印影の大きさ 15.0 × 15.0 mm"));
    const QColor face = form.palette().color(QPalette::Button);
    EXPECT_EQ(form.Preview(), ComposePreview(seal, form.PageSetup(), FromQRgb(face.rgb())));

    // The scale typed: the size follows (45 × 200 % = 562 printer pixels, 23.8 mm).
    TypeInto(Find<QSpinBox>(form, control::print::kScaleEdit), QStringLiteral("200"));
    EXPECT_EQ(Find<QLabel>(form, control::print::kPrintedSize)->text(),
              QStringLiteral("印影の大きさ 23.8 × 23.8 mm"));
    EXPECT_NEAR(Find<QDoubleSpinBox>(form, control::print::kHeightEdit)->value(), 23.8, 1e-9);

    // The new controls stand clear of the others.
    for (QWidget* added :
         {static_cast<QWidget*>(Find<QLabel>(form, control::print::kPrintedSize)),
          static_cast<QWidget*>(Find<QDoubleSpinBox>(form, control::print::kHeightEdit))}) {
        for (QWidget* other : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other == added || other->objectName() == QStringLiteral("SizeCaption")) continue;
            EXPECT_FALSE(added->geometry().intersects(other->geometry()))
                << added->objectName().toStdString() << " over "
                << other->objectName().toStdString();
        }
    }
}
