/*
 * Translates between output kinds and their command-line names through one table, and picks a kind
 * from a file name's extension.
 */
#include "output/output_options.h"

namespace orvan {
namespace {

struct TNamedKind {
    const char* Name;
    TOutputKind Kind;
};

// The table's order is the order OutputKindNames lists, and OutputKindByName matches the names
// exactly, case included.
constexpr TNamedKind kKinds[] = {
    {"bmp", TOutputKind::Bmp},       {"png", TOutputKind::Png},
    {"png-transparent", TOutputKind::TransparentPng},
    {"png-alpha", TOutputKind::AlphaPng}, {"svg", TOutputKind::Svg},
    {"pdf", TOutputKind::Pdf},
};

}  // namespace

QStringList OutputKindNames() {
    QStringList names;
    for (const TNamedKind& k : kKinds) names.append(QString::fromLatin1(k.Name));
    return names;
}

std::optional<TOutputKind> OutputKindByName(const QString& name) {
    for (const TNamedKind& k : kKinds)
        if (name == QLatin1String(k.Name)) return k.Kind;
    return std::nullopt;
}

std::optional<TOutputKind> OutputKindForFile(const QString& fileName) {
    // Only the four kinds with distinct extensions are tried, so ".png" gives the opaque Png,
    // never a transparent or alpha one.
    for (const TOutputKind kind : {TOutputKind::Bmp, TOutputKind::Png, TOutputKind::Svg,
                                   TOutputKind::Pdf})
        if (fileName.endsWith(OutputExtension(kind), Qt::CaseInsensitive)) return kind;
    return std::nullopt;
}

}  // namespace orvan
