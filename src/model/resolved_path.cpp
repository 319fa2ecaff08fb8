/*
 * Resolves a path one part at a time, as the kernel would, following symbolic links with lstat and
 * readlink. The parts still to walk sit on a stack with the next one last. A link's target is
 * pushed on top, and an absolute target restarts the walk from the root. A missing part, an
 * unreadable link or too many links ends the walk with the rest kept as written, and a link
 * refused by WhyNotFollowLink throws.
 */
#include "model/resolved_path.h"

#include "model/atomic_file.h"
#include "model/orvan_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace orvan {
namespace {

// What the system follows before it reports a loop.
constexpr int kMaxLinks = 40;

QString ReadLink(const QString& link) {
    const QByteArray name = QFile::encodeName(link);
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(name.constData(), buffer.data(), buffer.size());
        if (n < 0) return {};
        // readlink neither adds a terminator nor reports truncation, so a result that fills the
        // whole buffer may be cut. The buffer then doubles and the read repeats until the result
        // is shorter than the buffer.
        if (std::size_t(n) < buffer.size()) return QFile::decodeName(QByteArray(buffer.data(), n));
        buffer.resize(buffer.size() * 2);
    }
}

// The parts of a name still to walk, the next one last.
void PushParts(std::vector<QString>& pending, const QString& name) {
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) pending.push_back(*it);
}

QString Joined(QString done, std::vector<QString>& pending) {
    while (!pending.empty()) {
        done += QLatin1Char('/') + pending.back();
        pending.pop_back();
    }
    return done;
}

}  // namespace

std::optional<QString> WhyNotFollowLink(const QString& linkPath, const struct stat& link,
                                        const struct stat& folder) {
    // Refusal needs a folder that is sticky and writable by everyone, and a link owned by neither
    // the effective user nor the folder's owner. For example, in a root-owned /tmp with mode 1777,
    // another user's link is refused, but root's link is followed.
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    if (!shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid) return std::nullopt;
    return QCoreApplication::translate(
               "ResolvedPath",
               "誰でも書き込めるフォルダーにある他のユーザーのシンボリックリンク（%1）の"
               "ため、たどりません。")
        .arg(QDir::toNativeSeparators(linkPath));
}

QString ResolvedFilePath(const QString& path) {
    std::vector<QString> pending;
    PushParts(pending, QFileInfo(path).absoluteFilePath());
    QString done;  // empty for the root
    int links = 0;
    while (!pending.empty()) {
        const QString part = pending.back();
        pending.pop_back();
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            // ".." drops the last part. For done "/a", lastIndexOf gives 0 and done becomes empty,
            // which is the root. At the root, -1 is clamped to 0, so "/.." stays the root.
            done.truncate(std::max<qsizetype>(done.lastIndexOf(QLatin1Char('/')), 0));
            continue;
        }
        const QString candidate = done + QLatin1Char('/') + part;
        struct stat st {};
        if (::lstat(QFile::encodeName(candidate).constData(), &st) != 0)
            return Joined(candidate, pending);  // not there: the rest as written
        if (!S_ISLNK(st.st_mode)) {
            done = candidate;
            continue;
        }
        const QString target = ReadLink(candidate);
        if (++links > kMaxLinks || target.isEmpty()) return Joined(candidate, pending);
        struct stat folder {};
        if (::stat(QFile::encodeName(done.isEmpty() ? QStringLiteral("/") : done).constData(), &folder) == 0)
            if (const std::optional<QString> why = WhyNotFollowLink(candidate, st, folder))
                throw OrvanError(CannotWriteMessage(path, *why));
        if (target.startsWith(QLatin1Char('/'))) done.clear();
        PushParts(pending, target);
    }
    return done.isEmpty() ? QStringLiteral("/") : done;
}

}  // namespace orvan
