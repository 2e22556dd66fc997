// The language commands and the status refresh of the main window.
#include <chrono>

#include "startup_fixture.h"

namespace tv::test {
namespace {

using namespace std::chrono_literals;

// Each test starts from a window that has already been through start-up, with the service call
// record emptied so that only calls made by the test itself are compared.
class LanguageTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        start();
        // Cleared after start() so that the TipsStop and TipsCreateWindow calls expected later
        // come from the language switch, not from start-up.
        services.calls.clear();
    }
};

TEST_F(LanguageTest, StatusFollowsTheLanguageWithinOneTick) {
    window->txtMessage.typeText("Hola");
    // The same entry added three times counts three times, so duplicates are not merged in the
    // count.
    for (int i = 0; i < 3; ++i) window->queue().add({"1234", "queued"}, "Skytel");
    // 250 ms is taken as one status tick, and the labels are read only after it, so they show the
    // refresh rather than the typing itself.
    rt.advance(250);
    EXPECT_EQ(window->Label7.caption(), "Chars:  4");
    EXPECT_EQ(window->SSPanel4.caption(), "Queue Messages:  3");

    // The switch, the emptied text and the emptied queue all land before the same tick, so one
    // refresh must show both the Spanish words and the new counts of 0.
    window->mnuEspanol.click();
    window->txtMessage.setText("");
    window->queue().empty();
    rt.advance(250);
    EXPECT_EQ(window->Label7.caption(), "Carac:  0");
    EXPECT_EQ(window->SSPanel4.caption(), "Mensajes en cola:  0");
    // The mode panel and the indicator keep these texts in either language.
    EXPECT_EQ(window->SSPanel5.caption(), "SINGLE");
    EXPECT_EQ(window->Label11.caption(), "?");
}

TEST_F(LanguageTest, SwitchEmptiesResultLinesAndRecipients) {
    struct Case {
        forms::MenuItem* entry;
        const char* none;
    };
    // Both directions run in one loop: Spanish with "Ninguno", then back to English with "None",
    // so the clearing is checked in each language with its own placeholder word.
    for (const Case& c : {Case{&window->mnuEspanol, "Ninguno"}, Case{&window->mnuEnglish, "None"}}) {
        // The captions are refilled on each pass because the previous click already emptied them.
        window->lblTerminal.setCaption("End of Transmission");
        window->SSPanel1.setCaption("End of Transmission - Successful");
        window->pnlReliable.setCaption("Tessivar v1.1");
        for (forms::Label* l : {&window->lblPin1, &window->lblCompanyName, &window->lblModemNumber})
            l->setCaption("5551234");
        // Call data and typed text must survive a switch; only the shown result lines and
        // recipient labels are reset.
        window->call().gstrPassword = "SECRET";
        window->txtMessage.setText("kept");
        c.entry->click();
        // c.none is streamed only to tell the two passes apart in a failure message.
        EXPECT_EQ(window->lblTerminal.caption(), "") << c.none;
        EXPECT_EQ(window->SSPanel1.caption(), "");
        EXPECT_EQ(window->pnlReliable.caption(), "");
        EXPECT_EQ(window->lblPin1.caption(), c.none);
        EXPECT_EQ(window->lblCompanyName.caption(), c.none);
        EXPECT_EQ(window->lblModemNumber.caption(), c.none);
        EXPECT_EQ(window->call().gstrPassword, "SECRET");
        EXPECT_EQ(window->txtMessage.text(), "kept");
    }
}

TEST_F(LanguageTest, GroupModeAndListSurviveASwitch) {
    window->SSCommand11.click();
    ASSERT_EQ(window->call().gstrPagingMode, app::PagingMode::Group);
    window->mnuEspanol.click();
    rt.advance(250);
    EXPECT_EQ(window->call().gstrPagingMode, app::PagingMode::Group);
    EXPECT_EQ(window->SSPanel5.caption(), "GROUP");
    EXPECT_TRUE(window->cboGroups1.visible());
    EXPECT_EQ(window->cboGroups1.text(), "Grupos existentes");
    EXPECT_EQ(window->cboPersons.text(), "Lista de usuarios");
    // No tick follows this click: the combo texts change on the click alone.
    window->mnuEnglish.click();
    EXPECT_TRUE(window->cboGroups1.visible());
    EXPECT_EQ(window->cboGroups1.text(), "Groups Paging");
    EXPECT_EQ(window->cboPersons.text(), "User List");
}

