#include "output/output_options.h"

#include <cmath>

namespace orvan {
namespace {

struct TNamedKind {
    const char* Name;
    TOutputKind Kind;
};

constexpr TNamedKind kKinds[] = {
    {"bmp", TOutputKind::Bmp},       {"png", TOutputKind::Png},
    {"png-transparent", TOutputKind::TransparentPng},
    {"png-alpha", TOutputKind::AlphaPng}, {"svg", TOutputKind::Svg},
    {"pdf", TOutputKind::Pdf},
};

std::optional<double> PositiveNumber(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

// Pixels for millimetres, rounded; kept within int for absurd sizes (the design's range
// check refuses them later).
int Pixels(double millimetres, int dotsPerInch) {
    const double pixels = std::round(millimetres / 25.4 * dotsPerInch);
    return pixels > 1e9 ? 1000000000 : int(pixels);
}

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
    for (const TOutputKind kind : {TOutputKind::Bmp, TOutputKind::Png, TOutputKind::Svg,
                                   TOutputKind::Pdf})
        if (fileName.endsWith(OutputExtension(kind), Qt::CaseInsensitive)) return kind;
    return std::nullopt;
}

std::optional<TDiameters> DiametersForMillimetres(const QString& text, int dotsPerInch) {
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() > 2 || dotsPerInch <= 0) return std::nullopt;
    const std::optional<double> v = PositiveNumber(parts.front());
    const std::optional<double> h = PositiveNumber(parts.back());
    if (!v || !h) return std::nullopt;
    return TDiameters{Pixels(*v, dotsPerInch), Pixels(*h, dotsPerInch)};
}

}  // namespace orvan
