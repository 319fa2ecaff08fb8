#pragma once
#include "cli/cli_call.h"
#include "model/seal_design.h"
#include "stamp/stamp_error.h"

#include <QTextStream>

namespace orvan::cli {

// `stamp`: the design's seal (its PDF output) onto IN.pdf or onto each document of --batch,
// each output written whole (a batch's made durable together at its end). Prints each
// output's name on out, and on err that an input was repaired. Returns 0; throws
// UsageError for a wrong call, StampRefusedError for a request the document does not fit,
// OrvanError for a file that cannot be read or written.
int RunStamp(const CliCall& call, const TSealDesign& design, QTextStream& out, QTextStream& err);

// The refusal's message followed by what the command line lets the user do about it
// ("（--overwrite で上書きできます）" and the like); the message alone when no option helps.
QString WithStampRefusalHint(const QString& message, TStampRefusal reason);

}  // namespace orvan::cli
