#include "data/shared_state.h"

#include "data/failures.h"
#include "platform/db/database.h"
#include "platform/failure.h"

namespace tv::data {

db::Database& SharedState::database() {
    if (!gdbMain || !gdbMain->isOpen()) throw Failure(kFailureDatabaseNotOpen, "The database quenlo1.mdb is not open.");
    return *gdbMain;
}

}  // namespace tv::data
