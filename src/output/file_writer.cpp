#include "output/file_writer.h"

#include "model/atomic_file.h"
#include "model/system_reason.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace orvan {

void WriteAll(QIODevice& out, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const qint64 step = qint64(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
        const qint64 written = out.write(p, step);
        if (written <= 0) {
            const QString reason = SystemReasonOf(out.errorString());
            throw TDeviceWriteError(reason.isEmpty() ? QStringLiteral("書き込みに失敗しました。")
                                                     : reason);
        }
        p += written;
        size -= std::size_t(written);
    }
}

void WriteWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& writeBody) {
    // A device or pipe is written in place: replacing it by a regular file would lose it.
    // Reached only through links the system itself would follow.
    const QString resolved = ResolvedFilePath(fileName);
    const QFileInfo target(resolved);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile device(resolved);
        if (!device.open(QIODevice::WriteOnly))
            throw OrvanError(CannotWriteMessage(fileName, SystemReasonOf(device.errorString())));
        try {
            writeBody(device);
        } catch (const TDeviceWriteError& e) {
            throw OrvanError(CannotWriteMessage(fileName, e.message()));
        }
        if (!device.flush())
            throw OrvanError(CannotWriteMessage(fileName, SystemReasonOf(device.errorString())));
        return;
    }
    // The body is made in memory (a seal's file is small), then written whole.
    TAtomicFile file(fileName);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    try {
        writeBody(buffer);
    } catch (const TDeviceWriteError& e) {
        throw OrvanError(CannotWriteMessage(fileName, e.message()));
    }
    file.Write(bytes.constData(), std::size_t(bytes.size()));
    file.Commit();
}

}  // namespace orvan
