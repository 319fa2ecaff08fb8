// Batch file names from arbitrary lines: every output stays inside the output folder and
// carries the extension of its type.
#include "cli/batch_names.h"
#include "fuzz_check.h"
#include "output/export_name.h"
#include "output/output_kind.h"

#include <QString>

using namespace orvan;
using namespace orvan::cli;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Invalid UTF-8 becomes replacement characters rather than being rejected, so any bytes still
    // reach BatchLines as text.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const BatchLine& line : BatchLines(text)) {
        // Lines are numbered from 1, and blank or all-space lines are never returned.
        FUZZ_CHECK(line.Number >= 1 && !line.Text.trimmed().isEmpty());
        const QString part = SafeFileNamePart(line.Text);
        FUZZ_CHECK(!part.isEmpty() && !part.contains(QLatin1Char('/')) &&
                   !part.contains(QLatin1String("..")) && !part.startsWith(QLatin1Char('.')));
        for (const TOutputKind kind : {TOutputKind::Bmp, TOutputKind::Png, TOutputKind::Svg}) {
            // The template holds both the number and the line's own text, so any slash, dot or dot
            // pair the input holds would land in the file name if left unfiltered.
            const QString path = ForceExtensionTo(
                BatchOutputPath(QStringLiteral("out/{n}_{text}"), line.Number, line.Text), OutputExtension(kind));
            FUZZ_CHECK(path.startsWith(QLatin1String("out/")));
            // Four characters is "out/": what follows must be one name, with no subfolder and no
            // leading dot.
            const QString name = path.mid(4);
            FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('.')));
            FUZZ_CHECK(path.endsWith(OutputExtension(kind)));
        }
    }
    return 0;
}
