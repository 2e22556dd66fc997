#pragma once
// Every person's name in the order the sorted person lists give them (by
// name, letter case aside for A-Z, then as stored), kept while the setup
// window is open: picking a group or saving a person then refills a list of
// many thousands of names without reading and sorting them all again.
//
// The names stand for the file only while nothing may have changed Persons
// behind them: the same connection, no commit by another connection (the
// engine's data version) and no write of this program since, other than the
// ones reported here. Otherwise they are read afresh at the next use.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/database.h"
#include "setup/file_stamp.h"

namespace tv::setup {

class PersonNames {
public:
    // Takes the names of a read of every person, in stored order, begun
    // after `since` was taken.
    void take(std::vector<std::string> stored, FileStamp since);

    // Whether the names stand for the file now (false when it cannot be asked).
    bool current(const std::shared_ptr<db::Database>& database) const;
    // The names in list order: read afresh from Persons unless current.
    std::vector<std::string> names(const std::shared_ptr<db::Database>& database);
    // The same without the names exactly equal to one of `left`.
    std::vector<std::string> namesExcept(const std::shared_ptr<db::Database>& database,
                                         const std::vector<std::string>& left);

    // How a list showing `shown` becomes the names with one edit at most:
    // nothing to do, one entry to remove (at `index`), or one to add (`name`,
    // which a sorted list puts at `index`). nullopt when more differs, or
    // when the names are not current: the list is then filled afresh.
    struct Edit {
        enum Kind { None, Remove, Add } kind = None;
        std::size_t index = 0;
        std::string name;
    };
    std::optional<Edit> editFrom(const std::shared_ptr<db::Database>& database,
                                 const std::vector<std::string>& shown) const;

    // This program's own change of one person, just written. `wasCurrent`:
    // the names stood for the file before the write. Where the change cannot
    // be followed exactly (another person of the same name), the names are
    // dropped and read afresh at the next use.
    void added(const std::shared_ptr<db::Database>& database, bool wasCurrent, const std::string& name);
    void renamed(const std::shared_ptr<db::Database>& database, bool wasCurrent, const std::string& before,
                 const std::string& after);
    void removed(const std::shared_ptr<db::Database>& database, bool wasCurrent, const std::string& name);

    // Writes of this program that leave Persons alone (group tables) keep the
    // names current: made while one of these lives.
    class Unchanged : public FileStamp::Kept {
    public:
        Unchanged(PersonNames& names, const std::shared_ptr<db::Database>& database)
            : FileStamp::Kept(names.stamp_, database) {}
    };

private:
    void readUnlessCurrent(const std::shared_ptr<db::Database>& database);
    std::string_view at(std::size_t i) const;
    std::size_t exactly(const std::string& name) const;  // index of the one entry, or npos
    void insert(const std::string& name, std::uint32_t key);
    void erase(std::size_t i);

    // The names one after another (many thousands of short names take far
    // less room so than as strings), where each ends, and each one's place
    // in stored order.
    std::string text_;
    std::vector<std::uint32_t> ends_;
    std::vector<std::uint32_t> keys_;
    std::uint32_t nextKey_ = 0;
    FileStamp stamp_;
};

}  // namespace tv::setup
