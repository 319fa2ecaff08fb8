/*
 * Turns batch-file text into numbered non-empty lines and splits a trailing tab-separated date
 * text off a line. It builds each line's output path by putting the line number and a sanitized
 * form of the line into the pattern's file name. Sanitizing maps separators and control characters
 * to '_', collapses '..' and guards the leading character.
 */
#include "cli/batch_names.h"

#include <QFileInfo>

namespace orvan::cli {

QString SafeFileNamePart(const QString& text) {
    QString safe;
    for (const QChar c : text) {
        const bool forbidden = c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                               c == QLatin1Char(':') || c.category() == QChar::Other_Control ||
                               c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        safe += forbidden ? QLatin1Char('_') : c;
    }
    safe = safe.trimmed();
    // ".." anywhere and dots in front could still climb or hide; replace them.
    while (safe.contains(QLatin1String(".."))) safe.replace(QLatin1String(".."), QLatin1String("_"));
    if (safe.startsWith(QLatin1Char('.'))) safe[0] = QLatin1Char('_');
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

QString BatchOutputPath(const QString& pattern, int lineNumber, const QString& lineText) {
    const QFileInfo info(pattern);
    QString name = info.fileName();
    name.replace(QLatin1String("{n}"), QString::number(lineNumber));
    name.replace(QLatin1String("{text}"), SafeFileNamePart(lineText));
    // The folder is the pattern minus its file name, kept as written, so a {n} or {text} in a
    // folder name stays literal.
    const QString folder = pattern.left(pattern.size() - info.fileName().size());
    return folder + name;
}

QList<BatchLine> BatchLines(const QString& fileText) {
    QList<BatchLine> lines;
    const QStringList raw = fileText.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QString line = raw[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Only the first line can carry a byte-order mark.
        if (i == 0 && line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
        if (line.trimmed().isEmpty()) continue;
        // i + 1 is the line's number in the file, so skipped blank lines leave gaps: 'a\n\nb'
        // gives numbers 1 and 3.
        lines.append({int(i + 1), line});
    }
    return lines;
}

}  // namespace orvan::cli

namespace orvan::cli {

BatchLineParts SplitBatchLine(const QString& line) {
    // The last tab splits, so 'A\tB\t x ' gives text 'A\tB' and date text 'x'.
    const qsizetype tab = line.lastIndexOf(QLatin1Char('\t'));
    if (tab < 0) return {line, {}};
    return {line.left(tab), line.mid(tab + 1).trimmed()};
}

}  // namespace orvan::cli
