/*
 * Stamps a connection (held weakly), its data version and the program-wide write count, so a kept
 * copy can be checked against them. Any failure while asking the database counts as not current.
 */
#include "setup/file_stamp.h"

#include <exception>

namespace tv::setup {

FileStamp FileStamp::of(const std::shared_ptr<db::Database>& database) {
    FileStamp stamp;
    stamp.moment_ = Moment{database, database->dataVersion(), db::Database::writeCount()};
    return stamp;
}

bool FileStamp::current(const std::shared_ptr<db::Database>& database) const {
    try {
        return moment_ && database && moment_->database.lock() == database &&
               moment_->writes == db::Database::writeCount() && database->dataVersion() == moment_->dataVersion;
    } catch (const std::exception&) {
        return false;
    }
}

void FileStamp::confirm(const std::shared_ptr<db::Database>& database, bool wasCurrent) {
    try {
        if (wasCurrent && moment_ && database && moment_->database.lock() == database &&
            database->dataVersion() == moment_->dataVersion) {
            // Only the write count moves: the program's own write is taken into the stamp. A
            // changed data version, another connection, or a stamp that did not hold before the
            // write drops it.
            moment_->writes = db::Database::writeCount();
            return;
        }
    } catch (const std::exception&) {
    }
    moment_.reset();
}

}  // namespace tv::setup
