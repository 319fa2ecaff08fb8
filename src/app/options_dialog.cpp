/*
 * Builds a fixed-size dialog by absolute positions from the five-row table kRows, where each row
 * names a caption, its place and two member pointers into TCharBoxOptions. The constructor loads
 * the options from folder_ and makes two spins per row into spins_, width first and then height,
 * so even indexes hold widths and odd ones hold heights. Options() walks kRows in that same order
 * to read the spins back into a TCharBoxOptions. OK runs confirm, which saves the percentages and
 * the remember flag, and it closes the dialog only when RunGuarded reports the save done.
 */
#include "app/options_dialog.h"

#include "app/app_font.h"
#include "app/control_places.h"
#include "app/guarded.h"
#include "model/init_settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace orvan {
namespace {

// x positions of the two spin columns, shared with the column headings so each heading stands over
// its column.
constexpr int kWidthColumn = 168;
constexpr int kHeightColumn = 256;
constexpr int kSpinWidth = 65;
constexpr int kSpinHeight = 21;

// One row of the grid: its caption, where it stands, the two percentages it edits and what
// a screen reader calls their boxes.
struct Row {
    const char* caption;
    int captionLeft;
    int top;
    const char* widthName;
    // Member pointer: the constructor reads options.*width to fill the spin, and Options() writes
    // the spin's value back through it.
    std::int16_t TCharBoxOptions::*width;
    const char* heightName;
    std::int16_t TCharBoxOptions::*height;
    const char* widthAccessibleName;
    const char* heightAccessibleName;
};

// Five rows of two spins each fill exactly the ten slots of spins_, so a row added here needs
// spins_ to grow by two.
const Row kRows[] = {
    {QT_TRANSLATE_NOOP("orvan::OptionsDialog", "１文字の場合"), 40, 68,
     control::options::kOneCharWidth, &TCharBoxOptions::OneCharWidth,
     control::options::kOneCharHeight, &TCharBoxOptions::OneCharHeight,
     QT_TRANSLATE_NOOP("orvan::OptionsDialog", "１文字の場合の横幅（％）"),
     QT_TRANSLATE_NOOP("orvan::OptionsDialog", "１文字の場合の高さ（％）")},
    {QT_TRANSLATE_NOOP("orvan::OptionsDialog", "２文字の場合"), 40, 100,
     control::options::kTwoCharWidth, &TCharBoxOptions::TwoCharWidth,
     control::options::kTwoCharHeight, &TCharBoxOptions::TwoCharHeight,
     QT_TRANSLATE_NOOP("orvan::OptionsDialog", "２文字の場合の横幅（％）"),
     QT_TRANSLATE_NOOP("orvan::OptionsDialog", "２文字の場合の高さ（％）")},
    {QT_TRANSLATE_NOOP("orvan::OptionsDialog", "３文字の場合"), 40, 132,
     control::options::kThreeCharWidth, &TCharBoxOptions::ThreeCharWidth,
     control::options::kThreeCharHeight, &TCharBoxOptions::ThreeCharHeight,
     QT_TRANSLATE_NOOP("orvan::OptionsDialog", "３文字の場合の横幅（％）"),
     QT_TRANSLATE_NOOP("orvan::OptionsDialog", "３文字の場合の高さ（％）")},
    {QT_TRANSLATE_NOOP("orvan::OptionsDialog", "２行以上の場合"), 24, 172,
     control::options::kMultiLineWidth, &TCharBoxOptions::MultiLineWidth,
     control::options::kMultiLineHeight, &TCharBoxOptions::MultiLineHeight,
     QT_TRANSLATE_NOOP("orvan::OptionsDialog", "２行以上の場合の横幅（％）"),
     QT_TRANSLATE_NOOP("orvan::OptionsDialog", "２行以上の場合の高さ（％）")},
    {QT_TRANSLATE_NOOP("orvan::OptionsDialog", "枠が四角形の場合"), 24, 204,
     control::options::kRectWidth, &TCharBoxOptions::RectWidth, control::options::kRectHeight,
     &TCharBoxOptions::RectHeight,
     QT_TRANSLATE_NOOP("orvan::OptionsDialog", "枠が四角形の場合の横幅（％）"),
     QT_TRANSLATE_NOOP("orvan::OptionsDialog", "枠が四角形の場合の高さ（％）")},
};

// Sizes the label to its text so that callers give only a position; the label is returned so a
// caller can give it a buddy.
QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The range is set before the value because setValue clamps to the range in force: under
// QSpinBox's default 0..99, a stored 100 would show as 99.
QSpinBox* AddSpin(QWidget* parent, const char* name, int left, int top, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(0, 100);
    spin->setSingleStep(1);
    spin->setGeometry(left, top, kSpinWidth, kSpinHeight);
    // A value from the file outside 0..100 is clamped into the spin's range.
    spin->setValue(value);
    // Digits only: with the input method on, a Japanese keyboard would type full-width
    // digits that the spin cannot read.
    if (auto* edit = spin->findChild<QLineEdit*>()) edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    return spin;
}

}  // namespace

