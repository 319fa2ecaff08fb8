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
#include "support/pdf_pages.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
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

    // Selects the number box's text and types the value, as a user would.
    void TypeNumber(const ControlPlace& box, int value) {
        SpinField* field = Find<SpinField>(page(), box);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::number(value));
    }
    QString Readout(const char* name) { return Find<QLabel>(page(), name)->text(); }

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

// Each diameter box shows the seal's outer size at 100 % on its caption's line: the
// diameter, the frame width once on either side for the frame's rectangle and half of it
// again for the pen centred on that outline (an odd pen one pixel less, its outline running
// through pixel centres), at 96 pixels per inch. Typed into the boxes as a user would; a
// frame width typed after the diameter moves the readouts with the diameters unchanged.
TEST_F(SealSizeTest, ReadoutsShowTheOuterSizeForEveryFrameWidth) {
    ASSERT_EQ(ScreenLogicalDpi(), 96);
    // The defaults: diameter 45 and pen 2 paint 51 pixels.
    EXPECT_EQ(Readout(control::kDiameterVReadout), QStringLiteral("≈ 13.5 mm"));
    EXPECT_EQ(Readout(control::kDiameterHReadout), QStringLiteral("≈ 13.5 mm"));
    struct Case {
        int diameter, frameWidth;
        const char* readout;
    };
    const Case cases[] = {
        {39, 2, "≈ 11.9 mm"},     // 45 px
        {39, 1, "≈ 10.8 mm"},     // 41 px
        {39, 3, "≈ 12.4 mm"},     // 47 px
        {39, 4, "≈ 13.5 mm"},     // 51 px
        {39, 20, "≈ 26.2 mm"},    // 99 px
        {1, 1, "≈ 0.8 mm"},       // 3 px
        {57, 2, "≈ 16.7 mm"},     // 63 px
        {400, 20, "≈ 113.2 mm"},  // cut at the raster's 428 px
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.diameter << " with " << c.frameWidth);
        TypeNumber(control::kDiameterVBox, c.diameter);
        TypeNumber(control::kFrameWidthBox, c.frameWidth);
        ASSERT_EQ(design().DiameterV, c.diameter);
        ASSERT_EQ(design().DiameterH, c.diameter);
        ASSERT_EQ(design().FrameWidth, c.frameWidth);
        EXPECT_EQ(Readout(control::kDiameterVReadout), QString::fromUtf8(c.readout));
        EXPECT_EQ(Readout(control::kDiameterHReadout), QString::fromUtf8(c.readout));
    }

    // With a pen of 20 no diameter paints a seal as small as 12 mm (45 px; 61 at least).
    {
        ScriptedUser user;
        user.Answer(QMessageBox::Ok);
        Choose(QStringLiteral("認印 12.0"));
        EXPECT_TRUE(user.Said(0).contains(QStringLiteral("16.1 mm 以上"))) << user.Said(0).toStdString();
    }
    EXPECT_EQ(design().DiameterV, 400);
    // A new pen moves the readouts and the list with them: 39 with a pen of 4 paint 51
    // pixels, 銀行印 13.5.
    TypeNumber(control::kFrameWidthBox, 2);
    Choose(QStringLiteral("認印 12.0"));
    EXPECT_EQ(design().DiameterV, 39);
    EXPECT_EQ(Readout(control::kDiameterVReadout), QStringLiteral("≈ 11.9 mm"));
    TypeNumber(control::kFrameWidthBox, 4);
    EXPECT_EQ(design().DiameterV, 39);
    EXPECT_EQ(Readout(control::kDiameterVReadout), QStringLiteral("≈ 13.5 mm"));
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentText(),
              QStringLiteral("銀行印 13.5"));
}

