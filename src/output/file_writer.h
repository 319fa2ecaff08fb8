#pragma once
#include "model/orvan_error.h"

#include <QIODevice>
#include <QString>
#include <cstddef>
#include <functional>

namespace orvan {

// A write the device refused; the message is the device's own reason.
class TDeviceWriteError : public OrvanError {
public:
    using OrvanError::OrvanError;
};

// Writes all size bytes or throws TDeviceWriteError with the device's errorString().
void WriteAll(QIODevice& out, const void* data, std::size_t size);

// Creates (or replaces) fileName with what writeBody writes into the device, written whole
// (TAtomicFile): a failure leaves no half-written file and an existing file as it was,
// and a folder that takes no new file is an error, never a reason to write over the old
// file in place. A device or pipe is written directly.
// Throws OrvanError naming the file and giving the system's reason.
void WriteWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& writeBody);

}  // namespace orvan
