#include "app/pressed_look_box.h"

#include "app/control_places.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace orvan {

PressedLookBox::PressedLookBox(QWidget* parent) : QGroupBox(tr("押印風"), parent) {
    setObjectName(QLatin1String(control::press::kGroup));
    setCheckable(true);
    setChecked(false);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 4);
    auto strength = [this](const char* name) {
        auto* edit = new QSpinBox(this);
        edit->setObjectName(QLatin1String(name));
        edit->setRange(0, kMaxPressStrength);
        connect(edit, &QSpinBox::valueChanged, this, &PressedLookBox::Changed);
        return edit;
    };
    kasureEdit_ = strength(control::press::kKasureEdit);
    nijimiEdit_ = strength(control::press::kNijimiEdit);
    tiltEdit_ = new QDoubleSpinBox(this);
    tiltEdit_->setObjectName(QLatin1String(control::press::kTiltEdit));
    tiltEdit_->setRange(-kMaxTiltDegrees, kMaxTiltDegrees);
    tiltEdit_->setDecimals(1);
    tiltEdit_->setSingleStep(0.5);
    //: The unit after the tilt, in degrees.
    tiltEdit_->setSuffix(tr("°"));
    connect(tiltEdit_, &QDoubleSpinBox::valueChanged, this, &PressedLookBox::Changed);
    seedEdit_ = new QLineEdit(QStringLiteral("0"), this);
    seedEdit_->setObjectName(QLatin1String(control::press::kSeedEdit));
    // A seed is 32 bits: up to ten digits, beyond a spin box's range.
    seedEdit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), seedEdit_));
    connect(seedEdit_, &QLineEdit::textChanged, this, &PressedLookBox::Changed);
    newPatternButton_ = new QPushButton(tr("別の模様"), this);
    newPatternButton_->setObjectName(QLatin1String(control::press::kNewPatternButton));
    connect(newPatternButton_, &QPushButton::clicked, this, &PressedLookBox::drawNewPattern);
    note_ = new QLabel(this);
    note_->setObjectName(QLatin1String(control::press::kNote));
    note_->setWordWrap(true);
    note_->hide();

    // Each caption is its box's buddy, which names the box for a screen reader.
    auto caption = [this](const QString& text, QWidget* box) {
        auto* label = new QLabel(text, this);
        label->setBuddy(box);
        return label;
    };
    //: Kasure: the ink voids of a seal pressed with too little ink; the strength of them.
    grid->addWidget(caption(tr("かすれ"), kasureEdit_), 0, 0);
    grid->addWidget(kasureEdit_, 0, 1);
    //: Nijimi: the ink bleeding into the paper; the strength of it.
    grid->addWidget(caption(tr("にじみ"), nijimiEdit_), 0, 2);
    grid->addWidget(nijimiEdit_, 0, 3);
    grid->addWidget(caption(tr("傾き"), tiltEdit_), 0, 4);
    grid->addWidget(tiltEdit_, 0, 5);
    //: The seed number that picks the random pattern of the voids and the bleeding.
    grid->addWidget(caption(tr("模様"), seedEdit_), 1, 0);
    grid->addWidget(seedEdit_, 1, 1, 1, 3);
    grid->addWidget(newPatternButton_, 1, 4, 1, 2);
    grid->addWidget(note_, 2, 0, 1, 6);
    connect(this, &QGroupBox::toggled, this, &PressedLookBox::Changed);
}

void PressedLookBox::SetSettings(const TPressedSettings& settings) {
    const TPressedLook look = ClampedLook(settings.Look);
    const QSignalBlocker block(this);
    setChecked(settings.On);
    {
        const QSignalBlocker a(kasureEdit_), b(nijimiEdit_), c(tiltEdit_), d(seedEdit_);
        kasureEdit_->setValue(look.Kasure);
        nijimiEdit_->setValue(look.Nijimi);
        tiltEdit_->setValue(look.Tilt);
        seedEdit_->setText(QString::number(look.Seed));
    }
    version_ = look.Version;
}

TPressedSettings PressedLookBox::Settings() const {
    TPressedSettings s;
    s.On = isChecked();
    s.Look.Kasure = kasureEdit_->value();
    s.Look.Nijimi = nijimiEdit_->value();
    s.Look.Tilt = tiltEdit_->value();
    bool ok = false;
    const qulonglong seed = seedEdit_->text().toULongLong(&ok);
    s.Look.Seed = ok && seed <= 0xFFFFFFFFull ? std::uint32_t(seed) : 0xFFFFFFFFu;
    s.Look.Version = version_;
    return s;
}

void PressedLookBox::SetNote(const QString& note) {
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

void PressedLookBox::drawNewPattern() {
    std::uint32_t seed = NewPressSeed();
    // A new pattern is a different one, also when the clock repeats itself.
    if (seed == Settings().Look.Seed) seed ^= 1u;
    version_ = kPressVersion;
    seedEdit_->setText(QString::number(seed));
}

}  // namespace orvan
