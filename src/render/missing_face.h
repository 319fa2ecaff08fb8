#pragma once
#include "model/font_lists.h"
#include "model/orvan_error.h"

#include <QString>

namespace orvan {

// The drawing needs a face that the design has none of: no face selected, because none is
// installed or the stored one is not. Not a file error: orvan-cli has its own exit status
// for it, and the window tells it once instead of at every key.
class MissingFaceError : public OrvanError {
public:
    using OrvanError::OrvanError;
};

// "日本語のフォントがインストールされていません。…": which packages bring one.
QString NoJapaneseFaceMessage();

// What the user hears of a missing face: reason, and when the full-width list is empty
// (no Japanese face installed at all) which package to install.
QString MissingFaceMessage(const QString& reason, const TFontLists& fonts);

}  // namespace orvan