// The readouts and the list take room no control of the frame group had, with the corner
// panel hidden or shown.
TEST_F(SealSizeTest, ReadoutsStandBesideTheirCaptions) {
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
// one redraw) so that the painted seal is that size in whole pixels: 12 mm at 96 per inch
// are 45 pixels, a diameter of 39 with the pen of 2, shown as 11.9 mm; 15 mm are 57
// pixels. The list shows the entry the seal's size is.
TEST_F(SealSizeTest, AStandardSizeSetsTheDiametersInOneEdit) {
    EXPECT_EQ(Listed(), kRoundSizes + QStringList{"その他…"});
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentText(),
              QStringLiteral("銀行印 13.5"));  // diameter 45 and pen 2: 51 px
    doc().Edit([](TSealDesign& d) { d.DiameterV = 80; });
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentIndex(), -1);

    QSignalSpy changed(&doc(), &SealDocument::changed);
    Choose(QStringLiteral("認印 12.0"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(design().DiameterV, 39);
    EXPECT_EQ(design().DiameterH, 39);
    EXPECT_TRUE(doc().Edited());
    EXPECT_EQ(Find<SpinField>(page(), control::kDiameterVBox)->Value(), 39);
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterVReadout)->text(),
              QStringLiteral("≈ 11.9 mm"));

    Choose(QStringLiteral("銀行印 15.0"));
    EXPECT_EQ(design().DiameterV, 51);
    EXPECT_EQ(design().DiameterH, 51);
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterHReadout)->text(),
              QStringLiteral("≈ 15.1 mm"));
    // 実印 15 mm is the same size: the list keeps the entry chosen.
    Choose(QStringLiteral("実印 15.0"));
    EXPECT_EQ(design().DiameterV, 51);
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentText(),
              QStringLiteral("実印 15.0"));

    // The rectangle adds the square company seals: 24 mm are 90.7 pixels.
    Find<QComboBox>(page(), control::kShapeList)->setCurrentIndex(FrameRectangle);
    EXPECT_EQ(Listed(), kRoundSizes + kSquareSizes + QStringList{"その他…"});
    Choose(QStringLiteral("角印 24.0"));
    EXPECT_EQ(design().DiameterV, 85);
    EXPECT_EQ(design().DiameterH, 85);
    Find<QComboBox>(page(), control::kShapeList)->setCurrentIndex(FrameCircle);
    EXPECT_EQ(Listed(), kRoundSizes + QStringList{"その他…"});
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentIndex(), -1);
}

// On a screen of 120 pixels per inch the same 12 mm are 57 pixels: a diameter of 51.
TEST_F(SealSizeTest, TheScreensResolutionDecides) {
    const TScreenDpiOverride screen(120);
    Choose(QStringLiteral("認印 12.0"));
    EXPECT_EQ(design().DiameterV, 51);
    EXPECT_EQ(design().DiameterH, 51);
    EXPECT_EQ(Find<QLabel>(page(), control::kDiameterVReadout)->text(),
              QStringLiteral("≈ 12.1 mm"));
    EXPECT_EQ(Find<QComboBox>(page(), control::kSizeList)->currentText(),
              QStringLiteral("認印 12.0"));
}

