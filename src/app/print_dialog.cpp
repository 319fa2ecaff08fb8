/*
 * Builds the print dialog at fixed places, keeps its preview, printed size and height box in step
 * with the controls, and sends one page to the printer. PageSetup reads the page from the
 * printer's resolution, paper and printable offset, together with the scale, the position and the
 * background box. The preview, the size label, the height box and the printed patch are all
 * derived from it. The printer is the caller's if one is given; otherwise it is a holder kept as a
 * direct child of the top-level window, so a setup choice lasts for the run, or one the dialog
 * owns when it has no parent. PrintSeal checks that there is something to print and somewhere to
 * print it before the dialog opens.
 */
#include "app/print_dialog.h"

#include "app/app_font.h"
#include "app/control_places.h"
#include "app/guarded.h"
#include "app/pressed_look_box.h"
#include "model/orvan_error.h"
#include "model/print_settings.h"
#include "model/seal_size.h"
#include "output/crop.h"
#include "output/pressed_print.h"
#include "output/pressed_settings.h"
#include "output/print_size.h"
#include "output/smooth_print.h"
#include "render/screen_dpi.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWindow>

#include <cmath>

namespace orvan {
namespace {

// Upper bound of both count boxes: copies, and the scale in percent.
constexpr int kMaxCount = 10000;

// The window's printer for the run, owned by the window: a PDF file when the settings of
// folder keep one from an earlier run, else the default printer.
class PrinterHolder : public QObject {
public:
    // CurrentPrinter finds the holder by this object name among the window's direct children and
    // makes one only when none is found, so a window gets one printer through it.
    static constexpr const char* kName = "OrvanCurrentPrinter";
    PrinterHolder(QObject* owner, const QString& folder)
        : QObject(owner), printer(QPrinter::HighResolution) {
        setObjectName(QLatin1String(kName));
        // With no settings folder nothing is read, and the printer starts on the system's printer.
        const QString pdf = folder.isEmpty() ? QString() : ReadPrintToPdf(folder);
        if (!pdf.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        } else if (QPrinterInfo::defaultPrinter().isNull()) {
            const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
            if (!all.isEmpty()) printer.setPrinterName(all.front().printerName());
        }
    }
    QPrinter printer;
};

// The PDF file the printer writes; empty for a printer of the system.
QString PdfFileOf(const QPrinter& printer) {
    // The PDF format alone does not mark the file writer; an empty printer name does. So for a
    // system printer this gives an empty name, and that is what setUpPrinter keeps.
    return printer.outputFormat() == QPrinter::PdfFormat && printer.printerName().isEmpty()
               ? printer.outputFileName()
               : QString();
}

QString PrinterLabel(const QPrinter& printer) {
    // Same test as PdfFileOf. Only the file's name is shown, and the tooltip repeats the same
    // text.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.printerName().isEmpty())
        //: The printer that writes a PDF file: %1 is the file's name.
        return PrintDialog::tr("%1 (PDF)").arg(QFileInfo(printer.outputFileName()).fileName());
    return printer.printerName();
}

// Both count boxes share range, start value and place within their group. 100 suits the scale; the
// copies box is set back to 1 after it is made.
QSpinBox* CountBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(1, kMaxCount);
    box->setValue(100);
    box->setGeometry(10, 20, 80, 21);
    return box;
}

}  // namespace

