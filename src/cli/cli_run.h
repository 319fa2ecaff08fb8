#pragma once
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace orvan::cli {

// The exit status when the design needs a face that is not installed (no Japanese face at
// all, or the stored one): installing a face mends it, not the call or the files.
inline constexpr int kMissingFaceStatus = 3;

// Runs one call of the command-line tool. Returns the exit status: 0 on success, 1 for a
// wrong call (message on err, nothing written), 2 when a file cannot be read or written
// (file name and reason on err), kMissingFaceStatus for a missing face (which packages
// bring one, when no Japanese face is installed). Needs a QGuiApplication (fonts).
int RunCli(const QStringList& args, const QString& defaultDir, QTextStream& out, QTextStream& err);

}  // namespace orvan::cli
