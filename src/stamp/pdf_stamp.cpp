/*
 * Stamps a seal PDF onto chosen pages of an open document and returns or writes the resulting
 * file. The seal's single page becomes a form XObject in its own QPDF and is measured. Every
 * target page is checked against that size before any page changes. The form is then copied into
 * the document, registered on each page under a fresh resource name with one shared ExtGState for
 * blend and opacity, and drawn after the page's content, which is wrapped in balanced q/Q. Stamped
 * runs the same-file, signature and page-selection checks first, then stamps and serialises.
 * StampedPdfBytes turns stray library exceptions into OrvanError, and StampPdfFile writes the
 * bytes out.
 */
#include "stamp/pdf_stamp.h"

#include "model/atomic_file.h"
#include "model/orvan_error.h"
#include "stamp/page_geometry.h"
#include "stamp/pdf_document.h"
#include "stamp/stamp_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orvan {
namespace {

// 72 points per inch over 25.4 mm per inch, about 2.8346: 10 mm is about 28.35 pt.
constexpr double kPointsPerMm = 72.0 / 25.4;

QString CannotStampMessage(const QString& path, const QString& reason) {
    return WithReason(QCoreApplication::translate("PdfStamp", "%1 に押印できません")
                          .arg(QDir::toNativeSeparators(path)),
                      reason);
}

// A number as a content stream takes it: fixed point, never an exponent.
std::string PdfNumber(double value) {
    // Five decimals, then trailing zeros are trimmed: 1.5 gives "1.50000" then "1.5"; 2.0 gives
    // "2." then "2"; -0.000001 gives "-0.00000", then "-0", then "0".
    QString text = QString::number(value, 'f', 5);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text.toStdString();
}

// Form belongs to the seal's QPDF, so it must go through copyForeignObject before the document can
// use it.
struct TSealForm {
    QPDFObjectHandle Form;  // in the seal's own QPDF
    TPdfRect Box;           // the seal's extent in the form's space, in points
};

// The bounding box of r after m.
TPdfRect Transformed(const TPdfRect& r, const QPDFObjectHandle::Matrix& m) {
    // All four corners are mapped, so a turning or mirroring matrix still yields a proper box:
    // 0,0,10,20 under a=0 b=1 c=-1 d=0 maps to (0,0), (-20,0), (0,10) and (-20,10), giving
    // -20,0,0,10.
    const double xs[] = {r.Llx, r.Urx};
    const double ys[] = {r.Lly, r.Ury};
    // Inverted sentinels, so the first corner replaces them.
    TPdfRect out{1e300, 1e300, -1e300, -1e300};
    for (double x : xs)
        for (double y : ys) {
            const double tx = m.a * x + m.c * y + m.e;
            const double ty = m.b * x + m.d * y + m.f;
            out = {std::min(out.Llx, tx), std::min(out.Lly, ty), std::max(out.Urx, tx),
                   std::max(out.Ury, ty)};
        }
    return out;
}

TSealForm SealForm(QPDF& seal, const QByteArray& sealPdf) {
    const QString notASeal = QCoreApplication::translate("PdfStamp", "印影の PDF を読めません。");
    try {
        seal.setSuppressWarnings(true);
        // The seal's QPDF is gone before the document is written: its streams are copied now.
        seal.setImmediateCopyFrom(true);
        seal.processMemoryFile("seal", sealPdf.constData(), std::size_t(sealPdf.size()));
        std::vector<QPDFObjectHandle> pages = seal.getAllPages();
        // Zero pages or several pages are both rejected as not a seal.
        if (pages.size() != 1) throw OrvanError(notASeal);
        // With true, qpdf puts the page's /Rotate and /UserUnit into the form's /Matrix, which is
        // why the box is transformed below.
        QPDFObjectHandle form = QPDFPageObjectHelper(pages.front()).getFormXObjectForPage(true);
        QPDFObjectHandle dict = form.getDict();
        QPDFObjectHandle bbox = dict.getKey("/BBox");
        if (!bbox.isRectangle()) throw OrvanError(notASeal);
        const QPDFObjectHandle::Rectangle r = bbox.getArrayAsRectangle();
        TPdfRect box = NormalisedRect(r.llx, r.lly, r.urx, r.ury);
        if (dict.getKey("/Matrix").isMatrix())
            box = Transformed(box, dict.getKey("/Matrix").getArrayAsMatrix());
        // Written as !(x > 0) so that a zero, negative or NaN extent is refused.
        if (!(box.Width() > 0) || !(box.Height() > 0)) throw OrvanError(notASeal);
        return {form, box};
    } catch (const OrvanError&) {
        throw;
    } catch (const std::exception&) {
        throw OrvanError(notASeal);
    }
}

// The graphics state nesting of a page's content: how far below its start it reaches (a Q
// without its q) and where it ends. A page that cannot be parsed counts as balanced.
class TStateDepth : public QPDFObjectHandle::ParserCallbacks {
public:
    // Depth goes below zero when a Q comes before its q: for "Q q q", depth reaches -1 (lowest -1)
    // and ends at 1.
    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator()) return;
        const std::string op = object.getOperatorValue();
        if (op == "q") {
            ++depth_;
        } else if (op == "Q") {
            --depth_;
            lowest_ = std::min(lowest_, depth_);
        }
    }
    // Required by the callback interface; there is nothing to finish at the end.
    void handleEOF() override {}
    int Depth() const { return depth_; }
    int Lowest() const { return lowest_; }

