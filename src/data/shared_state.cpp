/*
 * Gives the shared database connection only while one is held and open; otherwise it raises
 * DataFailure.
 */
#include "data/shared_state.h"

#include "data/failures.h"
#include "platform/db/database.h"

namespace tv::data {

db::Database& SharedState::database() {
    if (!gdbMain || !gdbMain->isOpen()) throw DataFailure(DataFault::DatabaseNotOpen, {.file = "quenlo1.mdb"});
    return *gdbMain;
}

}  // namespace tv::data
