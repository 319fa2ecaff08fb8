#pragma once
#include "model/orvan_error.h"

namespace orvan {

// Why a stamp was refused, so that a caller can say what would let it go on.
enum class TStampRefusal {
    NoSuchPage,  // a page the document does not have
    BadPage,     // a page that cannot be measured: no media box, a /Rotate not of 90 degrees
    OffPage,     // the seal would leave the page
    Signed,      // a digital signature would break
    SameFile,    // the output is the input
};

// A stamp that the document can be read for but that the request does not fit. The command
// line tells these from unreadable files by their exit status.
class StampRefusedError : public OrvanError {
public:
    StampRefusedError(const QString& message, TStampRefusal reason)
        : OrvanError(message), reason_(reason) {}
    TStampRefusal reason() const { return reason_; }

private:
    TStampRefusal reason_;
};

// A document that needs its user password (none was given, or a wrong one), so that the
// window can ask for it again.
class PdfPasswordError : public OrvanError {
public:
    using OrvanError::OrvanError;
};

}  // namespace orvan