private:
    int depth_ = 0;
    int lowest_ = 0;
};

// A dictionary of the parent's own to add to: a missing one is made, a shared (indirect)
// one copied, so the pages that share it keep theirs as it was.
QPDFObjectHandle OwnDictionary(QPDFObjectHandle parent, const std::string& key) {
    // A direct dictionary already belongs to parent alone and is returned unchanged; shallowCopy
    // copies only the top level, so its entries still refer to the same objects.
    QPDFObjectHandle d = parent.getKey(key);
    if (!d.isDictionary())
        d = QPDFObjectHandle::newDictionary();
    else if (d.isIndirect())
        d = d.shallowCopy();
    else
        return d;
    parent.replaceKey(key, d);
    return d;
}

void StampPage(QPDF& pdf, QPDFPageObjectHelper page, const TPageView& view, const TSealForm& seal,
               QPDFObjectHandle form, QPDFObjectHandle ink, const TStampPlacement& placement) {
    // With true, qpdf replaces inherited or indirect resources with a copy on this page, so the
    // additions below reach this page only.
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    // getUniqueResourceName advances suffix to the number it used, so suffix is reset to 1 before
    // each name to search from the start again.
    int suffix = 1;
    const std::string formName = resources.getUniqueResourceName("/OrvanSeal", suffix);
    suffix = 1;
    const std::string inkName = resources.getUniqueResourceName("/OrvanInk", suffix);
    // The seal and its ink are registered under the unique names that the content stream below
    // refers to.
    OwnDictionary(resources, "/XObject").replaceKey(formName, form);
    OwnDictionary(resources, "/ExtGState").replaceKey(inkName, ink);

    TStateDepth depth;
    try {
        page.parseContents(&depth);
    } catch (const std::exception&) {
        // A parse failure resets the counts to zero: one q before the content and one Q after it.
        depth = TStateDepth();
    }
    // Enough q before the page's content that its stray Q never empties the stack, and as
    // many Q after it as bring the stack back to where the page started.
    const int opened = 1 - depth.Lowest();
    const int closing = opened + depth.Depth();
    std::string before;
    for (int i = 0; i < opened; ++i) before += "q\n";
    // The leading newline keeps this stream's first token from joining the last token of the
    // page's content.
    std::string after = "\n";
    for (int i = 0; i < closing; ++i) after += "Q\n";
    const TPdfMatrix m = SealMatrix(view, seal.Box, placement);
    // The seal is drawn in its own q/Q: the ink's blend and opacity, then the placement matrix,
    // then the form.
    after += "q\n" + inkName + " gs\n" + PdfNumber(m.A) + ' ' + PdfNumber(m.B) + ' ' +
             PdfNumber(m.C) + ' ' + PdfNumber(m.D) + ' ' + PdfNumber(m.E) + ' ' + PdfNumber(m.F) +
             " cm\n" + formName + " Do\nQ\n";
    // true prepends the opening q stream to the page's contents; false appends the closing one.
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, before), true);
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, after), false);
}

