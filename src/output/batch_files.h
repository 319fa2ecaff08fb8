#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

namespace orvan {

// The files of one batch, made durable together. Each file goes at once to a temporary file
// beside its target; Commit flushes them to the disk with one call for the lot and only then
// gives each its target's name, so a target is never half-written, even after a crash, and
// the batch pays for one flush instead of one a file. Targets that are devices or pipes, or
// beside which no temporary file can be made, are written at once (WriteWholeFile).
// Temporary files not committed are removed with the object.
class TBatchFiles {
public:
    TBatchFiles() = default;
    ~TBatchFiles();
    TBatchFiles(const TBatchFiles&) = delete;
    TBatchFiles& operator=(const TBatchFiles&) = delete;

    // Throws OrvanError naming the file and giving the system's reason.
    void Write(const QString& fileName, const QByteArray& bytes);
    // Flushes and renames every file written since the last Commit. Throws OrvanError
    // naming the first file that could not take its name (the others still do).
    void Commit();

private:
    struct TPending {
        QByteArray Temporary;  // local 8-bit paths, as the system calls take them
        QByteArray Target;
        QString TargetName;
    };
    std::vector<TPending> pending_;
};

}  // namespace orvan
