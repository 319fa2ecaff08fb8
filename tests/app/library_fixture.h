#pragma once
// A folder with a small library of raw records for the window's library tests.
#include "library/raw_record.h"
#include "support/temp_folder.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

// Record n has its name, the text "text <name>" and an all-one-colour thumbnail of
// LibraryColor(n), so that moved records and their icons can be told apart.
inline QColor LibraryColor(int n) { return QColor::fromHsv((n * 67) % 360, 200, 220); }

inline QByteArray LibraryBytes(const std::vector<std::string>& names) {
    QByteArray file;
    for (std::size_t n = 0; n < names.size(); ++n) {
        RawRecord r = PlainRawRecord(names[n]);
        r.String(16488, int(names[n].size()) + 5, "text " + names[n]);
        const QColor c = LibraryColor(int(n));
        const std::uint32_t stored =
            std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
        for (int e = 0; e < 4096; ++e) r.Int32(104 + 4 * e, stored);
        file += r.bytes;
    }
    return file;
}

inline QByteArray RecordOf(const QByteArray& file, int n) {
    return file.mid(n * kRawRecordSize, kRawRecordSize);
}

// A painted seal: a red square on white, whose crop is square.
inline QImage PaintedSeal() {
    QImage image(428, 428, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(150, 150, 100, 100), QColor(255, 0, 0));
    return image;
}
