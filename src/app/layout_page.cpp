/*
 * Builds the layout page's controls on demand and keeps them in step with the seal document in
 * both directions. Each control's signal sends one change through RunGuarded, either into
 * document_.Edit or into a SealDocument setter. Refresh reads the design back into every control;
 * check boxes, lists and the direction group are set under a QSignalBlocker so the mirroring sends
 * no edits. EnsureBuilt runs its body once, from the constructor with TBuild::Now or from the
 * first showEvent, and ends with Refresh, which does nothing before that. The size list offers the
 * standard sizes that suit the frame shape plus a typed-size entry, and selects the entry whose
 * diameters the design has.
 */
#include "app/layout_page.h"

#include "app/color_panel.h"
#include "app/guarded.h"
#include "app/pictures.h"
#include "app/seal_document.h"
#include "app/spin_field.h"
#include "app/widget_places.h"
#include "model/orvan_error.h"
#include "model/seal_size.h"
#include "render/screen_dpi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

#include <string>
#include <vector>

namespace orvan {
namespace {

// Blocks the box's toggled signal while it is set, so showing the design's flag does not send the
// same value back as an edit.
void SetChecked(QCheckBox* box, bool on) {
    const QSignalBlocker block(box);
    box->setChecked(on);
}

void SetNumber(SpinField* field, int value) {
    // A box whose text is not a valid number keeps showing it while its value holds.
    if (field->Value() != value) field->SetValue(value);
}

// What a screen reader calls the direction buttons, in the order of TDirection.
constexpr const char* kDirectionNames[4] = {
    QT_TRANSLATE_NOOP("orvan::LayoutPage", "縦書き、左の列から"),
    QT_TRANSLATE_NOOP("orvan::LayoutPage", "縦書き、右の列から"),
    QT_TRANSLATE_NOOP("orvan::LayoutPage", "横書き、左から"),
    QT_TRANSLATE_NOOP("orvan::LayoutPage", "横書き、右から"),
};

}  // namespace

LayoutPage::LayoutPage(SealDocument& document, TBuild build, QWidget* parent)
    : QWidget(parent), document_(document) {
    // With WhenNeeded the page stays empty until EnsureBuilt is called or showEvent runs.
    if (build == TBuild::Now) EnsureBuilt();
}

void LayoutPage::EnsureBuilt() {
    if (built_) return;
    // Set before building, so the Refresh at the end of the build runs instead of returning early.
    built_ = true;
    // Made while the page shows (its tab chosen before the window's first paint was over):
    // children made under a visible widget stay hidden until shown. Refresh below hides
    // those the design does not use.
    const bool showing = isVisible();
    directionGroup_ = Placed(new QGroupBox(tr("文字配置方向"), this), control::kDirectionGroup);
    directionButtonGroup_ = new QButtonGroup(this);
    directionButtonGroup_->setExclusive(true);
    // Button i gets id i + 1 in the group, so ids run 1 to 4; that id is what a click writes to
    // Direction and what Refresh looks up.
    for (int i = 0; i < 4; ++i) {
        directionButtons_[i] =
            Placed(new QToolButton(directionGroup_), control::kDirectionButtons[i]);
        directionButtons_[i]->setCheckable(true);
        directionButtons_[i]->setIconSize(QSize(45, 45));
        directionButtons_[i]->setIcon(QIcon(DirectionPicture(i + 1)));
        // The picture says the direction only to the eye.
        directionButtons_[i]->setAccessibleName(tr(kDirectionNames[i]));
        directionButtonGroup_->addButton(directionButtons_[i], i + 1);
    }
    // A starting check so the exclusive group has one button on before Refresh checks the design's
    // direction.
    directionButtons_[0]->setChecked(true);
    // idClicked comes only from clicks, not from setChecked, so Refresh checking a button never
    // writes the direction back.
    connect(directionButtonGroup_, &QButtonGroup::idClicked, this, [this](int direction) {
        RunGuarded(this, [&] { document_.Edit([&](TSealDesign& d) { d.Direction = direction; }); });
    });
    halfWordUnitsBox_ = FlagBox(directionGroup_, control::kHalfWordUnitsBox,
                                tr("半角英数は単語単位で処理する"), &TSealDesign::HalfWordUnits);

    frameGroup_ = Placed(new QGroupBox(tr("外枠"), this), control::kFrameGroup);
    PlacedLabel(frameGroup_, control::kShapeCaption, tr("形状"));
    shapeList_ = Placed(new QComboBox(frameGroup_), control::kShapeList);
    // In the order of the design's frame shapes: the list's index is the shape.
    shapeList_->addItems({tr("円形"), tr("四角形"), tr("日付印"), tr("会社印"), tr("角印")});
    shapeList_->setEditable(false);
    // Connected after the items are added: filling the empty list makes index 0 current, and
    // connected earlier that would write shape 0 into the design.
    connect(shapeList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        RunGuarded(this, [&] { document_.Edit([&](TSealDesign& d) { d.FrameShape = index; }); });
    });
    frameWidthEdit_ =
        NumberBox(frameGroup_, control::kFrameWidthBox, tr("枠線の太さ"), kFrameWidthRange.Min,
                  kFrameWidthRange.Max, &TSealDesign::FrameWidth);
    diameterVEdit_ = NumberBox(frameGroup_, control::kDiameterVBox, tr("縦径"), kDiameterRange.Min,
                               kDiameterRange.Max, &TSealDesign::DiameterV);
    diameterHEdit_ = NumberBox(frameGroup_, control::kDiameterHBox, tr("横径"), kDiameterRange.Min,
                               kDiameterRange.Max, &TSealDesign::DiameterH);
    // Each readout finds its caption by the name NumberBox gave it, so it must come after the
    // number box for the same place.
    diameterVMillimetres_ = SizeReadout(control::kDiameterVBox, control::kDiameterVReadout);
    diameterHMillimetres_ = SizeReadout(control::kDiameterHBox, control::kDiameterHReadout);
    // Under the vertical diameter, where neither the match box nor the corner panel is.
    sizeList_ = Placed(new QComboBox(frameGroup_), control::kSizeList);
    sizeList_->setEditable(false);
    sizeList_->setPlaceholderText(tr("標準の大きさ"));
    sizeList_->setToolTip(tr("印鑑の標準の大きさ（mm）を選ぶか、「その他…」で mm を入力します"));
    // activated fires only when the user picks an entry, not on the setCurrentIndex calls in
    // RefreshSizeList.
    connect(sizeList_, &QComboBox::activated, this, &LayoutPage::chooseSize);
    matchDiameterBox_ =
        Placed(new QCheckBox(tr("縦径に合わせる"), frameGroup_), control::kMatchDiameterBox);
    connect(matchDiameterBox_, &QCheckBox::toggled, this,
            [this](bool on) { RunGuarded(this, [&] { document_.SetMatchDiameter(on); }); });
    cornerPanel_ = Placed(new QWidget(frameGroup_), control::kCornerPanel);
    cornerVEdit_ = NumberBox(cornerPanel_, control::kCornerVBox, tr("角丸長・縦"), kCornerRange.Min,
                             kCornerRange.Max, &TSealDesign::CornerV);
    cornerHEdit_ = NumberBox(cornerPanel_, control::kCornerHBox, tr("角丸長・横"), kCornerRange.Min,
                             kCornerRange.Max, &TSealDesign::CornerH);
    matchCornerBox_ =
        Placed(new QCheckBox(tr("縦長に合わせる"), cornerPanel_), control::kMatchCornerBox);
    connect(matchCornerBox_, &QCheckBox::toggled, this,
            [this](bool on) { RunGuarded(this, [&] { document_.SetMatchCorner(on); }); });

