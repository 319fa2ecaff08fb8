#include "app/stamp_open.h"

#include "app/control_places.h"
#include "app/guarded.h"
#include "app/image_export.h"
#include "stamp/pdf_document.h"
#include "stamp/stamp_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace orvan {

std::optional<TStampSource> OpenStampSource(QWidget* parent, const QString& path) {
    TStampSource source;
    QString problem;
    for (;;) {
        try {
            source.Document = std::make_unique<TPdfDocument>(path, source.Password);
            break;
        } catch (const PdfPasswordError& e) {
            // Asked again with what was wrong, until it opens or the user cancels.
            bool ok = false;
            source.Password = QInputDialog::getText(
                parent, QCoreApplication::translate("StampOpen", "パスワード"),
                //: %1 says why the document did not open (no password, or a wrong one).
                QCoreApplication::translate("StampOpen", "%1\nパスワードを入力してください。")
                    .arg(e.message()),
                QLineEdit::Password, QString(), &ok);
            if (!ok) return std::nullopt;
        }
    }
    if (source.Document->IsSigned()) {
        if (QMessageBox::question(
                parent, QStringLiteral("Orvan"),
                //: %1 is the path of the PDF file.
                QCoreApplication::translate(
                    "StampOpen",
                    "%1 には電子署名があります。\n押印すると署名は無効になります。"
                    "続けますか？")
                    .arg(QDir::toNativeSeparators(path)),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return std::nullopt;
        source.AllowBreakingSignature = true;
    }
    return source;
}

void StampPdf(QWidget* parent, const TSealDesign& design, const QString& folder) {
    std::optional<TStampSeal> seal;
    if (!RunGuarded(parent, [&] { seal = PrepareStampSeal(design, folder); })) return;
    // The folder of the last document of the run is offered again.
    static QString lastFolder;
    QFileDialog files(parent, QCoreApplication::translate("StampOpen", "PDFに押印"));
    files.setObjectName(QLatin1String(control::stamp::kOpenFileDialog));
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.setFileMode(QFileDialog::ExistingFile);
    files.setOption(QFileDialog::DontUseNativeDialog, true);
    files.setNameFilters({
        //: A file type of the file dialog; the pattern in brackets must stay.
        QCoreApplication::translate("StampOpen", "PDF ( *.pdf )"),
        //: A file type of the file dialog; the pattern in brackets must stay.
        QCoreApplication::translate("StampOpen", "すべてのファイル ( * )"),
    });
    files.setDirectory(lastFolder.isEmpty() ? ImageExport::StartFolder() : lastFolder);
    if (files.exec() != QDialog::Accepted || files.selectedFiles().value(0).isEmpty()) return;
    const QString path = files.selectedFiles().front();
    lastFolder = QFileInfo(path).absolutePath();
    std::optional<TStampSource> source;
    if (!RunGuarded(parent, [&] { source = OpenStampSource(parent, path); }) || !source) return;
    StampDialog dialog(std::move(*source), std::move(*seal), folder, parent);
    dialog.exec();
}

}  // namespace orvan
