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

// Creates (or replaces) fileName with what writeBody writes into the device. The bytes go
// to a temporary file that replaces the target only once all of them are written, so a
// failure leaves no half-written file and an existing file as it was. A device or pipe,
// and a target beside which no temporary file can be made, is written directly.
// Throws OrvanError naming the file and giving the system's reason.
void WriteWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& writeBody);

}  // namespace orvan
