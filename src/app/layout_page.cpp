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

const char* const kHokoNames[4] = {"HokoBtn1", "HokoBtn2", "HokoBtn3", "HokoBtn4"};
constexpr int kHokoLefts[4] = {14, 67, 120, 173};

void SetChecked(QCheckBox* box, bool on) {
    const QSignalBlocker block(box);
    box->setChecked(on);
}

void SetNumber(TSpinField* field, int value) {
    // A box whose text is not a valid number keeps showing it while its value holds.
    if (field->Value() != value) field->SetValue(value);
}

}  // namespace

TLayoutPage::TLayoutPage(SealDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    GroupBox1 =
        Placed(new QGroupBox(QStringLiteral("文字配置方向"), this), "GroupBox1", 8, 24, 241, 121);
    HokoGroup = new QButtonGroup(this);
    HokoGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        HokoBtn[i] = Placed(new QToolButton(GroupBox1), kHokoNames[i], kHokoLefts[i], 19, 53, 53);
        HokoBtn[i]->setCheckable(true);
        HokoBtn[i]->setIconSize(QSize(45, 45));
        HokoBtn[i]->setIcon(QIcon(DirectionPicture(i + 1)));
        HokoGroup->addButton(HokoBtn[i], i + 1);
    }
    HokoBtn[0]->setChecked(true);
    connect(HokoGroup, &QButtonGroup::idClicked, this, [this](int direction) {
        RunGuarded(this, [&] { document_.Edit([&](TSealDesign& d) { d.Direction = direction; }); });
    });
    CheckBox5 = FlagBox(GroupBox1, "CheckBox5", QStringLiteral("半角英数は単語単位で処理する"), 16,
                        88, 201, &TSealDesign::HalfWordUnits);

    GroupBox2 = Placed(new QGroupBox(QStringLiteral("外枠"), this), "GroupBox2", 8, 168, 241, 201);
    PlacedLabel(GroupBox2, "Label1", QStringLiteral("形状"), 16, 22);
    ComboBox1 = Placed(new QComboBox(GroupBox2), "ComboBox1", 16, 37, 97, 20);
    ComboBox1->addItems({QStringLiteral("円形"), QStringLiteral("四角形"), QStringLiteral("日付印")});
    ComboBox1->setEditable(false);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
        RunGuarded(this, [&] { document_.Edit([&](TSealDesign& d) { d.FrameShape = index; }); });
    });
    LabeledEdit4 = NumberBox(GroupBox2, "LabeledEdit4", QStringLiteral("枠線の太さ"), 129, 37,
                             kFrameWidthRange.Min, kFrameWidthRange.Max, &TSealDesign::FrameWidth);
    LabeledEdit1 = NumberBox(GroupBox2, "LabeledEdit1", QStringLiteral("縦径"), 17, 82,
                             kDiameterRange.Min, kDiameterRange.Max, &TSealDesign::DiameterV);
    LabeledEdit5 = NumberBox(GroupBox2, "LabeledEdit5", QStringLiteral("横径"), 129, 82,
                             kDiameterRange.Min, kDiameterRange.Max, &TSealDesign::DiameterH);
    LabeledEdit1Mm = SizeReadout("LabeledEdit1");
    LabeledEdit5Mm = SizeReadout("LabeledEdit5");
    // Under the vertical diameter, where neither the match box nor the corner panel is.
    SizeList = Placed(new QComboBox(GroupBox2), "SizeList", 17, 107, 104, 20);
    SizeList->setEditable(false);
    SizeList->setPlaceholderText(QStringLiteral("標準の大きさ"));
    SizeList->setToolTip(
        QStringLiteral("印鑑の標準の大きさ（mm）を選ぶか、「その他…」で mm を入力します"));
    connect(SizeList, &QComboBox::activated, this, &TLayoutPage::SizeListChoose);
    CheckBox2 = Placed(new QCheckBox(QStringLiteral("縦径に合わせる"), GroupBox2), "CheckBox2", 129,
                       107, 98, 17);
    connect(CheckBox2, &QCheckBox::toggled, this,
            [this](bool on) { RunGuarded(this, [&] { document_.SetMatchDiameter(on); }); });
    Panel2 = Placed(new QWidget(GroupBox2), "Panel2", 2, 134, 237, 65);
    LabeledEdit8 = NumberBox(Panel2, "LabeledEdit8", QStringLiteral("角丸長・縦"), 15, 15,
                             kCornerRange.Min, kCornerRange.Max, &TSealDesign::CornerV);
    LabeledEdit9 = NumberBox(Panel2, "LabeledEdit9", QStringLiteral("角丸長・横"), 127, 15,
                             kCornerRange.Min, kCornerRange.Max, &TSealDesign::CornerH);
    CheckBox3 = Placed(new QCheckBox(QStringLiteral("縦長に合わせる"), Panel2), "CheckBox3", 127,
                       40, 106, 17);
    connect(CheckBox3, &QCheckBox::toggled, this,
            [this](bool on) { RunGuarded(this, [&] { document_.SetMatchCorner(on); }); });

    GroupBox3 = Placed(new QGroupBox(QStringLiteral("色調"), this), "GroupBox3", 8, 392, 241, 137);
    PlacedLabel(GroupBox3, "Label11", QStringLiteral("インク色"), 16, 24);
    ClPanel1 = Placed(new TColorPanel(QStringLiteral("クリックで変更"), GroupBox3), "ClPanel1", 72,
                      18, 153, 25);
    PlacedLabel(GroupBox3, "Label12", QStringLiteral("背景色"), 16, 56);
    ClPanel2 = Placed(new TColorPanel(QStringLiteral("クリックで変更"), GroupBox3), "ClPanel2", 72,
                      50, 153, 25);
    connect(ClPanel1, &TColorPanel::Clicked, this, [this] { ClPanel1Click(ClPanel1); });
    connect(ClPanel2, &TColorPanel::Clicked, this, [this] { ClPanel1Click(ClPanel2); });
    CheckBox6 = FlagBox(GroupBox3, "CheckBox6", QStringLiteral("背景色は枠内のみ"), 16, 88, 201,
                        &TSealDesign::BackInsideOnly);
    CheckBox4 = FlagBox(GroupBox3, "CheckBox4", QStringLiteral("凹凸を反転"), 16, 112, 209,
                        &TSealDesign::Inverted);
}