// Points to millimetres with one decimal: 595.28 by 841.89 pt gives "210.0 × 297.0 mm".
QString SizeMmText(double widthPt, double heightPt) {
    //: %1 is the width, %2 the height, in millimetres
    return QCoreApplication::translate("PdfStamp", "%1 × %2 mm")
        .arg(widthPt / kPointsPerMm, 0, 'f', 1)
        .arg(heightPt / kPointsPerMm, 0, 'f', 1);
}

}  // namespace

void StampPages(TPdfDocument& document, const QByteArray& sealPdf, const TStampPlacement& placement,
                const std::vector<int>& pages) {
    // One seal becomes a one-element list, so every page takes the front seal.
    StampPages(document, std::vector<QByteArray>{sealPdf}, placement, pages);
}

void StampPages(TPdfDocument& document, const std::vector<QByteArray>& sealPdfs,
                const TStampPlacement& placement, const std::vector<int>& pages) {
    if (sealPdfs.empty())
        throw OrvanError(QCoreApplication::translate("PdfStamp", "印影の PDF を読めません。"));
    // Declared here so it outlives the checks and the copy of its form below.
    QPDF seal;
    // Only the front seal is measured; every page's fit is checked against its size.
    const TSealForm sealForm = SealForm(seal, sealPdfs.front());
    const double sealWidth = sealForm.Box.Width();
    const double sealHeight = sealForm.Box.Height();
    // Every page is measured before any is changed.
    std::vector<TPageView> views;
    // PageView itself may throw StampRefusedError for a page it cannot measure; that error is
    // prefixed here too.
    try {
        for (int page : pages) {
            const TPageView view = document.PageView(page);
            if (!SealFitsOnPage(view, sealWidth, sealHeight, placement)) {
                const TSizeMm size = DisplayedSizeMm(view);
                throw StampRefusedError(
                    //: %1 is the page number, %2 the seal's size, %3 the page's size
                    QCoreApplication::translate(
                        "PdfStamp",
                        "ページ %1 "
                        "では印影（%2）がページ（%3）からはみ出します。位置を変えてください。")
                        .arg(page)
                        .arg(SizeMmText(sealWidth, sealHeight))
                        .arg(SizeMmText(size.Horizontal * kPointsPerMm,
                                        size.Vertical * kPointsPerMm)),
                    TStampRefusal::OffPage);
            }
            views.push_back(view);
        }
    } catch (const StampRefusedError& e) {
        // The file name is prefixed while the refusal reason is kept for the caller.
        throw StampRefusedError(CannotStampMessage(document.Path(), e.message()), e.reason());
    }

    QPDF& pdf = document.Pdf();
    try {
        // Copied once and shared by every page that uses the front seal.
        const QPDFObjectHandle form = pdf.copyForeignObject(sealForm.Form);
        // Clamped into range: 1.4 becomes 1 and -0.2 becomes 0.
        const double opacity = std::clamp(placement.Opacity, 0.0, 1.0);
        QPDFObjectHandle ink = QPDFObjectHandle::newDictionary();
        ink.replaceKey("/Type", QPDFObjectHandle::newName("/ExtGState"));
        ink.replaceKey("/BM",
                       QPDFObjectHandle::newName(placement.Multiply ? "/Multiply" : "/Normal"));
        // The opacity is written with three decimals, for both fill (/ca) and stroke (/CA).
        ink.replaceKey("/ca", QPDFObjectHandle::newReal(opacity, 3));
        ink.replaceKey("/CA", QPDFObjectHandle::newReal(opacity, 3));
        // Made indirect, so every stamped page refers to one ink object.
        ink = pdf.makeIndirectObject(ink);
        std::vector<QPDFObjectHandle> all = pdf.getAllPages();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // A page takes the front seal when it is first or has no seal of its own. With three
            // seals for five pages, indexes 0, 3 and 4 use the front seal.
            if (i == 0 || i >= sealPdfs.size()) {
                // Page numbers count from 1 and were already accepted by PageView above.
                StampPage(pdf, QPDFPageObjectHelper(all[std::size_t(pages[i] - 1)]), views[i],
                          sealForm, form, ink, placement);
                continue;
            }
            // Copied at once (SetImmediateCopyFrom), so this page's seal may go after it.
            QPDF pageSeal;
            // This page's seal is not measured against the page; it relies on being the front
            // seal's size.
            const TSealForm pageForm = SealForm(pageSeal, sealPdfs[i]);
            StampPage(pdf, QPDFPageObjectHelper(all[std::size_t(pages[i] - 1)]), views[i], pageForm,
                      pdf.copyForeignObject(pageForm.Form), ink, placement);
        }
    } catch (const OrvanError&) {
        throw;
    } catch (const std::exception& e) {
        throw OrvanError(CannotStampMessage(
            document.Path(),
            QCoreApplication::translate("PdfStamp", "壊れていて押印できません（%1）。")
                .arg(QString::fromLocal8Bit(e.what()))));
    }
    // Keeps whatever qpdf reported while objects were read for stamping.
    document.CollectWarnings();
}

