#pragma once
// For offscreen tests of the program's windows: the program's folder in a
// fresh temporary folder with a new database, open in the shared state, and
// the Qt runtime with the program's pictures. A fixture derives from it
// beside ::testing::Test; the folder is given up when the fixture goes.
// Header only: the test programs that use it link the Qt backend, the
// database and the pictures already.
#include "data/program_folder.h"
#include "data/schema.h"
#include "data/shared_state.h"
#include "platform/db/database.h"
#include "platform/qt/qt_runtime.h"
#include "resources/pictures/pictures.h"
#include "support/temp_dir.h"

namespace tv::test {

struct QtProgramFolder {
    QtProgramFolder() {
        data::setProgramFolder(dir.path());
        runtime.setPictureProvider(res::paintPicture);
        shared.gdbMain = db::Database::open(dir / "quenlo1.mdb");
        data::ensureSchema(*shared.gdbMain);
    }
    ~QtProgramFolder() { data::setProgramFolder({}); }
    QtProgramFolder(const QtProgramFolder&) = delete;
    QtProgramFolder& operator=(const QtProgramFolder&) = delete;

    TempDir dir;
    qt::QtRuntime runtime;
    data::SharedState shared;
};

}  // namespace tv::test
