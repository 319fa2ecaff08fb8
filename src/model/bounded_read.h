#pragma once
#include <QString>

#include <cstdint>
#include <string>

namespace orvan {

// What reading a whole file of untrusted size and kind found.
struct TBoundedRead {
    bool Missing = false;  // no file of the name
    QString Problem;       // why an existing file was not read, with its name; empty on success
    std::string Bytes;
};

// Reads a regular file of at most maxBytes bytes whole. Anything else (a folder, a FIFO
// or device, which could block or never end, a larger file, no access) is refused with a
// Problem, without waiting on it.
TBoundedRead ReadBoundedFile(const QString& path, std::int64_t maxBytes);

}  // namespace orvan
