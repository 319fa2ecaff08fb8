#include "app/image_export.h"

#include "model/sjis.h"
#include "output/crop.h"
#include "render/settings_cache.h"
#include "render/screen_dpi.h"
#include "render/seal_render.h"
#include "output/seal_fixture.h"
#include "scripted_user.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

constexpr TColor kYellow = 0x0000FFFF;
// The message after a name: the fixture's 200 by 150 crop at 96 pixels per inch is 39.69 mm
// high and 52.92 mm wide.
const QString kDone = QStringLiteral("（39.7 × 52.9 mm）を出力しました。");

// What the file dialog showed when it opened, and what the user then did in it.
struct DialogSeen {
    QString Title;
    QString Folder;
    QString FileName;
    QString FileType;
};

// A step for the file dialog: notes what it offers, then picks the file type with the
// keyboard in the type list, types the name and presses the save button; an empty name
// cancels.
ScriptedUser::Step AnswerFileDialog(DialogSeen* seen, const QString& name, int typeIndex) {
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog) << w->metaObject()->className();
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_TRUE(nameEdit && types);
        if (seen) *seen = {dialog->windowTitle(), dialog->directory().absolutePath(),
                           nameEdit->text(), types->currentText()};
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Home);
        for (int i = 1; i < typeIndex; ++i) QTest::keyClick(types, Qt::Key_Down);
        nameEdit->setFocus();
        nameEdit->selectAll();
        nameEdit->insert(name);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(buttons);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    };
}

class ImageExportTest : public testing::Test {
protected:
    ImageExportTest()
        : design_(ColourDesign(clBlack, kYellow, false)),
          seal_(PaintSealLike(design_, QRect(100, 120, 200, 150))) {}

    // One export through the window's export object, its windows answered by the user.
    void Export() { ImageExport::Of(&window_).Run(seal_, design_, QString()); }

    QWidget window_;
    TempFolder folder_;
    TSealDesign design_;
    QImage seal_;
};

}  // namespace

// The dialog as the window creates it: its title, the six types, the desktop folder and
// the third type offered at the first export of the run.
TEST_F(ImageExportTest, FirstExportOffersTheDesktopAndTheThirdType) {
    const QByteArray home = qgetenv("HOME");
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("Desktop")));
    qputenv("HOME", folder_.path().toLocal8Bit());
    QWidget window;
    ImageExport& exporter = ImageExport::Of(&window);
    qputenv("HOME", home);
    EXPECT_EQ(&ImageExport::Of(&window), &exporter) << "one export object per window";

    QFileDialog* dialog = exporter.FileDialog();
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(dialog->isSizeGripEnabled());
    EXPECT_EQ(dialog->nameFilters(),
              (QStringList{QStringLiteral("ビットマップ ( *.bmp )"),
                           QStringLiteral("透過なしｐｎｇ ( *.png )"),
                           QStringLiteral("背景色透過ｐｎｇ ( *.png )"),
                           QStringLiteral("高解像度ｐｎｇ (600dpi, 透過) ( *.png )"),
                           QStringLiteral("PDF ( *.pdf )"), QStringLiteral("SVG ( *.svg )")}));

    DialogSeen seen;
    ScriptedUser user;
    user.Then(AnswerFileDialog(&seen, QString(), 0));
    exporter.Run(seal_, design_, QString());
    EXPECT_EQ(user.seen.size(), 1u) << "cancel: nothing more";
    EXPECT_EQ(seen.Title, QStringLiteral("BMPファイルの出力"));
    EXPECT_EQ(seen.Folder, QDir(folder_.file(QStringLiteral("Desktop"))).absolutePath());
    EXPECT_EQ(seen.FileType, QStringLiteral("背景色透過ｐｎｇ ( *.png )"));
    EXPECT_TRUE(QDir(folder_.file(QStringLiteral("Desktop"))).isEmpty());
}

// Without a desktop folder the dialog starts in the pictures folder, and without that in
// the home, never in the working folder (the program's hidden data folder).
TEST_F(ImageExportTest, WithoutADesktopItStartsInThePicturesOrTheHome) {
    const QByteArray home = qgetenv("HOME");
    const QString data = QDir::currentPath();
    for (const bool pictures : {true, false}) {
        TempFolder user;
        if (pictures) {
            ASSERT_TRUE(QDir(user.path()).mkpath(QStringLiteral("Pictures")));
        }
        ASSERT_TRUE(QDir(user.path()).mkpath(QStringLiteral(".local/share/Orvan")));
        QDir::setCurrent(user.file(QStringLiteral(".local/share/Orvan")));
        qputenv("HOME", QFile::encodeName(user.path()));
        QWidget window;
        const QString expected = pictures ? user.file(QStringLiteral("Pictures")) : user.path();
        EXPECT_EQ(QDir(ImageExport::Of(&window).FileDialog()->directory()).absolutePath(),
                  QDir(expected).absolutePath())
            << pictures;
        qputenv("HOME", home);
        QDir::setCurrent(data);
    }
}

