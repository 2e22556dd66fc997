// Another run of the program's help system, for the loader's tests: it asks
// for the contents through the help window's loader with the given library,
// offscreen, and writes what the request answered on one line: the status,
// the library's fault (both as numbers) and the loader's words. A library
// that takes the run down (SIGBUS in the dynamic loader) or holds it up (a
// FIFO opened for reading) shows as a run that dies or never answers.
//
//   help_library_run LIBRARY HELP-FILE
//
// A process of its own, started afresh: a child forked from a test program
// whose Qt threads are running could hang on a lock one of them held.
#include <QApplication>
#include <cstdio>

#include "platform/forms/form.h"
#include "platform/help/help_window_loader.h"
#include "platform/qt/qt_runtime.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: help_library_run LIBRARY HELP-FILE\n");
        return 2;
    }
    QApplication app(argc, argv);
    tv::qt::QtRuntime runtime;
    tv::forms::Form main{runtime, "frmQuenlo"};
    tv::help::HelpWindowLoader loader(runtime, argv[1]);
    tv::help::HelpRequest contents;
    contents.owner = &main;
    contents.file = argv[2];
    contents.command = tv::help::HelpCommand::Contents;
    const tv::help::HelpResult result = loader.request(contents);
    std::printf("%d %d %s\n", static_cast<int>(result.status), static_cast<int>(result.fault), result.detail.c_str());
    std::fflush(stdout);
    return 0;
}
