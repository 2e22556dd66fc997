#pragma once
// The pre-defined messages window frmPre1: ready-made messages kept under
// topics in the table PreDefined, saved, removed, and posted into the main
// window's message box. Built afresh at every opening (it reads the table
// anew) and destroyed at its closing; modal over the main window.
#include <functional>

#include "data/shared_state.h"
#include "platform/forms/form.h"
#include "resources/texts.h"

namespace tv::db {
class Recordset;
}

namespace tv::tools {

class PredefinedWindow : public forms::Form {
public:
    // `message`: the main window's message box, where Post puts the text.
    PredefinedWindow(forms::Runtime& runtime, data::SharedState& shared, forms::TextBox& message);

    // The load: centred, texts of the language, the topic list from the table.
    void LoadPredefinedMessages();
    // A topic picked from the list: its first row's message.
    void ShowTopicMessage();
    void ClearPredefinedMessage();
    void RemovePredefinedMessage();
    void SavePredefinedMessage();
    void PostPredefinedMessage();
    void ClosePredefinedMessages();

    forms::Label& Label1;
    forms::ComboBox& Combo1;
    forms::Label& Label2;
    forms::TextBox& Text1;
    forms::Command3D& SSCommand4;  // "&Save Message"
    forms::Command3D& SSCommand1;  // "&Clear"
    forms::Command3D& SSCommand2;  // "&Remove"
    forms::Command3D& SSCommand3;  // "&Unload Me"
    forms::Command3D& SSCommand5;  // "&Post the message"

private:
    // Runs `act` on the first row whose topic is Combo1's text, when there is
    // one. False after a failure, which a box has told.
    bool onFirstRowOfTopic(const std::function<void(db::Recordset&)>& act);
    std::string tr(const res::Bilingual& text) const;
    void box(const std::string& text, std::string_view title, forms::BoxIcon icon);

    data::SharedState& shared_;
    forms::TextBox& message_;
};

// Opens the window modal and destroys it once it has closed.
void openPredefinedMessages(forms::Runtime& runtime, data::SharedState& shared, forms::TextBox& message);

}  // namespace tv::tools