namespace {

// A name typed in the export dialog, the type chosen (1 based), the file written and its
// format as Qt's reader names it.
struct TypedExport {
    const char* Typed;
    int Type;
    const char* Written;
    const char* Format;
};

}  // namespace

// Each type writes its file under the forced extension, decodable by Qt's own readers, and
// the message names the file written.
TEST_F(ImageExportTest, WritesEachTypeUnderItsExtension) {
    const TypedExport cases[] = {
        {"seal", 1, "seal.bmp", "bmp"},
        {"seal.Png", 2, "seal.png", "png"},
        {"clear.bmp", 3, "clear.png", "png"},
    };
    const QImage crop = *CropToContent(seal_, design_);
    for (const TypedExport& c : cases) {
        SCOPED_TRACE(c.Typed);
        ScriptedUser user;
        user.Then(AnswerFileDialog(nullptr, folder_.file(c.Typed), c.Type)).Answer(QMessageBox::Ok);
        Export();
        EXPECT_EQ(user.seen.size(), 2u);
        EXPECT_EQ(user.Said(1), folder_.file(QString::fromUtf8(c.Written)) + kDone);
        const QString written = folder_.file(c.Written);
        QImageReader reader(written);
        EXPECT_EQ(reader.format(), QByteArray(c.Format));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), crop.size()) << reader.errorString().toStdString();
        // The frame's corner is ink; the inside is the yellow background, transparent in
        // the third type only.
        EXPECT_EQ(image.pixel(0, 0), 0xFF000000u);
        const QPoint inside(10, 10);
        if (c.Type == 3) {
            EXPECT_EQ(qAlpha(image.pixel(inside)), 0);
        } else {
            EXPECT_EQ(image.pixel(inside), ToQRgb(kYellow));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(folder_.file(QStringLiteral("clear.bmp"))));
}

