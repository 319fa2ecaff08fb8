#include "app/pictures.h"

#include "app/app_font.h"
#include "app/lazy_icon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <utility>

namespace orvan {
namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kSealRed(0xD0, 0x20, 0x20);

QImage Transparent(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The letter of the slider pictures, 山, as strokes stretched to fill box: drawn from lines
// rather than a font so that its proportions are exactly those of the box.
void DrawLetter(QPainter& p, const QRectF& box) {
    const auto at = [&](double x, double y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(at(0.5, 0.0), at(0.5, 1.0));
    p.drawPolyline(QPolygonF{at(0.0, 0.35), at(0.0, 1.0), at(1.0, 1.0), at(1.0, 0.35)});
}

// A line from `from` to `to` with a filled head at `to`.
void DrawArrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::FlatCap));
    const QLineF shaft(from, to);
    QLineF back = QLineF(to, from);
    back.setLength(6.0);
    p.drawLine(QLineF(from, back.p2()));
    const QPointF tip = to;
    const QPointF base = back.p2();
    const QPointF side = QPointF(-(shaft.dy()), shaft.dx()) / shaft.length() * 3.5;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF{tip, base + side, base - side});
}

void DrawDigit(QPainter& p, QPointF centre, int digit) {
    QFont font = WindowFont();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRectF(centre.x() - 6, centre.y() - 6, 12, 12), Qt::AlignCenter, QString::number(digit));
}

QPixmap Finished(QImage image) { return QPixmap::fromImage(std::move(image)); }

// The fallback menu pictures, drawn on a 16-unit grid scaled to the size asked for.
void DrawFloppy(QPainter& p) {
    p.setPen(QPen(QColor(0x1C, 0x3F, 0x7A), 1.0));
    p.setBrush(QColor(0x2A, 0x5C, 0xAA));
    p.drawPolygon(QPolygonF{{1.5, 1.5}, {13.5, 1.5}, {14.5, 2.5}, {14.5, 14.5}, {1.5, 14.5}});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2, 8, 5));
    p.setBrush(QColor(0xB0, 0xB8, 0xC0));
    p.drawRect(QRectF(4, 10, 8, 4.5));
    p.setBrush(QColor(0x2A, 0x5C, 0xAA));
    p.drawRect(QRectF(9, 11, 2, 3));
}