// copy() gives the dialog a bitmap of its own, apart from the caller's image.
PrintDialog::PrintDialog(const QImage& sealBitmap, const TSealDesign& design, QWidget* parent,
                         QPrinter* printer, const QString& settingsFolder)
    : QDialog(parent),
      sealBitmap_(sealBitmap.copy()),
      design_(design),
      settingsFolder_(settingsFolder),
      printer_(printer) {
    // The printer is the caller's if given, else the window's shared one, else one owned by the
    // dialog.
    if (!printer_) {
        if (parent) {
            printer_ = &CurrentPrinter(parent, settingsFolder_);
        } else {
            // Without a parent there is no window to hold a printer, so this one ends with the
            // dialog.
            ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_ = ownPrinter_.get();
        }
    }
    setObjectName(QLatin1String(control::print::kDialog));
    setWindowTitle(tr("画像の印刷"));
    setFont(WindowFont());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* printerGroup = new QGroupBox(tr("プリンター"), this);
    printerGroup->setGeometry(8, 8, 209, 56);
    //: Stands in for the printer's name until it is known.
    printerName_ = new QLabel(tr("Printer名"), printerGroup);
    printerName_->setObjectName(QLatin1String(control::print::kPrinterName));
    printerName_->setGeometry(10, 24, 120, 16);
    //: The narrow button that opens the printer setup.
    printerSetupButton_ = new QPushButton(tr("印刷設定", "button"), printerGroup);
    printerSetupButton_->setObjectName(QLatin1String(control::print::kPrinterSetupButton));
    printerSetupButton_->setAutoDefault(false);
    printerSetupButton_->setGeometry(134, 20, 67, 25);

    auto* copiesGroup = new QGroupBox(tr("印刷部数"), this);
    copiesGroup->setGeometry(8, 70, 100, 50);
    copiesEdit_ = CountBox(copiesGroup, control::print::kCopiesEdit);
    copiesEdit_->setValue(1);
    // Each box's caption is the title of its group, which Qt does not take for a name.
    copiesEdit_->setAccessibleName(copiesGroup->title());
    auto* scaleGroup = new QGroupBox(tr("拡大率(%)"), this);
    scaleGroup->setGeometry(117, 70, 100, 50);
    scaleEdit_ = CountBox(scaleGroup, control::print::kScaleEdit);
    scaleEdit_->setAccessibleName(scaleGroup->title());

    // Under the scale: the size on paper, and a height in millimetres to print at.
    printedSizeLabel_ = new QLabel(this);
    printedSizeLabel_->setObjectName(QLatin1String(control::print::kPrintedSize));
    printedSizeLabel_->setGeometry(16, 126, 201, 16);
    //: The order of the two sizes in the label: height × width.
    printedSizeLabel_->setToolTip(tr("縦 × 横"));
    auto* sizeCaption = new QLabel(tr("縦の大きさ(mm)"), this);
    sizeCaption->setObjectName(QLatin1String(control::print::kHeightCaption));
    sizeCaption->setGeometry(16, 150, 105, 16);
    heightEdit_ = new QDoubleSpinBox(this);
    heightEdit_->setObjectName(QLatin1String(control::print::kHeightEdit));
    heightEdit_->setDecimals(1);
    // Heights from 0.1 to 99999.9 mm with one decimal. A typed height is turned into a
    // whole-percent scale, which the scale box clamps to 1–10000.
    heightEdit_->setRange(0.1, 99999.9);
    heightEdit_->setGeometry(127, 147, 80, 21);
    sizeCaption->setBuddy(heightEdit_);

    positionGroup_ = new QGroupBox(tr("印刷位置"), this);
    positionGroup_->setObjectName(QLatin1String(control::print::kPositionGroup));
    positionGroup_->setGeometry(8, 174, 209, 62);
    topLeftRadio_ = new QRadioButton(tr("用紙の左上"), positionGroup_);
    topLeftRadio_->setObjectName(QLatin1String(control::print::kTopLeftRadio));
    topLeftRadio_->setGeometry(12, 18, 180, 18);
    topLeftRadio_->setChecked(true);
    centreRadio_ = new QRadioButton(tr("用紙の中央"), positionGroup_);
    centreRadio_->setObjectName(QLatin1String(control::print::kCentreRadio));
    centreRadio_->setGeometry(12, 38, 180, 18);

    transparentBox_ = new QCheckBox(tr("背景色を透過"), this);
    transparentBox_->setObjectName(QLatin1String(control::print::kTransparentBox));
    transparentBox_->setGeometry(16, 244, 190, 18);
    transparentBox_->setChecked(true);
    highDefinitionBox_ = new QCheckBox(tr("高精細で印刷"), this);
    highDefinitionBox_->setObjectName(QLatin1String(control::print::kHighDefinitionBox));
    highDefinitionBox_->setGeometry(16, 262, 190, 18);
    // Without a settings folder the choice cannot be kept, so it starts on.
    highDefinitionBox_->setChecked(settingsFolder_.isEmpty() ||
                                   ReadHighDefinitionPrint(settingsFolder_));

    printButton_ = new QPushButton(tr("印刷開始"), this);
    printButton_->setObjectName(QLatin1String(control::print::kPrintButton));
    printButton_->setGeometry(16, 284, 90, 27);
    // Print is the default button. The setup and cancel buttons turn auto-default off, so having
    // focus does not make them take Enter from it.
    printButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("中止"), this);
    cancelButton_->setObjectName(QLatin1String(control::print::kCancelButton));
    cancelButton_->setGeometry(118, 284, 90, 27);
    cancelButton_->setAutoDefault(false);

    previewLabel_ = new QLabel(this);
    previewLabel_->setObjectName(QLatin1String(control::print::kPreview));
    previewLabel_->setGeometry(225, 8, kPreviewWidth, kPreviewHeight);

    // Below the rest: the look is printed at the printer's resolution, whatever the boxes
    // above say of it.
    pressBox_ = new PressedLookBox(this);
    pressBox_->setGeometry(8, 318, 466, 76);
    // Without a folder the box keeps its own starting values.
    if (!settingsFolder_.isEmpty()) pressBox_->SetSettings(ReadPressedSettings(settingsFolder_));

    // 402 is the press box's bottom (318 + 76) plus its 8-pixel margin; the width works out the
    // same way.
    setFixedSize(482, 402);

    connect(printerSetupButton_, &QPushButton::clicked, this, &PrintDialog::setUpPrinter);
    connect(copiesEdit_, &QSpinBox::textChanged, this, &PrintDialog::redrawPreview);
    connect(scaleEdit_, &QSpinBox::textChanged, this, &PrintDialog::redrawPreview);
    // Each typed value sets the scale at once; when editing ends, the box is rewritten with the
    // height the rounded scale really gives.
    connect(heightEdit_, &QDoubleSpinBox::valueChanged, this, &PrintDialog::setPrintedHeight);
    connect(heightEdit_, &QDoubleSpinBox::editingFinished, this, &PrintDialog::showPrintedHeight);
    connect(topLeftRadio_, &QRadioButton::toggled, this, &PrintDialog::redrawPreview);
    connect(transparentBox_, &QCheckBox::toggled, this, &PrintDialog::redrawPreview);
    // clicked, not toggled: only a user's click writes the setting, never the setChecked above.
    connect(highDefinitionBox_, &QCheckBox::clicked, this, [this](bool on) {
        if (!settingsFolder_.isEmpty())
            RunGuarded(this, [&] { WriteHighDefinitionPrint(settingsFolder_, on); });
    });
    connect(printButton_, &QPushButton::clicked, this, &PrintDialog::printAndClose);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // The label and preview are set here too, so that PageSetup and Preview answer before the
    // dialog is shown.
    ShowPrinterName();
    redrawPreview();
}

