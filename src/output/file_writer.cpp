#include "output/file_writer.h"

#include "model/system_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>

namespace orvan {
namespace {

QString CannotCreate(const QString& fileName) {
    return QStringLiteral("ファイル「%1」を作成できません。").arg(QDir::toNativeSeparators(fileName));
}

QString CannotWrite(const QString& fileName) {
    return QStringLiteral("ファイル「%1」に書き込めません。").arg(QDir::toNativeSeparators(fileName));
}

}  // namespace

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
    const QFileInfo target(fileName);
    const bool special = target.exists() && !target.isFile() && !target.isDir();
    QSaveFile saveFile(fileName);
    QFile plainFile(fileName);
    QFileDevice& file = special ? static_cast<QFileDevice&>(plainFile) : saveFile;
    // Folders where only the file itself is writable have no room for a temporary file.
    saveFile.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw OrvanError(WithReason(CannotCreate(fileName), SystemReasonOf(file.errorString())));
    try {
        writeBody(file);
    } catch (const TDeviceWriteError& e) {
        throw OrvanError(WithReason(CannotWrite(fileName), e.message()));
    }
    // Buffered bytes reach the disk here, so a full disk is often only noticed now; commit
    // does not report a failing flush of its own buffer, so flush and check first (the
    // temporary file is then discarded and the target stays as it was).
    if (!file.flush()) {
        const QString reason = SystemReasonOf(file.errorString());
        if (!special) saveFile.cancelWriting();
        throw OrvanError(WithReason(CannotWrite(fileName), reason));
    }
    if (!special && !saveFile.commit())
        throw OrvanError(
            WithReason(CannotWrite(fileName), SystemReasonOf(saveFile.errorString())));
}

}  // namespace orvan
