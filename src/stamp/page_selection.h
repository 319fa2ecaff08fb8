#pragma once
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace orvan {

// Which pages get the seal: この頁 (the page the dialog shows), 全頁, 最初の頁, 最後の頁, or a
// list of pages and ranges ("1,3-5").
enum class TPageChoice { Current, All, First, Last, List };

struct TPageSelection {
    TPageChoice Choice = TPageChoice::Current;
    std::vector<std::pair<int, int>> Ranges;  // List: first and last page, from 1
};

// "all", "first", "last", a page "3" or a list "1,3-5" (blanks allowed around the numbers).
// nullopt for anything else: a page 0, a range that runs backwards, a number beyond int.
std::optional<TPageSelection> ParsePageSelection(const QString& text);

// The pages the selection picks in a document of pageCount pages, from 1, ascending, each
// once; currentPage is この頁. Throws StampRefusedError naming the page and the count when
// one is not in the document.
std::vector<int> SelectedPages(const TPageSelection& selection, int pageCount, int currentPage);

// "ページ 7 はありません（この文書は 5 ページです）。"
QString NoSuchPageMessage(int page, int pageCount);

}  // namespace orvan
