#pragma once
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace orvan::cli {

// Runs one call of the command-line tool. Returns the exit status: 0 on success, 1 for a
// wrong call (message on err, nothing written), 2 when a file cannot be read or written
// (file name and reason on err). Needs a QGuiApplication (fonts).
int RunCli(const QStringList& args, const QString& defaultDir, QTextStream& out, QTextStream& err);

}  // namespace orvan::cli
