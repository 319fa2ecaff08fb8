#pragma once
#include "model/seal_size.h"
#include "stamp/page_geometry.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPDF;

namespace orvan {

// An existing PDF document opened with qpdf, for showing its pages' sizes and placing a
// seal on them. What qpdf repairs while reading is kept, never printed.
class TPdfDocument {
public:
    // Opens the file; password is the user's (an owner-password-only document opens without
    // one, as readers open it). Throws OrvanError "<file> を開けません" with the reason: the
    // system's, not a PDF, damaged beyond repair; PdfPasswordError for a password needed or
    // wrong.
    explicit TPdfDocument(const QString& path, const QString& password = {});
    ~TPdfDocument();
    TPdfDocument(const TPdfDocument&) = delete;
    TPdfDocument& operator=(const TPdfDocument&) = delete;

    const QString& Path() const { return path_; }
    int PageCount() const;
    // How page (from 1) is displayed: its crop box within its media box, its /Rotate and its
    // UserUnit, inherited ones included. Throws StampRefusedError for a /Rotate that is not a
    // multiple of 90 or a page without a usable media box.
    TPageView PageView(int page) const;
    // The displayed page's size in millimetres (PageView).
    TSizeMm DisplayedPageSizeMm(int page) const;
    bool IsEncrypted() const;
    // Whether the document carries a digital signature, which any change breaks: a /Sig form
    // field with a value, or a signature dictionary (one with /ByteRange) anywhere.
    bool IsSigned() const;
    // qpdf's words on what it repaired while reading (and writing), in English; empty for a
    // sound file.
    QStringList Repairs() const;
    // Takes qpdf's warnings since the last call into Repairs.
    void CollectWarnings();

    QPDF& Pdf() { return *pdf_; }

private:
    QString path_;
    std::unique_ptr<QPDF> pdf_;
    QStringList repairs_;
};

// "<file> を開けません" with the reason.
QString CannotOpenPdfMessage(const QString& path, const QString& reason);

}  // namespace orvan