PrintDialog::~PrintDialog() = default;

// The printer can be shared with the window, so its name and the preview are read again each time
// the dialog is shown. UniqueConnection keeps repeated shows from connecting twice.
void PrintDialog::showEvent(QShowEvent* event) {
    ShowPrinterName();
    redrawPreview();
    // On a screen of another scale factor the preview is made again at its pixels.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &PrintDialog::redrawPreview,
                Qt::UniqueConnection);
    QDialog::showEvent(event);
}

// Paper size and the printable area's top-left offset are rounded to whole device pixels.
// Transparent takes the background colour only when its box is checked; otherwise TPageSetup's own
// value stands.
TPageSetup PrintDialog::PageSetup() const {
    TPageSetup s;
    s.PX = printer_->logicalDpiX();
    s.PY = printer_->logicalDpiY();
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    s.PW = int(std::lround(paper.width()));
    s.PH = int(std::lround(paper.height()));
    const QPointF offset = printer_->pageRect(QPrinter::DevicePixel).topLeft();
    s.OX = int(std::lround(offset.x()));
    s.OY = int(std::lround(offset.y()));
    // The seal bitmap is drawn at screen resolution, so the screen's DPI is used as the source
    // resolution for every size in millimetres.
    s.SX = s.SY = ScreenLogicalDpi();
    s.Scale = scaleEdit_->value();
    s.Position = centreRadio_->isChecked() ? TPrintPosition::Centre : TPrintPosition::TopLeft;
    if (transparentBox_->isChecked()) s.Transparent = design_.BackColor;
    return s;
}

