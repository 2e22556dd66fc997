#include "support/held_database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include "platform/db/timing.h"

namespace tv::test {

HeldDatabase::HeldDatabase(const std::filesystem::path& file, Hold hold)
    : db_(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE)),
      busyTimeoutFound_(db::timing::busyTimeout()) {
    db::timing::setBusyTimeout(std::chrono::milliseconds(20));
    // The program's own statements hold the file for moments only.
    db_->setBusyTimeout(1000);
    if (hold == Hold::Exclusive) {
        try {
            db_->exec("PRAGMA journal_mode=DELETE");
        } catch (const SQLite::Exception&) {
            // Open elsewhere in write-ahead-log mode: held for writing only.
        }
    }
    db_->exec(hold == Hold::Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
    held_ = true;
}

HeldDatabase::~HeldDatabase() {
    release();
    db::timing::setBusyTimeout(busyTimeoutFound_);
}

void HeldDatabase::release() {
    if (!held_) return;
    db_->exec("ROLLBACK");
    held_ = false;
}

}  // namespace tv::test
