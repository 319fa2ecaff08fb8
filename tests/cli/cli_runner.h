#pragma once
// Runs the built orvan-cli as a user would: a real process, so that the tests see its exit
// status, its output and its files, and can run several at once or limit the child alone.
#include <QDir>
#include <QProcess>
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

// A started orvan-cli with --dir folder and the arguments; childSetup runs in the child
// before the program starts (limits, signals).
inline std::unique_ptr<QProcess> StartCli(const QString& folder, const QStringList& args,
                                          std::function<void()> childSetup = {}) {
    auto p = std::make_unique<QProcess>();
    p->setProgram(CliProgram());
    p->setArguments(QStringList{"--dir", folder} + args);
    if (childSetup) p->setChildProcessModifier(childSetup);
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
                        std::function<void()> childSetup = {}) {
    const auto p = StartCli(folder, args, std::move(childSetup));
    return FinishCli(*p);
}

// The names in a folder, hidden ones included, in order: what the runs left there.
inline QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}
