// The help requests, the help file's path and F1.
#include "tools/help_access.h"

#include "data/program_folder.h"
#include "data/text.h"
#include "platform/forms/form.h"
#include "resources/texts.h"

namespace tv::tools {

using help::HelpCommand;

namespace {

// Why the help window's library cannot be used, in the box's words (the
// system's own words, when there are any, follow).
const res::Bilingual& whyNot(help::LibraryFault fault) {
    using help::LibraryFault;
    // Each listed fault has its own text; NotMade, and any value the switch does not list, falls
    // through to the LibraryNotMade text below.
    switch (fault) {
        case LibraryFault::Missing: return res::help::LibraryMissing;
        case LibraryFault::NotAFile: return res::help::LibraryNotAFile;
        case LibraryFault::Unreadable: return res::help::LibraryUnreadable;
        case LibraryFault::NotALibrary: return res::help::LibraryNotALibrary;
        case LibraryFault::Foreign: return res::help::LibraryForeign;
        case LibraryFault::NotShared: return res::help::LibraryNotShared;
        case LibraryFault::Damaged: return res::help::LibraryDamaged;
        case LibraryFault::CutShort: return res::help::LibraryCutShort;
        case LibraryFault::NoProcFiles: return res::help::LibraryNoProcFiles;
        case LibraryFault::NotLoaded: return res::help::LibraryNotLoaded;
        case LibraryFault::NoEntry: return res::help::LibraryNoEntry;
        case LibraryFault::OtherVersion: return res::help::LibraryOtherVersion;
        case LibraryFault::NotMade: break;
    }
    return res::help::LibraryNotMade;
}

}  // namespace

// The separator test looks at the trimmed text, but the folder is joined as given: "C:/" gives
// "C:/QUENLO.HLP", "/opt/tv" gives "/opt/tv/QUENLO.HLP", and an empty folder gives "/QUENLO.HLP".
std::string helpFilePath(const std::string& folder) {
    const std::string trimmed = data::trimBlanks(folder);
    if (!trimmed.empty() && trimmed.back() == '/') return folder + "QUENLO.HLP";
    return folder + "/QUENLO.HLP";
}

// runtime_ stays null until HelpSetup, so an access that was never set up touches no runtime when
// destroyed.
HelpAccess::~HelpAccess() {
    // F1 must not reach a help module that is gone.
    if (runtime_ != nullptr) runtime_->setHelpHandler(nullptr);
}

// runtime_ is set before the handler is installed, since send and the destructor rely on it. A
// second call replaces owner and file and resets the window record, dropping any earlier
// HelpWindowPos.
void HelpAccess::HelpSetup(forms::Form& owner) {
    mlngHelpOwner_ = &owner;
    runtime_ = &owner.runtime();
    helpFile_ = helpFilePath(data::programFolder().string());
    mudtHelpWinInfo_ = help::HelpWinInfo{};
    // The handler holds this object's address, which is why the destructor removes it.
    owner.runtime().setHelpHandler([this](forms::Form& form, int context) { PressF1(form, context); });
}

void HelpAccess::HelpQuit() { send(HelpCommand::Quit); }
void HelpAccess::HelpContext(std::int32_t context) { send(HelpCommand::Context, context); }
void HelpAccess::HelpPopup(std::int32_t context) { send(HelpCommand::ContextPopup, context); }
void HelpAccess::HelpDefaultTopic() { send(HelpCommand::Context, kDefaultTopic); }
void HelpAccess::HelpContents() { send(HelpCommand::Contents); }
// An empty key with PartialKey asks for the search without a word filled in.
void HelpAccess::HelpSearch() { send(HelpCommand::PartialKey, 0, ""); }
void HelpAccess::HelpKeyword(const std::string& key) { send(HelpCommand::PartialKey, 0, data::trimBlanks(key)); }
void HelpAccess::HelpMacro(const std::string& macro) { send(HelpCommand::Command, 0, macro); }
// The window name is appended to the file path, so the request names the file and, after it, that
// window of the help file.
void HelpAccess::HelpContextWnd3(std::int32_t context) { send(HelpCommand::Context, context, {}, ">HlpWnd03"); }
void HelpAccess::HelpContextWnd2(std::int32_t context) { send(HelpCommand::Context, context, {}, ">HlpWnd02"); }

// The record is kept and sent with every later request, not only with SetWinPos.
void HelpAccess::HelpWindowPos(std::int16_t x, std::int16_t y, std::int16_t dx, std::int16_t dy) {
    mudtHelpWinInfo_.x = x;
    mudtHelpWinInfo_.y = y;
    mudtHelpWinInfo_.dx = dx;
    mudtHelpWinInfo_.dy = dy;
    send(HelpCommand::SetWinPos);
}

// The form is not used; a context of 0 means the control has none, so the contents open instead.
void HelpAccess::PressF1(forms::Form&, int helpContext) {
    if (helpContext != 0)
        HelpContext(helpContext);
    else
        HelpContents();
}

void HelpAccess::send(HelpCommand command, std::int32_t context, std::string text, const std::string& window) {
    // Before HelpSetup no help file is named: there is nothing to ask for.
    if (mlngHelpOwner_ == nullptr) return;
    help::HelpRequest request;
    request.owner = mlngHelpOwner_;
    // The window suffix goes only into the request; the failure texts below name helpFile_ without
    // it.
    request.file = helpFile_ + window;
    request.command = command;
    request.context = context;
    request.text = std::move(text);
    request.window = mudtHelpWinInfo_;
    request.language = shared_.gstrLanguage;
    const help::HelpResult result = system_.request(request);
    // A request the help system carried out says nothing; only failures reach the box.
    if (result == help::HelpResult::Done) return;

    const std::string& language = shared_.gstrLanguage;
    std::string message;
    switch (result.status) {
        case help::HelpResult::Missing:
            message = res::pick(res::help::Missing, language) + helpFile_;
            break;
        case help::HelpResult::Unreadable:
            message = res::pick(res::help::Unreadable, language) + helpFile_;
            break;
        case help::HelpResult::NoHelpWindow:
            message = res::pick(res::help::NoHelpWindow, language) + result.library + "\n" +
                      res::pick(whyNot(result.fault), language) + result.detail;
            break;
        // Any other status is reported as a missing topic with the number asked for, e.g. "0"
        // after Contents or "64000" after HelpDefaultTopic.
        default:
            message = res::pick(res::help::NoTopic, language) + std::to_string(context);
            break;
    }
    // runtime_ is set whenever the owner is, both in HelpSetup, so the early return above also
    // guards this call.
    runtime_->messageBox({message, res::pick(res::help::Title, language),
                          forms::BoxIcon::Exclamation, forms::BoxButtons::Ok, 0});
}

}  // namespace tv::tools
