#pragma once
// Help access: ties the help file QUENLO.HLP in the program's folder to the
// main window and offers the help system's requests. Once HelpSetup has named
// the file, F1 in any window of the program opens it: at the focused
// control's help context when it has one, else at the contents.
#include <cstdint>
#include <string>

#include "data/shared_state.h"
#include "platform/forms/runtime.h"
#include "platform/help/help_system.h"
#include "tools/services.h"

namespace tv::tools {

// The help file's path in `folder`: the folder, a separator and QUENLO.HLP;
// a folder whose text, trimmed, already ends in the separator (a root) gets
// no second one.
std::string helpFilePath(const std::string& folder);

class HelpAccess : public HelpService {
public:
    // The context of the help file's default topic.
    static constexpr std::int32_t kDefaultTopic = 64000;

    HelpAccess(data::SharedState& shared, help::HelpSystem& system) : shared_(shared), system_(system) {}
    ~HelpAccess() override;

    // Keeps the owner, names the help file in the program's folder, fills
    // the help window record, and takes F1 in every window.
    void HelpSetup(forms::Form& owner) override;
    void HelpQuit() override;

    // F1 uses these two.
    void HelpContext(std::int32_t context);
    void HelpContents();
    // The rest of the help module's requests: kept as the module offers
    // them, though no window of the program calls them.
    void HelpPopup(std::int32_t context);
    void HelpDefaultTopic();
    void HelpSearch();
    void HelpKeyword(const std::string& key);
    void HelpMacro(const std::string& macro);
    void HelpContextWnd3(std::int32_t context);
    void HelpContextWnd2(std::int32_t context);
    void HelpWindowPos(std::int16_t x, std::int16_t y, std::int16_t dx, std::int16_t dy);

    // F1 on `form`, whose focused control carries `helpContext` (0: none).
    void PressF1(forms::Form& form, int helpContext);

    forms::Form* owner() const { return mlngHelpOwner_; }
    const std::string& helpFile() const { return helpFile_; }
    const help::HelpWinInfo& winInfo() const { return mudtHelpWinInfo_; }

private:
    // Sends one request; a help file or help window that cannot be shown is
    // said in a box.
    void send(help::HelpCommand command, std::int32_t context = 0, std::string text = {},
              const std::string& window = {});

    data::SharedState& shared_;
    help::HelpSystem& system_;
    forms::Form* mlngHelpOwner_ = nullptr;
    // The owner's runtime: it outlives the owner, and takes F1 for us.
    forms::Runtime* runtime_ = nullptr;
    std::string helpFile_;
    help::HelpWinInfo mudtHelpWinInfo_;
};

}  // namespace tv::tools
