// The modem tab's one command, Apply: the typed settings go into memory, onto
// the main window's serial port and into modem.cfg, and the port opens again.
#include <string>

#include "data/modem_config.h"
#include "data/program_folder.h"
#include "data/text.h"
#include "platform/forms/text.h"
#include "resources/texts.h"
#include "setup/modem_names.h"
#include "setup/setup_window.h"

namespace tv::setup {

// Each step takes effect before the next is tried, so a failure leaves the
// earlier steps done: the operator sees what was taken and can try again.
void SetupWindow::ApplyModemSettings() {
    namespace tx = res::setup_window::modem_tab;
    // The settings on the tab are not the file's when the file could not be
    // read: replacing it is the operator's choice.
    if (modemConfigUnreadable_ && data::modemConfigPresent(data::programFolder())) {
        const auto answer = runtime().messageBox({res::pick(tx::ReplaceUnreadable, shared_.gstrLanguage),
                                                  std::string(res::kProductTitle), forms::BoxIcon::Question,
                                                  forms::BoxButtons::YesNo, 1});
        if (answer != forms::Answer::Yes) return;
    }
    // What a modem cannot take is refused before anything changes.
    const auto tooLong = [this](const res::Bilingual& text, std::size_t length, std::size_t limit) {
        errorBox(res::fill(res::pick(text, shared_.gstrLanguage), {std::to_string(length), std::to_string(limit)}));
    };
    if (const std::size_t n = forms::charCount(data::trimBlanks(txtInit.text())); n > data::kInitStringLimit) {
        tooLong(res::modem_limits::InitStringTooLong, n, data::kInitStringLimit);
        return;
    }
    if (const std::size_t n = forms::charCount(txtPrefix.text()); n > data::kDialPrefixLimit) {
        tooLong(res::modem_limits::DialPrefixTooLong, n, data::kDialPrefixLimit);
        return;
    }
    auto& m = shared_.modem;
    // In a call the open port is left alone (closing it drops the line): the
    // settings are checked on a port that is never opened, saved, and taken
    // into use when the call has ended.
    const bool inCall = main_.callInProgress();
    serial::SerialPort unopened;
    auto& port = inCall ? unopened : main_.port;
    try {
        setMousePointer(forms::MousePointer::Hourglass);

        if (port.portOpen()) port.setPortOpen(false);

        for (std::size_t i = 0; i < kPortNames.size(); ++i) {
            if (Combo1.text() == kPortNames[i]) {
                m.CommPort = std::to_string(i + 1);
                port.setCommPort(static_cast<int>(i) + 1);
            }
        }

        m.BaudRate = data::trimBlanks(Combo2.text());
        port.setSettings(data::serialSettings(m.BaudRate));

        m.InitString = data::trimBlanks(txtInit.text());
        shared_.gstrInitString = *m.InitString;

        m.DialMode = data::trimBlanks(Combo3.text());
        shared_.gstrDialCommand = data::dialCommand(m.DialMode, shared_.gstrDialCommand);

        for (std::size_t i = 0; i < kHandshakingNames.size(); ++i)
            if (Combo4.text() == kHandshakingNames[i]) m.Handshaking = std::to_string(i);
        port.setHandshaking(data::handshakingCode(m));

        const bool sendCR = chkCR.value() == 1;
        m.SendCR = sendCR ? "True" : "False";
        shared_.gintSendCR = sendCR ? -1 : 0;

        m.TimeOut = txtTimeOut.text().empty() ? std::string("30") : txtTimeOut.text();
        m.DialPrefix = txtPrefix.text();

        data::writeModemConfig(m, data::programFolder());

        if (!inCall) port.setPortOpen(true);
        main_.modemSettingsApplied();
        setMousePointer(forms::MousePointer::Default);
    } catch (const std::exception& e) {
        errorBox(e);
        return;
    }

    runtime().messageBox({res::pick(tx::SavedText, shared_.gstrLanguage), res::pick(tx::SavedTitle, shared_.gstrLanguage),
                          forms::BoxIcon::Information, forms::BoxButtons::Ok, 0});
}

void SetupWindow::PressApplyPictureEnglish(forms::MouseButton button) {
    if (button == forms::MouseButton::Left) Image3.setVisible(false);
}

void SetupWindow::PressApplyPictureSpanish(forms::MouseButton button) {
    if (button == forms::MouseButton::Left) Image4.setVisible(false);
}

void SetupWindow::ReleaseApplyPictureEnglish(forms::MouseButton button) {
    if (button != forms::MouseButton::Left) return;
    Image3.setVisible(true);
    ApplyModemSettings();
}

void SetupWindow::ReleaseApplyPictureSpanish(forms::MouseButton button) {
    if (button != forms::MouseButton::Left) return;
    Image4.setVisible(true);
    ApplyModemSettings();
}

}  // namespace tv::setup
