#include "platform/forms/item_list.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/forms/failures.h"

namespace tv::forms {

namespace {

// Case-insensitive order of the sorted lists (ASCII letters folded; other
// characters by their bytes).
unsigned char foldAscii(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

}  // namespace

bool sortsBefore(std::string_view a, std::string_view b) {
    // Bytes alike need no folding: only where they differ is letter case
    // looked at (names in a list mostly share their beginnings).
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        const unsigned char x = foldAscii(a[i]);
        const unsigned char y = foldAscii(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

std::vector<std::uint32_t> sortedOrder(const std::vector<std::string>& entries) {
    // The folded bytes of every entry side by side; compared as unsigned
    // bytes, a shorter entry before the longer one it begins: sortsBefore's
    // order exactly.
    struct Key {
        std::size_t offset;
        std::size_t length;
        std::uint32_t index;
    };
    std::size_t total = 0;
    for (const auto& e : entries) total += e.size();
    std::string folded;
    folded.reserve(total);
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        keys.push_back({folded.size(), entries[i].size(), static_cast<std::uint32_t>(i)});
        for (char c : entries[i]) folded += static_cast<char>(foldAscii(c));
    }
    const char* base = folded.data();
    std::stable_sort(keys.begin(), keys.end(), [base](const Key& a, const Key& b) {
        const int order = std::memcmp(base + a.offset, base + b.offset, std::min(a.length, b.length));
        return order != 0 ? order < 0 : a.length < b.length;
    });
    std::vector<std::uint32_t> order;
    order.reserve(keys.size());
    for (const Key& k : keys) order.push_back(k.index);
    return order;
}

// ---- ItemList ------------------------------------------------------------------

void ItemList::place() const {
    if (placed_ == items_.size()) return;
    const auto middle = items_.begin() + static_cast<std::ptrdiff_t>(placed_);
    // Stable both: equal entries keep the order they were added in, and the
    // entries already placed go before the equal ones added after them.
    std::vector<std::string> added(std::make_move_iterator(middle), std::make_move_iterator(items_.end()));
    auto to = middle;
    for (const auto i : sortedOrder(added)) *to++ = std::move(added[i]);
    std::inplace_merge(items_.begin(), middle, items_.end(), sortsBefore);
    placed_ = items_.size();
}

void ItemList::add(const std::string& item, bool sorted) {
    if (!sorted) place();
    items_.push_back(item);
    if (!sorted) placed_ = items_.size();
}

void ItemList::assign(std::vector<std::string> items, bool sorted) {
    items_ = std::move(items);
    if (sorted && !std::is_sorted(items_.begin(), items_.end(), sortsBefore)) {
        std::vector<std::string> placed;
        placed.reserve(items_.size());
        for (const auto i : sortedOrder(items_)) placed.push_back(std::move(items_[i]));
        items_ = std::move(placed);
    }
    placed_ = items_.size();
}

int ItemList::insert(const std::string& item, bool sorted) {
    place();
    auto at = items_.end();
    if (sorted) at = std::upper_bound(items_.begin(), items_.end(), item, sortsBefore);
    at = items_.insert(at, item);
    placed_ = items_.size();
    return static_cast<int>(at - items_.begin());
}

void ItemList::remove(int index) {
    if (index < 0 || index >= count()) badIndex();
    place();
    items_.erase(items_.begin() + index);
    placed_ = items_.size();
}

int ItemList::find(const std::string& text) const {
    place();
    auto it = std::find(items_.begin(), items_.end(), text);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

const std::string& ItemList::at(int index) const {
    if (index < 0 || index >= count()) badIndex();
    place();
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace tv::forms
