#include "model/file_lock.h"

#include "model/orvan_error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <map>

namespace orvan {
namespace {

// The locks this thread holds, by absolute file path, with their nesting depth.
std::map<QString, int>& HeldLocks() {
    thread_local std::map<QString, int> held;
    return held;
}

}  // namespace

TFileLock::TFileLock(const QString& path, std::chrono::milliseconds timeout)
    : key_(QFileInfo(path).absoluteFilePath()) {
    auto& held = HeldLocks();
    if (auto it = held.find(key_); it != held.end()) {
        ++it->second;
        return;
    }
    auto lock = std::make_unique<QLockFile>(key_ + QStringLiteral(".lock"));
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        if (lock->tryLock(std::chrono::milliseconds::zero())) break;
        if (lock->error() != QLockFile::LockFailedError) {
            // No lock file can be made here; the write itself reports what is wrong.
            lock.reset();
            break;
        }
        if (deadline.hasExpired())
            throw OrvanError(
                QStringLiteral("%1 は他のプログラムが使用中です。しばらくしてからやり直してください。")
                    .arg(QDir::toNativeSeparators(path)));
        // Short, uneven waits: many writers queue up behind one without waking together.
        QThread::msleep(10 + QRandomGenerator::global()->bounded(30u));
    }
    if (lock) {
        // Taking over a dead process's lock goes through a second lock file; a process
        // killed in between leaves that one behind. Qt's own rule removes it when stale.
        const QString guard = lock->fileName() + QStringLiteral(".rmlock");
        if (QFileInfo::exists(guard)) {
            QLockFile leftover(guard);
            if (leftover.tryLock(std::chrono::milliseconds::zero())) leftover.unlock();
        }
    }
    lock_ = std::move(lock);
    held.emplace(key_, 1);
}

TFileLock::~TFileLock() {
    auto& held = HeldLocks();
    auto it = held.find(key_);
    if (it == held.end()) return;
    if (--it->second > 0) return;
    held.erase(it);
    if (lock_) lock_->unlock();
}

}  // namespace orvan
