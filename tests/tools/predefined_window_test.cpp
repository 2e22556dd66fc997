// The pre-defined messages window: its load, showing a topic, Clear, Remove,
// Save with its checks and failures, Post and Unload Me.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/forms/text.h"
#include "tools/tools_fixture.h"

namespace tv::test {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// The helpers seed the topics the tests pick from and find a topic's list position when the same
// topic appears more than once.
class PredefinedWindowTest : public ToolsFixture {
protected:
    // Topics in table order: a repeated topic, a topic in two letter cases and
    // one with an apostrophe.
    void seedMessages() {
        // Every topic below is added after the database is seeded; the row order added here is the
        // table order that later checks compare against.
        auto d = seedDatabase();
        addMessage(*d, "beta", "first beta");
        addMessage(*d, "Alpha", "alpha text");
        addMessage(*d, "beta", "second beta");
        addMessage(*d, "Greeting", "hello earlier");
        addMessage(*d, "GREETING", "HELLO LATER");
        addMessage(*d, "O'Brien's", "apostrophe text");
    }

    // nth counts down only on matching items, because && skips the decrement otherwise. With the
    // sorted list Alpha, beta, beta, indexOf("beta", 1) skips index 1 and returns 2. Returns -1
    // when fewer matches exist.
    static int indexOf(const forms::ComboBox& c, const std::string& item, int nth = 0) {
        for (int i = 0; i < c.itemCount(); ++i)
            if (c.item(i) == item && nth-- == 0) return i;
        return -1;
    }
};

TEST_F(PredefinedWindowTest, LoadsCentredWithThePromptAndTheSortedTopicsRepeatsIncluded) {
    seedMessages();
    startWithTools();
    window->txtMessage.setText("typed");
    // The returned flag is expected true when the window is still loaded after the lambda returns,
    // and false when an action closed it.
    const bool open = withPredefined([&](tools::PredefinedWindow& w) {
        EXPECT_TRUE(w.isModal());
        EXPECT_EQ(w.caption(), "Pre-defined messages");
        EXPECT_EQ(w.borderStyle(), forms::BorderStyle::Sizable);
        EXPECT_FALSE(w.controlBox());
        EXPECT_FALSE(w.requestClose());  // no close box
        // The left edge 4200 is (12000 - 3600) / 2, the same centring check the log viewer uses.
        EXPECT_EQ(w.place(), (forms::Rect{4200, 2602, 3600, 3795}));
        EXPECT_EQ(w.Combo1.text(), "Message Topic");
        EXPECT_EQ(w.Combo1.listIndex(), -1);
        // Topics are sorted without regard to letter case. Both beta rows are kept, and Greeting
        // stays ahead of GREETING, as in table order.
        EXPECT_EQ(w.Combo1.items(),
                  (std::vector<std::string>{"Alpha", "beta", "beta", "Greeting", "GREETING", "O'Brien's"}));
        EXPECT_EQ(w.Text1.text(), "");
        EXPECT_EQ(w.SSCommand4.caption(), "&Save Message");
        EXPECT_EQ(w.SSCommand1.caption(), "&Clear");
        EXPECT_EQ(w.SSCommand2.caption(), "&Remove");
        EXPECT_EQ(w.SSCommand3.caption(), "&Unload Me");
        EXPECT_EQ(w.SSCommand5.caption(), "&Post the message");
        EXPECT_EQ(w.SSCommand4.tag(), "SavePre");
        // The main window takes no input meanwhile: it is modal.
        EXPECT_EQ(rt.activeForm(), &w);
    });
    EXPECT_TRUE(open);
    // Exactly one form was shown modally during the whole test.
    EXPECT_EQ(rt.modalLog(), std::vector<std::string>{"frmPre1"});
    EXPECT_TRUE(rt.boxes().empty());
    EXPECT_EQ(window->txtMessage.text(), "typed");  // closing saves and posts nothing
}

TEST_F(PredefinedWindowTest, SpanishTextsAtTheLoad) {
    seedDatabase();
    startWithTools();
    window->ApplySpanish();
    rt.clearRecords();
    withPredefined([](tools::PredefinedWindow& w) {
        EXPECT_EQ(w.caption(), "Mensajes pre-definidos");
        EXPECT_EQ(w.Combo1.text(), "Tópico del mensaje");
        EXPECT_EQ(w.Label1.caption(), "Tópico:");
        EXPECT_EQ(w.Label2.caption(), "Mensaje:");
        EXPECT_EQ(w.SSCommand4.caption(), "&Guardar");
        EXPECT_EQ(w.SSCommand1.caption(), "&Limpiar");
        EXPECT_EQ(w.SSCommand2.caption(), "&Borrar");
        EXPECT_EQ(w.SSCommand3.caption(), "&Regresar");
        EXPECT_EQ(w.SSCommand5.caption(), "A&ctivar mensaje");
        // Save's checks speak Spanish too.
        w.Combo1.setText("");
        w.SSCommand4.click();
        w.Combo1.setText("x");
        w.SSCommand4.click();
    });
    ASSERT_EQ(rt.boxes().size(), 2u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Entre un tópico para el mensaje");
    EXPECT_EQ(rt.boxes()[1].request.text, "Entre un mensaje");
}

TEST_F(PredefinedWindowTest, PickingATopicShowsTheFirstRowWhateverTheLetterCase) {
    seedMessages();
    startWithTools();
    struct Case {
        std::string topic;
        int nth;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"beta", 0, "first beta"},
        {"beta", 1, "first beta"},  // the repeat shows the first row too
        {"GREETING", 0, "hello earlier"},
        {"O'Brien's", 0, "apostrophe text"},
    };
    for (const Case& c : cases) {
        withPredefined([&](tools::PredefinedWindow& w) {
            w.Combo1.choose(indexOf(w.Combo1, c.topic, c.nth));
            EXPECT_EQ(w.Text1.text(), c.shown) << c.topic << " #" << c.nth;
        });
    }
    // A topic whose rows are gone meanwhile leaves the message box as it is.
    withPredefined([&](tools::PredefinedWindow& w) {
        w.Text1.setText("kept");
        // The row is deleted after the load, so the combo still lists Alpha while the table no
        // longer has it.
        shared.gdbMain->deleteWhere("PreDefined", "Topic", "Alpha");
        w.Combo1.choose(indexOf(w.Combo1, "Alpha"));
        EXPECT_EQ(w.Text1.text(), "kept");
    });
    EXPECT_TRUE(rt.boxes().empty());
}

TEST_F(PredefinedWindowTest, RemoveDeletesOnlyThePickedTopicsFirstRowAndCloses) {
    struct Case {
        std::string name;
        std::function<void(tools::PredefinedWindow&)> act;
        bool closes;
        Rows left;
    };
    // Rows are in table order; without(index) drops the table row at that index, which is how each
    // case names the row Remove should delete.
    const Rows all{{"beta", "first beta"},       {"Alpha", "alpha text"},   {"beta", "second beta"},
                   {"Greeting", "hello earlier"}, {"GREETING", "HELLO LATER"}, {"O'Brien's", "apostrophe text"}};
    auto without = [&](std::size_t index) {
        Rows r = all;
        r.erase(r.begin() + static_cast<long>(index));
        return r;
    };
    // The second listed beta removes table row 0, and GREETING removes row 3 (Greeting). Remove
    // deletes the first table row of the topic matched without regard to case, not the row that
    // was listed.
    const std::vector<Case> cases{
        {"the second listed beta", [](auto& w) { w.Combo1.choose(indexOf(w.Combo1, "beta", 1)); }, true, without(0)},
        {"the later case of a topic", [](auto& w) { w.Combo1.choose(indexOf(w.Combo1, "GREETING")); }, true,
         without(3)},
        {"an apostrophe", [](auto& w) { w.Combo1.choose(indexOf(w.Combo1, "O'Brien's")); }, true, without(5)},
        {"right after the load", [](auto&) {}, false, all},
        {"a typed topic", [](auto& w) {
             // A typed topic selects no list entry, so Remove deletes nothing and the window
             // stays.
             w.Combo1.setText("");
             w.Combo1.typeText("Alpha");
         }, false, all},
        {"after Clear", [](auto& w) {
             w.Combo1.choose(indexOf(w.Combo1, "Alpha"));
             // Clear drops the picked topic, so the Remove that follows has nothing to act on.
             w.SSCommand1.click();
         }, false, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh file holding the six seeded rows, because an earlier case
        // may have deleted one.
        std::filesystem::remove(dir / "quenlo1.mdb");
        seedMessages();
        startWithTools();
        const bool open = withPredefined([&](tools::PredefinedWindow& w) {
            c.act(w);
            w.SSCommand2.click();
        });
        EXPECT_EQ(open, !c.closes);
        EXPECT_EQ(predefinedRows(), c.left);
        EXPECT_TRUE(rt.boxes().empty());  // no question asked
        // The window and the shared record set are released before the database handle, so the
        // next case reopens the new file.
        window.reset();
        shared.grsWork.reset();
        shared.gdbMain.reset();
    }
}

TEST_F(PredefinedWindowTest, RemoveOfATopicWhoseRowsWentDeletesNothingAndCloses) {
    seedMessages();
    startWithTools();
    const bool open = withPredefined([&](tools::PredefinedWindow& w) {
        w.Combo1.choose(indexOf(w.Combo1, "Alpha"));
        // Alpha's rows are gone before Remove: five rows remain and the window still closes, with
        // no box.
        shared.gdbMain->deleteWhere("PreDefined", "Topic", "Alpha");
        w.SSCommand2.click();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(predefinedRows().size(), 5u);
    EXPECT_TRUE(rt.boxes().empty());
}

TEST_F(PredefinedWindowTest, SaveChecksTheTopicThenTheMessageAndMovesTheFocus) {
    seedDatabase();
    startWithTools();
    const bool open = withPredefined([&](tools::PredefinedWindow& w) {
        w.Combo1.setText("");
        w.Text1.setText("message");
        w.SSCommand4.click();
        // A failed check moves focus to the field that failed, so the operator can type there
        // next.
        EXPECT_EQ(w.activeControl(), &w.Combo1);
        w.Combo1.typeText("topic");
        w.Text1.setText("");
        w.SSCommand4.click();
        EXPECT_EQ(w.activeControl(), &w.Text1);
    });
    EXPECT_TRUE(open);
    ASSERT_EQ(rt.boxes().size(), 2u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Type a message topic");
    EXPECT_EQ(rt.boxes()[1].request.text, "Type a message");
    for (const auto& b : rt.boxes()) {
        EXPECT_EQ(b.request.title, "Tessivar 1.1");
        EXPECT_EQ(b.request.icon, forms::BoxIcon::Exclamation);
        EXPECT_EQ(b.request.buttons, forms::BoxButtons::Ok);
    }
    EXPECT_TRUE(predefinedRows().empty());
}

TEST_F(PredefinedWindowTest, SaveAddsTheRowExactlyAsTypedAndCloses) {
    seedMessages();
    startWithTools();
    struct Case {
        std::string name;
        // The table stores the topic exactly as it stood, blanks included, so the prompt left in
        // the box becomes a topic named "Message Topic".
        std::string topic;  // nullopt-like: "<prompt>" keeps the load's prompt
        std::string message;
        std::string storedTopic;
    };
    const std::vector<Case> cases{
        {"the load's prompt still in the box", "<prompt>", "from the prompt", "Message Topic"},
        {"an existing topic", "beta", "third beta", "beta"},
        {"blanks and line breaks", "  spaced  ", "  line one\r\nline two  ", "  spaced  "},
        {"an apostrophe", "it's", "don't", "it's"},
    };
    // Starts from the six seeded rows; each saved case appends its row at the end, because Save
    // only adds.
    Rows expected = predefinedRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool open = withPredefined([&](tools::PredefinedWindow& w) {
            if (c.topic != "<prompt>") w.Combo1.setText(c.topic);
            w.Text1.typeText(c.message);
            w.SSCommand4.click();
        });
        EXPECT_FALSE(open);
        expected.emplace_back(c.storedTopic, c.message);
        EXPECT_EQ(predefinedRows(), expected);
    }
    EXPECT_TRUE(rt.boxes().empty());
    // The next opening lists the saved topics, the repeated one three times.
    withPredefined([&](tools::PredefinedWindow& w) {
        // Two seeded beta rows plus the one saved here give three list entries.
        EXPECT_EQ(std::count(w.Combo1.items().begin(), w.Combo1.items().end(), "beta"), 3);
        EXPECT_NE(indexOf(w.Combo1, "Message Topic"), -1);
        EXPECT_EQ(w.Combo1.listIndex(), -1);  // the prompt text picks no entry at the load
        // Even the third listed beta shows "first beta", the first table row of that topic.
        w.Combo1.choose(indexOf(w.Combo1, "beta", 2));
        EXPECT_EQ(w.Text1.text(), "first beta");
    });
}

TEST_F(PredefinedWindowTest, AValueTheDatabaseRefusesIsNotAllowedAndTheWindowStays) {
    {
        // This database file takes topics of at most 10 characters.
        auto d = db::Database::open(dir / "quenlo1.mdb");
        // A Topic column only 10 characters wide; the 20-character topic below is refused by the
        // database, not by Save's own checks.
        d->createTable({"PreDefined", {{"Topic", 10}, {"Message", 0}}, {}});
        data::ensureSchema(*d);
    }
    startWithTools();
    const bool open = withPredefined([&](tools::PredefinedWindow& w) {
        w.Combo1.setText("a topic far too long");
        w.Text1.setText("message");
        w.SSCommand4.click();
        // ASSERT inside the lambda only leaves the lambda, so the checks after withPredefined
        // still run.
        ASSERT_TRUE(w.isLoaded());
        EXPECT_EQ(w.Combo1.text(), "a topic far too long");
        EXPECT_EQ(w.Text1.text(), "message");
        // Corrected, it saves.
        w.Combo1.setText("short");
        w.SSCommand4.click();
    });
    EXPECT_FALSE(open);
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Not allowed");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
    EXPECT_FALSE(rt.boxes()[0].request.text.empty());
    EXPECT_EQ(predefinedRows(), (Rows{{"short", "message"}}));
}

TEST_F(PredefinedWindowTest, PostPlacesWhateverIsInTheBoxCutTo350Characters) {
    seedMessages();
    startWithTools();
    std::string long400;
    // Alternates a two-byte UTF-8 letter with a one-byte one, so the cut must count characters
    // rather than bytes: 400 characters are cut to the first 350.
    for (int i = 0; i < 400; ++i) long400 += (i % 2 == 0) ? "ñ" : "a";
    struct Case {
        std::string name;
        std::function<void(tools::PredefinedWindow&)> act;
        bool closes;
        std::string posted;
    };
    const std::vector<Case> cases{
        {"an empty box", [](auto&) {}, false, "before"},
        {"a typed, unsaved text", [](auto& w) { w.Text1.typeText("unsaved\r\ntext"); }, true, "unsaved\r\ntext"},
        {"a shown topic", [](auto& w) { w.Combo1.choose(indexOf(w.Combo1, "Alpha")); }, true, "alpha text"},
        {"400 characters", [&](auto& w) { w.Text1.setText(long400); }, true, forms::leftChars(long400, 350)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->txtMessage.setText("before");
        const bool open = withPredefined([&](tools::PredefinedWindow& w) {
            c.act(w);
            w.SSCommand5.click();
        });
        EXPECT_EQ(open, !c.closes);
        EXPECT_EQ(window->txtMessage.text(), c.posted);
    }
    // The last case left the 350-character cut in the main window.
    EXPECT_EQ(forms::charCount(window->txtMessage.text()), 350u);
    EXPECT_EQ(predefinedRows().size(), 6u);  // Post saves nothing
}

TEST_F(PredefinedWindowTest, UnloadMeClosesWithoutSaving) {
    seedDatabase();
    startWithTools();
    const bool open = withPredefined([](tools::PredefinedWindow& w) {
        w.Combo1.setText("topic");
        w.Text1.setText("message");
        w.SSCommand3.click();
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(predefinedRows().empty());
}

TEST_F(PredefinedWindowTest, WithoutADatabaseTheWindowSaysSoAndStillPosts) {
    seedMessages();
    startWithTools();
    // Closed before the window loads: the load reports the closed database and lists no topics,
    // Save is refused with "Not allowed", and Post still works.
    shared.gdbMain->close();
    const bool open = withPredefined([](tools::PredefinedWindow& w) {
        EXPECT_EQ(w.Combo1.itemCount(), 0);
        w.Combo1.setText("topic");
        w.Text1.setText("message");
        w.SSCommand4.click();  // refused: the window stays
        EXPECT_TRUE(w.isLoaded());
        w.SSCommand5.click();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(window->txtMessage.text(), "message");
    ASSERT_EQ(rt.boxes().size(), 2u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.text, "The database quenlo1.mdb is not open.");
    EXPECT_EQ(rt.boxes()[1].request.title, "Not allowed");
}

TEST_F(PredefinedWindowTest, ADatabaseLostAfterTheLoadIsAnErrorAndNothingIsRemoved) {
    seedMessages();
    startWithTools();
    const bool open = withPredefined([&](tools::PredefinedWindow& w) {
        w.Text1.setText("kept");
        // Closed after the load: both picking a topic and Remove raise a critical Error box, leave
        // the text as it was, and keep the window open.
        shared.gdbMain->close();
        w.Combo1.choose(indexOf(w.Combo1, "Alpha"));
        EXPECT_EQ(w.Text1.text(), "kept");
        w.SSCommand2.click();
        EXPECT_TRUE(w.isLoaded());  // still there, so the operator can go on
    });
    EXPECT_TRUE(open);
    ASSERT_EQ(rt.boxes().size(), 2u);
    for (const auto& b : rt.boxes()) {
        EXPECT_EQ(b.request.title, "Error");
        EXPECT_EQ(b.request.icon, forms::BoxIcon::Critical);
    }
    // Reopened only to prove that Remove deleted no row.
    shared.gdbMain = db::Database::open(dir / "quenlo1.mdb");
    EXPECT_EQ(predefinedRows().size(), 6u);
}

}  // namespace
}  // namespace tv::test
