/*
 * Builds PDF documents in memory with qpdf's object API and reads stamped results back by running
 * command-line tools. MakePdf turns a list of TestPage descriptions and one PdfOptions into bytes:
 * each page dictionary is written as text with Num and Rect, parsed, given resources and a content
 * stream, and appended to the page tree. Written then serialises the document, encrypting it when
 * asked. The invoice and seal builders follow the same parse-then-write path for fixed content. On
 * the reading side, every checker goes through RunTool, and ChangedPixels compares two renderings
 * of one page pixel by pixel.
 */
#pragma once
// PDF documents for the stamping tests, built with qpdf's own API so that every page box,
// rotation, password and signature is exactly what the test says; and the checks that read
// the results back with other programs (poppler's pdftoppm and pdftotext, the qpdf command).
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace stamp_test {

// PDF user space is 1/72 inch and an inch is 25.4 mm, so one millimetre is about 2.8346 points and
// A4 is about 595.28 by 841.89 points.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kA4Width = 210 * kPointsPerMm;
constexpr double kA4Height = 297 * kPointsPerMm;

struct TestPage {
    // A4 portrait with its lower-left corner at the origin; a test wanting an offset or reversed
    // box replaces it.
    std::array<double, 4> MediaBox{0, 0, kA4Width, kA4Height};
    // When set, the page's text is placed relative to this box instead of the media box.
    std::optional<std::array<double, 4>> CropBox;
    // Written as /Rotate exactly as given, without being checked or reduced to a multiple of 90.
    std::optional<long long> Rotate;
    std::optional<double> UserUnit;
    // Content before the page's text, such as an unbalanced "q 3 0 0 3 0 0 cm".
    std::string Prelude;
    std::string Text = "Orvan test page";
    bool NoContent = false;  // a page without /Contents
};

struct PdfOptions {
    bool Encrypt = false;
    std::string UserPassword;
    std::string OwnerPassword = "owner";
    bool Signed = false;                       // a /Sig field whose value has a /ByteRange
    std::optional<long long> InheritedRotate;  // /Rotate on the page tree's root
    bool InheritedResources = false;  // /Resources on the page tree's root, none on the pages
};

inline PdfOptions Encrypted(std::string userPassword) {
    PdfOptions o;
    o.Encrypt = true;
    o.UserPassword = std::move(userPassword);
    return o;
}

inline PdfOptions SignedPdf() {
    PdfOptions o;
    o.Signed = true;
    return o;
}

inline PdfOptions InheritedRotation(long long degrees) {
    PdfOptions o;
    o.InheritedRotate = degrees;
    return o;
}

inline PdfOptions SharedResources() {
    PdfOptions o;
    o.InheritedResources = true;
    return o;
}

inline TestPage Turned(long long degrees) {
    TestPage p;
    p.Rotate = degrees;
    return p;
}

// Fixed four decimals keep every number in plain PDF syntax, never in exponent form; kA4Width, for
// example, becomes 595.2756.
inline std::string Num(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

// The numbers keep their order, so a box given with its corners reversed is written reversed.
inline std::string Rect(const std::array<double, 4>& r) {
    return "[" + Num(r[0]) + " " + Num(r[1]) + " " + Num(r[2]) + " " + Num(r[3]) + "]";
}

// When Encrypt is set, revision 6 (AES-256) encryption is used, with every permission granted,
// full printing allowed and the metadata encrypted.
inline QByteArray Written(QPDF& pdf, const PdfOptions& options = {}) {
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    if (options.Encrypt)
        writer.setR6EncryptionParameters(options.UserPassword.c_str(),
                                         options.OwnerPassword.c_str(), true, true, true, true,
                                         true, true, qpdf_r3p_full, true);
    writer.write();
    // The buffer exists only after write(); QByteArray copies its bytes, so the shared pointer may
    // be released on return.
    const auto buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                      qsizetype(buffer->getSize()));
}

// Each call makes a new direct dictionary mapping /F1 to the font, so no two owners share one.
inline QPDFObjectHandle FontResources(QPDFObjectHandle font) {
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", font);
    resources.replaceKey("/Font", fonts);
    return resources;
}

// Each page carries its text twice (near its box's lower-left corner and in its middle), in
// Helvetica, so that pdftotext has something to compare.
inline QByteArray MakePdf(const std::vector<TestPage>& pages, const PdfOptions& options = {}) {
    // The font is made indirect once, so every page's resources and the page tree root's all refer
    // to the same object.
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFPageDocumentHelper helper(pdf);
    for (const TestPage& p : pages) {
        // Both text lines are placed in the visible box, and std::min copes with reversed corners;
        // a crop box [100 50 400 500] puts the first line at 120, 70 and the middle one at 210,
        // 275.
        const std::array<double, 4>& box = p.CropBox ? *p.CropBox : p.MediaBox;
        const double x0 = std::min(box[0], box[2]);
        const double y0 = std::min(box[1], box[3]);
        const double xm = (box[0] + box[2]) / 2;
        const double ym = (box[1] + box[3]) / 2;
        // The prelude is never closed, so a q or cm in it stays in force for both text objects.
        const std::string content = p.Prelude + "\nBT /F1 12 Tf " + Num(x0 + 20) + " " +
                                    Num(y0 + 20) + " Td (" + p.Text + ") Tj ET\nBT /F1 12 Tf " +
                                    Num(xm - 40) + " " + Num(ym) + " Td (" + p.Text +
                                    " middle) Tj ET\n";
        std::string dict = "<< /Type /Page /MediaBox " + Rect(p.MediaBox);
        if (p.CropBox) dict += " /CropBox " + Rect(*p.CropBox);
        if (p.Rotate) dict += " /Rotate " + std::to_string(*p.Rotate);
        if (p.UserUnit) dict += " /UserUnit " + Num(*p.UserUnit);
        dict += " >>";
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(dict));
        // With InheritedResources the pages get no /Resources and rely on the one added to the
        // page tree root below.
        if (!options.InheritedResources) page.replaceKey("/Resources", FontResources(font));
        if (!p.NoContent) page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
        // Passing false appends at the end, so the pages keep the vector's order.
        helper.addPage(page, false);
    }
    if (options.InheritedResources)
        pdf.getRoot().getKey("/Pages").replaceKey("/Resources",
                                                  pdf.makeIndirectObject(FontResources(font)));
    QPDFObjectHandle info = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Title (Invoice 2026-0042) /Author (Orvan tests) /Subject (stamping) >>"));
    pdf.getTrailer().replaceKey("/Info", info);
    // Pages that carry their own /Rotate override this inherited value.
    if (options.InheritedRotate)
        pdf.getRoot().getKey("/Pages").replaceKey(
            "/Rotate", QPDFObjectHandle::newInteger(*options.InheritedRotate));
    // The signature's shape is what matters here: a /Sig value with a /ByteRange, a zero-sized
    // widget with flags 132 (Print and Locked), and /SigFlags 3 (signatures exist, append only).
    if (options.Signed) {
        QPDFObjectHandle value = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Sig /Filter /Adobe.PPKLite /SubFilter /adbe.pkcs7.detached "
            "/ByteRange [0 10 20 30] /Contents <00> >>"));
        QPDFObjectHandle field = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /FT /Sig /T (Signature1) /Type /Annot /Subtype /Widget /Rect [0 0 0 0] /F 132 >>"));
        field.replaceKey("/V", value);
        // Signed needs at least one page, since the field is attached to the first.
        QPDFObjectHandle first = pdf.getAllPages().front();
        field.replaceKey("/P", first);
        first.replaceKey("/Annots", QPDFObjectHandle::newArray({field}));
        QPDFObjectHandle form = QPDFObjectHandle::parse("<< /SigFlags 3 >>");
        form.replaceKey("/Fields", QPDFObjectHandle::newArray({field}));
        pdf.getRoot().replaceKey("/AcroForm", form);
    }
    return Written(pdf, options);
}

