/*
 * Builds the user's message for a missing face: the install advice when the full-width font list
 * is empty, otherwise the reason passed in unchanged.
 */
#include "render/missing_face.h"

#include <QCoreApplication>

namespace orvan {

QString NoJapaneseFaceMessage() {
    return QCoreApplication::translate(
        "MissingFace",
        "日本語のフォントがインストールされていないため、全角文字を描けません。"
        "fonts-ipaexfont-mincho または fonts-noto-cjk をインストールしてください。");
}

QString MissingFaceMessage(const QString& reason, const TFontLists& fonts) {
    return fonts.Full.empty() ? NoJapaneseFaceMessage() : reason;
}

}  // namespace orvan