    colourGroup_ = Placed(new QGroupBox(tr("色調"), this), control::kColourGroup);
    PlacedLabel(colourGroup_, control::kInkColorCaption, tr("インク色"));
    inkColorPanel_ =
        Placed(new ColorPanel(tr("クリックで変更"), colourGroup_), control::kInkColorPanel);
    PlacedLabel(colourGroup_, control::kBackColorCaption, tr("背景色"));
    backColorPanel_ =
        Placed(new ColorPanel(tr("クリックで変更"), colourGroup_), control::kBackColorPanel);
    connect(inkColorPanel_, &ColorPanel::clicked, this, [this] { chooseColor(inkColorPanel_); });
    connect(backColorPanel_, &ColorPanel::clicked, this, [this] { chooseColor(backColorPanel_); });
    backInsideOnlyBox_ = FlagBox(colourGroup_, control::kBackInsideOnlyBox, tr("背景色は枠内のみ"),
                                 &TSealDesign::BackInsideOnly);
    invertedBox_ =
        FlagBox(colourGroup_, control::kInvertedBox, tr("凹凸を反転"), &TSealDesign::Inverted);
    if (showing)
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
    Refresh();
}

void LayoutPage::showEvent(QShowEvent* event) {
    // The first show builds a page made with WhenNeeded before the base class handles the event.
    EnsureBuilt();
    QWidget::showEvent(event);
}

