#include "app/layout_page.h"

#include "app/color_panel.h"
#include "app/guarded.h"
#include "app/pictures.h"
#include "app/seal_document.h"
#include "app/spin_field.h"
#include "app/widget_places.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

#include <string>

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
