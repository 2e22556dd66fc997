/*
 * Keeps the setup window's copies of person names and group-tree facts trusted only while a
 * FileStamp shows the file unchanged. A stamp holds the connection weakly, the engine's data
 * version and the program-wide write count, and current compares all three. Names are reread
 * lazily on first use once stale, while this window's person edits patch them in place and then
 * re-confirm the stamp. OwnWrite samples currency when made and confirms it when destroyed, so the
 * write must fall inside its lifetime.
 */
#include "setup/kept_copies.h"

#include <exception>
#include <string_view>
#include <utility>

namespace tv::setup {

FileStamp FileStamp::of(const std::shared_ptr<db::Database>& database) {
    FileStamp stamp;
    // The connection is held weakly: once gdbMain is replaced, as DeleteGroup does, the lock no
    // longer matches and the stamp is stale.
    stamp.moment_ = Moment{database, database->dataVersion(), db::Database::writeCount()};
    return stamp;
}

bool FileStamp::current(const std::shared_ptr<db::Database>& database) const {
    try {
        return moment_ && database && moment_->database.lock() == database &&
               moment_->writes == db::Database::writeCount() && database->dataVersion() == moment_->dataVersion;
    } catch (const std::exception&) {
        // Failing to ask the data version counts as a change.
        return false;
    }
}

void FileStamp::confirm(const std::shared_ptr<db::Database>& database, bool wasCurrent) {
    try {
        if (wasCurrent && moment_ && database && moment_->database.lock() == database &&
            database->dataVersion() == moment_->dataVersion) {
            // Only the write count moves forward; a commit by another connection during the write
            // has already changed the data version and drops the stamp below.
            moment_->writes = db::Database::writeCount();
            return;
        }
    } catch (const std::exception&) {
    }
    moment_.reset();
}

void KeptCopies::takeNames(std::vector<std::string> stored, FileStamp since) {
    names_.take(std::move(stored));
    namesStamp_ = std::move(since);
}

bool KeptCopies::namesCurrent(const std::shared_ptr<db::Database>& database) const {
    return namesStamp_.current(database);
}

void KeptCopies::readNamesUnlessCurrent(const std::shared_ptr<db::Database>& database) {
    if (namesCurrent(database)) return;
    // Dropped before reading, so a read that throws leaves the names stale.
    namesStamp_.drop();
    // Stamped before the read begins: a commit landing mid-read changes the data version, so the
    // fresh copy is stale at its next check.
    FileStamp since = FileStamp::of(database);
    std::vector<std::string> stored;
    database->forEachRow("Persons", {"Name"},
                         [&](db::Database::RowView row) { stored.emplace_back(row[0].value_or(std::string_view())); });
    takeNames(std::move(stored), std::move(since));
}

std::vector<std::string> KeptCopies::names(const std::shared_ptr<db::Database>& database) {
    readNamesUnlessCurrent(database);
    return names_.names();
}

std::vector<std::string> KeptCopies::namesExcept(const std::shared_ptr<db::Database>& database,
                                                 const std::vector<std::string>& left) {
    readNamesUnlessCurrent(database);
    return names_.namesExcept(left);
}

std::optional<PersonNames::Edit> KeptCopies::namesEditFrom(const std::shared_ptr<db::Database>& database,
                                                           const std::vector<std::string>& shown) const {
    if (!namesCurrent(database)) return std::nullopt;
    return names_.editFrom(shown);
}

void KeptCopies::personAdded(const std::shared_ptr<db::Database>& database, bool wasCurrent, const std::string& name) {
    if (wasCurrent) names_.added(name);
    namesStamp_.confirm(database, wasCurrent);
}

void KeptCopies::personRenamed(const std::shared_ptr<db::Database>& database, bool wasCurrent,
                               const std::string& before, const std::string& after) {
    // A rename the copy cannot follow drops the stamp even when it was current.
    if (!wasCurrent || !names_.renamed(before, after)) return namesStamp_.drop();
    namesStamp_.confirm(database, wasCurrent);
}

void KeptCopies::personRemoved(const std::shared_ptr<db::Database>& database, bool wasCurrent,
                               const std::string& name) {
    if (!wasCurrent || !names_.removed(name)) return namesStamp_.drop();
    namesStamp_.confirm(database, wasCurrent);
}

void KeptCopies::treeBuilt(FileStamp since, std::vector<std::string> groups, std::size_t items) {
    treeStamp_ = std::move(since);
    treeGroups_ = std::move(groups);
    treeItems_ = items;
}

KeptCopies::OwnWrite::OwnWrite(KeptCopies& copies, const std::shared_ptr<db::Database>& database, Keeps keeps)
    : copies_(copies),
      database_(database),
      keeps_(keeps),
      namesWereCurrent_((keeps & KeepsNames) && copies.namesStamp_.current(database)),
      treeWasCurrent_((keeps & KeepsTree) && copies.treeStamp_.current(database)) {}

KeptCopies::OwnWrite::~OwnWrite() {
    if (keeps_ & KeepsTree) copies_.treeStamp_.confirm(database_, treeWasCurrent_);
    if (keeps_ & KeepsNames) copies_.namesStamp_.confirm(database_, namesWereCurrent_);
}

}  // namespace tv::setup
