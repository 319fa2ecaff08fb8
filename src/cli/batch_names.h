#pragma once
#include <QString>
#include <QStringList>

namespace orvan::cli {

// A line of a batch file made safe as (part of) a file name: no path separator, no "..",
// no control character and no leading dot, so that it cannot name anything outside the
// output folder. Never empty: a line with nothing usable becomes "_".
QString SafeFileNamePart(const QString& text);

// The output path for one batch line: {n} becomes the 1-based line number, {text} the
// safe form of the line. Only the file-name part of the pattern is substituted.
QString BatchOutputPath(const QString& pattern, int lineNumber, const QString& lineText);

// The non-empty lines of a batch file's text (UTF-8, LF or CR LF), with their 1-based
// line numbers in the file.
struct BatchLine {
    int Number;
    QString Text;
};
QList<BatchLine> BatchLines(const QString& fileText);

// A line's own date: the text after its last tab (blanks around it ignored), and the text
// before that tab; no tab, no date text. Whether it is a date is the caller's to check.
struct BatchLineParts {
    QString Text;
    QString DateText;
};
BatchLineParts SplitBatchLine(const QString& line);

}  // namespace orvan::cli