// A one-page A4 invoice in Helvetica (title, addresses, item lines, a total, ruled lines),
// for the stamping dialog's test and the README's picture of it.
inline QByteArray MakeInvoicePdf() {
    std::string content = "0.2 w 0 0 0 RG\n";
    auto text = [&content](double x, double y, int size, const std::string& s) {
        content += "BT /F1 " + std::to_string(size) + " Tf " + Num(x) + " " + Num(y) + " Td (" +
                   s + ") Tj ET\n";
    };
    auto rule = [&content](double y) { content += "56 " + Num(y) + " m 539 " + Num(y) + " l S\n"; };
    text(56, 770, 24, "INVOICE");
    text(56, 740, 11, "No. 2026-0042        Date: 2026-12-14");
    text(56, 700, 11, "Bill to: Yamada Trading Co., Ltd.");
    text(56, 684, 11, "1-2-3 Marunouchi, Chiyoda-ku, Tokyo");
    text(340, 700, 11, "Orvan Seal Works");
    text(340, 684, 11, "4-5-6 Nishiki, Naka-ku, Nagoya");
    rule(650);
    text(56, 636, 11, "Item");
    text(330, 636, 11, "Qty");
    text(400, 636, 11, "Unit price");
    text(480, 636, 11, "Amount");
    rule(628);
    const char* items[][4] = {{"Company seal, 24 mm", "1", "45,000", "45,000"},
                              {"Bank seal, 15 mm", "2", "18,000", "36,000"},
                              {"Date stamp", "3", "12,000", "36,000"},
                              {"Engraving", "1", "15,000", "15,000"}};
    // Four items, 20 points apart, sit at 610, 590, 570 and 550, leaving y at 530, so the closing
    // rule is at 538 and the total at 518.
    double y = 610;
    for (const auto& item : items) {
        text(56, y, 11, item[0]);
        text(330, y, 11, item[1]);
        text(400, y, 11, item[2]);
        text(480, y, 11, item[3]);
        y -= 20;
    }
    rule(y + 8);
    text(400, y - 12, 12, "Total JPY 132,000");
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox " + Rect({0, 0, kA4Width, kA4Height}) + " >>"));
    page.replaceKey("/Resources", FontResources(font));
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    QPDFPageDocumentHelper(pdf).addPage(page, false);
    return Written(pdf);
}

