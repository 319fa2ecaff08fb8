#pragma once
#include <QIcon>
#include <QPixmap>

class QPainter;

// The program's small pictures, all drawn by our code so that they need no files.
namespace orvan {

// The 20 by 20 picture, transparent around its drawing, that stands by a slider around the
// preview and shows a letter as that slider position makes it; imageNumber 2 to 13:
//   2, 3, 4    narrow, normal, wide letter        (width slider, above the preview)
//   9, 10, 8   tall, normal, short letter         (height slider, left of it)
//   5, 6, 7    letter in a circle moved left, centred, moved right (below it)
//   12, 13, 11 letter in a circle moved up, centred, moved down    (right of it)
// Any other number gives an empty transparent picture.
QPixmap SliderPicture(int imageNumber);

// The 45 by 45 picture of a direction button, transparent around its drawing: the reading
// order of two lines, numbered, with arrows. 1: two downward columns, the first on the left;
// 2: the first on the right; 3: two rows read left to right, top row first; 4: right to left.
// Any other direction gives an empty transparent picture.
QPixmap DirectionPicture(int direction);

enum class MenuIconKind { New, SaveAs, Save, Open, Export, Print, Exit, Options, Version };

// The icon of a menu item: the desktop's icon theme where it has one for the action, else a
// small picture of ours (a blank page, a floppy disk with a card, a floppy disk, an open
// folder, a picture with an arrow, a printer, a running figure, a hammer, the letter V).
// Looked up and drawn when first asked for its pixels (LazyIcon).
QIcon MenuIcon(MenuIconKind which);

// The program's icon: a seal, a red ring around 印, at 16, 32, 48 and 64 pixels.
QIcon ProgramIcon();
// The same drawing into the square (0, 0, size, size) of any painter: a picture, or the SVG
// and PNG files of the desktop's icon theme (tools/icons).
void DrawProgramIcon(QPainter& p, qreal size);

}  // namespace orvan
