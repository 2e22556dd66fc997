#pragma once
// The entries of a list or combo box and the order of a sorted one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv::forms {

// The order of a sorted list: letter case aside for A-Z, other characters by
// their bytes. Equal entries keep the order they were added in.
bool sortsBefore(std::string_view a, std::string_view b);
// The places of `entries` in that order (a stable sort by sortsBefore), made
// fast for long lists: each entry is folded once, not at every comparison.
std::vector<std::uint32_t> sortedOrder(const std::vector<std::string>& entries);

// Items of a list or combo box, with the sorted insertion rule.
//
// A sorted list filled entry by entry would shift half the list at every
// insert; instead `add` appends, and the entries added since the last read
// are put in their places at the next read, by a stable sort and merge on the
// same comparison. The order is the one inserting each entry at once gives:
// an entry goes after the equal entries already there.
class ItemList {
public:
    const std::vector<std::string>& items() const {
        place();
        return items_;
    }
    int count() const { return static_cast<int>(items_.size()); }
    void add(const std::string& item, bool sorted);
    // Every entry at once, as adding each in turn to an empty list would
    // place them; entries already in order are taken as they are.
    void assign(std::vector<std::string> items, bool sorted);
    // Puts the entry in its place at once; returns its index.
    int insert(const std::string& item, bool sorted);
    void remove(int index);
    void clear() {
        items_.clear();
        placed_ = 0;
    }
    // Index of the first entry equal to `text` (exactly), or -1.
    int find(const std::string& text) const;
    const std::string& at(int index) const;

private:
    void place() const;
    // items_[0, placed_) in order; the rest added to a sorted list since.
    mutable std::vector<std::string> items_;
    mutable std::size_t placed_ = 0;
};

}  // namespace tv::forms
