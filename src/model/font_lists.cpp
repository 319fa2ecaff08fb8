#include "model/font_lists.h"

#include "model/sjis.h"

namespace orvan {

std::string FindFace(const std::vector<std::string>& list, const std::string& name) {
    if (name.empty()) return {};
    for (const auto& entry : list)
        if (SameTextNoCase(entry, name)) return entry;
    return {};
}

std::string FirstFace(const std::vector<std::string>& list) {
    return list.empty() ? std::string() : list.front();
}

}  // namespace orvan
