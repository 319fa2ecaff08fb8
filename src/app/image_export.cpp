#include "app/image_export.h"

#include "app/control_places.h"
#include "app/guarded.h"
#include "app/pressed_look_box.h"
#include "output/export_name.h"
#include "output/export_scaled.h"
#include "output/export_seal.h"
#include "output/pressed_output.h"
#include "output/pressed_settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QStandardPaths>

#include <iterator>

namespace orvan {

namespace {

// The dialog's file types in its order, with what each writes. The labels are shown
// translated; the pattern in brackets is what the dialog filters the folder by.
struct FileType {
    const char* Label;
    TScaledOutput Output;
};
const FileType kFileTypes[] = {
    {QT_TRANSLATE_NOOP("orvan::ImageExport", "ビットマップ ( *.bmp )"),
     {TOutputKind::Bmp, 0, false}},
    {QT_TRANSLATE_NOOP("orvan::ImageExport", "透過なしｐｎｇ ( *.png )"),
     {TOutputKind::Png, 0, false}},
    {QT_TRANSLATE_NOOP("orvan::ImageExport", "背景色透過ｐｎｇ ( *.png )"),
     {TOutputKind::TransparentPng, 0, false}},
    {QT_TRANSLATE_NOOP("orvan::ImageExport", "高解像度ｐｎｇ (600dpi, 透過) ( *.png )"),
     {TOutputKind::AlphaPng, 600, true}},
    {QT_TRANSLATE_NOOP("orvan::ImageExport", "PDF ( *.pdf )"), {TOutputKind::Pdf, 0, true}},
    {QT_TRANSLATE_NOOP("orvan::ImageExport", "SVG ( *.svg )"), {TOutputKind::Svg, 0, true}},
};
// The type the dialog starts with: the PNG whose background colour is transparent.
constexpr qsizetype kStartType = 2;
// The type written when the dialog names none of its types.
constexpr qsizetype kFallbackType = 1;

}  // namespace

QString ImageExport::StartFolder() {
    // Never the working folder: that is the program's hidden data folder, where the user
    // would not find the file again.
    for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::PicturesLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    }
    return QDir::homePath();
}

ImageExport::ImageExport(QWidget* window) : QObject(window), window_(window) {
    dialog_ = new QFileDialog(window, tr("BMPファイルの出力"));
    dialog_->setObjectName(QLatin1String(control::kExportFileDialog));
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog: the same on every desktop, and it asks before overwriting the name
    // typed. No default suffix: the extension is forced after the dialog, by file type.
    dialog_->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog_->setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog_->setSizeGripEnabled(true);
    dialog_->setNameFilters(FileTypes());
    dialog_->setDirectory(StartFolder());
    // The dialog keeps its types in its own spelling (spaces simplified), which a
    // translated label need not share: a type is found by its place in the dialog's list.
    dialog_->selectNameFilter(dialog_->nameFilters().at(kStartType));
    // Qt's own dialog lays itself out in a grid: the group takes a row of its own below.
    pressBox_ = new PressedLookBox(dialog_);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog_->layout()))
        grid->addWidget(pressBox_, grid->rowCount(), 0, 1, grid->columnCount());
    connect(pressBox_, &PressedLookBox::Changed, this,
            [this] { pressBox_->SetNote(PressedVectorNote(EffectiveLook(pressBox_->Settings()))); });
}

ImageExport& ImageExport::Of(QWidget* window) {
    if (auto* existing = window->findChild<ImageExport*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new ImageExport(window);
}

QStringList ImageExport::FileTypes() {
    QStringList types;
    for (const FileType& t : kFileTypes) types.append(tr(t.Label));
    return types;
}

void ImageExport::Run(const QImage& sealImage, const TSealDesign& design,
                      const QString& settingsFolder) {
    if (!dialog_) return;
    if (!settingsFolder.isEmpty()) pressBox_->SetSettings(ReadPressedSettings(settingsFolder));
    pressBox_->SetNote(PressedVectorNote(EffectiveLook(pressBox_->Settings())));
    QString typed;
    for (;;) {
        if (dialog_->exec() != QDialog::Accepted) return;
        const QStringList chosen = dialog_->selectedFiles();
        if (chosen.isEmpty() || chosen.front().isEmpty()) return;
        typed = chosen.front();
        const QString folder = QFileInfo(typed).absolutePath();
        if (QFileInfo(folder).isDir()) break;
        // Qt's dialog takes a name in a folder that does not exist; the file could not be
        // written there, so the user picks again.
        QMessageBox::warning(window_, QStringLiteral("Orvan"),
                             //: %1 is the path of the folder typed in the file dialog.
                             tr("フォルダー %1 がありません。\n別のフォルダーを選んでください。")
                                 .arg(QDir::toNativeSeparators(folder)));
    }
    const qsizetype index = dialog_->nameFilters().indexOf(dialog_->selectedNameFilter());
    const TScaledOutput output = kFileTypes[index >= 0 ? index : kFallbackType].Output;
    const QString fileName = ForceExtensionTo(typed, OutputExtension(output.Kind));
    if (fileName != typed) {
        dialog_->selectFile(fileName);
        // The dialog asked about the name as typed; a file under the corrected name would
        // otherwise be replaced without a word.
        if (QFileInfo::exists(fileName) &&
            QMessageBox::question(window_, QStringLiteral("Orvan"),
                                  //: %1 is the path of the file to be written.
                                  tr("%1は既に存在します。\n置き換えますか？")
                                      .arg(QDir::toNativeSeparators(fileName)),
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    const TPressedSettings press = pressBox_->Settings();
    if (!settingsFolder.isEmpty() && !RunGuarded(window_, [&] { WritePressedSettings(settingsFolder, press); }))
        return;
    QString message;
    const bool written = RunGuarded(window_, [&] {
        // With the look, the dialog's own three types too are drawn afresh, at the screen's
        // pixels, with the look.
        TScaledOutput chosen = output;
        chosen.Look = EffectiveLook(press);
        message = IsScreenPixelOutput(chosen)
                      ? ExportSeal(sealImage, design, fileName, chosen.Kind)
                      : ExportSealScaled(design, settingsFolder, fileName, chosen);
    });
    if (!written) return;
    QMessageBox::information(window_, QStringLiteral("Orvan"), message, QMessageBox::Ok);
}

}  // namespace orvan
