/*
 * Turns the font database's families into the two Shift-JIS font lists and tells whether a family
 * can show its own name. FontListsOf converts, strips and cuts each name, routes it by its
 * Japanese flag, then sorts both lists with SortFontList on FoldedKey's case-folded keys;
 * BuildFontLists supplies the installed families.
 */
#include "render/font_enumeration.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <cctype>

#include "model/sjis.h"

namespace orvan {
namespace {

// The name with the ASCII letters of its single-byte characters folded to lower case: two
// names have equal keys exactly when SameTextNoCase holds for them.
std::string FoldedKey(const std::string& name) {
    std::string key = name;
    // A byte after a lead byte is the second half of a double-byte character and may fall in
    // 'A'..'Z'; it is left as it is, so two different characters never fold to one key.
    bool trailNext = false;
    for (char& c : key) {
        const bool trail = trailNext;
        trailNext = !trail && IsLeadRange(static_cast<unsigned char>(c));
        if (!trail && !trailNext && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return key;
}

}  // namespace

void SortFontList(std::vector<std::string>& list) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(list.size());
    for (std::string& name : list) keyed.emplace_back(FoldedKey(name), std::move(name));
    // Bytes compare unsigned, so Shift-JIS bytes from 0x80 up sort after ASCII whatever the sign
    // of char.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(
            a.first.begin(), a.first.end(), b.first.begin(), b.first.end(), [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
    });
    list.clear();
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        // Adjacent equal keys mean a case duplicate; only the first in input order stays.
        if (i > 0 && keyed[i].first == keyed[i - 1].first) continue;
        if (!keyed[i].second.empty() && keyed[i].second.front() == '@') continue;
        list.push_back(std::move(keyed[i].second));
    }
}

TFontLists FontListsOf(const QList<TFontFamily>& families) {
    TFontLists lists;
    std::vector<std::string> others;
    for (const TFontFamily& family : families) {
        std::string name;
        if (!TryToSjis(family.Name, name)) continue;
        name = CutSjis(WithoutFoundryTag(name), kFontListNameBytes);
        (family.Japanese ? lists.Full : others).push_back(name);
    }
    // Japanese names come first in the half-width list, so the stable sort keeps their spelling
    // among case duplicates.
    lists.Half = lists.Full;
    lists.Half.insert(lists.Half.end(), others.begin(), others.end());
    SortFontList(lists.Full);
    SortFontList(lists.Half);
    return lists;
}

bool SupportsJapanese(const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

TFontLists BuildFontLists() {
    QList<TFontFamily> families;
    for (const QString& family : QFontDatabase::families())
        families.push_back({family, SupportsJapanese(family)});
    return FontListsOf(families);
}

bool DrawsOwnName(const QString& name, const std::function<bool(char32_t)>& hasCharacter) {
    bool asciiLetter = false;
    for (const char32_t c : name.toUcs4()) {
        if (!hasCharacter(c)) return false;
        asciiLetter = asciiLetter || (c < 0x80 && std::isalpha(int(c)));
    }
    // A name with no ASCII letter, or with no characters at all, needs nothing beyond its own
    // characters.
    return !asciiLetter || hasCharacter(U'\u2013') || hasCharacter(U'\u2019') ||
           hasCharacter(U'\u201C');
}

bool FamilyDrawsOwnName(const QString& family) {
    QFont font;
    font.setFamilies({family});
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid()) return false;
    return DrawsOwnName(family, [&face](char32_t c) { return face.supportsCharacter(uint(c)); });
}

}  // namespace orvan
