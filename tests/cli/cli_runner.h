#pragma once
// Runs the built orvan-cli as a user would: a real process, so that the tests see its exit
// status, its output and its files, and can run several at once or limit the child alone.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct CliResult {
    int status;  // exit code; -1 when the process crashed, was killed or timed out
    QString out;
    QString err;
};

inline QString CliProgram() { return QStringLiteral(ORVAN_BINARY_DIR "/src/cli/orvan-cli"); }

// A lock wait short enough that a test that meets a held lock never sits out the real one.
inline constexpr int kShortLockWaitMs = 200;

// A started orvan-cli with --dir folder and the arguments; childSetup runs in the child
// before the program starts (limits, signals); lockWaitMs, when not 0, is its wait for a
// held file (ORVAN_LOCK_WAIT_MS).
inline std::unique_ptr<QProcess> StartCli(const QString& folder, const QStringList& args,
                                          std::function<void()> childSetup = {}, int lockWaitMs = 0) {
    auto p = std::make_unique<QProcess>();
    p->setProgram(CliProgram());
    p->setArguments(QStringList{"--dir", folder} + args);
    if (childSetup) p->setChildProcessModifier(childSetup);
    if (lockWaitMs != 0) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVAN_LOCK_WAIT_MS"), QString::number(lockWaitMs));
        p->setProcessEnvironment(env);
    }
    p->start();
    return p;
}

// Waits for a started run; one still going after timeoutMs is killed.
inline CliResult FinishCli(QProcess& p, int timeoutMs = 60000) {
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, QStringLiteral("timed out")};
    }
    const int status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return {status, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Runs orvan-cli with --dir folder and the arguments to its end.
inline CliResult RunCli(const QString& folder, const QStringList& args,
                        std::function<void()> childSetup = {}, int lockWaitMs = 0) {
    const auto p = StartCli(folder, args, std::move(childSetup), lockWaitMs);
    return FinishCli(*p);
}

// The names in a folder, hidden ones included, in order: what the runs left there.
inline QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}
