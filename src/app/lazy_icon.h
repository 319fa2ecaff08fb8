#pragma once
#include <QIcon>

#include <functional>

namespace orvan {

// An icon made the first time something asks for its pixels (a menu opened, a window icon
// set), and then kept: menus full of drawn pictures and icon theme look-ups cost the start
// nothing. make runs at most once for the icon and all its copies, on the GUI thread.
QIcon LazyIcon(std::function<QIcon()> make);

}  // namespace orvan
