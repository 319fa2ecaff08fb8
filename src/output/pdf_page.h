#pragma once
#include <QByteArray>
#include <QSizeF>

#include <functional>

class QPainter;

namespace orvan {

// A one-page PDF for a seal of exactSize points. PDF pages come in whole points here: the
// page is that size rounded up, and the seal, at its exact size, sits in its middle. paint
// draws it with the painter's origin at the seal's top-left corner, at scale device pixels
// per screen pixel.
QByteArray OnePagePdf(const QSizeF& exactSize,
                      const std::function<void(QPainter& painter, double scale)>& paint);

}  // namespace orvan
