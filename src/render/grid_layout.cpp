#include "render/grid_layout.h"

#include <algorithm>
#include <cstdint>

namespace orvan {
namespace {

using i64 = std::int64_t;

// The box of a cell: the cell, cut to the widest or narrowest aspect and centred. The width
// is cut against the grid's row height rather than the cell's own (which differs by a pixel
// from row to row), so that a column's boxes stand in one line.
TRect KeptAspect(i64 left, i64 top, i64 right, i64 bottom, i64 rowHeight) {
    const i64 w = right - left;
    const i64 h = bottom - top;
    if (w > 2 * rowHeight) {
        left += (w - 2 * rowHeight) / 2;
        right = left + 2 * rowHeight;
    }
    if (h > 2 * w) {
        top += (h - 2 * w) / 2;
        bottom = top + 2 * w;
    }
    return {int(left), int(top), int(right), int(bottom)};
}

}  // namespace

std::vector<int> GridColumns(int count) {
    if (count <= 0) return {};
    int columns = 1;
    while (columns + 1 <= (count + columns) / (columns + 1)) ++columns;
    std::vector<int> lengths(std::size_t(columns), count / columns);
    for (int j = 0; j < count % columns; ++j) ++lengths[std::size_t(j)];
    return lengths;
}

TGridLayout LayoutGrid(const std::vector<int>& lineLengths, const TRect& area) {
    TGridLayout grid;
    grid.Boxes.resize(lineLengths.size());
    for (std::size_t i = 0; i < lineLengths.size(); ++i)
        grid.Boxes[i].resize(std::size_t(std::max(0, lineLengths[i])));
    // Each column as (line, first character, length).
    struct TColumn {
        std::size_t Line;
        int First;
        int Length;
    };
    std::vector<TColumn> columns;
    if (lineLengths.size() == 1) {
        int first = 0;
        for (int length : GridColumns(lineLengths[0])) {
            columns.push_back({0, first, length});
            first += length;
        }
    } else {
        for (std::size_t i = 0; i < lineLengths.size(); ++i)
            columns.push_back({i, 0, std::max(0, lineLengths[i])});
    }
    grid.Columns = int(columns.size());
    for (const TColumn& c : columns) grid.Rows = std::max(grid.Rows, c.Length);
    const i64 width = i64(area.Right) - area.Left;
    const i64 height = i64(area.Bottom) - area.Top;
    if (grid.Columns == 0 || grid.Rows == 0 || width <= 0 || height <= 0) return grid;
    const i64 cols = grid.Columns, rows = grid.Rows;
    for (i64 j = 0; j < cols; ++j) {
        const TColumn& c = columns[std::size_t(j)];
        // Column j counts from the right.
        const i64 left = area.Left + width * (cols - 1 - j) / cols;
        const i64 right = area.Left + width * (cols - j) / cols;
        // In half cells, so that a column shorter by an odd number is centred too.
        const i64 shift = rows - c.Length;
        for (i64 k = 0; k < c.Length; ++k) {
            const i64 top = area.Top + height * (2 * k + shift) / (2 * rows);
            const i64 bottom = area.Top + height * (2 * k + 2 + shift) / (2 * rows);
            grid.Boxes[c.Line][std::size_t(c.First + k)] = KeptAspect(left, top, right, bottom, height / rows);
        }
    }
    return grid;
}

}  // namespace orvan
