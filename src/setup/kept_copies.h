#pragma once
// The setup window's copies of what the database file holds, kept while the
// window is open so that a list of many thousands of names or a tree of
// hundreds of groups need not be read again after every command: every
// person's name (for the person lists) and the group tree as last built.
//
// When a copy is stale. One rule for both, here and nowhere else: a copy
// stands for the file while
//   - the file is read through the same connection (gdbMain) as when the copy
//     was read,
//   - no other connection has committed since (the engine's data version),
//   - and this program has written nothing since (the database layer counts
//     every write), except the writes the copy was told of: an OwnWrite made
//     around a write of this window that leaves the copy as it was or that it
//     follows, and the person edits reported below.
// Whatever cannot be asked counts as a change. A stale copy is read afresh
// (the names) or rebuilt (the tree) at its next use.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "setup/person_names.h"

namespace tv::setup {

// What the file was at one moment, by the rule above.
class FileStamp {
public:
    // Stands for nothing.
    FileStamp() = default;
    // The file now: a read begun after this is what the stamp stands for.
    static FileStamp of(const std::shared_ptr<db::Database>& database);

    bool current(const std::shared_ptr<db::Database>& database) const;
    // After this program's own write, which the copy followed or which left
    // it as it was: the stamp holds again if it held before the write
    // (`wasCurrent`) and no other connection committed meanwhile; otherwise
    // it is dropped.
    void confirm(const std::shared_ptr<db::Database>& database, bool wasCurrent);
    void drop() { moment_.reset(); }

private:
    struct Moment {
        std::weak_ptr<db::Database> database;
        std::int64_t dataVersion = 0;
        std::uint64_t writes = 0;
    };
    std::optional<Moment> moment_;
};

class KeptCopies {
public:
    // ---- every person's name, in the sorted person lists' order

    // The names of a read of every person, in stored order, begun after `since`.
    void takeNames(std::vector<std::string> stored, FileStamp since);
    bool namesCurrent(const std::shared_ptr<db::Database>& database) const;
    // The names, read afresh from Persons unless current.
    std::vector<std::string> names(const std::shared_ptr<db::Database>& database);
    // The same without the names exactly equal to one of `left`.
    std::vector<std::string> namesExcept(const std::shared_ptr<db::Database>& database,
                                         const std::vector<std::string>& left);
    // How a list showing `shown` becomes the names (see PersonNames::editFrom);
    // nullopt also when the names are not current.
    std::optional<PersonNames::Edit> namesEditFrom(const std::shared_ptr<db::Database>& database,
                                                   const std::vector<std::string>& shown) const;
    // This window's own change of one person, just written. `wasCurrent`: the
    // names were current before the write. Where the change cannot be
    // followed exactly (another person of the same name), the names go stale.
    void personAdded(const std::shared_ptr<db::Database>& database, bool wasCurrent, const std::string& name);
    void personRenamed(const std::shared_ptr<db::Database>& database, bool wasCurrent, const std::string& before,
                       const std::string& after);
    void personRemoved(const std::shared_ptr<db::Database>& database, bool wasCurrent, const std::string& name);

    // ---- the group tree: its groups in order and its number of items

    // Before a rebuild: stale until treeBuilt.
    void treeDropped() { treeStamp_.drop(); }
    // Built from a read of every group begun after `since`.
    void treeBuilt(FileStamp since, std::vector<std::string> groups, std::size_t items);
    bool treeCurrent(const std::shared_ptr<db::Database>& database) const { return treeStamp_.current(database); }
    const std::vector<std::string>& treeGroups() const { return treeGroups_; }
    std::size_t treeItems() const { return treeItems_; }
    // Items of the tree replaced in place: `removed` went, `added` came.
    void treeSpliced(std::size_t removed, std::size_t added) { treeItems_ = treeItems_ - removed + added; }

    // ---- this window's writes

    // Which copies a write leaves as they were, or follows itself.
    enum Keeps { KeepsNames = 1, KeepsTree = 2, KeepsBoth = KeepsNames | KeepsTree };
    // Made around such a write; the copies it keeps stay current when it
    // ends, if they were before. No box while one lives: another window's
    // write meanwhile would count as this one's.
    class OwnWrite {
    public:
        OwnWrite(KeptCopies& copies, const std::shared_ptr<db::Database>& database, Keeps keeps);
        ~OwnWrite();
        OwnWrite(const OwnWrite&) = delete;
        OwnWrite& operator=(const OwnWrite&) = delete;

    private:
        KeptCopies& copies_;
        std::shared_ptr<db::Database> database_;
        Keeps keeps_;
        bool namesWereCurrent_;
        bool treeWasCurrent_;
    };

private:
    void readNamesUnlessCurrent(const std::shared_ptr<db::Database>& database);

    PersonNames names_;
    FileStamp namesStamp_;
    FileStamp treeStamp_;
    std::vector<std::string> treeGroups_;
    std::size_t treeItems_ = 0;
};

}  // namespace tv::setup
