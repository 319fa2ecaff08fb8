/*
 * A dialog that places a seal on a preview of a PDF page and writes stamped copies of the
 * document. The placement_ field holds the one placement: every control, drag or nudge builds a
 * new placement and hands it to SetPlacement, which rounds it and has ShowPlacement mirror it into
 * the controls. While it does so, syncing_ is set so that the controls' change signals do not feed
 * back. Page and zoom changes set the view's scale and ask the renderer for a picture, and only
 * the answer for the page still shown is kept. Saving reads the page choice, asks for a file, and
 * stamps on a worker thread while a local event loop waits; the settings are written after a
 * successful save and on every close.
 */
#include "app/stamp_dialog.h"

#include "app/control_places.h"
#include "app/guarded.h"
#include "app/pdf_page_renderer.h"
#include "app/stamp_page_view.h"
#include "model/orvan_error.h"
#include "render/screen_dpi.h"
#include "stamp/page_selection.h"
#include "stamp/pdf_document.h"
#include "stamp/pdf_stamp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace orvan {
namespace {

// What a page that cannot be measured is shown as: the paper offices use.
constexpr TSizeMm kA4{297, 210};
// The top of the offset boxes' range. SetPlacement clamps both offsets into 0 to this value, so
// what it stores fits the boxes.
constexpr double kMaxOffsetMm = 5000;

// Gives the widget its object name and screen-reader name and returns the same pointer, so it can
// wrap a new-expression inline.
template <typename W>
W* Named(W* widget, const char* name, const QString& accessibleName) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

// The captions of the page choices and their names for the screen reader, in the order of
// TPageChoice.
const char* const kPageChoiceCaptions[] = {
    QT_TRANSLATE_NOOP("orvan::StampDialog", "この頁(&T)"),
    QT_TRANSLATE_NOOP("orvan::StampDialog", "全頁(&A)"),
    QT_TRANSLATE_NOOP("orvan::StampDialog", "最初の頁(&F)"),
    QT_TRANSLATE_NOOP("orvan::StampDialog", "最後の頁(&L)"),
    QT_TRANSLATE_NOOP("orvan::StampDialog", "指定(&I):"),
};
// Indexed by the same i as kPageChoiceCaptions and as the button id in BuildControls, so both
// tables need five entries in TPageChoice's order.
const char* const kPageChoiceNames[] = {
    QT_TRANSLATE_NOOP("orvan::StampDialog", "この頁"),
    QT_TRANSLATE_NOOP("orvan::StampDialog", "全頁"),
    QT_TRANSLATE_NOOP("orvan::StampDialog", "最初の頁"),
    QT_TRANSLATE_NOOP("orvan::StampDialog", "最後の頁"),
    QT_TRANSLATE_NOOP("orvan::StampDialog", "指定した頁"),
};

// The outcome of the writing thread.
struct TSaveOutcome {
    // Filled only when StampPdfFile returns normally.
    TStampReport Report;
    // The worker catches every failure and turns it into this text, so no exception has to cross
    // the thread.
    QString Error;  // empty when written
};

}  // namespace

// The order of steps matters. The page count has to exist before BuildControls sets the page box's
// range. The widgets have to exist before the renderer's signals are connected to them. The stored
// settings come in before the first page is shown.
StampDialog::StampDialog(TStampSource source, TStampSeal seal, const QString& settingsFolder,
                         QWidget* parent)
    : QDialog(parent),
      source_(std::move(source)),
      seal_(std::move(seal)),
      settingsFolder_(settingsFolder) {
    setObjectName(QLatin1String(control::stamp::kDialog));
    //: %1 is the name of the PDF file being stamped.
    setWindowTitle(tr("PDFに押印 - %1").arg(QFileInfo(source_.Document->Path()).fileName()));
    setSizeGripEnabled(true);
    // Held at 1 or more, so the page box's range 1..pageCount_ and the clamp in showPage stay
    // valid even when the document reports zero pages.
    pageCount_ = std::max(1, source_.Document->PageCount());
    renderer_ = std::make_unique<PdfPageRenderer>(source_.Document->Path(), source_.Password);
    BuildControls();
    // Pictures arrive later and can be for a page the user has already left; those are dropped.
    connect(renderer_.get(), &PdfPageRenderer::Rendered, this, [this](int page, const QImage& image) {
        if (page == page_) pageView_->SetPicture(image);
    });
    // A page that fails to render shows the renderer's message in the notice line.
    connect(renderer_.get(), &PdfPageRenderer::Failed, notice_, &QLabel::setText);
    pageView_->SetSeal(seal_.Ink, seal_.InkSize, seal_.PdfSize);
    ApplySettings(ReadStampSettings(settingsFolder_));
    // Measures page 1, mirrors the placement and requests the first picture.
    showPage(1);
}

