#include "app/preview_area.h"

#include "app/guarded.h"
#include "app/pictures.h"
#include "app/seal_document.h"
#include "app/seal_preview.h"
#include "app/widget_places.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace orvan {
namespace {

struct TSliderPlace {
    const char* Name;
    Qt::Orientation Orientation;
    int Left, Top, Width, Height;
    QSlider::TickPosition Ticks;
};
constexpr TSliderPlace kSliders[kSliderCount] = {
    {"TrackBar1", Qt::Horizontal, 320, 21, 440, 30, QSlider::TicksAbove},
    {"TrackBar2", Qt::Vertical, 292, 48, 30, 440, QSlider::TicksLeft},
    {"TrackBar3", Qt::Horizontal, 320, 485, 440, 24, QSlider::TicksBelow},
    {"TrackBar4", Qt::Vertical, 757, 48, 28, 440, QSlider::TicksRight},
    {"TrackBar5", Qt::Horizontal, 359, 543, 410, 24, QSlider::TicksBelow},
    {"TrackBar6", Qt::Horizontal, 359, 575, 410, 24, QSlider::TicksBelow},
};

struct TPicturePlace {
    int Number;  // Image2 .. Image13
    int Left, Top;
};
constexpr TPicturePlace kPictures[12] = {
    {2, 328, 1},   {3, 529, 1},   {4, 731, 1},   {9, 272, 57},  {10, 272, 258}, {8, 272, 459},
    {5, 328, 509}, {6, 529, 509}, {7, 731, 509}, {12, 785, 57}, {13, 785, 258}, {11, 785, 459},
};

struct TLabelPlace {
    const char* Name;
    const char16_t* Caption;
    int Left, Top;
};
constexpr TLabelPlace kLabels[6] = {
    {"Label4", u"行間", 280, 547}, {"Label6", u"詰める", 320, 547}, {"Label7", u"開く", 776, 547},
    {"Label5", u"列間", 280, 579}, {"Label8", u"詰める", 320, 579}, {"Label9", u"開く", 776, 579},
};

}  // namespace

TPreviewArea::TPreviewArea(SealDocument& document, QWidget* clientArea)
    : QObject(clientArea), document_(document) {
    Panel1 = Placed(new TSealPreview(clientArea), "Panel1", 325, 53, 430, 430);
    for (int i = 0; i < kSliderCount; ++i) {
        const TSliderPlace& p = kSliders[i];
        QSlider* slider = Placed(new QSlider(p.Orientation, clientArea), p.Name, p.Left, p.Top,
                                 p.Width, p.Height);
        slider->setRange(kInitialSliderRange.Min, kInitialSliderRange.Max);
        slider->setValue(0);
        slider->setTickInterval(10);
        slider->setTickPosition(p.Ticks);
        slider->setPageStep(5);
        if (p.Orientation == Qt::Vertical) {
            // Minimum at the top, and the up key moves the handle up.
            slider->setInvertedAppearance(true);
            slider->setInvertedControls(true);
        }
        connect(slider, &QSlider::valueChanged, this, [this, i](int value) {
            RunGuarded(Panel1,
                       [&] { document_.Edit([&](TSealDesign& d) { SliderValue(d, i) = value; }); });
        });
        TrackBar[std::size_t(i)] = slider;
    }
    for (const TLabelPlace& p : kLabels)
        PlacedLabel(clientArea, p.Name, QString::fromUtf16(p.Caption), p.Left, p.Top);
    for (int i = 0; i < 12; ++i) {
        const TPicturePlace& p = kPictures[i];
        const QByteArray name = "Image" + QByteArray::number(p.Number);
        QLabel* picture = Placed(new QLabel(clientArea), name.constData(), p.Left, p.Top, 20, 20);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->setPixmap(SliderPicture(p.Number));
        Image[std::size_t(p.Number - 2)] = picture;
    }
}

void TPreviewArea::Refresh() {
    const TSealDesign& d = document_.Design();
    const TControlStates states = ControlStates(d);
    for (int i = 0; i < kSliderCount; ++i) {
        QSlider* slider = TrackBar[std::size_t(i)];
        const QSignalBlocker block(slider);
        slider->setMaximum(states.SliderRanges[std::size_t(i)].Max);
        slider->setMinimum(states.SliderRanges[std::size_t(i)].Min);
        slider->setValue(SliderValue(d, i));
    }
    Panel1->SetImage(document_.SealImage());
}

}  // namespace orvan
