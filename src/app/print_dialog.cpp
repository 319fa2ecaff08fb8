#include "app/print_dialog.h"

#include "app/app_font.h"
#include "app/guarded.h"
#include "app/seal_document.h"
#include "model/orvan_error.h"
#include "model/print_settings.h"
#include "model/seal_size.h"
#include "output/crop.h"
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

constexpr int kMaxCount = 10000;

// The window's printer for the run, owned by the window.
class TPrinterHolder : public QObject {
public:
    static constexpr const char* kName = "OrvanCurrentPrinter";
    explicit TPrinterHolder(QObject* owner) : QObject(owner), printer(QPrinter::HighResolution) {
        setObjectName(QLatin1String(kName));
        if (QPrinterInfo::defaultPrinter().isNull()) {
            const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
            if (!all.isEmpty()) printer.setPrinterName(all.front().printerName());
        }
    }
    QPrinter printer;
};

QString PrinterLabel(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.printerName().isEmpty())
        return QFileInfo(printer.outputFileName()).fileName() + QStringLiteral(" (PDF)");
    return printer.printerName();
}

QSpinBox* CountBox(QWidget* parent, const QString& name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(1, kMaxCount);
    box->setValue(100);
    box->setGeometry(10, 20, 80, 21);
    return box;
}

}  // namespace

