// Stamping pages of every kind, checked on the pages as poppler displays them: the only
// pixels that change are the seal's, its centre lies at the millimetres asked for from the
// corner asked for, it stands upright at its real size, and the rest of the document (its
// text, its page count, its soundness for qpdf, the input file) stays as it was.
#include "stamp/pdf_document.h"
#include "stamp/pdf_stamp.h"
#include "stamp/stamp_placement.h"
#include "stamp/test_pdfs.h"
#include "support/temp_folder.h"

#include "model/sjis.h"
#include "output/export_scaled.h"

#include <gtest/gtest.h>

using namespace orvan;
using namespace stamp_test;

namespace {

constexpr double kSealWidthMm = 20;
constexpr double kSealHeightMm = 10;

struct PageKind {
    const char* Name;
    std::vector<TestPage> Pages;
    int Page;  // the page stamped
    TStampPlacement Placement;
    PdfOptions Options = {};
    // What the page looks like in a reader that ignores a Q without its q, as the stamped
    // page shows it; poppler drops such a page's text (empty: the input itself).
    std::vector<TestPage> AsReadersShowIt = {};
};

TestPage Page(std::array<double, 4> media, std::optional<long long> rotate = std::nullopt,
              std::optional<std::array<double, 4>> crop = std::nullopt, std::string prelude = {}) {
    TestPage p;
    p.MediaBox = media;
    p.Rotate = rotate;
    p.CropBox = crop;
    p.Prelude = std::move(prelude);
    return p;
}

TestPage NoContentPage() {
    TestPage p;
    p.NoContent = true;
    return p;
}

const std::array<double, 4> kA4{0, 0, kA4Width, kA4Height};
const std::array<double, 4> kA4Landscape{0, 0, kA4Height, kA4Width};
const std::array<double, 4> kLetter{0, 0, 612, 792};
const std::array<double, 4> kA3{0, 0, 297 * kPointsPerMm, 420 * kPointsPerMm};

// Where the seal's centre is, in pixels of the displayed page, for the placement.
QPointF ExpectedCentre(const QImage& page, int dpi, const TStampPlacement& p) {
    const double px = dpi / 25.4;
    const bool right = p.Corner == TStampCorner::TopRight || p.Corner == TStampCorner::BottomRight;
    const bool bottom =
        p.Corner == TStampCorner::BottomRight || p.Corner == TStampCorner::BottomLeft;
    return {right ? page.width() - p.XMm * px : p.XMm * px,
            bottom ? page.height() - p.YMm * px : p.YMm * px};
}

void CheckStampedPage(const QString& original, const QString& stamped, int page, int dpi,
                      const TStampPlacement& placement, const char* name) {
    SCOPED_TRACE(name);
    const QImage before = RenderPage(original, page, dpi);
    const QImage after = RenderPage(stamped, page, dpi);
    ASSERT_FALSE(before.isNull());
    ASSERT_EQ(before.size(), after.size());
    const Changes c = ChangedPixels(before, after);
    ASSERT_GT(c.Count, 0);
    const double px = dpi / 25.4;
    // Upright and at its real size: as wide and as high as the seal, not the other way.
    EXPECT_NEAR(c.Bounds.width(), kSealWidthMm * px, 2.0);
    EXPECT_NEAR(c.Bounds.height(), kSealHeightMm * px, 2.0);
    // Every change inside the seal's rectangle (two pixels of antialiasing to spare).
    const QPointF centre = ExpectedCentre(before, dpi, placement);
    const QRectF expected(centre.x() - kSealWidthMm * px / 2 - 2,
                          centre.y() - kSealHeightMm * px / 2 - 2, kSealWidthMm * px + 4,
                          kSealHeightMm * px + 4);
    EXPECT_TRUE(expected.contains(QRectF(c.Bounds))) << "changes outside the seal";
    // The seal's centre (the middle of its ink, whose ring runs along its edge) at the
    // millimetres asked for.
    const QPointF inkCentre((c.Bounds.left() + c.Bounds.right() + 1) / 2.0,
                            (c.Bounds.top() + c.Bounds.bottom() + 1) / 2.0);
    EXPECT_NEAR(inkCentre.x() / px, centre.x() / px, 0.3);
    EXPECT_NEAR(inkCentre.y() / px, centre.y() / px, 0.3);
    // The seal's block sits in its top-left quarter, its ring is even: more ink in the upper
    // and in the left half only when the seal is upright.
    EXPECT_GT(c.UpperHalf, c.Count - c.UpperHalf + c.Count / 20);
    EXPECT_GT(c.LeftHalf, c.Count - c.LeftHalf + c.Count / 20);
}

void CheckDocumentKept(const QString& original, const QString& stamped, const QByteArray& input) {
    EXPECT_EQ(ReadBytes(original), input) << "the input changed";
    EXPECT_EQ(PdfText(stamped), PdfText(original));
    EXPECT_EQ(PageCountOf(stamped), PageCountOf(original));
    EXPECT_EQ(DocumentInfo(stamped), DocumentInfo(original));
    EXPECT_EQ(QpdfCheck(stamped), 0);
}

TEST(StampPages, EveryPageKindGetsTheSealWhereAskedUprightAndNothingElseChanges) {
    const PageKind kinds[] = {
        {"A4 portrait", {Page(kA4)}, 1, {TStampCorner::TopRight, 20, 15}},
        {"A4 landscape", {Page(kA4Landscape)}, 1, {TStampCorner::BottomLeft, 30, 25}},
        {"Letter", {Page(kLetter)}, 1, {TStampCorner::TopLeft, 25.4, 12.7}},
        {"Rotate 90", {Page(kA4, 90)}, 1, {TStampCorner::TopRight, 20, 15}},
        {"Rotate 180", {Page(kA4, 180)}, 1, {TStampCorner::BottomRight, 40, 30}},
        {"Rotate 270", {Page(kA4, 270)}, 1, {TStampCorner::TopLeft, 20, 15}},
        {"Rotate -90", {Page(kA4, -90)}, 1, {TStampCorner::TopRight, 20, 15}},
        {"Rotate 450", {Page(kA4, 450)}, 1, {TStampCorner::BottomLeft, 50, 20}},
        {"CropBox off the origin",
         {Page(kA4, std::nullopt, {{100, 150, 400, 600}})},
         1,
         {TStampCorner::TopRight, 20, 15}},
        {"CropBox corners reversed, turned 90",
         {Page(kA4, 90, {{400, 600, 100, 150}})},
         1,
         {TStampCorner::BottomRight, 15, 20}},
        {"CropBox beyond the media box",
         {Page(kLetter, 270, {{-50, 100, 700, 700}})},
         1,
         {TStampCorner::TopLeft, 12, 8}},
        {"Rotate inherited from the page tree",
         {Page(kA4)},
         1,
         {TStampCorner::TopRight, 20, 15},
         InheritedRotation(90)},
        {"resources inherited from the page tree",
         {Page(kA4), Page(kA4)},
         2,
         {TStampCorner::TopLeft, 20, 15},
         SharedResources()},
        {"a page without content",
         {Page(kA4), NoContentPage()},
         2,
         {TStampCorner::TopLeft, 20, 15}},
        {"content that leaves two q open, a scale between",
         {Page(kA4, std::nullopt, std::nullopt, "q 3 0 0 3 50 50 cm q 0 0 1 rg")},
         1,
         {TStampCorner::TopRight, 20, 15}},
        {"content with a stray Q first",
         {Page(kA4, std::nullopt, std::nullopt, "Q Q 0.5 0 0 0.5 0 0 cm q")},
         1,
         {TStampCorner::BottomRight, 20, 15},
         {},
         {Page(kA4, std::nullopt, std::nullopt, "0.5 0 0 0.5 0 0 cm q")}},
        {"page 3 of mixed sizes",
         {Page(kA4), Page(kA3, 90), Page(kLetter, 180), Page(kA4Landscape)},
         3,
         {TStampCorner::BottomLeft, 25, 15}},
    };
    const QByteArray seal = MakeSealPdf(kSealWidthMm, kSealHeightMm);
    for (const PageKind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        TempFolder dir;
        const QByteArray input = MakePdf(kind.Pages, kind.Options);
        ASSERT_TRUE(WriteBytes(dir.file("in.pdf"), input));
        TStampRequest request;
        request.Input = dir.file("in.pdf");
        request.Output = dir.file("out.pdf");
        request.SealPdf = seal;
        request.Placement = kind.Placement;
        request.Pages = {TPageChoice::Current, {}};
        request.CurrentPage = kind.Page;
        const TStampReport report = StampPdfFile(request);
        EXPECT_EQ(report.Pages, std::vector<int>{kind.Page});
        EXPECT_TRUE(report.Repairs.isEmpty()) << report.Repairs.join('\n').toStdString();
        QString reference = request.Input;
        if (!kind.AsReadersShowIt.empty()) {
            reference = dir.file("reference.pdf");
            ASSERT_TRUE(WriteBytes(reference, MakePdf(kind.AsReadersShowIt, kind.Options)));
        }
        CheckStampedPage(reference, request.Output, kind.Page, 150, kind.Placement, kind.Name);
        for (int other = 1; other <= int(kind.Pages.size()); ++other) {
            if (other != kind.Page) {
                EXPECT_EQ(RenderPage(request.Input, other, 30),
                          RenderPage(request.Output, other, 30))
                    << "page " << other;
            }
        }
        if (kind.AsReadersShowIt.empty())
            CheckDocumentKept(request.Input, request.Output, input);
        else
            EXPECT_EQ(ReadBytes(request.Input), input);
    }
}

TEST(StampPages, AllPagesOfMixedSizesEachFromTheirOwnCornerAt300Dpi) {
    TempFolder dir;
    const std::vector<TestPage> pages = {Page(kA4), Page(kA4Landscape, 270),
                                         Page(kLetter, 90, {{36, 36, 576, 756}})};
    const QByteArray input = MakePdf(pages);
    ASSERT_TRUE(WriteBytes(dir.file("in.pdf"), input));
    TStampRequest request;
    request.Input = dir.file("in.pdf");
    request.Output = dir.file("out.pdf");
    request.SealPdf = MakeSealPdf(kSealWidthMm, kSealHeightMm);
    request.Placement = {TStampCorner::BottomRight, 30, 20};
    request.Pages = *ParsePageSelection(QStringLiteral("all"));
    EXPECT_EQ(StampPdfFile(request).Pages, (std::vector<int>{1, 2, 3}));
    for (int page = 1; page <= 3; ++page)
        CheckStampedPage(request.Input, request.Output, page, 300, request.Placement,
                         qPrintable(QStringLiteral("page %1").arg(page)));
    CheckDocumentKept(request.Input, request.Output, input);
}

// The program's own seal: the stamped region is the seal as poppler draws it alone, pixel
// for pixel in size and in where its ink lies, so it is upright and at its real size.
TEST(StampPages, TheProgramsSealLooksAsItDoesAlone) {
    TempFolder dir;
    TSealDesign design = NewDesign("IPAMincho", "IPAGothic");
    design.Lines = ToSjis(QStringLiteral("山"));
    const QByteArray seal = ScaledSealBytes(design, dir.path(), {TOutputKind::Pdf, 0, false});
    ASSERT_TRUE(WriteBytes(dir.file("seal.pdf"), seal));
    const QImage alone = RenderPage(dir.file("seal.pdf"), 1, 300);
    ASSERT_FALSE(alone.isNull());

    const QByteArray input = MakePdf({Page(kA4, 90)});
    ASSERT_TRUE(WriteBytes(dir.file("in.pdf"), input));
    TStampRequest request;
    request.Input = dir.file("in.pdf");
    request.Output = dir.file("out.pdf");
    request.SealPdf = seal;
    request.Placement = {TStampCorner::TopRight, 25, 20};
    StampPdfFile(request);
    const Changes stamped =
        ChangedPixels(RenderPage(request.Input, 1, 300), RenderPage(request.Output, 1, 300));
    // The seal alone: its ink against white, found the same way.
    QImage white(alone.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    const Changes ink = ChangedPixels(white, alone);
    ASSERT_GT(ink.Count, 0);
    EXPECT_NEAR(stamped.Bounds.width(), ink.Bounds.width(), 2);
    EXPECT_NEAR(stamped.Bounds.height(), ink.Bounds.height(), 2);
    EXPECT_NEAR(stamped.Count, ink.Count, ink.Count * 0.03);
    // The centroid sits at the same place within the ink's bounds (山 is heavier below).
    EXPECT_NEAR(stamped.CentroidX - stamped.Bounds.left(), ink.CentroidX - ink.Bounds.left(), 1.5);
    EXPECT_NEAR(stamped.CentroidY - stamped.Bounds.top(), ink.CentroidY - ink.Bounds.top(), 1.5);
    // The seal's page centre (the middle of its PDF page) at 25 mm from the right, 20 from
    // the top of the displayed page.
    const double px = 300 / 25.4;
    const QImage page = RenderPage(request.Output, 1, 300);
    const double inkMiddleX = ink.Bounds.left() + ink.Bounds.width() / 2.0;
    const double inkMiddleY = ink.Bounds.top() + ink.Bounds.height() / 2.0;
    const double sealX = stamped.Bounds.left() + (alone.width() / 2.0 - ink.Bounds.left()) +
                         (stamped.Bounds.width() / 2.0 - (inkMiddleX - ink.Bounds.left()));
    const double sealY = stamped.Bounds.top() + (alone.height() / 2.0 - ink.Bounds.top()) +
                         (stamped.Bounds.height() / 2.0 - (inkMiddleY - ink.Bounds.top()));
    EXPECT_NEAR((page.width() - sealX) / px, 25, 0.3);
    EXPECT_NEAR(sealY / px, 20, 0.3);
    CheckDocumentKept(request.Input, request.Output, input);
}

// Ink as ink: with Multiply the page's black shows through the seal unchanged; without it,
// the seal covers the black; at half opacity on white the red is half as deep.
TEST(StampPages, MultiplyAndOpacityLayTheSealAsInk) {
    // A black block under the whole seal: 20 mm from the right, 15 from the top.
    const double x = kA4Width - 20 * kPointsPerMm;
    const double y = kA4Height - 15 * kPointsPerMm;
    const std::string block = "0 g " + Num(x - 15 * kPointsPerMm) + " " +
                              Num(y - 8 * kPointsPerMm) + " " + Num(30 * kPointsPerMm) + " " +
                              Num(16 * kPointsPerMm) + " re f";
    const struct {
        const char* Name;
        bool Multiply;
        double Opacity;
        std::string Prelude;
        bool BlackKept;
        int Green;  // of the ring's middle on white; -1 where it is on black
    } cases[] = {
        {"multiply over black", true, 1.0, block, true, -1},
        {"normal over black", false, 1.0, block, false, -1},
        {"multiply on white", true, 1.0, "", true, 0},
        {"half opacity on white", true, 0.5, "", true, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder dir;
        ASSERT_TRUE(WriteBytes(dir.file("in.pdf"),
                               MakePdf({Page(kA4, std::nullopt, std::nullopt, c.Prelude)})));
        TStampRequest request;
        request.Input = dir.file("in.pdf");
        request.Output = dir.file("out.pdf");
        request.SealPdf = MakeSealPdf(kSealWidthMm, kSealHeightMm);
        request.Placement = {TStampCorner::TopRight, 20, 15, c.Opacity, c.Multiply};
        StampPdfFile(request);
        const Changes changes =
            ChangedPixels(RenderPage(request.Input, 1, 100), RenderPage(request.Output, 1, 100));
        EXPECT_EQ(changes.Count == 0, c.BlackKept && !c.Prelude.empty());
        if (c.Green >= 0) {
            // The middle of the ring's top side: 0.75 mm under the seal's top edge.
            const QImage page = RenderPage(request.Output, 1, 100);
            const double px = 100 / 25.4;
            const QRgb ring = page.pixel(int(page.width() - 20 * px), int((15 - 5 + 0.75) * px));
            EXPECT_GT(qRed(ring), 240);
            EXPECT_NEAR(qGreen(ring), c.Green, 12);
        }
    }
}

}  // namespace

namespace {

// A long document: every one of its thousand pages gets the seal, and it stays whole.
TEST(StampPages, AThousandPagesAllStamped) {
    TempFolder dir;
    std::vector<TestPage> pages(1000);
    pages[499].Rotate = 90;
    const QByteArray input = MakePdf(pages);
    ASSERT_TRUE(WriteBytes(dir.file("in.pdf"), input));
    TStampRequest request;
    request.Input = dir.file("in.pdf");
    request.Output = dir.file("out.pdf");
    request.SealPdf = MakeSealPdf(kSealWidthMm, kSealHeightMm);
    request.Pages = *ParsePageSelection(QStringLiteral("all"));
    EXPECT_EQ(StampPdfFile(request).Pages.size(), 1000u);
    for (int page : {1, 500, 1000})
        CheckStampedPage(request.Input, request.Output, page, 100, request.Placement,
                         qPrintable(QStringLiteral("page %1").arg(page)));
    CheckDocumentKept(request.Input, request.Output, input);
}

}  // namespace
