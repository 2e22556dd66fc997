// The two language commands and the four-times-a-second status refresh.
#include <exception>

#include "app/main_window.h"
#include "data/language_file.h"
#include "data/program_folder.h"
#include "data/text.h"
#include "platform/forms/text.h"

namespace tv::app {

namespace mw = res::main_window;

void MainWindow::setLanguageCaptions(bool english) {
    // The language comes from the flag, not from shared_.gstrLanguage. This lets captions be set
    // before the language word is stored.
    const auto pick = [english](const res::Bilingual& t) { return std::string(english ? t.en : t.es); };
    Label4.setCaption(pick(mw::Label4));
    Label1.setCaption(pick(mw::Label1));
    lblCompany.setCaption(pick(mw::lblCompany));
    Label9.setCaption(pick(mw::Label9));
    Label2.setCaption(pick(mw::Label2));
    SSCommand6.setCaption(pick(mw::SSCommand6));
    SSCommand2.setCaption(pick(mw::SSCommand2));
    SSCommand3.setCaption(pick(mw::SSCommand3));
    SSCommand8.setCaption(pick(mw::SSCommand8));
    SSCommand11.setCaption(pick(mw::SSCommand11));
    SSCommand7.setCaption(pick(mw::SSCommand7));
    SSCommand9.setCaption(pick(mw::SSCommand9));
    Label5.setCaption(pick(mw::Label5));
    Label10.setCaption(pick(mw::Label10));
}

void MainWindow::ApplyEnglish() { applyLanguage(true); }

void MainWindow::ApplySpanish() { applyLanguage(false); }

void MainWindow::applyLanguage(bool english) {
    // The English and Spanish Send and Cancel pictures lie on top of each other at the same
    // places. Exactly one set is visible after this.
    for (forms::Picture* p : {&Image4, &Image3, &Image6, &Image5}) p->setVisible(english);
    for (forms::Picture* p : {&Image10, &Image11, &Image12, &Image13}) p->setVisible(!english);
    // These status lines may hold text in the old language, so they are emptied rather than
    // translated.
    lblTerminal.setCaption("");
    SSPanel1.setCaption("");
    pnlReliable.setCaption("");
    mnuEnglish.setChecked(english);
    mnuEspanol.setChecked(!english);
    setLanguageCaptions(english);
    const auto pick = [english](const res::Bilingual& t) { return std::string(english ? t.en : t.es); };
    cboPersons.setText(pick(mw::UserList));
    cboGroups1.setText(pick(mw::GroupsPaging));
    // English names no recipient after the menus, Spanish before the word
    // is written: the order shows while a box says lang.dat failed.
    const auto noRecipient = [&] {
        for (forms::Label* l : {&lblPin1, &lblCompanyName, &lblModemNumber}) l->setCaption(pick(mw::None));
    };
    if (!english) noRecipient();
    // The word is stored before the write. As a result, tr() and the error box below already use
    // the new language, even when writing the file fails.
    shared_.gstrLanguage = english ? "ENGLISH" : "SPANISH";
    try {
        data::writeLanguageWord(shared_.gstrLanguage, data::programFolder());
    } catch (const std::exception& e) {
        errorBox(e);
    }
    setMenuCaptions(english);
    if (english) noRecipient();
    // Tips exist in English only.
    if (!services_.tips) return;
    // The tips services are only called when they were set; without them the language still
    // changes.
    if (english) {
        services_.tips->TipsCreateWindow();
        services_.tips->TipsStart(0, 0);
    } else {
        services_.tips->TipsStop();
    }
}

void MainWindow::setMenuCaptions(bool english) {
    const std::pair<forms::MenuItem*, const res::Bilingual*> menus[] = {
        {&mnuFile, &mw::mnuFile},       {&mnuSetup, &mw::mnuSetup},
        {&mnuPagin, &mw::mnuPagin},     {&mnuUser, &mw::mnuUser},
        {&mnuGroup, &mw::mnuGroup},     {&mnuGroupView1, &mw::mnuGroupView1},
        {&mnuCopyRight, &mw::mnuCopyRight}, {&mnuExit, &mw::mnuExit},
        {&mnuEdit, &mw::mnuEdit},       {&mnuCut, &mw::mnuCut},
        {&mnuCopy, &mw::mnuCopy},       {&mnuPaste, &mw::mnuPaste},
        {&mnuClean, &mw::mnuClean},     {&mnuLog, &mw::mnuLog},
        {&mnuLang, &mw::mnuLang},       {&mnuPredefined, &mw::mnuPredefined},
        {&mnuHelp, &mw::mnuHelp},       {&mnuContents, &mw::mnuContents},
        {&mnuCredits, &mw::mnuCredits}, {&mnuSystemInfo, &mw::mnuSystemInfo},
        {&mnuAbout, &mw::mnuAbout},
    };
    // Each pair binds a menu item to its two texts, so one loop sets all 21 captions in the chosen
    // language.
    for (const auto& [item, text] : menus) item->setCaption(std::string(english ? text->en : text->es));
}

void MainWindow::RefreshStatus() {
    // "!" shows that the terminal asked for the login in this call; "?" shows it has not.
    Label11.setCaption(call_.gintIDReceived ? "!" : "?");
    // Timer3 calls this every 250 ms. The character count, the queue size and the mode therefore
    // follow edits and queue changes within a quarter second, without each command updating them.
    Label7.setCaption(tr(mw::Chars) + data::vbNumber(static_cast<long>(forms::charCount(data::oneLineField(txtMessage.text())))));
    SSPanel4.setCaption(tr(mw::QueueMessages) + data::vbNumber(queue_.gintQueueCount()));
    SSPanel5.setCaption(std::string(modeWord(call_.gstrPagingMode)));
}

}  // namespace tv::app