void PrintDialog::ShowPrinterName() {
    printerName_->setText(PrinterLabel(*printer_));
    printerName_->setToolTip(printerName_->text());
}

// Every change of copies, scale, position or background redraws the preview; copies do not
// change it, but keeping one handler keeps the preview from ever lagging behind.
void PrintDialog::redrawPreview() {
    const QColor face = palette().color(QPalette::Button);
    const TPageSetup setup = PageSetup();
    // The palette's button colour and the window's device pixel ratio go to ComposePreview, so the
    // preview is made at the screen's own pixels.
    preview_ = ComposePreview(sealBitmap_, setup, FromQRgb(face.rgb()), devicePixelRatioF());
    previewLabel_->setPixmap(QPixmap::fromImage(preview_));
    printedSizeLabel_->setText(
        PrintedSizeText(PrintedSize(setup, sealBitmap_.width(), sealBitmap_.height())));
    // While the user types a height, the box keeps what was typed.
    if (!typingSize_) showPrintedHeight();
}

// Setting the scale calls redrawPreview through textChanged. The flag stops it from rewriting the
// box mid-typing: typing 12.3 keeps "12.3" until editing ends, then showPrintedHeight shows the
// height at the rounded percent.
void PrintDialog::setPrintedHeight(double millimetres) {
    typingSize_ = true;
    scaleEdit_->setValue(ScaleForMillimetres(millimetres, sealBitmap_.height(), PageSetup().SY));
    typingSize_ = false;
}

void PrintDialog::showPrintedHeight() {
    const TSizeMm printed = PrintedSize(PageSetup(), sealBitmap_.width(), sealBitmap_.height());
    // Without the blocker this setValue would call setPrintedHeight and set the scale again from
    // the rounded height.
    const QSignalBlocker block(heightEdit_);
    heightEdit_->setValue(printed.Vertical);
}

