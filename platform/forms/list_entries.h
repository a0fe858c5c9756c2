// The entries of a combo or list box: texts with a number kept beside each (item data).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::forms {

struct ListEntries {
    std::vector<std::string> texts;
    std::vector<std::int32_t> data;

    int count() const { return static_cast<int>(texts.size()); }
    // -1 or the position to insert at; returns the position used. std::out_of_range beyond the end.
    int insert(std::string text, int position);
    void remove(int position);
    void clear() {
        texts.clear();
        data.clear();
    }
    // The first entry equal to the text, letter case aside; -1 when none.
    int find(std::string_view text) const;
    void checkIndex(int position, const std::string& owner) const;
    bool operator==(const ListEntries&) const = default;
};

} // namespace platform::forms