OptionsDialog::OptionsDialog(const QString& folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      folder_(folder) {
    setWindowTitle(tr("オプション"));
    setFont(WindowFont());
    // The fixed size matches the hand-placed geometries below, which assume this client area.
    setFixedSize(362, 347);

    AddLabel(this, tr("文字ボックスの大きさ（円に対して何％か）"), 16, 16);
    AddLabel(this, tr("１行の場合"), 24, 48);

    // Read once here; from then on the spins hold the values, and Options() reads only them.
    const TCharBoxOptions options = LoadCharBoxOptions(folder_);
    // Index into spins_, advanced once per spin in row order, width before height.
    std::size_t next = 0;
    for (const Row& row : kRows) {
        // The caption sits 4 pixels below its spins' top: the first row's caption stands at y 72
        // beside spins at y 68.
        AddLabel(this, tr(row.caption), row.captionLeft, row.top + 4);
        // The grid's row and column say which percentage a box is only to the eye.
        spins_[next] = AddSpin(this, row.widthName, kWidthColumn, row.top, options.*row.width);
        // The post-increment comes after the spin is stored and named, so the height spin of the
        // same row lands in the next slot.
        spins_[next++]->setAccessibleName(tr(row.widthAccessibleName));
        spins_[next] = AddSpin(this, row.heightName, kHeightColumn, row.top, options.*row.height);
        spins_[next++]->setAccessibleName(tr(row.heightAccessibleName));
    }
    // The column headings are the labels of the first row's two entries.
    AddLabel(this, tr("横幅"), kWidthColumn, 52)->setBuddy(spins_[0]);
    AddLabel(this, tr("高さ"), kHeightColumn, 52)->setBuddy(spins_[1]);

    remember_ = new QCheckBox(tr("終了時の状態を記憶する"), this);
    remember_->setObjectName(QLatin1String(control::options::kRememberBox));
    remember_->setGeometry(24, 252, 220, 17);
    // The checkbox starts from the flag stored in the settings file.
    remember_->setChecked(ReadInitFlag(folder_));

    auto* ok = new QPushButton(tr("決定"), this);
    ok->setObjectName(QLatin1String(control::options::kOkButton));
    ok->setGeometry(88, 300, 81, 25);
    // Enter in a spin presses OK.
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("中止"), this);
    cancel->setObjectName(QLatin1String(control::options::kCancelButton));
    cancel->setGeometry(192, 300, 81, 25);
    // OK goes through confirm rather than accept, so the dialog closes only after the write has
    // gone through.
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::confirm);
    // Escape and the close box reject the dialog as well: nothing is written then.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Must walk kRows in the constructor's order so that each spin's value goes back to the member it
// was loaded from.
TCharBoxOptions OptionsDialog::Options() const {
    TCharBoxOptions options;
    std::size_t next = 0;
    for (const Row& row : kRows) {
        // The spin range keeps the value in 0..100, which fits int16_t.
        options.*row.width = static_cast<std::int16_t>(spins_[next++]->value());
        options.*row.height = static_cast<std::int16_t>(spins_[next++]->value());
    }
    return options;
}

void OptionsDialog::confirm() {
    // The ten percentages and the checkbox state are written together in one call.
    const bool written =
        RunGuarded(this, [&] { SaveCharBoxOptions(folder_, Options(), remember_->isChecked()); });
    // When RunGuarded reports failure, the dialog stays open with the user's values kept.
    if (written) accept();
}

}  // namespace orvan