// A seal as a one-page PDF of widthMm by heightMm: a red ring along the page's edge and a
// solid block in its top-left quarter, so that its size, place and turn all show.
inline QByteArray MakeSealPdf(double widthMm, double heightMm) {
    // Sizes in points; the ring is 1.5 mm wide.
    const double w = widthMm * kPointsPerMm;
    const double h = heightMm * kPointsPerMm;
    const double ring = 1.5 * kPointsPerMm;
    QPDF pdf;
    pdf.emptyPDF();
    // The two outer rectangles filled with the even-odd rule leave only the band between them, a
    // red frame. The third runs from 3 mm in from the left to the horizontal middle, and from half
    // height to 3 mm below the top, because PDF y grows upward.
    const std::string content =
        "1 0 0 rg\n0 0 " + Num(w) + " " + Num(h) + " re " + Num(ring) + " " + Num(ring) + " " +
        Num(w - 2 * ring) + " " + Num(h - 2 * ring) + " re f*\n" + Num(2 * ring) + " " +
        Num(h / 2) + " " + Num(w / 2 - 2 * ring) + " " + Num(h / 2 - 2 * ring) + " re f\n";
    // The media box is exactly the seal's size; /Resources stays empty since the content uses only
    // colours and paths.
    QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox [0 0 " + Num(w) + " " + Num(h) + "] /Resources << >> >>"));
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    QPDFPageDocumentHelper(pdf).addPage(page, false);
    return Written(pdf);
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ToolRun {
    // Stays -1 when the tool could not start, timed out, or did not exit normally.
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

inline ToolRun RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // The limit is 120000 ms; on a timeout, or a failure to start, the process is killed and
    // reaped and a default ToolRun is returned.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// The page as a reader shows it (its crop box, turned), by poppler.
inline QImage RenderPage(const QString& pdf, int page, int dpi, const QString& password = {}) {
    // The folder and the PNG are deleted when the function returns, after the image has been
    // loaded.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QStringList args{"-cropbox",
                     "-r",
                     QString::number(dpi),
                     "-f",
                     QString::number(page),
                     "-l",
                     QString::number(page),
                     "-singlefile",
                     "-png"};
    if (!password.isEmpty()) args << "-upw" << password;
    args << pdf << prefix;
    // -singlefile makes pdftoppm write prefix.png with no page number, which is the name loaded
    // here; a failed run gives a null image.
    if (RunTool(QStringLiteral("pdftoppm"), args).Status != 0) return {};
    // Converting to RGB32 gives both renderings one pixel format before ChangedPixels compares
    // them.
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

inline QByteArray PdfText(const QString& pdf) {
    // The output file "-" sends the text to standard output.
    return RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).Out;
}

inline int QpdfCheck(const QString& pdf, const QString& password = {}) {
    QStringList args{"--check"};
    if (!password.isEmpty()) args << "--password=" + password;
    return RunTool(QStringLiteral("qpdf"), args << pdf).Status;
}

// What pdfinfo says of the document (title, author, pages, their sizes and turns, version,
// form, tags), its file size aside.
inline QByteArray DocumentInfo(const QString& pdf) {
    // The file size line is dropped, so two documents whose information matches compare equal even
    // when their lengths differ.
    QByteArrayList kept;
    for (const QByteArray& line : RunTool(QStringLiteral("pdfinfo"), {pdf}).Out.split('\n'))
        if (!line.startsWith("File size:")) kept << line;
    return kept.join('\n');
}

inline int PageCountOf(const QString& pdf) {
    const ToolRun r = RunTool(QStringLiteral("qpdf"), {"--show-npages", pdf});
    // -1 when qpdf fails; toInt gives 0 for output that is not a number.
    return r.Status == 0 ? r.Out.trimmed().toInt() : -1;
}

// Alpha is ignored. With the default threshold of 24, a pixel counts as changed only when some
// channel moves by 25 or more.
inline bool Differs(QRgb a, QRgb b, int threshold) {
    return std::abs(qRed(a) - qRed(b)) > threshold || std::abs(qGreen(a) - qGreen(b)) > threshold ||
           std::abs(qBlue(a) - qBlue(b)) > threshold;
}

// The pixels that differ between two renderings of one page: their bounds, their centroid,
// and how many lie in the upper and left halves of the bounds.
struct Changes {
    // Null until the first changed pixel; the union in the scan grows it.
    QRect Bounds;
    // Mean of pixel centres, in image coordinates with y growing downward.
    double CentroidX = 0;
    double CentroidY = 0;
    int Count = 0;
    int UpperHalf = 0;
    int LeftHalf = 0;
};

inline Changes ChangedPixels(const QImage& before, const QImage& after, int threshold = 24) {
    Changes c;
    double sx = 0;
    double sy = 0;
    auto changed = [&](int x, int y) {
        return Differs(before.pixel(x, y), after.pixel(x, y), threshold);
    };
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (!changed(x, y)) continue;
            c.Bounds |= QRect(x, y, 1, 1);
            // Adding 0.5 uses pixel centres: pixels 10 and 11 average to 11.0.
            sx += x + 0.5;
            sy += y + 0.5;
            ++c.Count;
        }
    // With nothing changed, Bounds stays null and both centroids stay 0.
    if (!c.Count) return c;
    c.CentroidX = sx / c.Count;
    c.CentroidY = sy / c.Count;
    // QRect::right() is left + width - 1, so adding 1 gives the true middle: bounds from 10 to 19
    // give 15, and pixels 10 to 14 count as the left half.
    const double midX = (c.Bounds.left() + c.Bounds.right() + 1) / 2.0;
    const double midY = (c.Bounds.top() + c.Bounds.bottom() + 1) / 2.0;
    // A second pass is needed because the halves depend on bounds known only after the first; it
    // scans only inside them.
    for (int y = c.Bounds.top(); y <= c.Bounds.bottom(); ++y)
        for (int x = c.Bounds.left(); x <= c.Bounds.right(); ++x) {
            if (!changed(x, y)) continue;
            if (y + 0.5 < midY) ++c.UpperHalf;
            if (x + 0.5 < midX) ++c.LeftHalf;
        }
    return c;
}

}  // namespace stamp_test
