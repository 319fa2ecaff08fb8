/*
 * Maps each output kind to its file extension; all three PNG kinds, and any other value, fall to
 * ".png".
 */
#include "output/output_kind.h"

namespace orvan {

QString OutputExtension(TOutputKind kind) {
    switch (kind) {
        case TOutputKind::Bmp: return QStringLiteral(".bmp");
        case TOutputKind::Svg: return QStringLiteral(".svg");
        case TOutputKind::Pdf: return QStringLiteral(".pdf");
        default: return QStringLiteral(".png");
    }
}

}  // namespace orvan
