#pragma once
#include <QProxyStyle>

namespace orvan {

// The platform's style (or the one chosen with -style) with one change: the menu bar's
// overflow arrow, which the fixed-width window never shows, is drawn by code. Its standard
// picture is a PNG, and reading it made Qt load every image format plug-in before the
// window's first paint.
class WindowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace orvan