SpinField* LayoutPage::NumberBox(QWidget* parent, const ControlPlace& place, const QString& caption,
                                 int minimum, int maximum, int TSealDesign::*field) {
    // The caption label is named after the box with "Label" added and sits 15 pixels above it at
    // the same left; SizeReadout finds it by that name.
    auto* box = Placed(new SpinField(minimum, maximum, parent), place);
    // The caption stands right above its box, as the shape list's label does.
    QLabel* label = PlacedLabel(parent, (std::string(place.Name) + "Label").c_str(), caption,
                                place.Left, place.Top - 15);
    label->setBuddy(box);
    // field is a pointer to a member of the design, for example &TSealDesign::FrameWidth, so one
    // handler serves every number box.
    connect(box, &SpinField::edited, this, [this, field](int value) {
        RunGuarded(this, [&] { document_.Edit([&](TSealDesign& d) { d.*field = value; }); });
    });
    return box;
}

QCheckBox* LayoutPage::FlagBox(QWidget* parent, const ControlPlace& place, const QString& caption,
                               bool TSealDesign::*field) {
    auto* box = Placed(new QCheckBox(caption, parent), place);
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
        RunGuarded(this, [&] { document_.Edit([&](TSealDesign& d) { d.*field = on; }); });
    });
    return box;
}

QLabel* LayoutPage::SizeReadout(const ControlPlace& box, const char* name) {
    // Looked up among all descendants of the frame group by the caption name that NumberBox
    // builds.
    const auto* caption = frameGroup_->findChild<QLabel*>(QString::fromLatin1(box.Name) + "Label");
    // Wide enough for "≈ 400.0 mm" up to the next box or the group's edge.
    const int left = caption->geometry().right() + 7;
    auto* readout = new QLabel(frameGroup_);
    readout->setObjectName(QString::fromLatin1(name));
    readout->setGeometry(left, caption->y(), caption->x() + 108 - left, caption->height());
    readout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    readout->setToolTip(tr("100 % で印刷したときの印影の外径（枠線の外側まで）"));
    return readout;
}

void LayoutPage::chooseSize(int index) {
    // Each entry's data is an index into StandardSizes, or -1 for the entry that asks for a typed
    // size.
    const int size = sizeList_->itemData(index).toInt();
    RunGuarded(this, [&] {
        // -1 and any index outside the table go to otherSize; a standard size gives both sides the
        // same millimetres.
        if (size >= 0 && size < int(StandardSizes().size())) {
            const double mm = StandardSizes()[std::size_t(size)].Millimetres;
            document_.SetSize({mm, mm});
        } else {
            otherSize();
        }
    });
    // After a refusal or a cancel the list shows the diameters again.
    Refresh();
}

void LayoutPage::otherSize() {
    // The dialog starts with the current outer size at the screen's logical DPI: "12" when both
    // sides agree, otherwise for example "15x12".
    const TSizeMm now = OuterSize(document_.Design(), ScreenLogicalDpi());
    const QString v = MillimetreText(now.Vertical);
    const QString h = MillimetreText(now.Horizontal);
    const QString shown = v == h ? v : v + "x" + h;
    bool ok = false;
    const QString typed = QInputDialog::getText(
        this, tr("その他の大きさ"),
        tr("印影の大きさ（枠線の外側まで）を mm で入力してください。\n"
           "円・正方形は 1 つ（例: 12）、楕円・長方形は 縦x横（例: 15x12）。"),
        QLineEdit::Normal, shown, &ok);
    // Cancel leaves the design as it is.
    if (!ok) return;
    const std::optional<TSizeMm> size = ParseSizeMm(typed);
    // The OrvanError thrown here leaves through the RunGuarded call in chooseSize, and the Refresh
    // after it still runs.
    if (!size)
        //: %1 is the size the user typed.
        throw OrvanError(tr("大きさ「%1」を読み取れません。\n"
                            "12 や 15x12 のように mm で入力してください。")
                             .arg(typed));
    document_.SetSize(*size);
}