StampDialog::~StampDialog() = default;

// Builds the page area and the side panel and wires each control. Every handler that changes state
// returns early while syncing_ is set.
void StampDialog::BuildControls() {
    namespace c = control::stamp;
    pageArea_ = Named(new QScrollArea(this), c::kPageArea, tr("ページ"));
    pageArea_->setAlignment(Qt::AlignCenter);
    pageArea_->setBackgroundRole(QPalette::Dark);
    pageArea_->setMinimumSize(320, 320);
    pageView_ = Named(new StampPageView, c::kPageView, tr("ページと印影（矢印キーで移動）"));
    pageArea_->setWidget(pageView_);
    // A drag gives the seal's new centre in page millimetres. PlacementAt turns it into offsets
    // from the current corner.
    connect(pageView_, &StampPageView::Dragged, this, [this](TPointMm centre) {
        SetPlacement(PlacementAt(PageSize(), centre, placement_));
    });
    // The arrow keys on the page move the seal by dx, dy millimetres from where it is now.
    connect(pageView_, &StampPageView::Nudged, this, [this](double dx, double dy) {
        SetPlacement(Nudged(PageSize(), placement_, dx, dy));
    });

    controls_ = new QWidget(this);
    auto* side = new QVBoxLayout(controls_);
    side->setContentsMargins(0, 0, 0, 0);

    // The page shown and its scale.
    auto* showGroup = new QGroupBox(tr("表示"), controls_);
    auto* showForm = new QFormLayout(showGroup);
    auto* pageRow = new QHBoxLayout;
    previousButton_ = Named(new QToolButton, c::kPreviousButton, tr("前の頁"));
    previousButton_->setArrowType(Qt::LeftArrow);
    pageEdit_ = Named(new QSpinBox, c::kPageEdit, tr("表示する頁"));
    // The box steps only within the document's pages. showPage clamps again for the arrow buttons.
    pageEdit_->setRange(1, pageCount_);
    //: After the page box: %1 is the number of pages of the document.
    pageCountLabel_ = new QLabel(tr("/ %1").arg(pageCount_));
    nextButton_ = Named(new QToolButton, c::kNextButton, tr("次の頁"));
    nextButton_->setArrowType(Qt::RightArrow);
    pageRow->addWidget(previousButton_);
    pageRow->addWidget(pageEdit_, 1);
    pageRow->addWidget(pageCountLabel_);
    pageRow->addWidget(nextButton_);
    auto* pageCaption = new QLabel(tr("頁(&G):"));
    pageCaption->setBuddy(pageEdit_);
    showForm->addRow(pageCaption, pageRow);
    connect(previousButton_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(nextButton_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    // showPage writes into this box itself under syncing_, so its own update does not call it a
    // second time.
    connect(pageEdit_, &QSpinBox::valueChanged, this, [this](int page) {
        if (!syncing_) showPage(page);
    });

    auto* zoomRow = new QHBoxLayout;
    zoomEdit_ = Named(new QSpinBox, c::kZoomEdit, tr("表示倍率（100 % で実寸）"));
    // setZoom clamps to the same limits, so a zoom from the fit button stays in the box's range.
    zoomEdit_->setRange(kMinZoom, kMaxZoom);
    zoomEdit_->setSingleStep(10);
    //: The unit after the zoom, in percent.
    zoomEdit_->setSuffix(tr(" %"));
    //: %1 is the screen's resolution in dots per inch.
    zoomEdit_->setToolTip(tr("100 % で画面上の実寸（%1 dpi）").arg(ScreenLogicalDpi()));
    // Not auto-default, so Enter in the side boxes does not fit the page; saveButton_ stays the
    // default.
    fitButton_ = Named(new QPushButton(tr("全体(&W)")), c::kFitButton, tr("頁全体を表示"));
    fitButton_->setAutoDefault(false);
    zoomRow->addWidget(zoomEdit_, 1);
    zoomRow->addWidget(fitButton_);
    auto* zoomCaption = new QLabel(tr("倍率(&Z):"));
    zoomCaption->setBuddy(zoomEdit_);
    showForm->addRow(zoomCaption, zoomRow);
    connect(zoomEdit_, &QSpinBox::valueChanged, this, [this](int zoom) {
        if (!syncing_) setZoom(zoom);
    });
    connect(fitButton_, &QPushButton::clicked, this, &StampDialog::fitPage);
    side->addWidget(showGroup);

    // Where the seal goes.
    auto* placeGroup = new QGroupBox(tr("印影の位置（中心）"), controls_);
    auto* placeForm = new QFormLayout(placeGroup);
    cornerList_ = Named(new QComboBox, c::kCornerList, tr("位置を測る頁の角"));
    // Four corners, and the row index is the TStampCorner value; ShowPlacement selects by
    // int(Corner).
    for (int i = 0; i < 4; ++i) cornerList_->addItem(StampCornerCaption(TStampCorner(i)));
    auto* cornerCaption = new QLabel(tr("基準の角(&C):"));
    cornerCaption->setBuddy(cornerList_);
    placeForm->addRow(cornerCaption, cornerList_);
    // Keyboard tracking off: valueChanged fires on Enter, on leaving the box or on a step, not on
    // each typed digit, so a half-typed number does not move the seal.
    auto offsetEdit = [this](const char* name) {
        auto* edit = Named(new QDoubleSpinBox, name, QString());
        edit->setRange(0, kMaxOffsetMm);
        edit->setDecimals(1);
        edit->setSingleStep(kStampNudgeMm);
        //: The unit after a distance, in millimetres.
        edit->setSuffix(tr(" mm"));
        edit->setKeyboardTracking(false);
        return edit;
    };
    xEdit_ = offsetEdit(c::kXEdit);
    yEdit_ = offsetEdit(c::kYEdit);
    // Left empty here; UpdateCornerCaptions words them for the corner in use.
    xCaption_ = new QLabel;
    yCaption_ = new QLabel;
    xCaption_->setBuddy(xEdit_);
    yCaption_->setBuddy(yEdit_);
    placeForm->addRow(xCaption_, xEdit_);
    placeForm->addRow(yCaption_, yEdit_);
    //: %1 is the seal's size on paper, as "12.0 × 12.0 mm" (height × width).
    auto* sealSize = Named(new QLabel(tr("印影の大きさ: %1").arg(SizeText(seal_.InkSize))),
                           c::kSealSize, tr("印影の大きさ"));
    placeForm->addRow(sealSize);
    // The centre is taken from the old placement and measured again from the new corner. For
    // example, on a 210 mm wide page, 30 mm from the left becomes 180 mm from the right. An index
    // of -1 (no row) is ignored.
    connect(cornerList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (syncing_ || index < 0) return;
        // The seal stays where it is; only the corner it is measured from changes.
        TStampPlacement p = placement_;
        p.Corner = TStampCorner(index);
        SetPlacement(PlacementAt(PageSize(), CentreOnPage(PageSize(), placement_), p));
    });
    // A typed offset is also rounded to 0.1 mm by SetPlacement, so the box may show a slightly
    // different value.
    connect(xEdit_, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (syncing_) return;
        TStampPlacement p = placement_;
        p.XMm = v;
        SetPlacement(p);
    });
    connect(yEdit_, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (syncing_) return;
        TStampPlacement p = placement_;
        p.YMm = v;
        SetPlacement(p);
    });
    side->addWidget(placeGroup);

    // Which pages.
    auto* pagesGroup = new QGroupBox(tr("押印する頁"), controls_);
    auto* pagesBox = new QVBoxLayout(pagesGroup);
    pageChoices_ = new QButtonGroup(this);
    // Five choices. Only the list choice gets the page-list box beside its radio in one row.
    for (int i = 0; i < 5; ++i) {
        const auto choice = TPageChoice(i);
        auto* radio = Named(new QRadioButton(tr(kPageChoiceCaptions[i])), c::kPageChoices[i],
                            tr(kPageChoiceNames[i]));
        pageChoices_->addButton(radio, i);
        if (choice != TPageChoice::List) {
            pagesBox->addWidget(radio);
            continue;
        }
        auto* listRow = new QHBoxLayout;
        pageListEdit_ = Named(new QLineEdit, c::kPageListEdit, tr("押印する頁の指定（例 1,3-5）"));
        pageListEdit_->setPlaceholderText(QStringLiteral("1,3-5"));
        listRow->addWidget(radio);
        listRow->addWidget(pageListEdit_, 1);
        pagesBox->addLayout(listRow);
    }
    // idToggled also fires for the button that turns off; only the one turning on decides whether
    // the list box is enabled.
    connect(pageChoices_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) pageListEdit_->setEnabled(id == int(TPageChoice::List));
    });
    side->addWidget(pagesGroup);

    // How the ink lies.
    auto* inkGroup = new QGroupBox(tr("重ね方"), controls_);
    auto* inkForm = new QFormLayout(inkGroup);
    multiplyBox_ = Named(new QCheckBox(tr("乗算で重ねる（下の文字が透ける）(&M)")), c::kMultiplyBox,
                         tr("乗算で重ねる"));
    inkForm->addRow(multiplyBox_);
    opacityEdit_ = Named(new QSpinBox, c::kOpacityEdit, tr("不透明度"));
    opacityEdit_->setRange(0, 100);
    opacityEdit_->setSingleStep(5);
    //: The unit after the opacity, in percent.
    opacityEdit_->setSuffix(tr(" %"));
    auto* opacityCaption = new QLabel(tr("不透明度(&O):"));
    opacityCaption->setBuddy(opacityEdit_);
    inkForm->addRow(opacityCaption, opacityEdit_);
    // Reads both controls every time, whichever one changed; a percentage of 35 gives an opacity
    // of 0.35.
    auto blendingChanged = [this] {
        if (syncing_) return;
        TStampPlacement p = placement_;
        p.Multiply = multiplyBox_->isChecked();
        p.Opacity = opacityEdit_->value() / 100.0;
        SetPlacement(p);
    };
    connect(multiplyBox_, &QCheckBox::toggled, this, blendingChanged);
    connect(opacityEdit_, &QSpinBox::valueChanged, this, blendingChanged);
    side->addWidget(inkGroup);

    notice_ = Named(new QLabel, c::kNotice, tr("お知らせ"));
    notice_->setWordWrap(true);
    side->addWidget(notice_);
    side->addStretch(1);
    progress_ = Named(new QProgressBar, c::kProgress, tr("書き出しの進み具合"));
    // A range of 0..0 makes the bar a busy indicator with no percentage.
    progress_->setRange(0, 0);  // the writing does not say how far it is
    progress_->setVisible(false);
    side->addWidget(progress_);

    auto* buttons = new QDialogButtonBox;
    saveButton_ = Named(buttons->addButton(tr("保存(&S)"), QDialogButtonBox::AcceptRole),
                        c::kSaveButton, tr("保存"));
    closeButton_ = Named(buttons->addButton(tr("閉じる"), QDialogButtonBox::RejectRole),
                         c::kCloseButton, tr("閉じる"));
    saveButton_->setDefault(true);
    // 保存 keeps the dialog open (another placement, another copy); Esc and 閉じる close it.
    disconnect(buttons, nullptr, this, nullptr);
    connect(saveButton_, &QPushButton::clicked, this, &StampDialog::save);
    // Closing goes through reject and then done, which writes the settings.
    connect(closeButton_, &QPushButton::clicked, this, &StampDialog::reject);
    side->addWidget(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pageArea_, 1);
    layout->addWidget(controls_);

    // Keyboard order: the page (arrow keys move the seal), then the side from top to bottom.
    setTabOrder(pageView_, previousButton_);
    setTabOrder(previousButton_, pageEdit_);
    setTabOrder(pageEdit_, nextButton_);
    setTabOrder(nextButton_, zoomEdit_);
    setTabOrder(zoomEdit_, fitButton_);
    setTabOrder(fitButton_, cornerList_);
    setTabOrder(cornerList_, xEdit_);
    setTabOrder(xEdit_, yEdit_);
    QWidget* last = yEdit_;
    // The radios follow in the order they were added to the group, so the tab order matches the
    // captions.
    for (QAbstractButton* b : pageChoices_->buttons()) {
        setTabOrder(last, b);
        last = b;
    }
    setTabOrder(last, pageListEdit_);
    setTabOrder(pageListEdit_, multiplyBox_);
    setTabOrder(multiplyBox_, opacityEdit_);
    setTabOrder(opacityEdit_, saveButton_);
    setTabOrder(saveButton_, closeButton_);
    // The starting size; showEvent later fits the page to whatever viewport this gives.
    resize(960, 720);
}

