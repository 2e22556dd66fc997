/*
 * Keeps every person's name packed into one string in list order, with ends_ marking where each
 * name stops and keys_ holding each name's index in the stored order. take builds all three from a
 * full read. added, renamed and removed then follow one change at a time, and names, namesExcept
 * and editFrom read the result back. Names that sortsBefore treats as equal are ordered by key, so
 * a followed change lands where a fresh take would put it.
 */
#include "setup/person_names.h"

#include <algorithm>
#include <unordered_set>

#include "platform/forms/controls.h"

namespace tv::setup {

void PersonNames::take(std::vector<std::string> stored) {
    // Stored order first, then a stable sort: the order adding each name in
    // turn to a sorted list gives.
    std::vector<std::uint32_t> order = forms::sortedOrder(stored);
    // The total length lets text_ be reserved once, so the appends below never reallocate.
    std::size_t length = 0;
    for (const auto& name : stored) length += name.size();
    text_.clear();
    text_.reserve(length);
    ends_.clear();
    ends_.reserve(stored.size());
    // Appending in sorted order builds the packed form: for the names "Al" and "Bob", text_ is
    // "AlBob" and ends_ is {2,5}.
    for (auto i : order) {
        text_ += stored[i];
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
    keys_ = std::move(order);
    // The next added person gets a key above every stored index, matching a row stored after all
    // the others.
    nextKey_ = static_cast<std::uint32_t>(keys_.size());
}

std::vector<std::string> PersonNames::names() const {
    std::vector<std::string> names;
    names.reserve(ends_.size());
    for (std::size_t i = 0; i < ends_.size(); ++i) names.emplace_back(at(i));
    return names;
}

std::vector<std::string> PersonNames::namesExcept(const std::vector<std::string>& left) const {
    const std::unordered_set<std::string_view> out(left.begin(), left.end());
    std::vector<std::string> names;
    names.reserve(ends_.size());
    for (std::size_t i = 0; i < ends_.size(); ++i)
        if (!out.count(at(i))) names.emplace_back(at(i));
    return names;
}

std::optional<PersonNames::Edit> PersonNames::editFrom(const std::vector<std::string>& shown) const {
    const std::size_t count = ends_.size();
    // A gap of two or more entries cannot be one edit: 5 names against 7 shown entries gives
    // nullopt.
    if (shown.size() > count + 1 || shown.size() + 1 < count) return std::nullopt;
    std::size_t first = 0;  // the first place where the list and the names differ
    while (first < shown.size() && first < count && shown[first] == at(first)) ++first;
    // With equal sizes, only identical lists need no edit; one changed entry would take a removal
    // and an addition.
    if (shown.size() == count) {
        if (first == count) return Edit{};
        return std::nullopt;
    }
    // One more entry shown means shown[first] must go; one fewer means at(first) must come in.
    const bool removing = shown.size() == count + 1;
    // After the one entry, the rest must agree shifted by one.
    for (std::size_t i = first; i < count - (removing ? 0 : 1); ++i)
        if (shown[removing ? i + 1 : i] != at(removing ? i : i + 1)) return std::nullopt;
    if (removing) return Edit{Edit::Remove, first, {}};
    // A sorted list puts a new entry after the entries equal to it: it must
    // land where the names have it.
    const std::string_view name = at(first);
    // upper_bound treats shown as sorted by sortsBefore. If an equal entry shown before first
    // would put the new name after it, the place differs from first and the list is refilled.
    const auto place = std::upper_bound(shown.begin(), shown.end(), name,
                                        [](std::string_view a, const std::string& b) { return forms::sortsBefore(a, b); });
    if (static_cast<std::size_t>(place - shown.begin()) != first) return std::nullopt;
    return Edit{Edit::Add, first, std::string(name)};
}

std::string_view PersonNames::at(std::size_t i) const {
    // Entry i runs from the previous end, or 0 for the first, up to ends_[i].
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
}

std::size_t PersonNames::exactly(const std::string& name) const {
    // The equal names (letter case aside) stand together; one of them must be the name itself.
    std::size_t low = 0;
    std::size_t high = ends_.size();
    while (low < high) {
        // This binary search finds the first entry that does not sort before name, which is where
        // the run of equal entries starts.
        const std::size_t mid = low + (high - low) / 2;
        if (forms::sortsBefore(at(mid), name)) low = mid + 1;
        else high = mid;
    }
    std::size_t found = std::string::npos;
    for (std::size_t i = low; i < ends_.size() && !forms::sortsBefore(name, at(i)); ++i) {
        if (at(i) != name) continue;
        // A second exact match makes the person ambiguous, so the answer is npos.
        if (found != std::string::npos) return std::string::npos;
        found = i;
    }
    return found;
}

void PersonNames::insert(const std::string& name, std::uint32_t key) {
    // The first entry that does not go before (name, key).
    std::size_t low = 0;
    std::size_t high = ends_.size();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        // Entries are ordered by name, then by key: inserting "Ann" with key 2 among "Ann"(0) and
        // "Ann"(4) lands between them.
        const bool before = forms::sortsBefore(at(mid), name) || (!forms::sortsBefore(name, at(mid)) && keys_[mid] < key);
        if (before) low = mid + 1;
        else high = mid;
    }
    const std::uint32_t start = low == 0 ? 0 : ends_[low - 1];
    const auto length = static_cast<std::uint32_t>(name.size());
    text_.insert(start, name);
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(low), start + length);
    // Every later end moves by the new length: inserting "Cy" at 1 in "AlBob" gives "AlCyBob" with
    // ends {2,4,7}.
    for (std::size_t i = low + 1; i < ends_.size(); ++i) ends_[i] += length;
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(low), key);
}

void PersonNames::erase(std::size_t i) {
    const std::uint32_t start = i == 0 ? 0 : ends_[i - 1];
    const std::uint32_t length = ends_[i] - start;
    text_.erase(start, length);
    ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(i));
    // Later ends shrink by the removed length, which keeps each slice aligned with text_.
    for (std::size_t j = i; j < ends_.size(); ++j) ends_[j] -= length;
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
}

void PersonNames::added(const std::string& name) { insert(name, nextKey_++); }

bool PersonNames::renamed(const std::string& before, const std::string& after) {
    const std::size_t i = exactly(before);
    if (i == std::string::npos) return false;
    // The rename keeps the person's key, so ties still order by stored place.
    const std::uint32_t key = keys_[i];
    erase(i);
    insert(after, key);
    return true;
}

bool PersonNames::removed(const std::string& name) {
    const std::size_t i = exactly(name);
    if (i == std::string::npos) return false;
    erase(i);
    return true;
}

}  // namespace tv::setup
