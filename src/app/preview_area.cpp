#include "app/preview_area.h"

#include "app/guarded.h"
#include "app/pictures.h"
#include "app/seal_document.h"
#include "app/seal_preview.h"
#include "app/widget_places.h"
#include "model/orvan_error.h"
#include "model/seal_size.h"
#include "output/pressed_print.h"
#include "output/pressed_settings.h"
#include "render/screen_dpi.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace orvan {
namespace {

// Each slider's direction and where its ticks are, in the order of control::kSliders.
struct SliderLook {
    Qt::Orientation Orientation;
    QSlider::TickPosition Ticks;
};
constexpr SliderLook kSliderLooks[kSliderCount] = {
    {Qt::Horizontal, QSlider::TicksAbove}, {Qt::Vertical, QSlider::TicksLeft},
    {Qt::Horizontal, QSlider::TicksBelow}, {Qt::Vertical, QSlider::TicksRight},
    {Qt::Horizontal, QSlider::TicksBelow}, {Qt::Horizontal, QSlider::TicksBelow},
};

// In the order of control::kSliderCaptions. Each stands in about 40 pixels beside the next.
// A caption's words apart from the same words of a screen reader's name, which need not be
// short.
struct TCaptionText {
    const char* Source;
    const char* Disambiguation;
};
constexpr TCaptionText kSliderCaptions[6] = {
    QT_TRANSLATE_NOOP3("orvan::PreviewArea", "行間", "slider caption"),
    QT_TRANSLATE_NOOP3("orvan::PreviewArea", "詰める", "slider caption"),
    QT_TRANSLATE_NOOP3("orvan::PreviewArea", "開く", "slider caption"),
    QT_TRANSLATE_NOOP3("orvan::PreviewArea", "列間", "slider caption"),
    QT_TRANSLATE_NOOP3("orvan::PreviewArea", "詰める", "slider caption"),
    QT_TRANSLATE_NOOP3("orvan::PreviewArea", "開く", "slider caption"),
};

// What a screen reader calls each slider, in the order of control::kSliders: the pictures
// and captions around them say it only to the eye.
constexpr const char* kSliderNames[kSliderCount] = {
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "上の余白"),
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "左の余白"),
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "下の余白"),
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "右の余白"),
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "行間"),
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "列間"),
};
constexpr const char* kSliderDescriptions[kSliderCount] = {
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "印影の上端と文字の間"),
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "印影の左端と文字の間"),
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "印影の下端と文字の間"),
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "印影の右端と文字の間"),
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "左で詰め、右で開く"),
    QT_TRANSLATE_NOOP("orvan::PreviewArea", "左で詰め、右で開く"),
};

// The seal as a screen reader tells it: its text on one line and its size on paper.
QString PreviewDescription(const SealDocument& document) {
    QString text = document.Text().simplified();
    if (text.isEmpty()) text = PreviewArea::tr("文字なし");
    //: What a screen reader says of the seal: %1 its text, %2 its size on paper.
    return PreviewArea::tr("「%1」、%2")
        .arg(text, SizeText(OuterSize(document.Design(), ScreenLogicalDpi())));
}

}  // namespace

PreviewArea::PreviewArea(SealDocument& document, QWidget* clientArea)
    : QObject(clientArea), document_(document) {
    preview_ = Placed(new SealPreview(clientArea), control::kPreview);
    preview_->setAccessibleName(tr("印影のプレビュー"));
    connect(preview_, &SealPreview::firstSealPainted, this, &PreviewArea::firstSealPainted);
    for (int i = 0; i < kSliderCount; ++i) {
        const SliderLook& p = kSliderLooks[i];
        QSlider* slider = Placed(new QSlider(p.Orientation, clientArea), control::kSliders[i]);
        slider->setRange(kInitialSliderRange.Min, kInitialSliderRange.Max);
        slider->setValue(0);
        slider->setTickInterval(10);
        slider->setTickPosition(p.Ticks);
        slider->setPageStep(5);
        slider->setAccessibleName(tr(kSliderNames[i]));
        slider->setAccessibleDescription(tr(kSliderDescriptions[i]));
        if (p.Orientation == Qt::Vertical) {
            // Minimum at the top, and the up key moves the handle up.
            slider->setInvertedAppearance(true);
            slider->setInvertedControls(true);
        }
        connect(slider, &QSlider::valueChanged, this, [this, i](int value) {
            RunGuarded(preview_,
                       [&] { document_.Edit([&](TSealDesign& d) { SliderValue(d, i) = value; }); });
        });
        sliders_[std::size_t(i)] = slider;
    }
    for (int i = 0; i < 6; ++i)
        PlacedLabel(clientArea, control::kSliderCaptions[i],
                    tr(kSliderCaptions[i].Source, kSliderCaptions[i].Disambiguation));
    for (int i = 0; i < 12; ++i) {
        QLabel* picture = Placed(new QLabel(clientArea), control::kSliderPictures[i]);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->setPixmap(SliderPicture(i + 2));
    }
}

void PreviewArea::Refresh() {
    const TSealDesign& d = document_.Design();
    const TControlStates states = ControlStates(d);
    for (int i = 0; i < kSliderCount; ++i) {
        QSlider* slider = sliders_[std::size_t(i)];
        const QSignalBlocker block(slider);
        slider->setMaximum(states.SliderRanges[std::size_t(i)].Max);
        slider->setMinimum(states.SliderRanges[std::size_t(i)].Min);
        slider->setValue(SliderValue(d, i));
    }
    preview_->setAccessibleDescription(PreviewDescription(document_));
    if (!pressed_) {
        preview_->SetImage(document_.SealImage());
        return;
    }
    // A seal with nothing to draw, or a face that is missing, shows as the window painted
    // it: the window has said so already, once, and a box at every keystroke would not help.
    try {
        preview_->SetImage(PressedPreviewImage(d, document_.Folder(), pressedLook_));
    } catch (const OrvanError&) {
        preview_->SetImage(document_.SealImage());
    }
}

void PreviewArea::ShowPressedLook(bool on) {
    pressed_ = on;
    ReloadPressedLook();
}

void PreviewArea::ReloadPressedLook() {
    // Read here, not at every redraw: only the export and print dialogs change it.
    if (pressed_) RunGuarded(preview_, [this] { pressedLook_ = ReadPressedSettings(document_.Folder()).Look; });
    Refresh();
}

}  // namespace orvan