// Puts the stored placement in as it is, without SetPlacement's clamp and rounding, then mirrors
// it.
void StampDialog::ApplySettings(const TStampSettings& settings) {
    pageChoices_->button(int(settings.Pages))->setChecked(true);
    pageListEdit_->setText(settings.PageList);
    pageListEdit_->setEnabled(settings.Pages == TPageChoice::List);
    placement_ = settings.Placement;
    ShowPlacement();
}

TStampSettings StampDialog::CurrentSettings() const {
    TStampSettings s;
    s.Placement = placement_;
    // checkedId is -1 when no radio is checked; this reads as choice 0.
    s.Pages = TPageChoice(std::max(0, pageChoices_->checkedId()));
    s.PageList = pageListEdit_->text();
    return s;
}

// The corner decides the edges the offsets are measured from: right for TopRight and BottomRight,
// bottom for BottomRight and BottomLeft.
void StampDialog::UpdateCornerCaptions() {
    const bool right = placement_.Corner == TStampCorner::TopRight ||
                       placement_.Corner == TStampCorner::BottomRight;
    const bool bottom = placement_.Corner == TStampCorner::BottomRight ||
                        placement_.Corner == TStampCorner::BottomLeft;
    // Whole captions and names, so that each reads as one phrase in every language.
    xCaption_->setText(right ? tr("右端から(&X):") : tr("左端から(&X):"));
    yCaption_->setText(bottom ? tr("下端から(&Y):") : tr("上端から(&Y):"));
    xEdit_->setAccessibleName(right ? tr("印影の中心の位置、右端から（mm）")
                                    : tr("印影の中心の位置、左端から（mm）"));
    yEdit_->setAccessibleName(bottom ? tr("印影の中心の位置、下端から（mm）")
                                     : tr("印影の中心の位置、上端から（mm）"));
}