TSpinField* TLayoutPage::NumberBox(QWidget* parent, const char* name, const QString& caption,
                                   int left, int top, int minimum, int maximum,
                                   int TSealDesign::*field) {
    auto* box = Placed(new TSpinField(minimum, maximum, parent), name, left, top, 81, 20);
    // The caption stands right above its box, as the shape list's label does.
    QLabel* label = PlacedLabel(parent, (std::string(name) + "Label").c_str(), caption, left, 0);
    label->move(left, top - 15);
    label->setBuddy(box);
    connect(box, &TSpinField::Edited, this, [this, field](int value) {
        RunGuarded(this, [&] { document_.Edit([&](TSealDesign& d) { d.*field = value; }); });
    });
    return box;
}

QCheckBox* TLayoutPage::FlagBox(QWidget* parent, const char* name, const QString& caption, int left,
                                int top, int width, bool TSealDesign::*field) {
    auto* box = Placed(new QCheckBox(caption, parent), name, left, top, width, 17);
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
        RunGuarded(this, [&] { document_.Edit([&](TSealDesign& d) { d.*field = on; }); });
    });
    return box;
}

QLabel* TLayoutPage::SizeReadout(const char* boxName) {
    const auto* caption = GroupBox2->findChild<QLabel*>(QString::fromLatin1(boxName) + "Label");
    const QString name = QString::fromLatin1(boxName) + "Mm";
    // Wide enough for "≈ 400.0 mm" up to the next box or the group's edge.
    const int left = caption->geometry().right() + 7;
    auto* readout = Placed(new QLabel(GroupBox2), name.toLatin1().constData(), left,
                           caption->y(), caption->x() + 108 - left, caption->height());
    readout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    readout->setToolTip(QStringLiteral("100 % で印刷したときの大きさ"));
    return readout;
}

void TLayoutPage::SizeListChoose(int index) {
    const int size = SizeList->itemData(index).toInt();
    RunGuarded(this, [&] {
        if (size >= 0 && size < int(StandardSizes().size())) {
            const double mm = StandardSizes()[std::size_t(size)].Millimetres;
            document_.SetSize({mm, mm});
        } else {
            OtherSize();
        }
    });
    // After a refusal or a cancel the list shows the diameters again.
    Refresh();
}

