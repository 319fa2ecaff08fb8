#pragma once

namespace orvan {

// The screen's logical pixels per inch: what a seal's pixels mean in physical size, what the
// font lists measure their items with, and what printing scales from. The one place that
// asks; 96 when there is no screen.
int ScreenLogicalDpi();

// Makes ScreenLogicalDpi() answer dpi for as long as it lives (the previous answer comes
// back after it): tests of a screen other than the one at hand. Not for nesting across
// threads.
class TScreenDpiOverride {
public:
    explicit TScreenDpiOverride(int dpi);
    ~TScreenDpiOverride();
    TScreenDpiOverride(const TScreenDpiOverride&) = delete;
    TScreenDpiOverride& operator=(const TScreenDpiOverride&) = delete;

private:
    int previous_;
};

}  // namespace orvan