// The box setters run under syncing_, so their valueChanged handlers return without calling
// SetPlacement again. The captions and the view follow after the flag is cleared.
void StampDialog::ShowPlacement() {
    syncing_ = true;
    cornerList_->setCurrentIndex(int(placement_.Corner));
    xEdit_->setValue(placement_.XMm);
    yEdit_->setValue(placement_.YMm);
    multiplyBox_->setChecked(placement_.Multiply);
    // The fraction back to a whole percentage: 0.355 gives 36.
    opacityEdit_->setValue(int(std::lround(placement_.Opacity * 100)));
    syncing_ = false;
    UpdateCornerCaptions();
    pageView_->SetCentre(CentreOnPage(PageSize(), placement_));
    pageView_->SetBlending(placement_.Multiply, placement_.Opacity);
}

void StampDialog::SetPlacement(const TStampPlacement& placement) {
    placement_ = placement;
    // What the boxes show is what is stamped.
    placement_.XMm = std::round(std::clamp(placement_.XMm, 0.0, kMaxOffsetMm) * 10) / 10;
    placement_.YMm = std::round(std::clamp(placement_.YMm, 0.0, kMaxOffsetMm) * 10) / 10;
    ShowPlacement();
}

void StampDialog::showPage(int page) {
    page = std::clamp(page, 1, pageCount_);
    // The picture is cleared on a page change, or when the view has no width or no picture yet.
    // Reshowing the same page keeps its picture until the new one arrives.
    const bool changed = page != page_ || pageView_->width() <= 0 || !pageView_->HasPicture();
    page_ = page;
    syncing_ = true;
    pageEdit_->setValue(page);
    syncing_ = false;
    previousButton_->setEnabled(page > 1);
    nextButton_->setEnabled(page < pageCount_);
    // The page is measured on every show, because pages can differ in size and the placement's
    // centre depends on it.
    try {
        pageSize_ = source_.Document->DisplayedPageSizeMm(page);
        notice_->clear();
    } catch (const OrvanError& e) {
        // Shown as A4; stamping it is refused with the same words.
        pageSize_ = kA4;
        notice_->setText(e.message());
    }
    if (changed) pageView_->SetPicture(QImage());
    // Sets the view's scale from the zoom and the screen dpi, in pixels per millimetre.
    pageView_->SetPage(pageSize_, PixelsPerMm(zoom_, ScreenLogicalDpi()));
    ShowPlacement();
    // Comes after SetPage, so the request carries the view's new size.
    RequestPicture();
}

