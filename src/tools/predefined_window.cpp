/*
 * Builds the pre-defined messages window: a sorted, typeable list of topics read from the
 * PreDefined table, a message box, and five buttons. Loading fills the list and sets the
 * language's texts; picking a topic shows the message of its first row. Save adds a row, Remove
 * deletes the first row of a listed topic, and Post copies the message, cut to 350 characters,
 * into the main window's message box; each of these then unloads the window.
 * openPredefinedMessages loads it, shows it modal, and unloads and destroys it once the modal show
 * returns.
 */
#include "tools/predefined_window.h"

#include <exception>
#include <functional>
#include <memory>

#include "data/failure_text.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/failure.h"
#include "platform/forms/builders.h"
#include "platform/forms/text.h"
#include "resources/texts.h"

namespace tv::tools {

namespace {

namespace tx = res::predefined_window;
using forms::Rect;
namespace build = forms::build;

constexpr forms::Rgb kNavy{0, 0, 128};
constexpr forms::Rgb kPurple{128, 0, 128};
// The main window's message box takes no more than this, posted text too.
constexpr std::size_t kMessageLimit = 350;

std::string en(const res::Bilingual& t) { return std::string(t.en); }

}  // namespace

// The strings after the captions, such as "SavePre", are the same words as tags in the tooltip
// table.
PredefinedWindow::PredefinedWindow(forms::Runtime& runtime, data::SharedState& shared, forms::TextBox& message)
    : Form(runtime, "frmPre1"),
      Label1(add<forms::Label>("Label1", {120, 120, 1935, 255})),
      Combo1(add<forms::ComboBox>("Combo1", {120, 375, 3240, 315})),
      Label2(add<forms::Label>("Label2", {120, 780, 1935, 255})),
      Text1(add<forms::TextBox>("Text1", {120, 1035, 3240, 900})),
      SSCommand4(build::command(*this, "SSCommand4", {120, 2010, 3240, 315}, nullptr, en(tx::SSCommand4), "SavePre")),
      SSCommand1(build::command(*this, "SSCommand1", {120, 2355, 1590, 315}, nullptr, en(tx::SSCommand1), "AddPre")),
      SSCommand2(build::command(*this, "SSCommand2", {1770, 2355, 1590, 315}, nullptr, en(tx::SSCommand2), "RemovePre")),
      SSCommand3(build::command(*this, "SSCommand3", {120, 2700, 3240, 315}, nullptr, en(tx::SSCommand3), "UnloadPre")),
      SSCommand5(build::command(*this, "SSCommand5", {120, 3045, 3240, 315}, nullptr, en(tx::SSCommand5), "PostPre")),
      shared_(shared),
      message_(message) {
    // English texts are set here; LoadPredefinedMessages switches them to Spanish when the
    // language is "SPANISH".
    setCaption(en(tx::Caption));
    setBorderStyle(forms::BorderStyle::Sizable);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    // Only the size matters here: the load centres the window.
    setPlace({0, 0, 3600, 3795});

    Label1.setCaption(en(tx::Label1));
    Label1.setForeColor(kNavy);
    Label2.setCaption(en(tx::Label2));
    Label2.setForeColor(kNavy);
    // A dropdown combo lets the operator type a new topic as well as pick a listed one.
    Combo1.setStyle(forms::ComboStyle::DropdownCombo);
    Combo1.setSorted(true);
    Combo1.setForeColor(kPurple);
    Text1.setMultiLine(true);
    Text1.setScrollBars(forms::ScrollBars::Vertical);
    Text1.setForeColor(kPurple);
    // Tab order follows this list: the topic box 0, the message 1, then Save 2, Clear 3, Remove 4,
    // Unload 5 and Post 6; the labels get none.
    int order = 0;
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Combo1, &Text1, &SSCommand4, &SSCommand1,
                                                                    &SSCommand2, &SSCommand3, &SSCommand5})
        c->setTabIndex(order++);

    onLoad = [this] { LoadPredefinedMessages(); };
    Combo1.onClick = [this] { ShowTopicMessage(); };
    SSCommand1.onClick = [this] { ClearPredefinedMessage(); };
    SSCommand2.onClick = [this] { RemovePredefinedMessage(); };
    SSCommand3.onClick = [this] { ClosePredefinedMessages(); };
    SSCommand4.onClick = [this] { SavePredefinedMessage(); };
    SSCommand5.onClick = [this] { PostPredefinedMessage(); };
}

std::string PredefinedWindow::tr(const res::Bilingual& text) const { return res::pick(text, shared_.gstrLanguage); }

void PredefinedWindow::box(const std::string& text, std::string_view title, forms::BoxIcon icon) {
    runtime().messageBox({text, std::string(title), icon, forms::BoxButtons::Ok, 0});
}

