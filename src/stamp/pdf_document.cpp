/*
 * Opens a PDF through qpdf and answers what stamping needs to know: the page count, each page's
 * displayed box, rotation and unit, whether the file is encrypted or signed, and the repairs qpdf
 * made while reading. The constructor first checks that the path is a regular file with a PDF
 * header, then parses it, then loads the page tree, and only then collects qpdf's warnings. That
 * way a damaged file fails at opening. Every failure is phrased through CannotOpenPdfMessage,
 * naming the path and a reason.
 */
#include "stamp/pdf_document.h"

#include "model/orvan_error.h"
#include "model/system_reason.h"
#include "stamp/page_selection.h"
#include "stamp/stamp_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace orvan {
namespace {

// Readers accept the header anywhere in the first kilobyte (a mail header or a byte-order
// mark before it); a file without one is not a PDF, whatever qpdf could make of it.
constexpr std::size_t kHeaderWindow = 1024;

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

QString QpdfText(const std::string& text) { return QString::fromStdString(text); }

// The file opened for qpdf, or the reason it cannot be.
FILE* OpenPdfFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    FILE* file = std::fopen(name.constData(), "rb");
    // errno is read right after fopen fails, before any other call can change it.
    if (!file) throw OrvanError(CannotOpenPdfMessage(path, SystemReason(errno)));
    struct stat st {};
    // fstat works on the descriptor already opened, so the check applies to the very file that
    // qpdf will read. A directory is reported as EISDIR; a pipe or device, or a failed fstat (st
    // stays zeroed, so S_ISDIR is false), gets the generic "not a regular file" reason.
    if (::fstat(::fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : 0;
        std::fclose(file);
        throw OrvanError(CannotOpenPdfMessage(
            path,
            error ? SystemReason(error)
                  : QCoreApplication::translate("PdfDocument", "通常のファイルではありません。")));
    }
    char head[kHeaderWindow];
    // A file shorter than the window reads fewer bytes, and only those `got` bytes are searched.
    const std::size_t got = std::fread(head, 1, sizeof head, file);
    if (std::ferror(file)) {
        const int error = errno;
        std::fclose(file);
        throw OrvanError(CannotOpenPdfMessage(path, SystemReason(error)));
    }
    // The marker may sit anywhere in the bytes read, so a file that starts with a byte-order mark
    // and then has %PDF-1.7 passes.
    if (!QByteArray::fromRawData(head, qsizetype(got)).contains("%PDF-")) {
        std::fclose(file);
        throw OrvanError(CannotOpenPdfMessage(
            path, QCoreApplication::translate("PdfDocument", "PDF ファイルではありません。")));
    }
    // The header check moved the file position; qpdf must start reading from byte 0.
    std::rewind(file);
    return file;
}

double NumberOr(QPDFObjectHandle value, double fallback) {
    return value.isNumber() ? value.getNumericValue() : fallback;
}

// Corners are put in order first, then any non-finite value or a box without area is refused. For
// example, [0 0 0 842] has width 0 and counts as no box at all.
std::optional<TPdfRect> RectOf(QPDFObjectHandle box) {
    if (!box.isRectangle()) return std::nullopt;
    const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
    const TPdfRect n = NormalisedRect(r.llx, r.lly, r.urx, r.ury);
    if (!std::isfinite(n.Llx) || !std::isfinite(n.Lly) || !std::isfinite(n.Urx) ||
        !std::isfinite(n.Ury) || !(n.Width() > 0) || !(n.Height() > 0))
        return std::nullopt;
    return n;
}

QPDFObjectHandle PageObject(QPDF& pdf, int page) {
    // Pages count from 1; a page outside 1..count is refused with the real count in the message.
    std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
    if (page < 1 || std::size_t(page) > pages.size())
        throw StampRefusedError(NoSuchPageMessage(page, int(pages.size())),
                                TStampRefusal::NoSuchPage);
    return pages[std::size_t(page - 1)];
}

// A stream's own dictionary is examined. A /ByteRange key alone is enough; otherwise the object
// must be a /Sig field whose /V is a dictionary, that is, a field that has been signed.
bool IsSignatureDictionary(QPDFObjectHandle object) {
    if (object.isStream()) object = object.getDict();
    if (!object.isDictionary()) return false;
    if (object.hasKey("/ByteRange")) return true;
    QPDFObjectHandle type = object.getKey("/FT");
    return type.isName() && type.getName() == "/Sig" && object.getKey("/V").isDictionary();
}

TPageView MeasuredPage(QPDF& pdf, int page) {
    QPDFPageObjectHelper helper(PageObject(pdf, page));
    const std::optional<TPdfRect> media = RectOf(helper.getAttribute("/MediaBox", false));
    if (!media)
        throw StampRefusedError(
            QCoreApplication::translate("PdfDocument",
                                        "ページ %1 の大きさ（MediaBox）が正しくありません。")
                .arg(page),
            TStampRefusal::BadPage);
    TPageView view;
    view.Box = *media;
    // A crop box that is invalid, or that lies wholly outside the media box, leaves the media box
    // in use.
    if (const std::optional<TPdfRect> crop = RectOf(helper.getAttribute("/CropBox", false)))
        view.Box = ClippedRect(*crop, *media).value_or(*media);
    QPDFObjectHandle rotate = helper.getAttribute("/Rotate", false);
    if (rotate.isNumber()) {
        const double degrees = rotate.getNumericValue();
        const std::optional<int> r =
            std::isfinite(degrees) && degrees == std::floor(degrees) && std::fabs(degrees) < 1e9
                ? NormalisedRotation((long long)degrees)
                : std::nullopt;
        if (!r)
            throw StampRefusedError(
                QCoreApplication::translate(
                    "PdfDocument", "ページ %1 の回転（/Rotate %2）が 90 度の倍数ではありません。")
                    .arg(page)
                    .arg(degrees),
                TStampRefusal::BadPage);
        view.Rotate = *r;
    }
    // /UserUnit is read from the page dictionary itself. A value that is missing, not a number,
    // non-finite or not above 0 falls back to 1 point per unit.
    const double unit = NumberOr(helper.getObjectHandle().getKey("/UserUnit"), 1.0);
    view.UserUnit = std::isfinite(unit) && unit > 0 ? unit : 1.0;
    return view;
}

}  // namespace