PrintDialog::PrintDialog(const QImage& sealBitmap, const TSealDesign& design,
                                 QWidget* parent, QPrinter* printer,
                                 const QString& settingsFolder)
    : QDialog(parent),
      sealBitmap_(sealBitmap.copy()),
      design_(design),
      settingsFolder_(settingsFolder),
      printer_(printer) {
    if (!printer_) {
        if (parent) {
            printer_ = &CurrentPrinter(parent);
        } else {
            ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_ = ownPrinter_.get();
        }
    }
    if (settingsFolder_.isEmpty() && parent)
        if (const auto* document = parent->window()->findChild<SealDocument*>())
            settingsFolder_ = document->Folder();
    setObjectName(QStringLiteral("OrvanPrintForm"));
    setWindowTitle(QStringLiteral("画像の印刷"));
    setFont(WindowFont());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* printerGroup = new QGroupBox(QStringLiteral("プリンター"), this);
    printerGroup->setGeometry(8, 8, 209, 56);
    Label1 = new QLabel(QStringLiteral("Printer名"), printerGroup);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 24, 120, 16);
    SpeedButton1 = new QPushButton(QStringLiteral("印刷設定"), printerGroup);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    SpeedButton1->setGeometry(134, 20, 67, 25);

    auto* copiesGroup = new QGroupBox(QStringLiteral("印刷部数"), this);
    copiesGroup->setGeometry(8, 70, 100, 50);
    Edit1 = CountBox(copiesGroup, QStringLiteral("Edit1"));
    Edit1->setValue(1);
    auto* scaleGroup = new QGroupBox(QStringLiteral("拡大率(%)"), this);
    scaleGroup->setGeometry(117, 70, 100, 50);
    Edit2 = CountBox(scaleGroup, QStringLiteral("Edit2"));

    // Under the scale: the size on paper, and a height in millimetres to print at.
    SizeLabel = new QLabel(this);
    SizeLabel->setObjectName(QStringLiteral("SizeLabel"));
    SizeLabel->setGeometry(16, 126, 201, 16);
    SizeLabel->setToolTip(QStringLiteral("縦 × 横"));
    auto* sizeCaption = new QLabel(QStringLiteral("縦の大きさ(mm)"), this);
    sizeCaption->setObjectName(QStringLiteral("SizeCaption"));
    sizeCaption->setGeometry(16, 150, 105, 16);
    EditSizeMm = new QDoubleSpinBox(this);
    EditSizeMm->setObjectName(QStringLiteral("EditSizeMm"));
    EditSizeMm->setDecimals(1);
    EditSizeMm->setRange(0.1, 99999.9);
    EditSizeMm->setGeometry(127, 147, 80, 21);
    sizeCaption->setBuddy(EditSizeMm);

    RadioGroup1 = new QGroupBox(QStringLiteral("印刷位置"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(8, 174, 209, 62);
    RadioTopLeft = new QRadioButton(QStringLiteral("用紙の左上"), RadioGroup1);
    RadioTopLeft->setGeometry(12, 18, 180, 18);
    RadioTopLeft->setChecked(true);
    RadioCentre = new QRadioButton(QStringLiteral("用紙の中央"), RadioGroup1);
    RadioCentre->setGeometry(12, 38, 180, 18);

    CheckBox1 = new QCheckBox(QStringLiteral("背景色を透過"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(16, 244, 190, 18);
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("高精細で印刷"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(16, 262, 190, 18);
    CheckBox2->setChecked(settingsFolder_.isEmpty() || ReadHighDefinitionPrint(settingsFolder_));

    BitBtn1 = new QPushButton(QStringLiteral("印刷開始"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(16, 284, 90, 27);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("中止"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(118, 284, 90, 27);
    BitBtn2->setAutoDefault(false);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(225, 8, kPreviewWidth, kPreviewHeight);

    setFixedSize(482, 321);

    connect(SpeedButton1, &QPushButton::clicked, this, &PrintDialog::SpeedButton1Click);
    connect(Edit1, &QSpinBox::textChanged, this, &PrintDialog::Edit1Change);
    connect(Edit2, &QSpinBox::textChanged, this, &PrintDialog::Edit1Change);
    connect(EditSizeMm, &QDoubleSpinBox::valueChanged, this, &PrintDialog::EditSizeMmChange);
    connect(EditSizeMm, &QDoubleSpinBox::editingFinished, this,
            &PrintDialog::ShowPrintedHeight);
    connect(RadioTopLeft, &QRadioButton::toggled, this, &PrintDialog::Edit1Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &PrintDialog::Edit1Change);
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) {
        if (!settingsFolder_.isEmpty())
            RunGuarded(this, [&] { WriteHighDefinitionPrint(settingsFolder_, on); });
    });
    connect(BitBtn1, &QPushButton::clicked, this, &PrintDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    ShowPrinterName();
    Edit1Change();
}

PrintDialog::~PrintDialog() = default;

void PrintDialog::showEvent(QShowEvent* event) {
    ShowPrinterName();
    Edit1Change();
    // On a screen of another scale factor the preview is made again at its pixels.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &PrintDialog::Edit1Change,
                Qt::UniqueConnection);
    QDialog::showEvent(event);
}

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
    s.SX = s.SY = ScreenLogicalDpi();
    s.Scale = Edit2->value();
    s.Position = RadioCentre->isChecked() ? TPrintPosition::Centre : TPrintPosition::TopLeft;
    if (CheckBox1->isChecked()) s.Transparent = design_.BackColor;
    return s;
}

void PrintDialog::ShowPrinterName() {
    Label1->setText(PrinterLabel(*printer_));
    Label1->setToolTip(Label1->text());
}

// Every change of copies, scale, position or background redraws the preview; copies do not
// change it, but keeping one handler keeps the preview from ever lagging behind.
void PrintDialog::Edit1Change() {
    const QColor face = palette().color(QPalette::Button);
    const TPageSetup setup = PageSetup();
    preview_ = ComposePreview(sealBitmap_, setup, FromQRgb(face.rgb()), devicePixelRatioF());
    Image1->setPixmap(QPixmap::fromImage(preview_));
    SizeLabel->setText(
        PrintedSizeText(PrintedSize(setup, sealBitmap_.width(), sealBitmap_.height())));
    // While the user types a height, the box keeps what was typed.
    if (!typingSize_) ShowPrintedHeight();
}

void PrintDialog::EditSizeMmChange(double millimetres) {
    typingSize_ = true;
    Edit2->setValue(ScaleForMillimetres(millimetres, sealBitmap_.height(), PageSetup().SY));
    typingSize_ = false;
}

void PrintDialog::ShowPrintedHeight() {
    const TSizeMm printed = PrintedSize(PageSetup(), sealBitmap_.width(), sealBitmap_.height());
    const QSignalBlocker block(EditSizeMm);
    EditSizeMm->setValue(printed.Vertical);
}

void PrintDialog::SpeedButton1Click() {
    QPrintDialog setup(printer_, this);
    setup.setWindowTitle(QStringLiteral("印刷設定"));
    setup.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The setup only chooses; printing starts from this dialog.
    if (auto* buttons = setup.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    if (setup.exec() != QDialog::Accepted) return;
    ShowPrinterName();
    Edit1Change();
}

void PrintDialog::BitBtn1Click() {
    RunGuarded(this, [this] { PrintPage(); });
    // The button closes the dialog whether the printing system took the page or not.
    accept();
}

void PrintDialog::PrintPage() {
    const TPrintPatch patch = CheckBox2->isChecked()
                                  ? ComposeSmoothPrintPatch(design_, settingsFolder_, PageSetup())
                                  : ComposePrintPatch(sealBitmap_, PageSetup());
    if (patch.OnPage && patch.Pixels.isNull())
        throw OrvanError(QStringLiteral(
            "印刷する画像が大きすぎてメモリを確保できませんでした。拡大率を下げてください。"));
    const QString name = PrinterLabel(*printer_);
    printer_->setDocName(QStringLiteral("Orvan"));
    printer_->setCopyCount(Edit1->value());
    QPainter painter;
    if (!painter.begin(printer_))
        throw OrvanError(WithReason(QStringLiteral("印刷を開始できませんでした。"), name));
    // Seal edges stay sharp: no lossy image compression on the way to the printer.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    if (!patch.Pixels.isNull()) painter.drawImage(QPoint(patch.X, patch.Y), patch.Pixels);
    if (!painter.end() || printer_->printerState() == QPrinter::Error)
        throw OrvanError(WithReason(QStringLiteral("印刷できませんでした。"), name));
}

QPrinter& CurrentPrinter(QWidget* window) {
    QWidget* owner = window->window();
    if (auto* found = owner->findChild<QObject*>(QLatin1String(TPrinterHolder::kName),
                                                 Qt::FindDirectChildrenOnly))
        return static_cast<TPrinterHolder*>(found)->printer;
    return (new TPrinterHolder(owner))->printer;
}

QString NoPrinterMessage() {
    return QStringLiteral(
        "プリンターが見つかりません。\nプリンターを追加してから、もう一度印刷してください。");
}

void PrintSeal(QWidget* window, const QImage& sealImage, const TSealDesign& design,
               QPrinter* printer) {
    std::optional<QImage> seal;
    if (!RunGuarded(window, [&] {
            seal = CropToContent(sealImage, design);
            if (!seal) throw OrvanError(NothingToOutputMessage());
            const QPrinter& target = printer ? *printer : CurrentPrinter(window);
            const bool toFile = target.outputFormat() == QPrinter::PdfFormat &&
                                !target.outputFileName().isEmpty();
            if (!toFile && QPrinterInfo::availablePrinters().isEmpty())
                throw OrvanError(NoPrinterMessage());
        }))
        return;
    PrintDialog form(*seal, design, window, printer);
    form.exec();
}

}  // namespace orvan
