#pragma once
#include <QImage>
#include <QString>

#include <memory>
#include <string>
#include <vector>

// What the library browser shows of each record: the names, read for a library of any size
// in one pass over the file, and the thumbnails, read when they are shown.
namespace orvan {

class TRecordFile;

// Every whole record of the library of folder in file order (bytes after the last whole
// record left out), and the file they were read from, kept open: its thumbnails are read
// from there one at a time, so a library of any size costs only its names in memory.
// Every change of the library but an append replaces the file whole (a new file renamed
// over it), so the file kept open goes on holding the records as they were listed.
struct TLibraryListing {
    std::vector<std::string> Names;           // Shift-JIS, as the records' name fields hold them
    std::shared_ptr<const TRecordFile> File;  // null when there is no record

    TLibraryListing();
    ~TLibraryListing();
    TLibraryListing(TLibraryListing&&) noexcept;
    TLibraryListing& operator=(TLibraryListing&&) noexcept;
};

// The listing of the library of folder; empty when the library does not exist. Throws
// OrvanError naming the file and the reason when it cannot be read.
TLibraryListing ReadLibraryListing(const QString& folder);

// The thumbnail of record number of the listing, 64 by 64, RGB32; a null image for a
// number not listed. Throws OrvanError naming the file when it can no longer be read.
QImage ListedThumbnail(const TLibraryListing& listing, int number);

}  // namespace orvan
