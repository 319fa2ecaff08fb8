#include "render/settings_cache.h"

#include <QFile>

#include "model/bounded_read.h"

#include <sys/stat.h>

#include <ctime>
#include <mutex>
#include <string>
#include <tuple>

namespace orvan {
namespace {

// Two writes within one tick of the file system's clock leave the same times behind; a
// file changed more recently than this is compared by its bytes as well.
constexpr std::time_t kRacySeconds = 2;
// Larger files (and anything but a regular file: a pipe, a device) are read afresh every
// time, as the settings reader handles them; a real settings file is a few hundred bytes.
constexpr off_t kLargestKept = 64 * 1024;

struct TStamp {
    bool Exists = false;
    bool Keepable = true;  // absent, or a small regular file
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{};

    bool operator==(const TStamp& o) const {
        auto key = [](const TStamp& s) {
            return std::tuple(s.Exists, s.Device, s.Inode, s.Size, s.Modified.tv_sec,
                              s.Modified.tv_nsec, s.Changed.tv_sec, s.Changed.tv_nsec);
        };
        return key(*this) == key(o);
    }
};

TStamp StampOf(const std::string& path) {
    struct stat st {};
    TStamp stamp;
    if (::stat(path.c_str(), &st) != 0) return stamp;
    stamp.Exists = true;
    stamp.Keepable = S_ISREG(st.st_mode) && st.st_size <= kLargestKept;
    stamp.Device = st.st_dev;
    stamp.Inode = st.st_ino;
    stamp.Size = st.st_size;
    stamp.Modified = st.st_mtim;
    stamp.Changed = st.st_ctim;
    return stamp;
}

// The bytes of a small file; empty when it cannot be read. Without waiting: a pipe put in
// the file's place since its stamp was taken must not hold the redraw.
std::string BytesOf(const QString& path) { return ReadBoundedFile(path, kLargestKept).Bytes; }

bool Recent(const TStamp& stamp) {
    const std::time_t now = std::time(nullptr);
    return stamp.Modified.tv_sec + kRacySeconds >= now || stamp.Changed.tv_sec + kRacySeconds >= now;
}

struct TCached {
    QString Folder;
    TStamp Stamp;
    std::string Bytes;  // kept only while the stamp is recent
    TCharBoxOptions Options;
    bool Valid = false;
};

}  // namespace

TCharBoxOptions CurrentCharBoxOptions(const QString& folder) {
    static std::mutex lock;
    static TCached cached;
    const QString settingsPath = SettingsPath(folder);
    const std::string path = QFile::encodeName(settingsPath).toStdString();
    const std::lock_guard guard(lock);
    const TStamp stamp = StampOf(path);
    if (!stamp.Keepable) {
        cached.Valid = false;
        return LoadCharBoxOptions(folder);
    }
    const bool recent = stamp.Exists && Recent(stamp);
    std::string bytes = recent ? BytesOf(settingsPath) : std::string();
    if (cached.Valid && cached.Folder == folder && cached.Stamp == stamp &&
        (!recent || bytes == cached.Bytes))
        return cached.Options;
    cached.Options = LoadCharBoxOptions(folder);
    // Read again after parsing, so that a write during the parse is seen next time.
    cached.Stamp = StampOf(path);
    cached.Bytes = recent ? BytesOf(settingsPath) : std::string();
    cached.Folder = folder;
    cached.Valid = cached.Stamp.Keepable;
    return cached.Options;
}

}  // namespace orvan