TEST_F(LanguageTest, EverySwitchRewritesTheLanguageFile) {
    // Also when the language chosen is already the active one.
    dir.write("lang.dat", "garbage");
    // The file is rewritten even though English is already active and the old content is not a
    // language name; the expected content is the quoted name followed by CR LF.
    window->mnuEnglish.click();
    EXPECT_EQ(dir.read("lang.dat"), "\"ENGLISH\"\r\n");
    window->mnuEspanol.click();
    EXPECT_EQ(dir.read("lang.dat"), "\"SPANISH\"\r\n");
    std::filesystem::remove(dir / "lang.dat");
    // Deleting the file and choosing the active language again recreates it, without any message
    // box.
    window->mnuEspanol.click();
    EXPECT_EQ(dir.read("lang.dat"), "\"SPANISH\"\r\n");
    EXPECT_EQ(shared.gstrLanguage, "SPANISH");
    EXPECT_TRUE(rt.boxes().empty());
}

TEST_F(LanguageTest, CaptionsChecksPicturesAndTips) {
    struct Caption {
        const char* control;  // a menu entry or a control
        const char* english;
        const char* spanish;
    };
    const Caption captions[] = {
        {"mnuFile", "&File", "&Archivo"},
        {"mnuPagin", "&Paging Company", "&Menú compañias"},
        {"mnuClean", "&Clean database", "&Borrar base de datos"},
        {"mnuLog", "&View log", "B&itacora"},
        {"mnuAbout", "&About", "&Acerca"},
        {"mnuMisc", "&Misc", "&Misc"},
        {"mnuEnglish", "&English", "&English"},
        {"mnuCopy2", "Orvik Information", "Orvik Information"},
    };
    // ASSERT_NE here leaves only the lambda, so a missing menu skips the rest of that check but
    // not the later steps of the test.
    const auto check = [&](bool english) {
        for (const Caption& c : captions) {
            const forms::MenuItem* m = window->findMenu(c.control);
            ASSERT_NE(m, nullptr) << c.control;
            EXPECT_EQ(m->caption(), english ? c.english : c.spanish) << c.control;
        }
        EXPECT_EQ(window->mnuEnglish.checked(), english);
        EXPECT_EQ(window->mnuEspanol.checked(), !english);
        EXPECT_EQ(window->Label10.caption(), english ? "Click here to >" : "Presione aqui >");
        EXPECT_EQ(window->SSCommand2.caption(), english ? "&Cancel Operation" : "&Cancelar operaciones");
        EXPECT_EQ(window->lblCompany.caption(), english ? "Paging Company:" : "Compañia:");
        // This caption is the same in both languages.
        EXPECT_EQ(window->Label6.caption(), "Copyright (c) 1997 Orvik Software");
        for (forms::Picture* p : {&window->Image4, &window->Image3, &window->Image6, &window->Image5})
            EXPECT_EQ(p->visible(), english) << p->name();
        for (forms::Picture* p : {&window->Image10, &window->Image11, &window->Image12, &window->Image13})
            EXPECT_EQ(p->visible(), !english) << p->name();
        EXPECT_TRUE(window->Image8.visible());
    };
    check(true);
    window->mnuEspanol.click();
    check(false);
    // services.calls is not cleared between switches, so this list grows: Spanish stops the tips,
    // and English creates a tips window and starts it with 0 0.
    EXPECT_EQ(services.calls, std::vector<std::string>{"TipsStop"});
    window->mnuEnglish.click();
    check(true);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"TipsStop", "TipsCreateWindow", "TipsStart 0 0"}));
}

// Runs on the bare fixture because the working modem must be chosen before start().
TEST_F(StartupFixture, IdIndicatorShowsTheTerminalsRequest) {
    useWorkingModem();
    start();
    // The first 4 bytes the program writes are the reset command ATZ and CR.
    ASSERT_EQ(pty->readFor(5s, 4), "ATZ\r");
    rt.advance(1000);
    EXPECT_EQ(window->Label11.caption(), "?");
    pty->write("ID=");
    // 3 is the byte length of "ID=", which the test waits for the program to take in.
    ASSERT_TRUE(pty->waitForProgramInput(3, 5s));
    rt.advance(1250);  // one reading, then one status tick after it
    EXPECT_EQ(window->Label11.caption(), "!");
}

}  // namespace
}  // namespace tv::test
