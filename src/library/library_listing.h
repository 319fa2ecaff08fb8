#pragma once
#include <QImage>
#include <QString>

#include <string>
#include <vector>

// What the library browser shows of each record, read for a library of any size in one
// pass over the file.
namespace orvan {

// One record as the browser lists it.
struct TListedRecord {
    std::string Name;  // Shift-JIS, as the record's name field holds it
    QImage Icon;       // the thumbnail, 64 by 64, RGB32
};

// Every whole record of the library of folder, in file order, read front to back through
// one open file; bytes after the last whole record are left out. Empty when the library
// does not exist. Throws OrvanError naming the file and the reason when it cannot be read.
std::vector<TListedRecord> ReadLibraryListing(const QString& folder);

}  // namespace orvan
