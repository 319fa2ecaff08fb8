#include "model/font_lists.h"

#include "model/sjis.h"

#include <cstdint>
#include <cstdlib>

namespace orvan {

std::string WithoutFoundryTag(const std::string& name) {
    if (name.size() < 4 || name.back() != ']') return name;
    const std::size_t open = name.rfind(" [");
    if (open == std::string::npos || open + 3 >= name.size()) return name;
    for (std::size_t i = open + 2; i + 1 < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c >= 0x7F || c == '[' || c == ']') return name;
    }
    return name.substr(0, open);
}

std::string FindFace(const std::vector<std::string>& list, const std::string& name) {
    if (name.empty()) return {};
    for (const auto& entry : list)
        if (SameTextNoCase(entry, name)) return entry;
    const std::string plain = WithoutFoundryTag(name);
    if (plain != name) return FindFace(list, plain);
    return {};
}

std::string FirstFace(const std::vector<std::string>& list) {
    return list.empty() ? std::string() : list.front();
}

int FontListItemHeight(int points, int logicalDpi) {
    // A 32-bit product that wraps like the platform's integer arithmetic instead of being
    // undefined on overflow; |T| then stays far below the int limit after dividing by 72.
    const auto product = static_cast<std::int32_t>(
        (std::uint32_t(0) - static_cast<std::uint32_t>(points)) * static_cast<std::uint32_t>(logicalDpi));
    const auto t = static_cast<int>(static_cast<double>(product) / 72.0);
    return std::abs(t) + points / 2;
}

}  // namespace orvan
