// The company seals from the window: "ファイル > 会社印を新規作成" offers the three templates,
// each a new unsaved design at its outer size; the window shows each exactly as orvan-cli
// renders the same design; a name too long for the ring is told under the text box.
#include "app/main_window.h"
#include "app/memo_edit.h"
#include "app/seal_document.h"
#include "find_control.h"

#include "library/library_context.h"
#include "library/seal_record_io.h"
#include "model/seal_size.h"
#include "model/sjis.h"
#include "output/crop.h"
#include "render/screen_dpi.h"
#include "support/temp_folder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace orvan;

namespace {

class CompanySealWindowTest : public testing::Test {
protected:
    CompanySealWindowTest() : window(folder.path()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QAction* Template(int i) { return Find<QAction>(window, control::kNewCompanyActions[i]); }

    TempFolder folder;
    MainWindow window;
};

struct TTemplateCase {
    QString Caption;
    QString Text;  // as the text box shows it
    int Shape;
    QString ShapeCaption;
    int Millimetres;
};
const TTemplateCase kTemplates[] = {
    {QStringLiteral("代表者印（18.0 mm）(&R)"), QStringLiteral("株式会社オルヴァン\n代表取\n締役印"),
     FrameCompanyRing, QStringLiteral("会社印"), 18},
    {QStringLiteral("銀行印（18.0 mm）(&B)"), QStringLiteral("株式会社オルヴァン\n銀行\n之印"),
     FrameCompanyRing, QStringLiteral("会社印"), 18},
    {QStringLiteral("角印（21.0 mm）(&K)"), QStringLiteral("株式会社オルヴァン之印"), FrameSquareGrid,
     QStringLiteral("角印"), 21},
};

TEST_F(CompanySealWindowTest, TheMenuOffersTheThreeTemplatesAsNewDesigns) {
    const QMenu* menu = Find<QMenu>(window, control::kNewCompanyMenu);
    EXPECT_EQ(menu->title(), QStringLiteral("会社印を新規作成(&C)"));
    ASSERT_EQ(menu->actions().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const TTemplateCase& c = kTemplates[i];
        SCOPED_TRACE(c.Caption.toStdString());
        EXPECT_EQ(menu->actions()[i], Template(i));
        EXPECT_EQ(Template(i)->text(), c.Caption);
        Template(i)->trigger();
        const TSealDesign& d = window.Document().Design();
        EXPECT_EQ(d.FrameShape, c.Shape);
        EXPECT_EQ(Find<MemoEdit>(window, control::kTextBox)->Text(), c.Text);
        EXPECT_EQ(Find<QComboBox>(window, control::kShapeList)->currentText(), c.ShapeCaption);
        // The template's size is the outer one, to the nearest pixel of the screen.
        EXPECT_EQ(OuterPixels(d.DiameterV, d.FrameWidth), (c.Millimetres * ScreenLogicalDpi() * 10 + 127) / 254);
        EXPECT_EQ(d.DiameterH, d.DiameterV);
        EXPECT_EQ(d.InkColor, clRed);
        EXPECT_FALSE(window.Document().Edited());
        EXPECT_EQ(window.Document().EditingNr(), -1);
    }
}

// Saved into the library, each template rendered by orvan-cli from the record is the
// window's seal, pixel for pixel.
TEST_F(CompanySealWindowTest, WindowDrawsEachTemplateAsTheCommandLineDoes) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kTemplates[i].Caption.toStdString());
        Template(i)->trigger();
        const QString name = QStringLiteral("会社%1").arg(i);
        TEditorState saved = window.Document().State();
        WriteNamedRecord(folder.path(), saved, window.Document().SealImage(), ToSjis(name), false);
        const QString out = folder.file(QStringLiteral("cli%1.bmp").arg(i));
        QProcess cli;
        cli.start(QStringLiteral(ORVAN_BINARY_DIR "/src/cli/orvan-cli"),
                  {"--dir", folder.path(), "render", "--name", name, "--type", "bmp", "--out", out});
        ASSERT_TRUE(cli.waitForFinished(60000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QImage written = QImageReader(out).read().convertToFormat(QImage::Format_RGB32);
        const std::optional<QImage> crop =
            CropToContent(window.Document().SealImage(), window.Document().Design());
        ASSERT_TRUE(crop);
        EXPECT_EQ(written, crop->convertToFormat(QImage::Format_RGB32));
        // The ring's glyphs and the grid's are there: far more ink than the frame alone.
        int ink = 0;
        for (int y = 0; y < written.height(); ++y)
            for (int x = 0; x < written.width(); ++x) ink += written.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(ink, written.width() * 8) << "frame only?";
    }
}

// A name longer than the ring holds is narrowed, then made smaller; the notice line says so
// and goes once the name fits again.
TEST_F(CompanySealWindowTest, ALongNameIsToldUnderTheTextBox) {
    Template(0)->trigger();
    const QLabel* notice = Find<QLabel>(window, control::kDateNotice);
    EXPECT_TRUE(notice->text().isEmpty());
    const auto setRing = [&](const QString& name) {
        window.Document().Edit([&](TSealDesign& d) {
            d.Lines = ToSjis(name + QStringLiteral("\r\n代表取\r\n締役印"));
            d.FullFont = d.HalfFont = "IPAMincho";
        });
    };
    setRing(QStringLiteral("株式会社オルヴァン国際総合研究所"));
    EXPECT_TRUE(notice->text().contains(QStringLiteral("狭め"))) << notice->text().toStdString();
    EXPECT_FALSE(notice->text().contains(QStringLiteral("小さく")));
    // Another program's change of orvan.ini reaches the next drawing once the system has
    // told the window of it: the drawing is tried again until then.
    const auto drawUntil = [&](const QString& name, const std::function<bool()>& told) {
        const QDeadlineTimer deadline(10000);
        setRing(name);
        while (!told() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            setRing(name);
        }
    };
    // The inner circle at 40 % of the radius leaves a wider ring whose taller characters
    // need more of the circle: the same name is made smaller too.
    folder.write(QStringLiteral("orvan.ini"), "[CharBoxSize]\r\nring_in=40\r\n");
    const QString smaller = QStringLiteral("60% に狭め、さらに小さく");
    drawUntil(QStringLiteral("株式会社オルヴァン国際総合研究所"),
              [&] { return notice->text().contains(smaller); });
    EXPECT_TRUE(notice->text().contains(smaller)) << notice->text().toStdString();
    folder.write(QStringLiteral("orvan.ini"), "[CharBoxSize]\r\nring_in=58\r\n");
    drawUntil(QStringLiteral("株式会社オルヴァン"), [&] { return notice->text().isEmpty(); });
    EXPECT_TRUE(notice->text().isEmpty()) << notice->text().toStdString();
}

}  // namespace
