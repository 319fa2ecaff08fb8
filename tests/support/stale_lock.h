#pragma once
// The content of a lock file (QLockFile's form) whose owner has ended, as a process that
// was killed while holding the lock leaves it.
#include <QByteArray>
#include <QProcess>
#include <QSysInfo>

inline QByteArray DeadOwnersLock() {
    QProcess gone;
    gone.start("sleep", {"0.1"});
    gone.waitForStarted();
    const qint64 pid = gone.processId();
    gone.waitForFinished();
    return QByteArray::number(pid) + "\norvan-cli\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
           QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n";
}