TSizeMm SealPdfSizeMm(const QByteArray& sealPdf) {
    QPDF seal;
    const TSealForm form = SealForm(seal, sealPdf);
    return {form.Box.Height() / kPointsPerMm, form.Box.Width() / kPointsPerMm};
}

QByteArray PdfFileBytes(TPdfDocument& document) {
    try {
        // qpdf fills in the trailer's /Size only where the key is; a repaired trailer may
        // have lost it, and the file written would be damaged again.
        QPDFObjectHandle trailer = document.Pdf().getTrailer();
        if (!trailer.hasKey("/Size")) trailer.replaceKey("/Size", QPDFObjectHandle::newInteger(0));
        // The writer serialises into memory, so nothing reaches disk here.
        QPDFWriter writer(document.Pdf());
        writer.setOutputMemory();
        // The document's streams go out as they came in (no filter undone, none added).
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        // Warnings raised while writing are collected too, so Repairs covers them.
        document.CollectWarnings();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                          qsizetype(buffer->getSize()));
    } catch (const std::exception& e) {
        // Collected on failure as well, so the repairs seen so far are not lost.
        document.CollectWarnings();
        throw OrvanError(CannotStampMessage(
            document.Path(),
            QCoreApplication::translate("PdfStamp", "壊れていて書き出せません（%1）。")
                .arg(QString::fromLocal8Bit(e.what()))));
    }
}

QString StampedFileName(const QString& input) {
    const QFileInfo info(input);
    // QFileInfo::suffix is the part after the last dot: "a.b.pdf" gives "a.b_押印.pdf", and "memo"
    // gives "memo_押印.pdf".
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix();
    // The suffix is part of a file name the command line and scripts rely on: not translated.
    const QString name = info.completeBaseName() + QStringLiteral("_押印.") + suffix;
    // The input's own prefix is kept as written, relative or not, rather than rebuilt from an
    // absolute path.
    const QString folder = input.left(input.size() - info.fileName().size());
    return folder + name;
}