void StampDialog::setZoom(int percent) {
    zoom_ = std::clamp(percent, kMinZoom, kMaxZoom);
    syncing_ = true;
    zoomEdit_->setValue(zoom_);
    syncing_ = false;
    // The picture at hand is stretched until the sharper one comes.
    pageView_->SetPage(pageSize_, PixelsPerMm(zoom_, ScreenLogicalDpi()));
    RequestPicture();
}

// Keeps 8 pixels of the viewport free in each direction, so the page fits inside the visible area.
void StampDialog::fitPage() {
    const QSize room = pageArea_->viewport()->size() - QSize(8, 8);
    setZoom(FitZoomPercent(pageSize_, room.width(), room.height(), ScreenLogicalDpi()));
}

void StampDialog::RequestPicture() {
    // Asks in device pixels. For example, an 800×600 view at a ratio of 2 asks for 1600×1200, so
    // the picture is sharp on high-dpi screens.
    const qreal ratio = devicePixelRatioF();
    renderer_->Request(page_, pageView_->size() * ratio);
}

// Runs only on the first show. The viewport has a real size only then, so the fit is done here and
// not in the constructor; the page gets focus for the arrow keys.
void StampDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!fitted_) {
        fitted_ = true;
        pageView_->setFocus();
        fitPage();
    }
}

