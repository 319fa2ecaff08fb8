#pragma once

namespace orvan {

// The screen's logical pixels per inch: what a seal's pixels mean in physical size, what the
// font lists measure their items with, and what printing scales from. The one place that
// asks; 96 when there is no screen.
int ScreenLogicalDpi();

}  // namespace orvan
