#include "setup/person_names.h"

#include <algorithm>
#include <exception>

#include "platform/forms/controls.h"

namespace tv::setup {
namespace {

constexpr std::size_t kRoom = 64;

}  // namespace

PersonNames::Stamp PersonNames::stamp(const std::shared_ptr<db::Database>& database) {
    return {database, database->dataVersion(), db::Database::writeCount()};
}

void PersonNames::take(std::vector<std::string> stored, Stamp since) {
    // Stored order first, then a stable sort: the order adding each name in
    // turn to a sorted list gives. The names are moved into place along the
    // permutation's cycles, so no second copy of them is made.
    std::vector<std::uint32_t> order(stored.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return forms::sortsBefore(stored[a], stored[b]); });
    std::vector<bool> placed(stored.size(), false);
    for (std::size_t start = 0; start < stored.size(); ++start) {
        if (placed[start]) continue;
        std::string first = std::move(stored[start]);
        std::size_t at = start;
        while (order[at] != start) {
            stored[at] = std::move(stored[order[at]]);
            placed[at] = true;
            at = order[at];
        }
        stored[at] = std::move(first);
        placed[at] = true;
    }
    names_ = std::move(stored);
    keys_ = std::move(order);
    fit();
    nextKey_ = static_cast<std::uint32_t>(names_.size());
    stamp_ = std::move(since);
}

bool PersonNames::current(const std::shared_ptr<db::Database>& database) const {
    try {
        return stamp_ && database && stamp_->database.lock() == database &&
               stamp_->writes == db::Database::writeCount() && database->dataVersion() == stamp_->dataVersion;
    } catch (const std::exception&) {
        return false;  // a closed or failing file: read afresh, which tells the failure
    }
}

const std::vector<std::string>& PersonNames::names(const std::shared_ptr<db::Database>& database) {
    if (current(database)) return names_;
    stamp_.reset();
    Stamp since = stamp(database);
    auto persons = database->openRecordset("Persons", db::Type::Dynaset);
    std::vector<std::string> stored;
    if (persons->recordCount() > 0)
        for (persons->moveFirst(); !persons->eof(); persons->moveNext())
            stored.push_back(persons->field("Name").value_or(std::string()));
    take(std::move(stored), std::move(since));
    return names_;
}

std::size_t PersonNames::exactly(const std::string& name) const {
    const auto [from, to] = std::equal_range(names_.begin(), names_.end(), name, forms::sortsBefore);
    std::size_t found = std::string::npos;
    for (auto it = from; it != to; ++it) {
        if (*it != name) continue;
        if (found != std::string::npos) return std::string::npos;
        found = static_cast<std::size_t>(it - names_.begin());
    }
    return found;
}

void PersonNames::fit() {
    // Room for a few more names, not for as many again: a list of many
    // thousands would otherwise double at the next insert.
    names_.shrink_to_fit();
    keys_.shrink_to_fit();
    names_.reserve(names_.size() + kRoom);
    keys_.reserve(keys_.size() + kRoom);
}

void PersonNames::insert(std::string name, std::uint32_t key) {
    if (names_.size() == names_.capacity()) fit();
    // The first entry that does not go before (name, key).
    std::size_t low = 0;
    std::size_t high = names_.size();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        const bool before = forms::sortsBefore(names_[mid], name) ||
                            (!forms::sortsBefore(name, names_[mid]) && keys_[mid] < key);
        if (before) low = mid + 1;
        else high = mid;
    }
    names_.insert(names_.begin() + static_cast<std::ptrdiff_t>(low), std::move(name));
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(low), key);
}

void PersonNames::confirm(const std::shared_ptr<db::Database>& database, bool wasCurrent) {
    try {
        if (wasCurrent && stamp_ && database && stamp_->database.lock() == database &&
            database->dataVersion() == stamp_->dataVersion) {
            stamp_->writes = db::Database::writeCount();
            return;
        }
    } catch (const std::exception&) {
    }
    stamp_.reset();
}

void PersonNames::added(const std::shared_ptr<db::Database>& database, bool wasCurrent, const std::string& name) {
    if (wasCurrent) insert(name, nextKey_++);  // a new row is stored after every other
    confirm(database, wasCurrent);
}

void PersonNames::renamed(const std::shared_ptr<db::Database>& database, bool wasCurrent, const std::string& before,
                          const std::string& after) {
    const std::size_t at = wasCurrent ? exactly(before) : std::string::npos;
    if (at == std::string::npos) {
        stamp_.reset();
        return;
    }
    const std::uint32_t key = keys_[at];
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(at));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at));
    insert(after, key);
    confirm(database, wasCurrent);
}

void PersonNames::removed(const std::shared_ptr<db::Database>& database, bool wasCurrent, const std::string& name) {
    const std::size_t at = wasCurrent ? exactly(name) : std::string::npos;
    if (at == std::string::npos) {
        stamp_.reset();
        return;
    }
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(at));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at));
    confirm(database, wasCurrent);
}

PersonNames::Unchanged::Unchanged(PersonNames& names, const std::shared_ptr<db::Database>& database)
    : names_(names), database_(database), wasCurrent_(names.current(database)) {}

PersonNames::Unchanged::~Unchanged() { names_.confirm(database_, wasCurrent_); }

}  // namespace tv::setup
