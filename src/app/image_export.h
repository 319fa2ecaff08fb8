#pragma once
#include "model/seal_design.h"

#include <QFileDialog>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace orvan {

class PressedLookBox;

// Writing the seal to an image file from the window. Lives as long as the window (a child
// of it), and so does its file dialog: the folder, the file name and the file type chosen
// last are offered again at the next export of the run.
class ImageExport : public QObject {
    Q_OBJECT
public:
    // The dialog starts in StartFolder() with the third file type, the PNG whose background
    // colour is transparent.
    explicit ImageExport(QWidget* window);

    // The user's desktop folder, else the pictures folder, when it exists; else the home.
    static QString StartFolder();

    // The window's one export object, made at its first use.
    static ImageExport& Of(QWidget* window);

    // The file types, in the dialog's order: BMP, opaque PNG and transparent PNG of the
    // seal's own pixels, then the seal at 600 dpi with smooth edges and true alpha (PNG),
    // PDF and SVG.
    static QStringList FileTypes();

    // The export: asks for a file (again when its folder does not exist), forces the
    // extension of the chosen type and stores the corrected name back into the dialog,
    // asks before replacing another existing file under the corrected name, writes the
    // cropped seal and confirms with "<whole path>（<real size>）を出力しました。". Cancelling
    // writes nothing; failures, including a seal with nothing to output, reach the user in
    // the standard error box.
    // The last three types draw the design afresh at their resolution, with the proportions
    // of the settings file of settingsFolder. The dialog's group "押印風" starts as that
    // settings file keeps it and is kept there when the dialog is accepted; checked, every
    // type is drawn afresh with the look at its own resolution (the first three at the
    // screen's pixels).
    void Run(const QImage& sealImage, const TSealDesign& design, const QString& settingsFolder);

    QFileDialog* FileDialog() const { return dialog_; }

private:
    QWidget* window_;
    QPointer<QFileDialog> dialog_;
    PressedLookBox* pressBox_ = nullptr;  // in the dialog, which owns it
};

}  // namespace orvan
