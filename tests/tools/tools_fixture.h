#pragma once
// The main window started as the program starts it, with the pre-defined
// messages window and the log viewer wired to its menus as the program wires
// them. A modal window is handed to the test's action while it is open.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/startup_fixture.h"
#include "tools/log_viewer.h"
#include "tools/predefined_window.h"

namespace tv::test {

class ToolsFixture : public StartupFixture {
protected:
    void startWithTools() {
        start();
        app::MainWindow::WindowOpeners openers;
        openers.predefined = [this] { tools::openPredefinedMessages(rt, shared, window->txtMessage); };
        openers.log = [this] { viewer.open(); };
        window->setWindowOpeners(openers);
        rt.clearRecords();
    }

    // Ctrl+P on the main window; `act` runs while the window is open. Returns
    // whether the window was still open when `act` ended.
    bool withPredefined(const std::function<void(tools::PredefinedWindow&)>& act) {
        bool stillOpen = false;
        rt.setModalHandler([&](forms::Form& form) {
            auto& w = dynamic_cast<tools::PredefinedWindow&>(form);
            act(w);
            stillOpen = w.isLoaded();
        });
        window->keyPress("Ctrl+P");
        rt.setModalHandler(nullptr);
        return stillOpen;
    }

    // The PreDefined rows in table order, as (topic, message).
    std::vector<std::pair<std::string, std::string>> predefinedRows() {
        std::vector<std::pair<std::string, std::string>> out;
        auto rs = shared.gdbMain->openRecordset("PreDefined");
        if (rs->recordCount() == 0) return out;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            out.emplace_back(rs->field("Topic").value_or(""), rs->field("Message").value_or(""));
        return out;
    }

    void addMessage(db::Database& d, const std::string& topic, const std::string& message) {
        addRow(d, "PreDefined", {{"Topic", topic}, {"Message", message}});
    }

    tools::LogViewer viewer{rt, shared};
};

}  // namespace tv::test
