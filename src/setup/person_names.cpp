#include "setup/person_names.h"

#include <algorithm>
#include <exception>

#include "platform/forms/controls.h"

namespace tv::setup {

PersonNames::Stamp PersonNames::stamp(const std::shared_ptr<db::Database>& database) {
    return {database, database->dataVersion(), db::Database::writeCount()};
}

void PersonNames::take(std::vector<std::string> stored, Stamp since) {
    // Stored order first, then a stable sort: the order adding each name in
    // turn to a sorted list gives.
    std::vector<std::uint64_t> order(stored.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint64_t a, std::uint64_t b) { return forms::sortsBefore(stored[a], stored[b]); });
    names_.clear();
    names_.reserve(stored.size());
    for (auto i : order) names_.push_back(std::move(stored[i]));
    keys_ = std::move(order);
    nextKey_ = names_.size();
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

void PersonNames::insert(std::string name, std::uint64_t key) {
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
    const std::uint64_t key = keys_[at];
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
