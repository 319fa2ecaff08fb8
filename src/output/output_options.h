#pragma once
#include "output/export_scaled.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace orvan {

// The names of the output kinds on the command line: "bmp", "png", "png-transparent",
// "png-alpha", "svg", "pdf" (in that order).
QStringList OutputKindNames();
std::optional<TOutputKind> OutputKindByName(const QString& name);
// The kind a file name's extension stands for (".bmp", ".png", ".svg", ".pdf", any case);
// a PNG is an opaque one.
std::optional<TOutputKind> OutputKindForFile(const QString& fileName);

}  // namespace orvan
