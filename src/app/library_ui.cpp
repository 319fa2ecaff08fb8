/*
 * Turns the library's questions and messages into modal message boxes over a parent widget. It
 * also runs the library browser dialog and gathers what the user did there into one result.
 * MakeLibraryUi packs the boxes as callbacks, so library code can ask and inform without knowing
 * about widgets.
 */
#include "app/library_ui.h"

#include "app/library_browser_dialog.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace orvan {

bool AskYesNo(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, QCoreApplication::translate("LibraryUi", "確認"), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void Inform(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QCoreApplication::translate("LibraryUi", "情報"), text,
                             QMessageBox::Ok);
}

LibraryBrowserResult BrowseLibrary(QWidget* parent, const QString& folder, const QString& caption) {
    LibraryBrowserDialog dialog(folder, parent);
    dialog.setWindowTitle(caption);
    LibraryBrowserResult result;
    if (dialog.exec() == QDialog::Accepted) result.Name = dialog.NameSjis();
    // Taken after either button, because records deleted in the browser are gone whether the
    // dialog ends with OK or Cancel.
    result.Deleted = dialog.DeletedRecords();
    return result;
}

TLibraryUi MakeLibraryUi(QWidget* parent) {
    TLibraryUi ui;
    // Each callback keeps the raw parent pointer, so the widget must outlive the returned
    // TLibraryUi.
    ui.AskYesNo = [parent](const QString& text) { return AskYesNo(parent, text); };
    ui.AskYesNoCancel = [parent](const QString& text) -> std::optional<bool> {
        const auto answer = QMessageBox::question(
            parent, QCoreApplication::translate("LibraryUi", "確認"), text,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        // Cancel becomes an empty answer, kept apart from No's false, so the caller can abandon
        // the whole command.
        if (answer == QMessageBox::Cancel) return std::nullopt;
        return answer == QMessageBox::Yes;
    };
    ui.Inform = [parent](const QString& text) { Inform(parent, text); };
    return ui;
}

}  // namespace orvan