void DrawMenuPicture(QPainter& p, MenuIconKind which) {
    const QPen outline(kInk, 1.0);
    switch (which) {
    case MenuIconKind::New:  // a blank page with a folded corner
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}});
        p.drawPolyline(QPolygonF{{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}});
        break;
    case MenuIconKind::SaveAs:  // a floppy disk with a card in front of it
        p.save();
        p.scale(0.75, 0.75);
        DrawFloppy(p);
        p.restore();
        p.setPen(outline);
        p.setBrush(QColor(0xFF, 0xF4, 0xC8));
        p.drawRect(QRectF(7.5, 7.5, 7, 7));
        p.drawLine(QPointF(9, 10), QPointF(13, 10));
        p.drawLine(QPointF(9, 12.5), QPointF(13, 12.5));
        break;
    case MenuIconKind::Save:
        DrawFloppy(p);
        break;
    case MenuIconKind::Open:  // an open folder
        p.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 1.0));
        p.setBrush(QColor(0xD8, 0xB0, 0x3A));
        p.drawPolygon(QPolygonF{{1.5, 3.5}, {5.5, 3.5}, {7, 5}, {13.5, 5}, {13.5, 14.5}, {1.5, 14.5}});
        p.setBrush(QColor(0xF6, 0xD3, 0x5C));
        p.drawPolygon(QPolygonF{{4, 7.5}, {15.5, 7.5}, {13.5, 14.5}, {1.5, 14.5}});
        break;
    case MenuIconKind::Export:  // a picture with an arrow leaving it
        p.setPen(outline);
        p.setBrush(QColor(0xA8, 0xD8, 0xF0));
        p.drawRect(QRectF(0.5, 1.5, 10, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3A, 0x9A, 0x3A));
        p.drawPolygon(QPolygonF{{1, 10}, {4.5, 5}, {7, 8}, {8.5, 6.5}, {10.5, 10}});
        DrawArrow(p, {6, 12.5}, {15.5, 12.5}, QColor(0x20, 0x80, 0x20));
        break;
    case MenuIconKind::Print:  // a printer with paper in and out
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0x90, 0x98, 0xA0));
        p.drawRect(QRectF(1.5, 6.5, 13, 5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0xC0, 0x30));
        p.drawRect(QRectF(12, 8, 1.5, 1.5));
        break;
    case MenuIconKind::Exit: {  // a running figure
        const QColor green(0x1E, 0x7A, 0x2E);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawEllipse(QPointF(10, 2.8), 1.9, 1.9);
        p.setPen(QPen(green, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(9, 5.5), QPointF(7, 10));                                // body
        p.drawPolyline(QPolygonF{{4.5, 7.5}, {8.6, 6}, {11, 8.5}, {13.5, 8}});      // arms
        p.drawPolyline(QPolygonF{{7, 10}, {10, 12}, {9, 15}});                      // front leg
        p.drawPolyline(QPolygonF{{7, 10}, {4.5, 13}, {1.5, 13}});                   // back leg
        break;
    }
    case MenuIconKind::Options:  // a hammer
        p.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 14.5), QPointF(10.5, 6));
        p.setPen(QPen(QColor(0x5A, 0x60, 0x68), 4.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(7.5, 2), QPointF(14.5, 9));
        break;
    case MenuIconKind::Version:  // the letter V
        p.setPen(QPen(QColor(0x1C, 0x4F, 0xA0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF{{3, 2}, {8, 14}, {13, 2}});
        break;
    }
}

QPixmap MenuPicture(MenuIconKind which, int size) {
    QImage image = Transparent(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    DrawMenuPicture(p, which);
    p.end();
    return Finished(std::move(image));
}

QPixmap SealPicture(int size) {
    QImage image = Transparent(size, size);
    QPainter p(&image);
    DrawProgramIcon(p, size);
    p.end();
    return Finished(std::move(image));
}

}  // namespace

QPixmap SliderPicture(int imageNumber) {
    QImage image = Transparent(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const auto inCircle = [&](const QRectF& box) {
        p.setPen(QPen(kSealRed, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1, 1, 18, 18));
        DrawLetter(p, box);
    };
    switch (imageNumber) {
    case 2: DrawLetter(p, QRectF(7, 4, 6, 12)); break;    // narrow
    case 3: DrawLetter(p, QRectF(5, 4, 10, 12)); break;   // normal
    case 4: DrawLetter(p, QRectF(2, 4, 16, 12)); break;   // wide
    case 9: DrawLetter(p, QRectF(5, 1, 10, 18)); break;   // tall
    case 10: DrawLetter(p, QRectF(5, 4, 10, 12)); break;  // normal
    case 8: DrawLetter(p, QRectF(5, 7, 10, 6)); break;    // short
    case 5: inCircle(QRectF(4, 6, 6, 8)); break;          // moved left
    case 6: inCircle(QRectF(7, 6, 6, 8)); break;          // centred
    case 7: inCircle(QRectF(10, 6, 6, 8)); break;         // moved right
    case 12: inCircle(QRectF(7, 3, 6, 8)); break;         // moved up
    case 13: inCircle(QRectF(7, 6, 6, 8)); break;         // centred
    case 11: inCircle(QRectF(7, 9, 6, 8)); break;         // moved down
    default: break;
    }
    p.end();
    return Finished(std::move(image));
}

QPixmap DirectionPicture(int direction) {
    QImage image = Transparent(45, 45);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor arrow(0x1C, 0x4F, 0xA0);
    constexpr double kLeft = 14, kRight = 31, kTop = 15, kBottom = 32;
    switch (direction) {
    case 1:
    case 2: {  // two downward columns; the number over each says which comes first
        const double first = direction == 1 ? kLeft : kRight;
        const double second = direction == 1 ? kRight : kLeft;
        DrawDigit(p, {first, 7}, 1);
        DrawDigit(p, {second, 7}, 2);
        DrawArrow(p, {first, 14}, {first, 42}, arrow);
        DrawArrow(p, {second, 14}, {second, 42}, arrow);
        break;
    }
    case 3:  // two rows, left to right, top row first
        DrawDigit(p, {6, kTop}, 1);
        DrawDigit(p, {6, kBottom}, 2);
        DrawArrow(p, {13, kTop}, {42, kTop}, arrow);
        DrawArrow(p, {13, kBottom}, {42, kBottom}, arrow);
        break;
    case 4:  // two rows, right to left, top row first
        DrawDigit(p, {39, kTop}, 1);
        DrawDigit(p, {39, kBottom}, 2);
        DrawArrow(p, {32, kTop}, {3, kTop}, arrow);
        DrawArrow(p, {32, kBottom}, {3, kBottom}, arrow);
        break;
    default: break;
    }
    p.end();
    return Finished(std::move(image));
}

QIcon MenuIcon(MenuIconKind which) {
    // Standard names of the freedesktop icon themes (document-export where a theme has it).
    const char* name = "";
    switch (which) {
    case MenuIconKind::New: name = "document-new"; break;
    case MenuIconKind::SaveAs: name = "document-save-as"; break;
    case MenuIconKind::Save: name = "document-save"; break;
    case MenuIconKind::Open: name = "document-open"; break;
    case MenuIconKind::Export: name = "document-export"; break;
    case MenuIconKind::Print: name = "document-print"; break;
    case MenuIconKind::Exit: name = "application-exit"; break;
    case MenuIconKind::Options: name = "preferences-system"; break;
    case MenuIconKind::Version: name = "help-about"; break;
    }
    // Looking through the theme's folders and drawing three sizes would cost every start
    // for a menu not yet opened.
    return LazyIcon([which, themeName = QString::fromLatin1(name)] {
        if (QIcon::hasThemeIcon(themeName)) return QIcon::fromTheme(themeName);
        QIcon drawn;
        for (const int size : {16, 24, 32}) drawn.addPixmap(MenuPicture(which, size));
        return drawn;
    });
}

void DrawProgramIcon(QPainter& p, qreal size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal pen = size / 10.0;
    p.setPen(QPen(kSealRed, pen));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(pen / 2, pen / 2, size - pen, size - pen));
    // IPAexGothic, which the build depends on, so that every build draws the same icon (the
    // package's copyright file names the face); the window's faces where it is missing.
    QFont font = WindowFont();
    font.setFamilies(QStringList{QStringLiteral("IPAexGothic")} + font.families());
    font.setPixelSize(qMax(6, qRound(size * 9 / 16)));
    font.setBold(true);
    // The glyph's own outline, centred by its ink: a vector copy then needs no font. The
    // outline carries no bold of its own; a pen around it gives the weight.
    QPainterPath glyph;
    glyph.addText(0, 0, font, QStringLiteral("印"));
    glyph.translate(QPointF(size / 2, size / 2) - glyph.boundingRect().center());
    p.setPen(QPen(kSealRed, size / 40.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kSealRed);
    p.drawPath(glyph);
    p.restore();
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) icon.addPixmap(SealPicture(size));
    return icon;
}

}  // namespace orvan
