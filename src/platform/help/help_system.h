#pragma once
// The help system as the program sees it: one entry point that takes a
// request (what to show, in which help file, for which owner window) and
// shows it. The program's help module builds the requests; the Qt Help
// window answers them in the real program, a recording fake in the tests.
#include <cstdint>
#include <string>
#include <utility>

namespace tv::forms {
class Form;
}

namespace tv::help {

enum class HelpCommand {
    Quit,          // close the help window
    Context,       // the topic of a context number
    ContextPopup,  // the topic of a context number, as a pop-up
    Contents,      // the contents
    PartialKey,    // the keyword search, filled with a key (may be empty)
    Command,       // a help macro
    SetWinPos,     // the help window's place and size
};

// The help window's place and size, in 1024ths of the screen's width and
// height (x, dx) and (y, dy).
struct HelpWinInfo {
    int wStructSize = 26;
    std::int16_t x = 256;
    std::int16_t y = 256;
    std::int16_t dx = 512;
    std::int16_t dy = 512;
    std::int16_t wMax = 0;
    std::string rgchMember = std::string(2, '\0');
    friend bool operator==(const HelpWinInfo&, const HelpWinInfo&) = default;
};

struct HelpRequest {
    forms::Form* owner = nullptr;
    // The help file's path, with ">window" after it for a named help window.
    std::string file;
    HelpCommand command = HelpCommand::Contents;
    std::int32_t context = 0;  // Context, ContextPopup
    std::string text;          // PartialKey: the key; Command: the macro
    HelpWinInfo window;        // SetWinPos
    // The interface language word: the help file holds both languages.
    std::string language = "ENGLISH";
};

// Why the help window's library cannot be used.
enum class LibraryFault {
    Missing,       // no file at that path
    NotAFile,      // a folder, a FIFO, a device...
    Unreadable,    // cannot be opened or read (the system's words in the detail)
    NotALibrary,   // no ELF file: empty, text, garbage
    Foreign,       // an ELF file of another class, byte order or machine
    NotShared,     // an ELF file that is no shared library (a program, an object file)
    Damaged,       // ELF headers that are not valid
    CutShort,      // headers or segments that reach past the file's end
    NoProcFiles,   // the system's /proc, through which the checked copy is loaded, is not there
    NotLoaded,     // refused by the dynamic loader (its words in the detail)
    NoEntry,       // loaded, but without the help window's entry point
    OtherVersion,  // the help window of another version of the program
    NotMade,       // the entry point made no help window
};

// What became of a request.
struct HelpResult {
    enum Status {
        Done,
        Missing,       // no help file at that path
        Unreadable,    // a file that cannot be read or is no help file
        NoTopic,       // the help file has no topic for that context
        NoHelpWindow,  // the help window's library cannot be used
    };
    HelpResult(Status answer = Done) : status(answer) {}
    static HelpResult noHelpWindow(std::string library, LibraryFault fault, std::string detail = {}) {
        HelpResult result(NoHelpWindow);
        result.library = std::move(library);
        result.fault = fault;
        result.detail = std::move(detail);
        return result;
    }
    friend bool operator==(const HelpResult& result, Status status) { return result.status == status; }

    Status status;
    // NoHelpWindow: the library's path, why it cannot be used, and the
    // system's or the loader's own words when there are any.
    std::string library;
    LibraryFault fault = LibraryFault::Missing;
    std::string detail;
};

class HelpSystem {
public:
    virtual ~HelpSystem() = default;
    virtual HelpResult request(const HelpRequest& request) = 0;
};

}  // namespace tv::help
