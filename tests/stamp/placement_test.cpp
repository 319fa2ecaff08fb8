// The arithmetic of placing a seal: page boxes, turns, user units, page choices and the
// command line's offsets, against values worked out by hand.
#include "stamp/page_geometry.h"
#include "stamp/page_selection.h"
#include "stamp/pdf_stamp.h"
#include "stamp/stamp_error.h"
#include "stamp/stamp_placement.h"

#include <gtest/gtest.h>

using namespace orvan;

namespace {

constexpr double kPt = 72.0 / 25.4;  // points per millimetre

// Where the matrix puts a point of the form.
std::pair<double, double> Apply(const TPdfMatrix& m, double x, double y) {
    return {m.A * x + m.C * y + m.E, m.B * x + m.D * y + m.F};
}

TEST(StampGeometry, RotationIsNormalisedOrRefused) {
    const struct {
        long long In;
        std::optional<int> Out;
    } cases[] = {{0, 0},    {90, 90},           {180, 180},        {270, 270},
                 {360, 0},  {-90, 270},         {-270, 90},        {450, 90},
                 {-720, 0}, {45, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(NormalisedRotation(c.In), c.Out) << c.In;
}

TEST(StampGeometry, CropBoxIsClippedToTheMediaBox) {
    const TPdfRect media{0, 0, 100, 200};
    const auto inside = ClippedRect(NormalisedRect(150, 120, -10, 30), media);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->Llx, 0);
    EXPECT_EQ(inside->Lly, 30);
    EXPECT_EQ(inside->Urx, 100);
    EXPECT_EQ(inside->Ury, 120);
    EXPECT_FALSE(ClippedRect({300, 300, 400, 400}, media));
}

// A seal box of 40 by 20 points whose centre is (120, 70) in its own space, placed 20 mm
// from the right and 15 mm from the top of each page kind: the centre's user-space point and
// where the seal's "up" (its +y) points in user space, worked out by turning the page by hand.
TEST(StampGeometry, SealCentreAndUprightOnEveryTurnAndBox) {
    const TPdfRect seal{100, 60, 140, 80};
    const TStampPlacement placement{TStampCorner::TopRight, 20, 15};
    const double x = 20 * kPt;
    const double y = 15 * kPt;
    const struct {
        const char* Name;
        TPageView Page;
        double Ux, Uy;    // expected centre in user space
        double UpX, UpY;  // the seal's up in user space
    } cases[] = {
        // Unturned: from the box's right edge and top edge.
        {"A4", {{0, 0, 595, 842}, 0, 1}, 595 - x, 842 - y, 0, 1},
        // Crop box away from the origin.
        {"crop", {{100, 150, 400, 600}, 0, 1}, 400 - x, 600 - y, 0, 1},
        // 90: the displayed top is the box's left edge, the displayed right its top edge.
        {"90", {{0, 0, 595, 842}, 90, 1}, y, 842 - x, -1, 0},
        {"90 crop", {{100, 150, 400, 600}, 90, 1}, 100 + y, 600 - x, -1, 0},
        // 180: the displayed top-right corner is the box's bottom-left.
        {"180", {{100, 150, 400, 600}, 180, 1}, 100 + x, 150 + y, 0, -1},
        // 270: the displayed top is the box's right edge, the displayed right its bottom.
        {"270", {{100, 150, 400, 600}, 270, 1}, 400 - y, 150 + x, 1, 0},
        // Two points a unit: the millimetres are half as many units.
        {"UserUnit 2", {{0, 0, 300, 400}, 0, 2}, 300 - x / 2, 400 - y / 2, 0, 1},
    };
    for (const auto& c : cases) {
        const TPdfMatrix m = SealMatrix(c.Page, seal, placement);
        const auto [cx, cy] = Apply(m, 120, 70);
        EXPECT_NEAR(cx, c.Ux, 1e-9) << c.Name;
        EXPECT_NEAR(cy, c.Uy, 1e-9) << c.Name;
        const auto [tx, ty] = Apply(m, 120, 71);
        const double scale = 1 / c.Page.UserUnit;
        EXPECT_NEAR(tx - cx, c.UpX * scale, 1e-9) << c.Name;
        EXPECT_NEAR(ty - cy, c.UpY * scale, 1e-9) << c.Name;
    }
}

TEST(StampGeometry, EachCornerMeasuresFromItsOwnEdges) {
    const TPageView page{{0, 0, 600, 800}, 0, 1};
    const TPdfRect seal{0, 0, 10, 10};
    const struct {
        TStampCorner Corner;
        double Ux, Uy;
    } cases[] = {{TStampCorner::TopRight, 600 - 10 * kPt, 800 - 20 * kPt},
                 {TStampCorner::TopLeft, 10 * kPt, 800 - 20 * kPt},
                 {TStampCorner::BottomRight, 600 - 10 * kPt, 20 * kPt},
                 {TStampCorner::BottomLeft, 10 * kPt, 20 * kPt}};
    for (const auto& c : cases) {
        const TPdfMatrix m = SealMatrix(page, seal, {c.Corner, 10, 20});
        const auto [cx, cy] = Apply(m, 5, 5);
        EXPECT_NEAR(cx, c.Ux, 1e-9) << StampCornerCaption(c.Corner).toStdString();
        EXPECT_NEAR(cy, c.Uy, 1e-9) << StampCornerCaption(c.Corner).toStdString();
    }
}

TEST(StampGeometry, DisplayedSizeAndWhetherTheSealFits) {
    const TPageView a4Turned{{0, 0, 210 * kPt, 297 * kPt}, 90, 1};
    const TSizeMm size = DisplayedSizeMm(a4Turned);
    EXPECT_NEAR(size.Horizontal, 297, 1e-9);
    EXPECT_NEAR(size.Vertical, 210, 1e-9);
    EXPECT_NEAR(DisplayedSizeMm({{0, 0, 100, 50}, 0, 2}).Horizontal, 200 / kPt, 1e-9);
    // A 20 mm seal 10 mm from an edge touches it; 9.9 mm puts it over.
    const double seal = 20 * kPt;
    EXPECT_TRUE(SealFitsOnPage(a4Turned, seal, seal, {TStampCorner::TopLeft, 10, 10}));
    EXPECT_FALSE(SealFitsOnPage(a4Turned, seal, seal, {TStampCorner::TopLeft, 9.9, 10}));
    EXPECT_FALSE(SealFitsOnPage(a4Turned, seal, seal, {TStampCorner::BottomRight, 10, 9.9}));
    // 200 mm from the right of a page 210 mm high but 297 mm wide as displayed.
    EXPECT_TRUE(SealFitsOnPage(a4Turned, seal, seal, {TStampCorner::TopRight, 200, 100}));
    EXPECT_FALSE(SealFitsOnPage(a4Turned, seal, seal, {TStampCorner::TopRight, 100, 201}));
}

TEST(PageSelection, ParsedAndResolvedAgainstTheDocument) {
    const struct {
        const char* Text;
        int Count;
        std::vector<int> Pages;
    } cases[] = {{"all", 3, {1, 2, 3}}, {"first", 3, {1}},          {"last", 3, {3}},
                 {"2", 3, {2}},         {"1,3-5", 6, {1, 3, 4, 5}}, {" 5 , 1-2 ,2", 5, {1, 2, 5}},
                 {"4-4", 4, {4}}};
    for (const auto& c : cases) {
        const auto selection = ParsePageSelection(QString::fromUtf8(c.Text));
        ASSERT_TRUE(selection) << c.Text;
        EXPECT_EQ(SelectedPages(*selection, c.Count, 1), c.Pages) << c.Text;
    }
    EXPECT_EQ(SelectedPages(TPageSelection{}, 9, 7), std::vector<int>{7});
    for (const char* bad :
         {"", "0", "-1", "3-1", "1,,2", "1-2-3", "x", "2a", "99999999999", "first,2", "1 2"})
        EXPECT_FALSE(ParsePageSelection(QString::fromUtf8(bad))) << bad;
}

TEST(PageSelection, APageOutsideTheDocumentIsNamedWithTheCount) {
    const struct {
        const char* Text;
        int Count;
        int Missing;
    } cases[] = {{"7", 5, 7},     {"2-9", 5, 9}, {"1,6", 5, 6},
                 {"first", 0, 1}, {"all", 0, 1}, {"1-2000000000", 3, 2000000000}};
    for (const auto& c : cases) {
        try {
            SelectedPages(*ParsePageSelection(QString::fromUtf8(c.Text)), c.Count, 1);
            ADD_FAILURE() << c.Text;
        } catch (const StampRefusedError& e) {
            EXPECT_EQ(e.reason(), TStampRefusal::NoSuchPage);
            EXPECT_EQ(e.message(), NoSuchPageMessage(c.Missing, c.Count)) << c.Text;
        }
    }
    EXPECT_EQ(NoSuchPageMessage(7, 5),
              QStringLiteral("ページ 7 はありません（この文書は 5 ページです）。"));
    EXPECT_THROW(SelectedPages(TPageSelection{}, 3, 4), StampRefusedError);
}

TEST(StampPlacement, OffsetsAndCornerNames) {
    const auto offset = ParseStampOffset(QStringLiteral("20.5, 15"));
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->XMm, 20.5);
    EXPECT_EQ(offset->YMm, 15);
    for (const char* bad : {"20", "20,", ",15", "20,15,3", "-1,5", "a,b", "inf,3", "nan,1"})
        EXPECT_FALSE(ParseStampOffset(QString::fromUtf8(bad))) << bad;
    for (const QString& name : StampCornerNames())
        EXPECT_EQ(StampCornerNames()[qsizetype(*StampCornerByName(name))], name);
    EXPECT_EQ(StampCornerByName(QStringLiteral("top-right")), TStampCorner::TopRight);
    EXPECT_FALSE(StampCornerByName(QStringLiteral("middle")));
}

TEST(StampPlacement, TheStampedCopysDefaultNameStandsBesideTheOriginal) {
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {{"/docs/invoice.pdf", "/docs/invoice_押印.pdf"},
                 {"見積書.PDF", "見積書_押印.PDF"},
                 {"a.b/report.v2.pdf", "a.b/report.v2_押印.pdf"},
                 {"/docs/scan", "/docs/scan_押印.pdf"}};
    for (const auto& c : cases)
        EXPECT_EQ(StampedFileName(QString::fromUtf8(c.In)), QString::fromUtf8(c.Out)) << c.In;
}

}  // namespace
