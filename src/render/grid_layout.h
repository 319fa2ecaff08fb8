#pragma once
#include <vector>

#include "model/rect.h"

// The square company seal's grid (角印, FrameShape 4): every character in a cell of its own,
// columns read from right to left and top to bottom. Pure arithmetic: no fonts here.
namespace orvan {

// How many characters each column holds, right-hand column first, for one line of count
// characters: the most columns that are no more than the rows, the characters shared as
// evenly as they go with the spare ones in the right-hand columns (read first).
std::vector<int> GridColumns(int count);

// The widest and the narrowest a character is stretched to: width over height.
constexpr double kMaxCellAspect = 2.0;
constexpr double kMinCellAspect = 0.5;

struct TGridLayout {
    int Columns = 0;
    int Rows = 0;
    // Parallel to the lines' characters: each one's box, its cell with the aspect kept
    // within kMinCellAspect..kMaxCellAspect (centred in the cell where it is cut).
    std::vector<std::vector<TRect>> Boxes;
};

// lineLengths are the characters of each text line. Several lines are the columns as the
// user broke them, one line is cut by GridColumns. The grid shares area evenly into
// Columns by Rows cells (Rows: the longest column); a column shorter than that is centred.
TGridLayout LayoutGrid(const std::vector<int>& lineLengths, const TRect& area);

}  // namespace orvan
