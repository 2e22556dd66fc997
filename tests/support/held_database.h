#pragma once
// Another program holding quenlo1.mdb, as a database browser or a backup
// does for a moment: for writing (readers go on, writers wait), or
// exclusively. An exclusive hold shuts out readers too where the file keeps
// a rollback journal: it switches the file to one when nobody else has it
// open; a file in write-ahead-log mode that another connection has open can
// only be held for writing, and is. While one lives, the program meets a
// held lock after a short wait instead of its two seconds (as its own
// statements would after that wait).
#include <chrono>
#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

namespace tv::test {

class HeldDatabase {
public:
    enum class Hold { Writing, Exclusive };
    HeldDatabase(const std::filesystem::path& file, Hold hold);
    ~HeldDatabase();
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;

    // Lets the file go (the destructor does too).
    void release();
    bool held() const { return held_; }

private:
    std::unique_ptr<SQLite::Database> db_;
    bool held_ = false;
    std::chrono::milliseconds busyTimeoutFound_;
};

}  // namespace tv::test