// Turns off the whole side panel, buttons included, and the page view while writing, and shows the
// busy bar.
void StampDialog::SetBusy(bool busy) {
    busy_ = busy;
    controls_->setEnabled(!busy);
    pageView_->setEnabled(!busy);
    progress_->setVisible(busy);
}

// The steps are: read the page choice, ask for the file, confirm any overwrite, write on another
// thread, then report. Every early return leaves nothing written.
void StampDialog::save() {
    if (busy_) return;
    TStampRequest request;
    request.Input = source_.Document->Path();
    request.Password = source_.Password;
    request.SealPdf = seal_.Pdf;
    request.Placement = placement_;
    request.CurrentPage = page_;
    request.AllowBreakingSignature = source_.AllowBreakingSignature;
    // With no radio checked, checkedId is -1; this reads as choice 0.
    const auto choice = TPageChoice(std::max(0, pageChoices_->checkedId()));
    if (choice == TPageChoice::List) {
        // A list that does not parse is refused before the file dialog, and the focus goes back to
        // the list box.
        const std::optional<TPageSelection> list = ParsePageSelection(pageListEdit_->text());
        if (!list) {
            QMessageBox::warning(
                this, QStringLiteral("Orvan"),
                //: %1 is the page list the user typed; 1,3-5 is its syntax (keep it).
                tr("押印する頁の指定「%1」を読めません。「1,3-5」のように書いてください。")
                    .arg(pageListEdit_->text()));
            pageListEdit_->setFocus();
            return;
        }
        request.Pages = *list;
    } else {
        request.Pages.Choice = choice;
    }

    QFileDialog files(this, tr("押印した PDF の保存"));
    files.setObjectName(QLatin1String(control::stamp::kSaveFileDialog));
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setFileMode(QFileDialog::AnyFile);
    files.setOption(QFileDialog::DontUseNativeDialog, true);
    // Asked below, where the original can be told from another file.
    files.setOption(QFileDialog::DontConfirmOverwrite, true);
    //: A file type of the file dialog; the pattern in brackets must stay.
    files.setNameFilters({tr("PDF ( *.pdf )")});
    files.setDefaultSuffix(QStringLiteral("pdf"));
    files.selectFile(StampedFileName(request.Input));
    // Cancelling, or a dialog that returns no name, writes nothing.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().value(0).isEmpty()) return;
    request.Output = files.selectedFiles().front();
    const QString shown = QDir::toNativeSeparators(request.Output);
    // Writing over the input needs an explicit Yes and sets AllowOverwrite. Any other existing
    // file gets its own replace question. Both questions default to No.
    if (IsSameFile(request.Input, request.Output)) {
        if (QMessageBox::question(this, QStringLiteral("Orvan"),
                                  //: %1 is the path of the PDF file chosen to be written.
                                  tr("%1 は元の文書です。\n押印した文書で上書きしますか？"
                                     "（元の文書には戻せません）")
                                      .arg(shown),
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes)
            return;
        request.AllowOverwrite = true;
    } else if (QFileInfo::exists(request.Output) &&
               QMessageBox::question(this, QStringLiteral("Orvan"),
                                     //: %1 is the path of the file chosen to be written.
                                     tr("%1は既に存在します。\n置き換えますか？").arg(shown),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) != QMessageBox::Yes) {
        return;
    }

    // A long document is stamped and written on another thread; the window keeps drawing.
    SetBusy(true);
    QFutureWatcher<TSaveOutcome> watcher;
    QEventLoop wait;
    connect(&watcher, &QFutureWatcher<TSaveOutcome>::finished, &wait, &QEventLoop::quit);
    // The request is captured by value, so the worker has its own copy while the dialog waits.
    watcher.setFuture(QtConcurrent::run([request] {
        TSaveOutcome outcome;
        try {
            outcome.Report = StampPdfFile(request);
        } catch (const OrvanError& e) {
            outcome.Error = e.message();
        } catch (const std::exception& e) {
            // Exceptions other than OrvanError give their what() text, read in the local 8-bit
            // encoding.
            outcome.Error = QString::fromLocal8Bit(e.what());
        }
        return outcome;
    }));
    // Waits only if the work is not already finished. The loop keeps painting but excludes user
    // input, so clicks and keys are not handled until the file is written.
    if (!watcher.isFinished()) wait.exec(QEventLoop::ExcludeUserInputEvents);
    const TSaveOutcome outcome = watcher.result();
    // Cleared before any message box, so the controls come back whether the write succeeded or
    // failed.
    SetBusy(false);
    if (!outcome.Error.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Orvan"), outcome.Error);
        return;
    }
    // The settings are stored only after a successful write, so a failed save does not keep its
    // choices.
    RunGuarded(this, [&] { WriteStampSettings(settingsFolder_, CurrentSettings()); });
    QMessageBox::information(this, QStringLiteral("Orvan"), StampedMessage(request, outcome.Report),
                             QMessageBox::Ok);
}

// Every close goes through here. It is refused while a file is being written; otherwise the
// current placement and page choice are stored before the dialog closes.
void StampDialog::done(int result) {
    if (busy_) return;  // the file is being written
    RunGuarded(this, [this] { WriteStampSettings(settingsFolder_, CurrentSettings()); });
    QDialog::done(result);
}

}  // namespace orvan