void TLayoutPage::OtherSize() {
    const TSealDesign& d = document_.Design();
    const int dpi = ScreenLogicalDpi();
    const TSizeMm now{Millimetres(d.DiameterV, dpi), Millimetres(d.DiameterH, dpi)};
    const QString shown = d.DiameterV == d.DiameterH
                              ? MillimetreText(now.Vertical)
                              : MillimetreText(now.Vertical) + "x" + MillimetreText(now.Horizontal);
    bool ok = false;
    const QString typed = QInputDialog::getText(
        this, QStringLiteral("その他の大きさ"),
        QStringLiteral("印影の大きさを mm で入力してください。\n"
                       "円・正方形は 1 つ（例: 12）、楕円・長方形は 縦x横（例: 15x12）。"),
        QLineEdit::Normal, shown, &ok);
    if (!ok) return;
    const std::optional<TSizeMm> size = ParseSizeMm(typed);
    if (!size)
        throw OrvanError(QStringLiteral("大きさ「%1」を読み取れません。\n"
                                        "12 や 15x12 のように mm で入力してください。")
                             .arg(typed));
    document_.SetSize(*size);
}

void TLayoutPage::RefreshSizeList(const TSealDesign& d, int dotsPerInch) {
    const std::vector<TStandardSize>& sizes = StandardSizes();
    std::vector<int> wanted;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (SuitsFrame(sizes[i], d.FrameShape)) wanted.push_back(int(i));
    wanted.push_back(-1);
    const QSignalBlocker block(SizeList);
    std::vector<int> listed;
    for (int k = 0; k < SizeList->count(); ++k) listed.push_back(SizeList->itemData(k).toInt());
    if (listed != wanted) {
        SizeList->clear();
        for (const int i : wanted)
            SizeList->addItem(i >= 0 ? StandardSizeName(sizes[std::size_t(i)])
                                     : QStringLiteral("その他…"),
                              i);
    }
    auto isTheSize = [&](int k) {
        const int i = SizeList->itemData(k).toInt();
        if (i < 0) return false;
        const int pixels = PixelsForMillimetres(sizes[std::size_t(i)].Millimetres, dotsPerInch);
        return d.DiameterV == pixels && d.DiameterH == pixels;
    };
    // The entry chosen last stays while it holds (銀行印 15 and 実印 15 are one size).
    int current = SizeList->currentIndex();
    if (current < 0 || !isTheSize(current)) {
        current = -1;
        for (int k = 0; k < SizeList->count() && current < 0; ++k)
            if (isTheSize(k)) current = k;
    }
    SizeList->setCurrentIndex(current);
}

void TLayoutPage::ClPanel1Click(TColorPanel* panel) {
    RunGuarded(this, [&] {
        QColorDialog dialog(QColor::fromRgb(ToQRgb(panel->Color())), this);
        // Qt's own dialog: it shows the custom colours and speaks the translated texts.
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted) return;
        const TColor color = FromQRgb(dialog.selectedColor().rgb());
        if (panel == ClPanel1)
            document_.SetInkColor(color);
        else
            document_.SetBackColor(color);
    });
}

void TLayoutPage::Refresh() {
    const TSealDesign& d = document_.Design();
    const TControlStates states = ControlStates(d);
    if (QAbstractButton* button = HokoGroup->button(d.Direction)) {
        const QSignalBlocker block(HokoGroup);
        button->setChecked(true);
    }
    SetChecked(CheckBox5, d.HalfWordUnits);
    CheckBox5->setVisible(states.HalfWordUnitsVisible);
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(d.FrameShape);
    }
    SetNumber(LabeledEdit4, d.FrameWidth);
    SetNumber(LabeledEdit1, d.DiameterV);
    SetNumber(LabeledEdit5, d.DiameterH);
    LabeledEdit5->setEnabled(states.DiameterHEnabled);
    const int dpi = ScreenLogicalDpi();
    LabeledEdit1Mm->setText(ReadoutText(d.DiameterV, dpi));
    LabeledEdit5Mm->setText(ReadoutText(d.DiameterH, dpi));
    RefreshSizeList(d, dpi);
    SetChecked(CheckBox2, d.MatchDiameter);
    Panel2->setVisible(states.CornerPanelVisible);
    SetNumber(LabeledEdit8, d.CornerV);
    SetNumber(LabeledEdit9, d.CornerH);
    LabeledEdit9->setEnabled(states.CornerHEnabled);
    SetChecked(CheckBox3, d.MatchCorner);
    ClPanel1->SetColor(d.InkColor);
    ClPanel2->SetColor(d.BackColor);
    SetChecked(CheckBox6, d.BackInsideOnly);
    SetChecked(CheckBox4, d.Inverted);
}

}  // namespace orvan
