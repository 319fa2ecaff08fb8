#pragma once
// Runs the built orvan-cli as a user would, for the tests that need a real process
// (exit status, signals, several at once, limits set on the child alone).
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

inline CliResult Finish(QProcess& p, int timeoutMs = 60000) {
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, QStringLiteral("timed out")};
    }
    const int status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return {status, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

inline CliResult RunTool(const QString& folder, const QStringList& args,
                        std::function<void()> childSetup = {}) {
    const auto p = StartCli(folder, args, std::move(childSetup));
    return Finish(*p);
}
