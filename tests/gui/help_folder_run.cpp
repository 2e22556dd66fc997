// Another run of the program, for the help folders' tests: it makes its help
// folder, with a collection and a word index in it, writes the folder's path
// and a line end to its output, and then either dies at once, as kill -9 ends
// a run, or goes on living until it is killed.
//
//   help_folder_run TEMPORARY-FOLDER dies|lives
//
// A process of its own, started afresh: a child forked from a test program
// whose Qt threads are running could hang on a lock one of them held.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/help/help_folder.h"

namespace {

void writeFile(const std::filesystem::path& path, const char* bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: help_folder_run TEMPORARY-FOLDER dies|lives\n");
        return 2;
    }
    const std::string mode = argv[2];
    std::string made;
    if (auto folder = tv::help::HelpFolder::make(argv[1])) {
        std::filesystem::create_directories(folder->path() / ".help-1" / "fts");
        writeFile(folder->path() / "help-1.qhc", "collection");
        writeFile(folder->path() / ".help-1" / "fts" / "index", "words");
        made = folder->path().string();
        folder.release();  // a run that is killed cleans nothing up
    }
    std::printf("%s\n", made.c_str());
    std::fflush(stdout);
    if (mode == "lives") ::pause();
    ::raise(SIGKILL);
    return 1;
}
