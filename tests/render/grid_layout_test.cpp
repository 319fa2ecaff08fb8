// The 角印's grid: reading order, the spare characters, and no character stretched beyond
// 1:2 either way, for every count a 角印 has.
#include "render/grid_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace orvan;

namespace {

int Left(const TRect& r) { return r.Left; }
double MiddleY(const TRect& r) { return (r.Top + r.Bottom) / 2.0; }

void ExpectAspectKept(const TRect& r) {
    const double w = r.Right - r.Left, h = r.Bottom - r.Top;
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    EXPECT_LE(w / h, kMaxCellAspect);
    EXPECT_GE(w / h, kMinCellAspect);
}

}  // namespace

TEST(GridLayout, ColumnsForOneLineAreNoMoreThanRowsWithTheSpareOnTheRight) {
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        const std::vector<int> columns = GridColumns(n);
        ASSERT_FALSE(columns.empty());
        EXPECT_EQ(std::accumulate(columns.begin(), columns.end(), 0), n);
        const int rows = *std::max_element(columns.begin(), columns.end());
        const int cols = int(columns.size());
        EXPECT_LE(cols, rows);
        // Right-hand columns first: never shorter than a column to their left, by at most one.
        EXPECT_TRUE(std::is_sorted(columns.rbegin(), columns.rend()));
        EXPECT_LE(columns.front() - columns.back(), 1);
        // One more column would leave more columns than rows.
        EXPECT_GT(cols + 1, (n + cols) / (cols + 1));
    }
    EXPECT_EQ(GridColumns(11), (std::vector<int>{4, 4, 3}));  // 株式会社オルヴァン之印
    EXPECT_EQ(GridColumns(4), (std::vector<int>{2, 2}));
    EXPECT_EQ(GridColumns(0), std::vector<int>{});
}

TEST(GridLayout, OneLineIsReadDownEachColumnFromRightToLeft) {
    const TRect areas[] = {{0, 0, 210, 210}, {10, 20, 110, 320}, {0, 0, 400, 30}, {5, 5, 25, 300}};
    for (const TRect& area : areas) {
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE(std::to_string(n) + " in " + std::to_string(area.Right - area.Left) + "x" +
                         std::to_string(area.Bottom - area.Top));
            const TGridLayout grid = LayoutGrid({n}, area);
            ASSERT_EQ(grid.Boxes.size(), 1u);
            const auto& boxes = grid.Boxes[0];
            ASSERT_EQ(int(boxes.size()), n);
            const std::vector<int> columns = GridColumns(n);
            EXPECT_EQ(grid.Columns, int(columns.size()));
            std::size_t k = 0;
            for (std::size_t j = 0; j < columns.size(); ++j) {
                const std::size_t first = k;
                for (int row = 0; row < columns[j]; ++row, ++k) {
                    const TRect& b = boxes[k];
                    ExpectAspectKept(b);
                    EXPECT_GE(b.Left, area.Left);
                    EXPECT_LE(b.Right, area.Right);
                    EXPECT_GE(b.Top, area.Top);
                    EXPECT_LE(b.Bottom, area.Bottom);
                    if (row > 0) {
                        EXPECT_GE(b.Top, boxes[k - 1].Bottom);     // below the one before
                        EXPECT_EQ(Left(b), Left(boxes[k - 1]));   // in the same column
                    }
                }
                // Each column to the left of the one before.
                if (j > 0) {
                    EXPECT_LE(boxes[first].Right, boxes[first - 1].Left) << j;
                }
                // Every column, the short one too, centred up and down.
                const double middle = (MiddleY(boxes[first]) + MiddleY(boxes[k - 1])) / 2;
                EXPECT_NEAR(middle, (area.Top + area.Bottom) / 2.0, 1.0);
            }
        }
    }
}

TEST(GridLayout, TheUsersLineBreaksAreTheColumns) {
    const TGridLayout grid = LayoutGrid({4, 5, 2}, {0, 0, 150, 200});
    EXPECT_EQ(grid.Columns, 3);
    EXPECT_EQ(grid.Rows, 5);
    ASSERT_EQ(grid.Boxes.size(), 3u);
    for (std::size_t line = 0; line < 3; ++line) {
        for (const TRect& b : grid.Boxes[line]) {
            ExpectAspectKept(b);
            // Line 0 is the right-hand column.
            EXPECT_EQ(b.Left, 150 * (2 - int(line)) / 3) << line;
        }
    }
    // The two-character column stands centred: its middle on the area's.
    EXPECT_NEAR((grid.Boxes[2].front().Top + grid.Boxes[2].back().Bottom) / 2.0, 100, 1.0);
    // An area of no size gives boxes of none, never a crash.
    const TGridLayout none = LayoutGrid({3}, {0, 0, 0, 10});
    ASSERT_EQ(none.Boxes[0].size(), 3u);
    EXPECT_EQ(none.Boxes[0][0].Right - none.Boxes[0][0].Left, 0);
}
