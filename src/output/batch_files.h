#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace orvan {

class TAtomicFile;

// The files of one batch, each written whole (TAtomicFile). Each file goes at once to a
// temporary file beside its target and its data starts on its way to the disk; Commit
// waits for each file's own data (never for the whole file system, which other programs'
// writes would make slow), only then gives each its target's name and syncs each folder
// once, so a target is never half-written, even after a crash. Files take their names at
// Commit, and on the way whenever many are pending (each pending file holds a descriptor).
// Targets that are devices or pipes are written at once (WriteFileWhole). Temporary files
// not committed are removed with the object, or by the next run when it is killed; those
// a killed earlier run left in a folder are removed when the batch first writes there.
class TBatchFiles {
public:
    TBatchFiles();
    ~TBatchFiles();
    TBatchFiles(const TBatchFiles&) = delete;
    TBatchFiles& operator=(const TBatchFiles&) = delete;

    // Throws OrvanError naming the file and giving the system's reason.
    void Write(const QString& fileName, const QByteArray& bytes);
    // Syncs and renames every file written since the last Commit. Throws OrvanError
    // naming the first file that could not take its name (the others still do).
    void Commit();

private:
    std::vector<std::unique_ptr<TAtomicFile>> pending_;
    std::set<QString> cleanedFolders_;
};

}  // namespace orvan
