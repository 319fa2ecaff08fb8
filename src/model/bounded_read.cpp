/*
 * Reads a whole regular file into memory, up to a byte limit, without blocking on it.
 * ReadBoundedFile opens the path non-blocking, checks its kind and size through fstat, then reads
 * into a buffer first sized from the file. The buffer may grow, but only to one byte past the
 * limit, so a file that grows while being read is still caught. A missing file sets only Missing;
 * every other refusal goes through refuse.
 */
#include "model/bounded_read.h"

#include "model/orvan_error.h"
#include "model/system_reason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace orvan {

TBoundedRead ReadBoundedFile(const QString& path, std::int64_t maxBytes) {
    TBoundedRead result;
    // Bytes is cleared so a Problem never comes with partly read bytes.
    auto refuse = [&](const QString& reason) {
        result.Problem =
            WithReason(QCoreApplication::translate("BoundedRead", "%1 を読み込めません")
                           .arg(QDir::toNativeSeparators(path)),
                       reason);
        result.Bytes.clear();
        return result;
    };
    auto tooLarge = [&] {
        return refuse(
            QCoreApplication::translate("BoundedRead", "ファイルが大きすぎます（上限 %1 バイト）。")
                .arg(maxBytes));
    };
    // Without O_NONBLOCK a FIFO of the name would block the open itself.
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A missing file leaves Problem empty; callers tell it from a refusal by Missing.
        if (errno == ENOENT) {
            result.Missing = true;
            return result;
        }
        return refuse(SystemReason(errno));
    }
    // Closes fd on every return after a successful open.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(SystemReason(errno));
    if (S_ISDIR(st.st_mode)) return refuse(SystemReason(EISDIR));
    if (!S_ISREG(st.st_mode))
        return refuse(QCoreApplication::translate("BoundedRead", "通常のファイルではありません。"));
    if (st.st_size > maxBytes) return tooLarge();
    std::string& bytes = result.Bytes;
    bytes.resize(std::size_t(st.st_size));
    std::size_t done = 0;
    // A zero st_size enters the growth step at once, so files that report no size are still read.
    for (;;) {
        // The file may grow while it is read: look one byte past the limit.
        if (done == bytes.size()) {
            if (bytes.size() > std::size_t(maxBytes)) return tooLarge();
            // Example with maxBytes 10000 and st_size 0: the buffer grows to 4096, then min(12288,
            // 10001) = 10001; a 10001st byte makes done reach 10001, which exceeds the limit and
            // is refused.
            bytes.resize(std::min(bytes.size() * 2 + 4096, std::size_t(maxBytes) + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(SystemReason(errno));
        if (n == 0) break;
        done += std::size_t(n);
    }
    bytes.resize(done);
    return result;
}

}  // namespace orvan
