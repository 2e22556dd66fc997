// The tessivar executable. Start-up of the main window comes with the window
// itself; until then the program prepares its folder and says what it found.
#include <cstdio>
#include <exception>

#include "data/language_file.h"
#include "data/modem_config.h"
#include "data/program_folder.h"
#include "data/schema.h"
#include "platform/db/database.h"

int main() {
    using namespace tv;
    const auto folder = data::programFolder();
    std::printf("Tessivar 1.1 - program folder %s\n", folder.c_str());
    try {
        auto database = db::Database::open(folder / "quenlo1.mdb");
        data::ensureSchema(*database);
        std::printf("Database quenlo1.mdb ready: %zu tables\n", database->tableNames().size());

        const auto word = data::readLanguageWord(folder);
        std::printf("Language word: %s\n", word.word.empty() ? "ENGLISH (no lang.dat)" : word.word.c_str());

        data::ModemConfig modem;
        if (data::readModemConfig(modem, folder))
            std::printf("modem.cfg: %s", data::modemConfigLine(modem).c_str());
        else
            std::printf("No modem.cfg yet: the first Send opens the setup window.\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Error: %s\n", e.what());
        return 1;
    }
    std::puts("The main window is not wired to start-up yet in this build: the paging call, its forms and the\n"
              "platform layers are in place and tested (scripts/test.sh).");
    return 0;
}