QString CannotOpenPdfMessage(const QString& path, const QString& reason) {
    return WithReason(
        QCoreApplication::translate("PdfDocument", "%1 を開けません").arg(NativePath(path)),
        reason);
}

TPdfDocument::TPdfDocument(const QString& path, const QString& password)
    : path_(path), pdf_(std::make_unique<QPDF>()) {
    // Warnings are kept quiet here and gathered into repairs_ by CollectWarnings instead.
    pdf_->setSuppressWarnings(true);
    FILE* file = OpenPdfFile(path);
    const QByteArray description = QFile::encodeName(path);
    const QByteArray secret = password.toUtf8();
    try {
        // With close_file true, qpdf takes over the FILE and closes it, so no fclose follows on
        // any path.
        pdf_->processFile(description.constData(), file, true, secret.constData());
    } catch (const QPDFExc& e) {
        // A password failure gets its own exception type. An empty password means one is needed; a
        // non-empty one means it was wrong.
        if (e.getErrorCode() == qpdf_e_password)
            throw PdfPasswordError(CannotOpenPdfMessage(
                path,
                password.isEmpty()
                    ? QCoreApplication::translate(
                          "PdfDocument", "パスワードで保護されています。パスワードが必要です。")
                    : QCoreApplication::translate("PdfDocument", "パスワードが違います。")));
        throw OrvanError(CannotOpenPdfMessage(
            path, QCoreApplication::translate("PdfDocument", "壊れていて修復できません（%1）。")
                      .arg(QpdfText(e.getMessageDetail()))));
    } catch (const std::exception& e) {
        throw OrvanError(CannotOpenPdfMessage(
            path, QCoreApplication::translate("PdfDocument", "壊れていて修復できません（%1）。")
                      .arg(QString::fromLocal8Bit(e.what()))));
    }
    try {
        // The page tree is where a damaged file most often fails; find out now, not halfway
        // through a stamp.
        (void)pdf_->getAllPages();
    } catch (const std::exception& e) {
        throw OrvanError(CannotOpenPdfMessage(
            path, QCoreApplication::translate("PdfDocument", "ページを読めません（%1）。")
                      .arg(QString::fromLocal8Bit(e.what()))));
    }
    // Runs after the page tree has loaded, so repairs made while reading the pages are included
    // too.
    CollectWarnings();
}

TPdfDocument::~TPdfDocument() = default;

int TPdfDocument::PageCount() const { return int(pdf_->getAllPages().size()); }

// Errors already phrased as OrvanError pass through unchanged; any other library exception is
// wrapped with the page number and the library's message.
TPageView TPdfDocument::PageView(int page) const {
    try {
        return MeasuredPage(*pdf_, page);
    } catch (const OrvanError&) {
        throw;
    } catch (const std::exception& e) {
        throw OrvanError(
            //: %1 is a page number, %2 the PDF library's own message
            CannotOpenPdfMessage(
                path_, QCoreApplication::translate("PdfDocument", "ページ %1 を読めません（%2）。")
                           .arg(page)
                           .arg(QString::fromLocal8Bit(e.what()))));
    }
}

TSizeMm TPdfDocument::DisplayedPageSizeMm(int page) const {
    return orvan::DisplayedSizeMm(PageView(page));
}

bool TPdfDocument::IsEncrypted() const { return pdf_->isEncrypted(); }

bool TPdfDocument::IsSigned() const {
    try {
        // Filled signature fields are checked first. Then every object in the file is scanned, so
        // a signature dictionary that is not reachable from the form still counts.
        QPDFAcroFormDocumentHelper form(*pdf_);
        for (QPDFFormFieldObjectHelper field : form.getFormFields())
            if (field.getFieldType() == "/Sig" && field.getValue().isDictionary()) return true;
        for (QPDFObjectHandle object : pdf_->getAllObjects())
            if (IsSignatureDictionary(object)) return true;
        return false;
    } catch (const std::exception& e) {
        throw OrvanError(CannotOpenPdfMessage(
            path_, QCoreApplication::translate("PdfDocument", "壊れていて読めません（%1）。")
                       .arg(QString::fromLocal8Bit(e.what()))));
    }
}

QStringList TPdfDocument::Repairs() const { return repairs_; }

void TPdfDocument::CollectWarnings() {
    // A detail that qpdf reports more than once is listed once, in order of first appearance.
    for (const QPDFExc& w : pdf_->getWarnings()) {
        const QString text = QpdfText(w.getMessageDetail());
        if (!repairs_.contains(text)) repairs_ << text;
    }
}

}  // namespace orvan