// Wanted entries are the indices of the sizes that suit the frame shape, then -1; if sizes 0 and 2
// suit, wanted is {0, 2, -1}.
void LayoutPage::RefreshSizeList(const TSealDesign& d, int dotsPerInch) {
    const std::vector<TStandardSize>& sizes = StandardSizes();
    std::vector<int> wanted;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (SuitsFrame(sizes[i], d.FrameShape)) wanted.push_back(int(i));
    wanted.push_back(-1);
    const QSignalBlocker block(sizeList_);
    std::vector<int> listed;
    for (int k = 0; k < sizeList_->count(); ++k) listed.push_back(sizeList_->itemData(k).toInt());
    // The list is rebuilt only when its entries differ, so an unchanged shape keeps the entry the
    // user chose last.
    if (listed != wanted) {
        sizeList_->clear();
        for (const int i : wanted)
            sizeList_->addItem(i >= 0 ? StandardSizeName(sizes[std::size_t(i)]) : tr("その他…"), i);
    }
    // Entry k matches when it is a standard size whose diameters, worked out for the frame width
    // and DPI without a refusal, equal the design's; the typed-size entry never matches.
    auto isTheSize = [&](int k) {
        const int i = sizeList_->itemData(k).toInt();
        if (i < 0) return false;
        const double mm = sizes[std::size_t(i)].Millimetres;
        const TDiameterChoice set = DiametersForSize({mm, mm}, dotsPerInch, d.FrameWidth);
        return set.Refusal.isEmpty() && d.DiameterV == set.Vertical &&
               d.DiameterH == set.Horizontal;
    };
    // The entry chosen last stays while it holds (銀行印 15 and 実印 15 are one size).
    int current = sizeList_->currentIndex();
    // When the current entry no longer matches, the first matching one is taken; with none, -1
    // leaves the list empty on its placeholder.
    if (current < 0 || !isTheSize(current)) {
        current = -1;
        for (int k = 0; k < sizeList_->count() && current < 0; ++k)
            if (isTheSize(k)) current = k;
    }
    sizeList_->setCurrentIndex(current);
}

void LayoutPage::chooseColor(ColorPanel* panel) {
    RunGuarded(this, [&] {
        // The dialog opens on the panel's present colour.
        QColorDialog dialog(QColor::fromRgb(ToQRgb(panel->Color())), this);
        // Qt's own dialog: it shows the custom colours and speaks the translated texts.
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted) return;
        const TColor color = FromQRgb(dialog.selectedColor().rgb());
        // The panel that was clicked picks the setter; any panel other than the ink panel sets the
        // background.
        if (panel == inkColorPanel_)
            document_.SetInkColor(color);
        else
            document_.SetBackColor(color);
    });
}

void LayoutPage::Refresh() {
    if (!built_) return;  // EnsureBuilt refreshes
    const TSealDesign& d = document_.Design();
    const TControlStates states = ControlStates(d);
    // A Direction outside 1 to 4 finds no button, and the buttons stay as they are.
    if (QAbstractButton* button = directionButtonGroup_->button(d.Direction)) {
        const QSignalBlocker block(directionButtonGroup_);
        button->setChecked(true);
    }
    SetChecked(halfWordUnitsBox_, d.HalfWordUnits);
    halfWordUnitsBox_->setVisible(states.HalfWordUnitsVisible);
    {
        const QSignalBlocker block(shapeList_);
        // The list's index is the frame shape, so the shape number is set as the index directly.
        shapeList_->setCurrentIndex(d.FrameShape);
    }
    SetNumber(frameWidthEdit_, d.FrameWidth);
    SetNumber(diameterVEdit_, d.DiameterV);
    SetNumber(diameterHEdit_, d.DiameterH);
    diameterHEdit_->setEnabled(states.DiameterHEnabled);
    // Read once, so both readouts and the size list work at the same DPI.
    const int dpi = ScreenLogicalDpi();
    // The seal's outer size: a new frame width moves it with the diameters unchanged.
    diameterVMillimetres_->setText(ReadoutText(OuterPixels(d.DiameterV, d.FrameWidth), dpi));
    diameterHMillimetres_->setText(ReadoutText(OuterPixels(d.DiameterH, d.FrameWidth), dpi));
    RefreshSizeList(d, dpi);
    SetChecked(matchDiameterBox_, d.MatchDiameter);
    // Which corner and diameter controls show or accept input comes from ControlStates for the
    // design.
    cornerPanel_->setVisible(states.CornerPanelVisible);
    SetNumber(cornerVEdit_, d.CornerV);
    SetNumber(cornerHEdit_, d.CornerH);
    cornerHEdit_->setEnabled(states.CornerHEnabled);
    SetChecked(matchCornerBox_, d.MatchCorner);
    inkColorPanel_->SetColor(d.InkColor);
    backColorPanel_->SetColor(d.BackColor);
    SetChecked(backInsideOnlyBox_, d.BackInsideOnly);
    SetChecked(invertedBox_, d.Inverted);
}

}  // namespace orvan