void PrintDialog::setUpPrinter() {
    QPrintDialog setup(printer_, this);
    setup.setWindowTitle(tr("印刷設定", "the title of the printer setup dialog"));
    // PrintToFile lets the setup choose a PDF file in place of a system printer.
    setup.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The setup only chooses; printing starts from this dialog.
    if (auto* buttons = setup.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            //: The printer setup's button that only confirms the choice (it prints nothing).
            ok->setText(tr("OK"));
    // A cancelled setup leaves the label, the preview and the kept file as they were.
    if (setup.exec() != QDialog::Accepted) return;
    ShowPrinterName();
    redrawPreview();
    // The next run starts on a PDF file chosen here, as it does with "高精細で印刷".
    if (!settingsFolder_.isEmpty())
        RunGuarded(this, [&] { WritePrintToPdf(settingsFolder_, PdfFileOf(*printer_)); });
}

// The look is kept before printing, each step in its own RunGuarded, so a failed write still
// prints and a failed print still keeps the look.
void PrintDialog::printAndClose() {
    if (!settingsFolder_.isEmpty())
        RunGuarded(this, [this] { WritePressedSettings(settingsFolder_, pressBox_->Settings()); });
    RunGuarded(this, [this] { PrintPage(); });
    // The button closes the dialog whether the printing system took the page or not.
    accept();
}

void PrintDialog::PrintPage() {
    // The pressed look, when on, wins over high definition, which in turn wins over the screen
    // bitmap enlarged.
    const TPressedLook look = EffectiveLook(pressBox_->Settings());
    const TPrintPatch patch = !look.IsOff() ? ComposePressedPrintPatch(design_, settingsFolder_, PageSetup(), look)
                              : highDefinitionBox_->isChecked()
                                  ? ComposeSmoothPrintPatch(design_, settingsFolder_, PageSetup())
                                  : ComposePrintPatch(sealBitmap_, PageSetup());
    // A patch on the page without pixels means its image could not be allocated. A patch off the
    // page prints a blank page, because nothing is drawn between begin and end.
    if (patch.OnPage && patch.Pixels.isNull())
        throw OrvanError(
            tr("印刷する画像が大きすぎてメモリを確保できませんでした。拡大率を下げてください。"));
    // Taken before printing, so every error message names the printer that was used.
    const QString name = PrinterLabel(*printer_);
    printer_->setDocName(QStringLiteral("Orvan"));
    printer_->setCopyCount(copiesEdit_->value());
    QPainter painter;
    if (!painter.begin(printer_))
        throw OrvanError(WithReason(tr("印刷を開始できませんでした。"), name));
    // Seal edges stay sharp: no lossy image compression on the way to the printer.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    if (!patch.Pixels.isNull()) painter.drawImage(QPoint(patch.X, patch.Y), patch.Pixels);
    // A failed end, or the printer left in its error state, both count as a failed print.
    if (!painter.end() || printer_->printerState() == QPrinter::Error)
        throw OrvanError(WithReason(tr("印刷できませんでした。"), name));
}

// Keyed to the top-level window, so every dialog and call made from that window shares one
// printer. The static_cast holds only while no other direct child takes PrinterHolder::kName.
QPrinter& CurrentPrinter(QWidget* window, const QString& settingsFolder) {
    QWidget* owner = window->window();
    if (auto* found = owner->findChild<QObject*>(QLatin1String(PrinterHolder::kName),
                                                 Qt::FindDirectChildrenOnly))
        return static_cast<PrinterHolder*>(found)->printer;
    return (new PrinterHolder(owner, settingsFolder))->printer;
}

QString NoPrinterMessage() {
    return PrintDialog::tr(
        "プリンターが見つかりません。\nプリンターを追加してから、もう一度印刷してください。");
}

// The checks run under RunGuarded. Any error thrown in them (nothing to crop, no printer) returns
// before a dialog is made.
void PrintSeal(QWidget* window, const QImage& sealImage, const TSealDesign& design,
               const QString& settingsFolder, QPrinter* printer) {
    std::optional<QImage> seal;
    if (!RunGuarded(window, [&] {
            seal = CropToContent(sealImage, design);
            if (!seal) throw OrvanError(NothingToOutputMessage());
            const QPrinter& target = printer ? *printer : CurrentPrinter(window, settingsFolder);
            // A PDF printer counts as a file only with a file name set. Otherwise at least one
            // system printer must exist.
            const bool toFile =
                target.outputFormat() == QPrinter::PdfFormat && !target.outputFileName().isEmpty();
            if (!toFile && QPrinterInfo::availablePrinters().isEmpty())
                throw OrvanError(NoPrinterMessage());
        }))
        return;
    // seal is set here, because RunGuarded returned true only after CropToContent gave an image.
    PrintDialog form(*seal, design, window, printer, settingsFolder);
    form.exec();
}

}  // namespace orvan
