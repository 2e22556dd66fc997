#pragma once
// The log viewer Form3: the page log logfile.dat as text (of a very large
// log its newest entries), as it stood when the viewer loaded or was last
// cleared, and Clear, which starts the log afresh with its header.
// Modeless; LogViewer keeps the one window.
#include <cstddef>
#include <exception>
#include <memory>

#include "data/shared_state.h"
#include "platform/forms/form.h"

namespace tv::tools {

class LogWindow : public forms::Form {
public:
    LogWindow(forms::Runtime& runtime, data::SharedState& shared);

    // The load: centred, texts of the language, the log read (or its header
    // written when there is no log).
    void LoadLog();
    // Deletes the log, writes the header, shows it. No question.
    void ClearLog();
    void CloseLog();

    // The operator may type into it; nothing typed is ever written to the
    // log. It may hold a log of many megabytes.
    forms::TextBox& Text1;
    forms::Command3D& SSCommand1;  // "&Ok"
    forms::Command3D& SSCommand2;  // "&Clear"

    // Of a log larger than this only the newest entries, its end up to this
    // size, are shown, with a box saying that older entries are not. The log
    // only ever grows; read whole, a log of years would take the window (its
    // text, the widget's copy of it and the widget's line layout) far beyond
    // the memory a viewer may take, and seconds before it shows.
    static constexpr std::size_t kShowLimit = std::size_t{8} << 20;

private:
    // Fills Text1 with the log file's content, when there is a log file.
    void showLogFile();
    // A failure in the "Error" box, in the interface language.
    void errorBox(const std::exception& failure);

    data::SharedState& shared_;
};

// The one log viewer of the program: opening it again while it is open
// brings it to the front without reading the log again; after it closed,
// the next opening builds and loads it afresh.
class LogViewer {
public:
    LogViewer(forms::Runtime& runtime, data::SharedState& shared) : runtime_(runtime), shared_(shared) {}
    void open();
    // The open window, or nullptr.
    LogWindow* window() const;

private:
    forms::Runtime& runtime_;
    data::SharedState& shared_;
    std::unique_ptr<LogWindow> window_;
};

}  // namespace tv::tools
