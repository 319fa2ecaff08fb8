#include "output/batch_files.h"

#include "model/atomic_file.h"

#include <QFileInfo>

namespace orvan {
namespace {

// Pending files at most: well within the descriptors a process may hold, and enough for
// the disk to write many at once before Commit waits for them.
constexpr std::size_t kMaxPending = 64;

}  // namespace

TBatchFiles::TBatchFiles() = default;

TBatchFiles::~TBatchFiles() = default;

void TBatchFiles::Write(const QString& fileName, const QByteArray& bytes) {
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        WriteFileWhole(fileName, std::string_view(bytes.constData(), std::size_t(bytes.size())),
                       TSpecialTarget::WriteInPlace);
        return;
    }
    // One look for leftovers per folder, not one per file: a batch may write thousands.
    const QString folder = QFileInfo(ResolvedFilePath(fileName)).absolutePath();
    if (cleanedFolders_.insert(folder).second) RemoveDeadTemporaries(folder);
    auto file = std::make_unique<TAtomicFile>(fileName, false);
    file->Write(bytes.constData(), std::size_t(bytes.size()));
    file->StartWriteBack();
    pending_.push_back(std::move(file));
    if (pending_.size() >= kMaxPending) Commit();
}

void TBatchFiles::Commit() { TAtomicFile::CommitAll(pending_); }

}  // namespace orvan