// "その他…" takes two sides for an ellipse: both diameters set, the match box off, in one
// edit.
TEST_F(SealSizeTest, OtherSizeSetsAnEllipse) {
    QSignalSpy changed(&doc(), &SealDocument::changed);
    {
        ScriptedUser user;
        user.Then(TypeSize(QStringLiteral("15x12")));
        Choose(QStringLiteral("その他…"));
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(design().DiameterV, 51);
    EXPECT_EQ(design().DiameterH, 39);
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

// A size no diameter of the range paints, or text that is no size, is refused with a
// message; nothing changes. 0 is a size, too small.
TEST_F(SealSizeTest, OtherSizeOutsideTheRangeIsRefused) {
    const TSealDesign before = design();
    struct Case {
        const char* typed;
        const char16_t* said;
    };
    for (const Case& c : {Case{"120", u"大きすぎます"}, Case{"abc", u"読み取れません"},
                          Case{"0", u"小さすぎます"}, Case{"1.5", u"1.9 mm 以上です"}}) {
        SCOPED_TRACE(c.typed);
        QSignalSpy changed(&doc(), &SealDocument::changed);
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
                  QStringLiteral("銀行印 13.5"));
    }
}

namespace {

// Types into a spin box as a user would: select all, then the keys.
void TypeInto(QAbstractSpinBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

class PrintSizeTest : public ::testing::Test {
protected:
    PrintSizeTest() : seal(45, 45, QImage::Format_RGB32), printer(QPrinter::HighResolution) {
        seal.fill(Qt::black);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.file(QStringLiteral("page.pdf")));
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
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

// "認印 12.0" chosen in the window and printed from the print dialog at 100 % into a PDF at
// 600 dpi, drawn afresh ("高精細で印刷") and as the screen's pixels enlarged: the ring
// measures 12.0 ± 0.2 mm on the page as poppler draws it. "縦の大きさ" 15 gives the scale
// that prints 15 mm (45 pixels at 126 %: 354 printer pixels, 15.0 mm).
TEST_F(SealSizeTest, TwelveMillimetresPrintAsTwelve) {
    ASSERT_EQ(ScreenLogicalDpi(), 96);
    Choose(QStringLiteral("認印 12.0"));
    ASSERT_EQ(design().DiameterV, 39);
    const QString pdf = folder.file(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);

    struct Case {
        bool highDefinition;
        const char* typedHeight;  // nullptr: the dialog's 100 %
        int scale;
        const char* shown;
        double millimetres;
    };
    const Case cases[] = {
        {true, nullptr, 100, "印影の大きさ 11.9 × 11.9 mm", 12.0},
        {false, nullptr, 100, "印影の大きさ 11.9 × 11.9 mm", 12.0},
        {true, "15", 126, "印影の大きさ 15.0 × 15.0 mm", 15.0},
        {false, "15", 126, "印影の大きさ 15.0 × 15.0 mm", 15.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.highDefinition ? "drawn afresh" : "enlarged") << " "
                                        << (c.typedHeight ? c.typedHeight : "100 %"));
        QFile::remove(pdf);
        ScriptedUser user;
        user.Then([&](QWidget* modal) {
            auto* form = qobject_cast<PrintDialog*>(modal);
            ASSERT_NE(form, nullptr) << modal->metaObject()->className();
            auto* high = Find<QCheckBox>(*form, control::print::kHighDefinitionBox);
            if (high->isChecked() != c.highDefinition)
                QTest::mouseClick(high, Qt::LeftButton, {}, QPoint(5, 9));
            ASSERT_EQ(high->isChecked(), c.highDefinition);
            if (c.typedHeight)
                TypeInto(Find<QDoubleSpinBox>(*form, control::print::kHeightEdit),
                                  QString::fromLatin1(c.typedHeight));
            EXPECT_EQ(Find<QSpinBox>(*form, control::print::kScaleEdit)->value(), c.scale);
            EXPECT_EQ(Find<QLabel>(*form, control::print::kPrintedSize)->text(),
                      QString::fromUtf8(c.shown));
            QTest::mouseClick(Find<QPushButton>(*form, control::print::kPrintButton),
                              Qt::LeftButton);
        });
        PrintSeal(&window, doc().SealImage(), design(), doc().Folder(), &printer);
        ASSERT_EQ(user.seen.size(), 1u);
        ASSERT_TRUE(QFile::exists(pdf));
        // The page's top-left corner, where the seal sits inside the 10 mm margins.
        const QImage page = RenderPdfRegion(pdf, 600, QRect(0, 0, 1000, 1000),
                                            folder.file(QStringLiteral("page")));
        if (page.isNull()) GTEST_SKIP() << "poppler-utils is not installed";
        const QRect ring = InkBounds(page);
        EXPECT_NEAR(MillimetresAt(ring.width(), 600), c.millimetres, 0.2) << ring.width();
        EXPECT_NEAR(MillimetresAt(ring.height(), 600), c.millimetres, 0.2) << ring.height();
        EXPECT_NEAR(MillimetresAt(ring.left(), 600), 10, 0.2);
    }
}
