#pragma once
#include "model/seal_size.h"
#include "stamp/page_selection.h"
#include "stamp/stamp_placement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

#include <vector>

namespace orvan {

class TPdfDocument;

// Puts the seal (the one page of sealPdf, the program's own PDF output: its page is the
// seal's extent at its real size) on the pages (from 1) of the document, as vector drawing
// in a form XObject under a resource name of its own, inked through an ExtGState (/BM
// /Multiply when asked, /ca and /CA the opacity). Each page's own content is first wrapped
// in q/Q, balanced however unbalanced it is, so nothing it leaves behind moves the seal;
// every other object stays as it was. Throws StampRefusedError when the seal would leave a
// page (naming the page) or a page cannot be measured, OrvanError when sealPdf is not one.
// The document is changed even when a later page is refused: open it again to retry.
void StampPages(TPdfDocument& document, const QByteArray& sealPdf, const TStampPlacement& placement,
                const std::vector<int>& pages);
// The same with a seal of its own for each page (sealPdfs parallel to pages, or one for all):
// the patterns of one pressed seal, all of one size.
void StampPages(TPdfDocument& document, const std::vector<QByteArray>& sealPdfs,
                const TStampPlacement& placement, const std::vector<int>& pages);

// The size of the seal's page in sealPdf (what StampPages measures against the page), in
// millimetres. Throws OrvanError when sealPdf is not a seal.
TSizeMm SealPdfSizeMm(const QByteArray& sealPdf);

// The document as a whole PDF file, encrypted as it was. Throws OrvanError when qpdf cannot
// write it (a damaged object it finds only now).
QByteArray PdfFileBytes(TPdfDocument& document);

// Everything that stamping a file takes.
struct TStampRequest {
    QString Input;
    QString Output;
    QString Password;    // the user password of an encrypted input, or empty
    QByteArray SealPdf;  // ScaledSealBytes of the design with TOutputKind::Pdf
    // A new pressed pattern on every page, as a hand presses each anew: the seal of the nth
    // page stamped (from 0). Empty: SealPdf on every page.
    std::function<QByteArray(int press)> SealPdfOfPress;
    TStampPlacement Placement;
    TPageSelection Pages;
    int CurrentPage = 1;  // この頁
    bool AllowBreakingSignature = false;
    bool AllowOverwrite = false;  // Output may be Input (the same file, by any name)
};

struct TStampReport {
    std::vector<int> Pages;  // stamped, from 1
    QStringList Repairs;     // what qpdf repaired in the input; empty for a sound file
};

// Opens Input and stamps the chosen pages: the bytes of Output, not yet written.
// Refusals and errors as StampPdfFile.
QByteArray StampedPdfBytes(const TStampRequest& request, TStampReport& report);

// Opens Input, stamps the chosen pages and writes Output whole through the one file writer,
// or nothing. Refuses (StampRefusedError) a signed input unless AllowBreakingSignature, and
// an Output that is the Input unless AllowOverwrite, before anything is written. Throws
// OrvanError naming the file and the reason for input that cannot be read and output that
// cannot be written.
TStampReport StampPdfFile(const TStampRequest& request);

// The name a stamped copy takes by default: "NAME_押印.pdf" beside the input (the input's
// extension kept when it has one, ".pdf" otherwise).
QString StampedFileName(const QString& input);

// Whether two paths name one existing file (device and inode, links followed).
bool IsSameFile(const QString& a, const QString& b);

// "<output> に押印しました（N ページ）。", and a line saying the input was repaired when it was.
QString StampedMessage(const TStampRequest& request, const TStampReport& report);

}  // namespace orvan
