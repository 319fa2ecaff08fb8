#pragma once
#include "model/resolved_path.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The one way this program writes a file whole (settings, library, last state, exports,
// batches). The bytes go to a temporary file beside the target, named
// ".<target name>.orvan-tmp-XXXXXX"; once all of them are written it is synced, renamed
// over the target and the folder is synced, so a failure, a crash or a kill at any moment
// leaves the old file or the new one, each whole. The old file is never written over in
// place: a folder that takes no new file is an error. The temporary file is removed on
// every failure path and when the program is ended by SIGINT or SIGTERM; one left by a
// writer that was killed is removed by the next writer in that folder (a living writer
// holds a lock on its temporary file, so it is recognised as living wherever it runs).
// Every failure throws OrvanError "<file> に書き込めません" with the reason.
namespace orvan {

// What every temporary file of ours carries in its name.
inline constexpr char kTemporaryMarker[] = ".orvan-tmp-";

// "<path> に書き込めません" and the reason on the next line.
QString CannotWriteMessage(const QString& path, const QString& reason);

// Removes the temporary files of ours in folder whose writer is gone (killed, crashed);
// those of living writers, and anything not ours, stay. Never throws.
void RemoveDeadTemporaries(const QString& folder);

class TAtomicFile {
public:
    // Creates the temporary file beside the file path resolves to (and first removes dead
    // temporaries from that folder when cleanFolder). The new file will have the
    // permissions of the old one without setuid, setgid and sticky (a file we replace is
    // ours now: it must not run as us), or those a plain create gives. Throws for a link
    // that ResolvedFilePath will not follow.
    explicit TAtomicFile(const QString& path, bool cleanFolder = true);
    // Removes the temporary file unless it was committed.
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    const QString& Path() const { return path_; }

    void Write(const void* data, std::size_t size);
    // Appends size bytes of the open file fd from offset on, copied inside the kernel
    // where the file system can (nothing passes through this process, as with cp), else
    // through a buffer. Returns how many bytes there were: fewer when fd ends first. A
    // failure to read fd or to write throws as Write does.
    std::int64_t CopyFrom(int fd, std::int64_t offset, std::int64_t size);
    // Puts the new file in place on the disk: file synced, renamed, folder synced.
    void Commit();

    // For many files (a batch): starts writing this one's data to the disk without
    // waiting; CommitAll later waits for each file's own data (never for the whole file
    // system), renames each and syncs each folder once. Files that fail are removed and
    // the others still take their names; then the first failure is thrown.
    void StartWriteBack();
    static void CommitAll(std::vector<std::unique_ptr<TAtomicFile>>& files);

private:
    [[noreturn]] void Fail(int errorNumber) const;
    void Close();
    void Forget();   // the temporary file has its final name or is gone
    void Discard();  // removes the temporary file

    QString path_;       // as the caller named it, for messages
    QByteArray target_;  // the file replaced
    QByteArray temp_;
    int fd_ = -1;
    int slot_ = -1;      // in the list the signal handler removes
};

// What the writer does with a target that is neither a regular file nor a folder.
enum class TSpecialTarget {
    Replace,       // our own files (settings, library, last state) are always regular files
    WriteInPlace,  // a file the user named for an output: a device or pipe there
                   // (/dev/stdout, a FIFO) is what was meant, and replacing it would lose it
};

// The one writer of this program: every file it writes goes through here with its
// bytes made in memory (a seal's files are small). A device or pipe taken WriteInPlace is
// written directly, reached only through links the system itself would follow.
void WriteFileWhole(const QString& path, std::string_view bytes,
                    TSpecialTarget special = TSpecialTarget::Replace);

}  // namespace orvan
