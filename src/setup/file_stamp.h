#pragma once
// What a database file was at one moment, for a copy of part of it kept in
// memory (the persons' names, the group tree). The copy stands for the file
// while the same connection is used, no other connection has committed (the
// engine's data version) and this program has written nothing since, other
// than the writes the copy was told of.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/db/database.h"

namespace tv::setup {

class FileStamp {
public:
    // Stands for nothing.
    FileStamp() = default;
    // The file now: a read begun after this is what the stamp stands for.
    static FileStamp of(const std::shared_ptr<db::Database>& database);

    // False also when the file cannot be asked: the copy is then read
    // afresh, which tells the failure.
    bool current(const std::shared_ptr<db::Database>& database) const;
    // After this program's own write, which the copy followed or which left
    // it as it was: the stamp holds again if it held before the write
    // (`wasCurrent`) and nothing else changed the file meanwhile; otherwise
    // it is dropped.
    void confirm(const std::shared_ptr<db::Database>& database, bool wasCurrent);
    void drop() { moment_.reset(); }

    // Made around such a write: confirms the stamp when it ends.
    class Kept {
    public:
        Kept(FileStamp& stamp, const std::shared_ptr<db::Database>& database)
            : stamp_(stamp), database_(database), wasCurrent_(stamp.current(database)) {}
        ~Kept() { stamp_.confirm(database_, wasCurrent_); }
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;

    private:
        FileStamp& stamp_;
        std::shared_ptr<db::Database> database_;
        bool wasCurrent_;
    };

private:
    struct Moment {
        std::weak_ptr<db::Database> database;
        std::int64_t dataVersion = 0;
        std::uint64_t writes = 0;
    };
    std::optional<Moment> moment_;
};

}  // namespace tv::setup