void PredefinedWindow::LoadPredefinedMessages() {
    centre();
    Text1.setText("");
    // Only the exact text "SPANISH" switches the texts; any other language keeps English, with the
    // English prompt.
    if (shared_.gstrLanguage == "SPANISH") {
        Combo1.setText(std::string(tx::TopicPrompt.es));
        setCaption(std::string(tx::Caption.es));
        Label1.setCaption(std::string(tx::Label1.es));
        Label2.setCaption(std::string(tx::Label2.es));
        SSCommand1.setCaption(std::string(tx::SSCommand1.es));
        SSCommand2.setCaption(std::string(tx::SSCommand2.es));
        SSCommand3.setCaption(std::string(tx::SSCommand3.es));
        SSCommand4.setCaption(std::string(tx::SSCommand4.es));
        SSCommand5.setCaption(std::string(tx::SSCommand5.es));
    } else {
        Combo1.setText(en(tx::TopicPrompt));
    }
    // A table that cannot be read leaves the list as far as it got; the
    // window still opens, and Save and Post work.
    try {
        auto rs = shared_.database().openRecordset("PreDefined");
        if (rs->recordCount() > 0) {
            // A row with no topic adds an empty item.
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) Combo1.addItem(rs->field("Topic").value_or(""));
        }
        rs->close();
    } catch (const std::exception& e) {
        data::failureBox(runtime(), e, shared_.gstrLanguage);
    }
}

// The rows are looked up by Combo1's text as typed or picked. Returns true even when no row
// matches; act then does not run.
bool PredefinedWindow::onFirstRowOfTopic(const std::function<void(db::Recordset&)>& act) {
    try {
        auto rs = shared_.database().openRecordset("PreDefined", "Topic", Combo1.text());
        if (rs->recordCount() > 0) {
            rs->moveFirst();
            act(*rs);
        }
        rs->close();
        return true;
    } catch (const std::exception& e) {
        data::failureBox(runtime(), e, shared_.gstrLanguage);
        return false;
    }
}

void PredefinedWindow::ShowTopicMessage() {
    // With no matching row the message box keeps what it held.
    onFirstRowOfTopic([this](db::Recordset& rs) { Text1.setText(rs.field("Message").value_or("")); });
}

void PredefinedWindow::ClearPredefinedMessage() {
    Combo1.setText("");
    Text1.setText("");
}

void PredefinedWindow::RemovePredefinedMessage() {
    // -1 means the text was typed, not picked from the list, so no listed topic is named and
    // nothing happens.
    if (Combo1.listIndex() == -1) return;
    // A topic whose rows went meanwhile: nothing to delete, the window closes
    // as after a delete. A failure deletes nothing and keeps the window, so
    // the operator sees it.
    if (!onFirstRowOfTopic([](db::Recordset& rs) { rs.deleteCurrent(); })) return;
    // Reached after a delete and also when no row matched.
    unload();
}

void PredefinedWindow::SavePredefinedMessage() {
    if (Combo1.text().empty()) {
        box(tr(tx::TypeTopic), res::kProductTitle, forms::BoxIcon::Exclamation);
        Combo1.setFocus();
        return;
    }
    if (Text1.text().empty()) {
        box(tr(tx::TypeMessage), res::kProductTitle, forms::BoxIcon::Exclamation);
        Text1.setFocus();
        return;
    }
    try {
        auto rs = shared_.database().openRecordset("PreDefined");
        rs->addNew();
        rs->setField("Topic", Combo1.text());
        rs->setField("Message", Text1.text());
        rs->update();
        rs->close();
    } catch (const std::exception& e) {
        // Nothing is unloaded after the box, so the typed topic and message remain for another
        // try.
        box(data::failureText(e, shared_.gstrLanguage), tx::NotAllowedTitle, forms::BoxIcon::Critical);
        return;
    }
    unload();
}

void PredefinedWindow::PostPredefinedMessage() {
    // An empty message posts nothing and keeps the window open.
    if (Text1.text().empty()) return;
    // A longer message is cut: 500 characters in the box post as the first 350.
    message_.setText(forms::leftChars(Text1.text(), kMessageLimit));
    unload();
}

void PredefinedWindow::ClosePredefinedMessages() { unload(); }

void openPredefinedMessages(forms::Runtime& runtime, data::SharedState& shared, forms::TextBox& message) {
    auto window = std::make_unique<PredefinedWindow>(runtime, shared, message);
    window->load();
    // The window goes out of scope here unshown if the program is quitting or the load already
    // unloaded it.
    if (runtime.quitting() || !window->isLoaded()) return;
    window->showModal();
    // showModal returns once the window is closed; unloading and then leaving scope destroy it.
    window->unload();
}

}  // namespace tv::tools
