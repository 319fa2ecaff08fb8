/*
 * Turns the text of a page field into a selection, and a selection into the sorted pages of a
 * document. ParsePageSelection checks only the form of the text and never yields Current;
 * SelectedPages checks the pages against the document and refuses with NoSuchPageMessage's text.
 */
#include "stamp/page_selection.h"

#include "stamp/stamp_error.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace orvan {
namespace {

// Empty text, anything toInt rejects (letters, a number beyond int) and values below 1 give
// nullopt, so "", "x" and "0" all fail.
std::optional<int> PageNumber(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 1) return std::nullopt;
    return n;
}

}  // namespace

std::optional<TPageSelection> ParsePageSelection(const QString& text) {
    const QString t = text.trimmed();
    // The keywords match exactly after trimming; "All" is not one of them, falls through to the
    // list parse and fails there.
    if (t == QLatin1String("all")) return TPageSelection{TPageChoice::All, {}};
    if (t == QLatin1String("first")) return TPageSelection{TPageChoice::First, {}};
    if (t == QLatin1String("last")) return TPageSelection{TPageChoice::Last, {}};
    TPageSelection selection{TPageChoice::List, {}};
    // Each comma item is one page or one range. An empty item ("1,,2", a trailing comma, or an
    // empty whole text) fails PageNumber. A lone "3" splits into one end, so front and back are
    // both 3 and give the range (3, 3).
    for (const QString& item : t.split(QLatin1Char(','))) {
        const QStringList ends = item.split(QLatin1Char('-'));
        if (ends.size() > 2) return std::nullopt;
        const std::optional<int> first = PageNumber(ends.front());
        const std::optional<int> last = PageNumber(ends.back());
        if (!first || !last || *last < *first) return std::nullopt;
        selection.Ranges.emplace_back(*first, *last);
    }
    return selection;
}

QString NoSuchPageMessage(int page, int pageCount) {
    return QCoreApplication::translate("PageSelection",
                                       "ページ %1 はありません（この文書は %2 ページです）。")
        .arg(page)
        .arg(pageCount);
}

std::vector<int> SelectedPages(const TPageSelection& selection, int pageCount, int currentPage) {
    auto check = [&](int page) {
        if (page < 1 || page > pageCount)
            throw StampRefusedError(NoSuchPageMessage(page, pageCount), TStampRefusal::NoSuchPage);
    };
    std::vector<int> pages;
    switch (selection.Choice) {
        case TPageChoice::Current: check(currentPage); return {currentPage};
        case TPageChoice::First: check(1); return {1};
        case TPageChoice::Last: check(pageCount); return {pageCount};
        // A document of 0 pages is refused here through check(1) instead of giving an empty list.
        case TPageChoice::All:
            check(1);
            for (int p = 1; p <= pageCount; ++p) pages.push_back(p);
            return pages;
        case TPageChoice::List:
            for (const auto& [first, last] : selection.Ranges) {
                // The end of a range names the page a user would miss; check it before
                // walking a range that may be absurdly long.
                check(first);
                check(last);
                // Overlapping ranges repeat pages: "3-5,4" walks 3, 4, 5, 4, and the sort and
                // unique below leave 3, 4, 5.
                for (int p = first; p <= last; ++p) pages.push_back(p);
            }
            std::sort(pages.begin(), pages.end());
            pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
            return pages;
    }
    // Reached only for a Choice outside the enumerators; the result is then empty.
    return pages;
}

}  // namespace orvan