// The three types after the export's own draw the design afresh: a 600-dpi PNG with
// smooth edges and true alpha that records its resolution, a PDF and an SVG, each under
// its own extension.
TEST_F(ImageExportTest, WritesTheScaledAndVectorTypes) {
    TSealDesign design = NewDesign("IPAGothic", "IPAGothic");
    design.Lines = ToSjis(QStringLiteral("印"));
    QImage screen;
    RenderSeal(screen, design, CurrentCharBoxOptions(folder_.path()));
    const QSize crop = CropToContent(screen, design)->size();
    // The 45-pixel frame with its 2-pixel pen paints 51 pixels: 13.49 mm.
    ASSERT_EQ(crop, QSize(51, 51));
    struct Case {
        const char* Typed;
        int Type;
        const char* Written;
        QByteArray Start;
    };
    const Case cases[] = {
        {"hi.bmp", 4, "hi.png", "\x89PNG"},
        {"doc", 5, "doc.pdf", "%PDF"},
        {"vec.png", 6, "vec.svg", "<?xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        ScriptedUser user;
        user.Then(AnswerFileDialog(nullptr, folder_.file(c.Typed), c.Type)).Answer(QMessageBox::Ok);
        ImageExport::Of(&window_).Run(screen, design, folder_.path());
        EXPECT_EQ(user.seen.size(), 2u);
        EXPECT_EQ(user.Said(1),
                  folder_.file(QString::fromUtf8(c.Written)) + QStringLiteral("（13.5 mm）を出力しました。"));
        EXPECT_TRUE(folder_.read(c.Written).startsWith(c.Start));
    }
    const QImage high(folder_.file(QStringLiteral("hi.png")));
    EXPECT_TRUE(high.hasAlphaChannel());
    EXPECT_EQ(high.dotsPerMeterX(), 23622);
    EXPECT_NEAR(high.width(), crop.width() * 600.0 / ScreenLogicalDpi(), 1.0);
    EXPECT_FALSE(folder_.read(QStringLiteral("vec.svg")).contains("<text"));
}

// The corrected name is stored back: the next export of the run proposes it, with the
// type chosen last.
TEST_F(ImageExportTest, NextExportProposesTheCorrectedNameAndType) {
    {
        ScriptedUser user;
        user.Then(AnswerFileDialog(nullptr, folder_.file(QStringLiteral("a.b.txt")), 2))
            .Answer(QMessageBox::Ok);
        Export();
        EXPECT_EQ(user.Said(1), folder_.file(QStringLiteral("a.b.png")) + kDone);
    }
    DialogSeen seen;
    ScriptedUser user;
    user.Then(AnswerFileDialog(&seen, QString(), 0));
    Export();
    EXPECT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(seen.FileName, QStringLiteral("a.b.png"));
    EXPECT_EQ(seen.Folder, QDir(folder_.path()).absolutePath());
    EXPECT_EQ(seen.FileType, QStringLiteral("透過なしｐｎｇ ( *.png )"));
}

// A file under the corrected name is not replaced without asking: No keeps it and writes
// nothing, Yes replaces it.
TEST_F(ImageExportTest, AsksBeforeReplacingAFileUnderTheCorrectedName) {
    folder_.write(QStringLiteral("seal.png"), "old");
    {
        ScriptedUser user;
        user.Then(AnswerFileDialog(nullptr, folder_.file(QStringLiteral("seal")), 2))
            .Answer(QMessageBox::No);
        Export();
        EXPECT_EQ(user.seen.size(), 2u);
        EXPECT_TRUE(user.Said(1).contains(QStringLiteral("seal.png")));
        EXPECT_TRUE(user.Said(1).contains(QStringLiteral("置き換えますか")));
        EXPECT_EQ(folder_.read(QStringLiteral("seal.png")), QByteArray("old"));
    }
    ScriptedUser user;
    user.Then(AnswerFileDialog(nullptr, folder_.file(QStringLiteral("seal")), 2))
        .Answer(QMessageBox::Yes)
        .Answer(QMessageBox::Ok);
    Export();
    EXPECT_EQ(user.seen.size(), 3u);
    EXPECT_FALSE(user.Said(1).isEmpty());
    EXPECT_EQ(user.Said(2), folder_.file(QStringLiteral("seal.png")) + kDone);
    EXPECT_FALSE(QImageReader(folder_.file(QStringLiteral("seal.png"))).read().isNull());
}

// A name in a folder that does not exist is refused and the dialog comes back.
TEST_F(ImageExportTest, RefusesAFolderThatDoesNotExist) {
    const QString missing = folder_.file(QStringLiteral("missing/seal.png"));
    DialogSeen again;
    ScriptedUser user;
    user.Then(AnswerFileDialog(nullptr, missing, 3))
        .Answer(QMessageBox::Ok)
        .Then(AnswerFileDialog(&again, QString(), 0));
    Export();
    EXPECT_EQ(user.seen.size(), 3u);
    EXPECT_TRUE(user.Said(1).contains(QStringLiteral("missing"))) << user.Said(1).toStdString();
    EXPECT_EQ(again.Title, QStringLiteral("BMPファイルの出力"));
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(ImageExportTest, CancelWritesNothing) {
    ScriptedUser user;
    user.Then(AnswerFileDialog(nullptr, QString(), 0));
    Export();
    EXPECT_EQ(user.seen.size(), 1u);
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

// Ink equal to the background: the output library's message in the error box, no file.
TEST_F(ImageExportTest, NothingToOutputIsReportedAndWritesNothing) {
    design_ = ColourDesign(kYellow, kYellow, false);
    seal_.fill(ToQRgb(kYellow));
    ScriptedUser user;
    user.Then(AnswerFileDialog(nullptr, folder_.file(QStringLiteral("seal.png")), 3))
        .Answer(QMessageBox::Ok);
    Export();
    EXPECT_EQ(user.seen.size(), 2u);
    EXPECT_EQ(user.Said(1), NothingToOutputMessage());
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

namespace {

// A translation of the export's file types as a translator may write them: with spaces the
// file dialog simplifies when it takes its types, so the dialog's spelling differs from the
// labels the program made.
class LooseSpacingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "orvan::ImageExport") != 0) return {};
        if (!QByteArray(source).endsWith(")")) return {};
        return Label(source, QStringLiteral("  "));
    }
    // "Type <n><gap><pattern>", n told apart by the source's length.
    static QString Label(const char* source, const QString& gap) {
        const QString text = QString::fromUtf8(source);
        return QStringLiteral("Type  %1").arg(qstrlen(source)) + gap +
               text.mid(text.lastIndexOf(QStringLiteral("( *")));
    }
};

}  // namespace

// The type is taken by its place in the dialog's list, not by its label: under a
// translation whose labels the dialog respells, the dialog still opens on the third type
// and each type chosen writes its own format.
TEST_F(ImageExportTest, TranslatedTypesAreTakenByTheirPlace) {
    LooseSpacingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const TypedExport cases[] = {
        {"seal", 1, "seal.bmp", "bmp"},
        {"clear.bmp", 3, "clear.png", "png"},
    };
    QWidget window;
    for (const TypedExport& c : cases) {
        SCOPED_TRACE(c.Typed);
        DialogSeen seen;
        ScriptedUser user;
        user.Then(AnswerFileDialog(&seen, folder_.file(c.Typed), c.Type)).Answer(QMessageBox::Ok);
        ImageExport::Of(&window).Run(seal_, design_, QString());
        EXPECT_EQ(user.seen.size(), 2u);
        if (c.Type == 1) {
            // The dialog's own spelling of the third type: its spaces simplified.
            EXPECT_EQ(seen.FileType,
                      LooseSpacingTranslator::Label("背景色透過ｐｎｇ ( *.png )", QStringLiteral(" "))
                          .simplified());
        }
        EXPECT_EQ(user.Said(1), folder_.file(QString::fromUtf8(c.Written)) + kDone);
        QImageReader reader(folder_.file(c.Written));
        EXPECT_EQ(reader.format(), QByteArray(c.Format));
        // Only the third type leaves the yellow background transparent.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(qAlpha(image.pixel(10, 10)), c.Type == 3 ? 0 : 255);
    }
    QCoreApplication::removeTranslator(&translator);
}