bool IsSameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    // Either stat failing, as for an output that does not exist yet, counts as different files.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

namespace {

QByteArray Stamped(const TStampRequest& request, TStampReport& report) {
    // Checked before the input is even opened, so the same-file refusal never depends on reading
    // it.
    if (!request.AllowOverwrite && IsSameFile(request.Input, request.Output))
        throw StampRefusedError(
            CannotStampMessage(
                request.Input,
                QCoreApplication::translate(
                    "PdfStamp",
                    "出力先 %1 は元の文書と同じファイルです。元の文書は上書きしません。")
                    .arg(QDir::toNativeSeparators(request.Output))),
            TStampRefusal::SameFile);
    // Opening may throw PdfPasswordError or OrvanError; the document lives only for this call.
    TPdfDocument document(request.Input, request.Password);
    if (!request.AllowBreakingSignature && document.IsSigned())
        throw StampRefusedError(
            CannotStampMessage(
                request.Input,
                QCoreApplication::translate(
                    "PdfStamp", "電子署名があります。押印すると署名は無効になります。")),
            TStampRefusal::Signed);
    try {
        // The selection is resolved against the real page count; a refusal gets the file name
        // prefixed.
        report.Pages = SelectedPages(request.Pages, document.PageCount(), request.CurrentPage);
    } catch (const StampRefusedError& e) {
        throw StampRefusedError(CannotStampMessage(request.Input, e.message()), e.reason());
    }
    if (request.SealPdfOfPress) {
        std::vector<QByteArray> seals;
        // Entry 0 is SealPdf; the nth page stamped takes SealPdfOfPress(n), giving one seal per
        // stamped page.
        for (std::size_t n = 0; n < report.Pages.size(); ++n)
            seals.push_back(n == 0 ? request.SealPdf : request.SealPdfOfPress(int(n)));
        StampPages(document, seals, request.Placement, report.Pages);
    } else {
        StampPages(document, request.SealPdf, request.Placement, report.Pages);
    }
    // Serialised before Repairs is read, so warnings from writing are included.
    const QByteArray bytes = PdfFileBytes(document);
    report.Repairs = document.Repairs();
    return bytes;
}

}  // namespace

QByteArray StampedPdfBytes(const TStampRequest& request, TStampReport& report) {
    try {
        // Exceptions from qpdf can surface anywhere in reading, stamping or writing; all of them
        // end here.
        return Stamped(request, report);
    } catch (const OrvanError&) {
        throw;
    } catch (const std::exception& e) {
        // qpdf meets some damage only when it reads the object.
        throw OrvanError(CannotStampMessage(
            request.Input,
            QCoreApplication::translate("PdfStamp", "壊れていて押印できません（%1）。")
                .arg(QString::fromLocal8Bit(e.what()))));
    }
}

TStampReport StampPdfFile(const TStampRequest& request) {
    TStampReport report;
    // Output is touched only after stamping and serialising have both succeeded.
    const QByteArray bytes = StampedPdfBytes(request, report);
    WriteFileWhole(request.Output, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return report;
}

QString StampedMessage(const TStampRequest& request, const TStampReport& report) {
    //: %1 is the stamped PDF written, %2 the number of pages stamped
    QString message = QCoreApplication::translate("PdfStamp", "%1 に押印しました（%2 ページ）。")
                          .arg(QDir::toNativeSeparators(request.Output))
                          .arg(report.Pages.size());
    // Only the first repair is quoted in the message.
    if (!report.Repairs.isEmpty())
        message += QLatin1Char('\n') +
                   //: %1 is the input PDF, %2 what was repaired
                   QCoreApplication::translate(
                       "PdfStamp", "%1 は壊れていたため、修復してから押印しました（%2）。")
                       .arg(QDir::toNativeSeparators(request.Input), report.Repairs.front());
    return message;
}

}  // namespace orvan
