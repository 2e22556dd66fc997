#include "tools/log_viewer.h"

#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "data/failure_text.h"
#include "data/file_io.h"
#include "data/page_log.h"
#include "data/program_folder.h"
#include "resources/texts.h"

namespace tv::tools {

namespace {

namespace tx = res::log_viewer;

constexpr forms::Rgb kNavy{0, 0, 128};
constexpr forms::Rgb kWhite{255, 255, 255};

// Clear's work on the file: the log becomes exactly its header in one step
// (written beside it and renamed over it), so a Clear that fails leaves the
// log whole. Throws when nothing was changed.
void replaceLogByHeader(const std::filesystem::path& log) {
    std::error_code ec;
    const auto status = std::filesystem::status(log, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        data::throwFileFailure(data::FileAction::Clear, log, data::kNotRegularFile);
    // The new log is this user's: it must take the next page's entry even
    // where the old one was read-only to them.
    data::replaceFileAtomically(log, data::logHeader(), data::ReplacedMode::WritableByOwner);
}

// Every other spelling of the log's name goes: with one left behind, the log
// would still count as present and keep its old entries.
void deleteOtherSpellings(const std::filesystem::path& folder, const std::filesystem::path& log) {
    for (const auto& file : data::caseVariants(folder, data::kLogFileName)) {
        if (file == log) continue;
        std::error_code ec;
        if (!std::filesystem::remove(file, ec) && ec && ec != std::errc::no_such_file_or_directory)
            data::throwFileFailure(data::FileAction::Delete, file, ec.value());
    }
}

// The end of a log begins where it was cut, which may be inside an entry
// whose message spans lines: it is shown from the first entry that begins in
// it, or whole when none does.
void dropPartOfAnEntry(std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        if (data::beginsLogEntry(std::string_view(text).substr(at, end == std::string::npos ? end : end - at))) {
            text.erase(0, at);
            return;
        }
        if (end == std::string::npos) return;
        at = end + 1;
    }
}

}  // namespace

LogWindow::LogWindow(forms::Runtime& runtime, data::SharedState& shared)
    : Form(runtime, "Form3"),
      Text1(add<forms::TextBox>("Text1", {120, 120, 6375, 4815})),
      SSCommand1(add<forms::Command3D>("SSCommand1", {2160, 5280, 1095, 375})),
      SSCommand2(add<forms::Command3D>("SSCommand2", {3360, 5280, 1095, 375})),
      shared_(shared) {
    setCaption(std::string(tx::Caption.en));
    setBorderStyle(forms::BorderStyle::FixedDialog);
    setControlBox(true);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    // The size set is the area inside the frame: the buttons' row reaches
    // 5655 twips down, which a window 5940 high with its caption would cut.
    setClientSize(6690, 5940);

    Text1.setMultiLine(true);
    Text1.setScrollBars(forms::ScrollBars::Vertical);
    Text1.setLargeText(true);
    Text1.setForeColor(kNavy);
    Text1.setBackColor(kWhite);
    SSCommand1.setCaption(std::string(tx::SSCommand1));
    SSCommand2.setCaption(std::string(tx::SSCommand2.en));
    Text1.setTabIndex(0);
    SSCommand1.setTabIndex(1);
    SSCommand2.setTabIndex(2);

    onLoad = [this] { LoadLog(); };
    SSCommand1.onClick = [this] { CloseLog(); };
    SSCommand2.onClick = [this] { ClearLog(); };
}

void LogWindow::errorBox(const std::exception& failure) { data::failureBox(runtime(), failure, shared_.gstrLanguage); }

void LogWindow::showLogFile() {
    const auto file = data::findLogFile();
    if (!file) return;
    try {
        bool truncated = false;
        {
            data::FileTail content = data::readFileTail(*file, kShowLimit);
            truncated = content.truncated;
            if (truncated) dropPartOfAnEntry(content.bytes);
            Text1.setText(content.bytes);
        }
        // Nothing failed: the operator is told what the box leaves out.
        if (truncated)
            runtime().messageBox({res::fill(res::pick(tx::TooLargeToShow, shared_.gstrLanguage),
                                            {file->filename().string(), std::to_string(kShowLimit >> 20)}),
                                  res::pick(tx::Caption, shared_.gstrLanguage), forms::BoxIcon::Information,
                                  forms::BoxButtons::Ok, 0});
    } catch (const std::exception& e) {
        errorBox(e);
    }
}

void LogWindow::LoadLog() {
    centre();
    if (shared_.gstrLanguage == "SPANISH") {
        setCaption(std::string(tx::Caption.es));
        SSCommand2.setCaption(std::string(tx::SSCommand2.es));
    }
    Text1.setText("");
    if (!data::findLogFile()) {
        try {
            data::appendLogHeader();
        } catch (const std::exception& e) {
            errorBox(e);
        }
        return;
    }
    showLogFile();
}

void LogWindow::ClearLog() {
    const auto folder = data::programFolder();
    const auto log = data::findLogFile(folder).value_or(folder / data::kLogFileName);
    try {
        replaceLogByHeader(log);
    } catch (const std::exception& e) {
        // The log stays as it was, and so does the box.
        errorBox(e);
        return;
    }
    try {
        deleteOtherSpellings(folder, log);
    } catch (const std::exception& e) {
        errorBox(e);
    }
    Text1.setText("");
    showLogFile();
}

void LogWindow::CloseLog() { unload(); }

void LogViewer::open() {
    if (window_ && window_->isLoaded()) {
        window_->show();  // to the front, not loaded again
        return;
    }
    window_ = std::make_unique<LogWindow>(runtime_, shared_);
    window_->show();
}

LogWindow* LogViewer::window() const { return window_ && window_->isLoaded() ? window_.get() : nullptr; }

}  // namespace tv::tools
