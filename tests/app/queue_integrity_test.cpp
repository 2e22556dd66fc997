// Each page once, to the right pager: a kept queue goes out only on a call to
// its own company, a group sent again pages each member once, a queued page
// leaves the queue the moment it is logged as sent, and a page dropped unsent
// is named. Skytel (5551234) has Ana 1234, Bruno 2345 and Carla 3456; Metro
// (5559876) has Dario 4567.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/call_fixture.h"
#include "resources/texts.h"
#include "support/held_database.h"

namespace tv::test {
namespace {

class QueueIntegrityTest : public CallFixture {
protected:
    // Sends `message` to `name` over a line that behaves as `s`, and runs the
    // call to its end.
    void page(const std::string& name, const std::string& message, PeerScript s) {
        choosePerson(name);
        typeMessage(message);
        send(s);
    }

    void sendGroup(const std::string& message, PeerScript s) {
        window->StartGroupPaging();
        window->cboGroups1.choose(0);
        typeMessage(message);
        send(s);
    }

    void send(PeerScript s) {
        peer->setScript(s);
        callStart = peer->lines().size();
        window->SendPage();
        ASSERT_TRUE(runUntil([&] { return idle(); }, 60000));
        run(500);
    }

    void queue(const std::string& name, const std::string& message) {
        choosePerson(name);
        typeMessage(message);
        window->AddToQueue();
    }

    // What the terminal received online in the last call.
    std::vector<std::string> lastCall() const {
        std::vector<std::string> out;
        for (std::size_t i = callStart; i < peer->lines().size(); ++i)
            if (peer->lines()[i].online) out.push_back(peer->lines()[i].text);
        return out;
    }

    long times(const std::vector<std::string>& lines, const std::string& text) const {
        return std::count(lines.begin(), lines.end(), text);
    }

    std::string log() const { return dir.read("logfile.dat"); }

    long logged(const std::string& text) const {
        const std::string all = log();
        long n = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }

    PeerScript metro() const {
        PeerScript s = script;
        s.password = "METROPW";
        return s;
    }

    // The rows of the queue's table, unit numbers in table order, as
    // another program reads them.
    std::vector<std::string> queuedUnits() {
        std::vector<std::string> units;
        db::Database::open(dir / "quenlo1.mdb")->forEachRow("Queue", {"QPin"}, [&](db::Database::RowView row) {
            units.emplace_back(row[0].value_or(""));
        });
        return units;
    }

    // Bruno and Carla queued behind a page to Ana; the call runs until the
    // terminal has Bruno's message.
    void runUntilBrunosPageWentOut() {
        queue("Bruno", "Queued for Bruno");
        queue("Carla", "Queued for Carla");
        choosePerson("Ana");
        typeMessage("Hello Ana");
        window->SendPage();
        ASSERT_TRUE(
            runUntil([&] { return peer->received().find("Queued for Bruno\r") != std::string::npos; }, 60000));
    }

    std::size_t callStart = 0;
};

// How a call to Skytel ends with its pages kept.
struct KeptEnd {
    const char* name;
    bool group;
    PeerScript::Dial dial;
    std::vector<std::string> boxes;  // what the failed call said
    friend void PrintTo(const KeptEnd& c, std::ostream* os) { *os << c.name; }
};

class KeptQueueTable : public QueueIntegrityTest, public ::testing::WithParamInterface<KeptEnd> {};

// Skytel's kept pages are not Metro's: a page to Dario goes alone to Metro's
// terminal, and Skytel's pages go out behind the next page to Skytel.
TEST_P(KeptQueueTable, KeptPagesGoOnlyToTheirOwnCompany) {
    const KeptEnd& c = GetParam();
    data::ModemConfig config = designConfig();
    config.TimeOut = "5";
    writeModemConfig(config);
    applyModemConfig();
    PeerScript failing = script;
    failing.dial = c.dial;
    std::vector<std::string> kept;
    if (c.group) {
        addGroup("GROUPSales", {"Ana", "Bruno", "Carla"});
        sendGroup("Meeting at 3", failing);
        kept = {"1234", "2345", "3456"};
    } else {
        queue("Bruno", "Queued for Bruno");
        page("Ana", "Hello Ana", failing);
        kept = {"2345"};
    }
    ASSERT_EQ(queuedUnits(), kept);
    ASSERT_EQ(window->queue().gintQueueCount(), static_cast<int>(kept.size()));

    page("Dario", "Hello Dario", metro());
    EXPECT_EQ(peer->dialled(), "ATDT5559876");
    const auto toMetro = lastCall();
    EXPECT_EQ(times(toMetro, "4567"), 1);
    EXPECT_EQ(times(toMetro, "Hello Dario"), 1);
    for (const auto& unit : kept) EXPECT_EQ(times(toMetro, unit), 0) << unit << " reached Metro";
    EXPECT_EQ(window->SSPanel1.caption(), "End of Transmission - Successful");
    EXPECT_EQ(logged(" Unit: "), 1) << log();
    EXPECT_EQ(queuedUnits(), kept);
    EXPECT_EQ(window->queue().gintQueueCount(), static_cast<int>(kept.size()));
    EXPECT_TRUE(window->queue().gstrQueuePending());
    EXPECT_EQ(boxTexts(), c.boxes);  // the failed call's, and nothing of Metro's

    page("Carla", "Hello Carla", script);
    EXPECT_EQ(peer->dialled(), "ATDT5551234");
    const auto toSkytel = lastCall();
    for (const auto& unit : kept) EXPECT_EQ(times(toSkytel, unit), unit == "3456" ? 2 : 1) << unit;
    EXPECT_EQ(window->SSPanel1.caption(), "Queue sent");
    EXPECT_TRUE(queuedUnits().empty());
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
    EXPECT_EQ(logged(" Unit: "), static_cast<long>(2 + kept.size())) << log();
}

INSTANTIATE_TEST_SUITE_P(Ends, KeptQueueTable,
                         ::testing::Values(KeptEnd{"GroupBusy", true, PeerScript::Dial::Busy, {"Phone is Busy"}},
                                           KeptEnd{"GroupNotAnswered", true, PeerScript::Dial::Silent, {}},
                                           KeptEnd{"QueueBusy", false, PeerScript::Dial::Busy, {"Phone is Busy"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A kept group queue holds the queue's company like a first entry does:
// another company's person is refused by Add to queue, and another
// company's group by Send, with the waiting pages' company and count.
TEST_F(QueueIntegrityTest, AKeptQueueRefusesAnotherCompanysPagesBesideIt) {
    addGroup("GROUPSales", {"Ana", "Bruno", "Carla"});
    PeerScript busy = script;
    busy.dial = PeerScript::Dial::Busy;
    sendGroup("Meeting at 3", busy);
    ASSERT_EQ(queuedUnits().size(), 3u);
    rt.clearRecords();

    queue("Dario", "Not for Skytel");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{res::call::QueueCompanyText.en.data()});
    EXPECT_EQ(queuedUnits().size(), 3u);
    EXPECT_EQ(window->queue().gintQueueCount(), 3);

    rt.clearRecords();
    addGroup("GROUPMetro", {"Dario"});
    window->StartGroupPaging();
    window->cboGroups1.choose(0);  // GROUPMetro sorts first
    ASSERT_EQ(window->cboGroups1.text(), "GROUPMetro");
    typeMessage("Metro meeting");
    const std::size_t before = peer->lines().size();
    window->SendPage();
    run(2000);
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{"Queued pages for Skytel are waiting to be sent: 3. A group of another paging "
                                       "company cannot join them: send a page to a person of Skytel to send them, or "
                                       "press Cancel to remove them."});
    EXPECT_EQ(peer->lines().size(), before);  // nothing dialled
    EXPECT_TRUE(idle());
    EXPECT_TRUE(window->Image4.enabled());
    EXPECT_EQ(queuedUnits(), (std::vector<std::string>{"1234", "2345", "3456"}));
}

// Sending a group again after its call was busy pages each member once, with
// the message of the new send.
TEST_F(QueueIntegrityTest, SendingAGroupAgainPagesEachMemberOnce) {
    addGroup("GROUPSales", {"Ana", "Bruno", "Carla"});
    PeerScript busy = script;
    busy.dial = PeerScript::Dial::Busy;
    queue("Ana", "Single before the group");
    sendGroup("Meeting at 3", busy);
    ASSERT_EQ(queuedUnits().size(), 4u);

    sendGroup("Meeting moved to 4", script);
    const auto lines = lastCall();
    EXPECT_EQ(times(lines, "1234"), 2);  // the single page and the group's
    EXPECT_EQ(times(lines, "2345"), 1);
    EXPECT_EQ(times(lines, "3456"), 1);
    EXPECT_EQ(times(lines, "Meeting moved to 4"), 3);
    EXPECT_EQ(times(lines, "Meeting at 3"), 0);
    EXPECT_EQ(times(lines, "Single before the group"), 1);
    EXPECT_EQ(logged(" Unit: "), 4) << log();
    EXPECT_EQ(window->SSPanel1.caption(), "Queue sent");
    EXPECT_TRUE(queuedUnits().empty());
}

// The line drops 0.3 s after the terminal took Bruno's queued page: his row
// is already out of the queue, so the next call sends Carla's alone.
TEST_F(QueueIntegrityTest, APageLeavesTheQueueTheMomentItIsLoggedAsSent) {
    ASSERT_NO_FATAL_FAILURE(runUntilBrunosPageWentOut());
    EXPECT_EQ(queuedUnits(), std::vector<std::string>{"3456"});
    run(300);
    peer->noCarrier();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 5000));
    run(500);
    EXPECT_EQ(queuedUnits(), std::vector<std::string>{"3456"});
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
    EXPECT_TRUE(window->queue().gstrQueuePending());

    page("Ana", "Hello again", script);
    const auto lines = lastCall();
    EXPECT_EQ(times(lines, "Queued for Bruno"), 0);
    EXPECT_EQ(times(lines, "Queued for Carla"), 1);
    EXPECT_EQ(logged("Queued for Bruno"), 1) << log();
    EXPECT_EQ(logged("Queued for Carla"), 1) << log();
    EXPECT_TRUE(queuedUnits().empty());
}

// The program ends on a signal after Bruno's page went out: the queue the
// next start finds holds Carla's page only.
TEST_F(QueueIntegrityTest, ASignalAfterAQueuedPageLeavesOnlyTheUnsentOnesQueued) {
    ASSERT_NO_FATAL_FAILURE(runUntilBrunosPageWentOut());
    run(300);
    window->EndOnSignal();
    EXPECT_TRUE(rt.quitCalled());
    EXPECT_EQ(queuedUnits(), std::vector<std::string>{"3456"});
    EXPECT_EQ(logged("Queued for Bruno"), 1) << log();
}

// Another program holds the file for writing through the call: the pages go
// out, each is logged, the queue rows that could not be taken out are told
// of once, and the next call sends none of them again.
TEST_F(QueueIntegrityTest, ARowThatCannotLeaveTheQueueIsToldAndNeverSentAgain) {
    queue("Bruno", "Queued for Bruno");
    queue("Carla", "Queued for Carla");
    HeldDatabase other(dir / "quenlo1.mdb", HeldDatabase::Hold::Writing);
    page("Ana", "Hello Ana", script);
    EXPECT_EQ(window->SSPanel1.caption(), "Queue sent");
    EXPECT_EQ(logged(" Unit: "), 3) << log();
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_NE(rt.boxes()[0].request.text.find("2 pages that went out could not be taken out of the queue: "),
              std::string::npos)
        << rt.boxes()[0].request.text;
    EXPECT_NE(rt.boxes()[0].request.text.find("They will not be sent again."), std::string::npos);
    EXPECT_NE(rt.boxes()[0].request.text.find("Pages not sent that stay in the queue: 0."), std::string::npos);
    EXPECT_EQ(queuedUnits().size(), 2u);  // still in the table, held by the other program

    // Still held at the next call: nothing of the queue goes out again.
    rt.clearRecords();
    page("Ana", "Second page", script);
    EXPECT_EQ(times(lastCall(), "Queued for Bruno"), 0);
    EXPECT_EQ(times(lastCall(), "Queued for Carla"), 0);
    EXPECT_EQ(window->SSPanel1.caption(), "End of Transmission - Successful");

    // Once the file is free, the next Send takes them out.
    other.release();
    page("Ana", "Third page", script);
    EXPECT_EQ(times(lastCall(), "Queued for Bruno"), 0);
    EXPECT_TRUE(queuedUnits().empty());
    EXPECT_EQ(logged("Queued for"), 2) << log();
}

// Cancel cannot empty a queue another program holds: the operator is told,
// the page stays counted and goes out, once, with the next call to Skytel.
TEST_F(QueueIntegrityTest, AQueueThatCannotBeEmptiedSaysSoAndKeepsItsPages) {
    queue("Bruno", "Queued for Bruno");
    {
        const HeldDatabase other(dir / "quenlo1.mdb", HeldDatabase::Hold::Writing);
        window->SSCommand2.click();
    }
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_NE(rt.boxes()[0].request.text.find("The queue could not be emptied: "), std::string::npos);
    EXPECT_NE(rt.boxes()[0].request.text.find("Pages not sent that stay in the queue: 1."), std::string::npos);
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
    EXPECT_TRUE(window->queue().gstrQueuePending());

    page("Ana", "Hello Ana", script);
    EXPECT_EQ(times(lastCall(), "Queued for Bruno"), 1);
    EXPECT_EQ(window->SSPanel1.caption(), "Queue sent");
    EXPECT_TRUE(queuedUnits().empty());
}

// The terminal refuses Carla's unit after Bruno's page went out: the queue
// is emptied as ever, and the box names Carla's page, not Bruno's.
TEST_F(QueueIntegrityTest, PagesAnEndDropsUnsentAreNamed) {
    queue("Bruno", "Queued for Bruno");
    queue("Carla", "Queued for Carla");
    PeerScript s = script;
    s.invalidUnits = {"3456"};
    page("Ana", "Hello Ana", s);
    EXPECT_EQ(window->lblTerminal.caption(), "Paging unit is invalid. Aborting!!");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Queued pages removed from the queue without being sent: "
                                                   "1.\n\nUnit 3456: Queued for Carla\n\nSend them again if they "
                                                   "are still needed."});
    EXPECT_TRUE(queuedUnits().empty());
    EXPECT_EQ(logged("Queued for Bruno"), 1);

    // The operator's Cancel of a kept queue names what it drops, in the
    // interface language.
    rt.clearRecords();
    window->mnuEspanol.click();
    queue("Bruno", "Otra vez");
    window->SSCommand2.click();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Mensajes en cola eliminados de la cola sin ser enviados: "
                                                   "1.\n\nUnidad 2345: Otra vez\n\nEnvíelos de nuevo si todavía "
                                                   "hacen falta."});
    EXPECT_TRUE(queuedUnits().empty());
}

// Two persons whose names differ only in the case of accented letters (made
// by another program): the entry picked is the person shown, sent and logged.
TEST_F(QueueIntegrityTest, TheEntryPickedIsThePersonPaged) {
    addPerson("José Pérez", "3001", "Skytel");
    addPerson("JOSÉ PÉREZ", "3002", "Skytel");
    window->cboPersons.addItem("José Pérez");
    window->cboPersons.addItem("JOSÉ PÉREZ");
    page("JOSÉ PÉREZ", "Hola", script);
    EXPECT_EQ(window->lblPin1.caption(), "3002");
    EXPECT_EQ(times(lastCall(), "3002"), 1);
    EXPECT_EQ(times(lastCall(), "3001"), 0);
    EXPECT_EQ(logged("Unit: 3002 Message: Hola"), 1) << log();

    page("José Pérez", "Hola", script);
    EXPECT_EQ(window->lblPin1.caption(), "3001");
}

// The chosen person's company gets another modem number in the setup window,
// then another again from another program: the labels follow the first, and
// Send dials the number stored at that moment.
TEST_F(QueueIntegrityTest, SendDialsTheNumberStoredNow) {
    const auto renumber = [&](const std::string& modem) {
        auto company = shared.gdbMain->openRecordset("Paging", "Paging_Co", "Skytel");
        company->edit();
        company->setField("Modem_Num", modem);
        company->update();
    };
    window->setSetupOpener([&](int) { renumber("5550001"); });
    choosePerson("Carla");
    ASSERT_EQ(window->lblModemNumber.caption(), "5551234");
    window->OpenSetup(2);
    EXPECT_EQ(window->lblModemNumber.caption(), "5550001");

    renumber("5550002");
    typeMessage("Hello Carla");
    window->SendPage();
    run(kStepMs);
    EXPECT_TRUE(rt.boxes().empty()) << boxTexts().front();
    EXPECT_EQ(peer->dialled(), "ATDT5550002");
    EXPECT_EQ(window->lblModemNumber.caption(), "5550002");
}

// Another program gives Bruno another unit after he was chosen: Add to queue
// queues the unit he has now.
TEST_F(QueueIntegrityTest, AddToQueueQueuesTheUnitStoredNow) {
    choosePerson("Bruno");
    auto bruno = shared.gdbMain->openRecordset("Persons", "Name", "Bruno");
    bruno->edit();
    bruno->setField("Pin", "2999");
    bruno->update();
    ASSERT_EQ(window->lblPin1.caption(), "2345");
    typeMessage("Queued for Bruno");
    window->AddToQueue();
    EXPECT_EQ(queuedUnits(), std::vector<std::string>{"2999"});
}

}  // namespace
}  // namespace tv::test

// ---- another program holds quenlo1.mdb for a moment ------------------------

namespace tv::test {
namespace {

using Hold = HeldDatabase::Hold;

class HeldFileQueueTest : public QueueIntegrityTest {
protected:
    PeerScript busy() const {
        PeerScript s = script;
        s.dial = PeerScript::Dial::Busy;
        return s;
    }
    std::filesystem::path file() const { return dir / "quenlo1.mdb"; }

    // The program as started again on the same folder after its end: a
    // run of its own, start-up included.
    struct Run {
        forms::HeadlessRuntime rt;
        data::SharedState shared;
        std::unique_ptr<app::MainWindow> window;
    };
    std::unique_ptr<Run> startAgain() {
        window.reset();  // its port closes, as the system closes it
        shared.grsWork.reset();
        shared.gdbMain.reset();
        auto run = std::make_unique<Run>();
        run->window = std::make_unique<app::MainWindow>(run->rt, run->shared);
        run->window->show();
        return run;
    }

    static bool hasText(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
};

// Rows of a busy group's pages that went out while the file was held, let go
// later: the group sent again is weighed against the page now waiting for
// Metro, and Skytel's terminal never gets Metro's page.
TEST_F(HeldFileQueueTest, AnotherCompanysPageNeverRidesTheGroupSentAgain) {
    addGroup("GROUPSales", {"Ana", "Bruno", "Carla"});
    sendGroup("Meeting at 3", busy());
    {
        const HeldDatabase other(file(), Hold::Writing);
        page("Ana", "Hello Ana", script);
        ASSERT_EQ(queuedUnits().size(), 3u);  // sent, but held in the table
    }
    queue("Dario", "For Metro");
    ASSERT_EQ(window->queue().gstrQueueCompany(), "Metro");
    page("Carla", "Hello Carla", script);
    EXPECT_EQ(times(lastCall(), "For Metro"), 0);
    EXPECT_EQ(queuedUnits(), std::vector<std::string>{"4567"});

    rt.clearRecords();
    const std::size_t before = peer->lines().size();
    window->StartGroupPaging();
    window->cboGroups1.choose(0);
    typeMessage("Meeting at 4");
    window->SendPage();
    run(2000);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Queued pages for Metro are waiting to be sent: 1. A group of "
                                                   "another paging company cannot join them: send a page to a "
                                                   "person of Metro to send them, or press Cancel to remove them."});
    EXPECT_EQ(peer->lines().size(), before);
    EXPECT_EQ(peer->received().find("For Metro"), std::string::npos);
    EXPECT_EQ(queuedUnits(), std::vector<std::string>{"4567"});
}

// The same key given again to Bruno's row after the group's held rows went:
// the group sent again replaces its own pages only, and Bruno is paged.
TEST_F(HeldFileQueueTest, TheGroupSentAgainNeverRemovesAnotherPersonsPage) {
    addGroup("GROUPSales", {"Ana", "Carla"});
    sendGroup("Meeting at 3", busy());
    {
        const HeldDatabase other(file(), Hold::Writing);
        page("Ana", "Hello Ana", script);
    }
    page("Carla", "Hello Carla", busy());
    ASSERT_TRUE(queuedUnits().empty());
    queue("Bruno", "Queued for Bruno");
    sendGroup("Meeting at 4", script);
    const auto lines = lastCall();
    EXPECT_EQ(times(lines, "Queued for Bruno"), 1);
    EXPECT_EQ(times(lines, "Meeting at 4"), 2);
    EXPECT_EQ(logged("Unit: 2345 Message: Queued for Bruno"), 1) << log();
    EXPECT_FALSE(hasText(boxTexts(), "Unit 2345"));
    EXPECT_TRUE(queuedUnits().empty());
}

// Held exclusively while the program starts: the page an earlier run left
// cannot be read, so it goes to no terminal; it is named once it can be read.
TEST_F(HeldFileQueueTest, RowsStartUpCouldNotReadGoToNoTerminalAndAreNamedLater) {
    addRow(*shared.gdbMain, "Queue", {{"QPin", "1234"}, {"QMessage", "left over for Skytel"}});
    shared.gdbMain.reset();
    auto other = std::make_unique<HeldDatabase>(file(), Hold::Exclusive);
    window->StartMainWindow();
    ASSERT_TRUE(hasText(boxTexts(), "database is locked"));
    rt.clearRecords();
    other.reset();
    page("Dario", "Hello Dario", metro());
    EXPECT_EQ(peer->dialled(), "ATDT5559876");
    EXPECT_EQ(peer->received().find("left over for Skytel"), std::string::npos);
    EXPECT_TRUE(hasText(boxTexts(), "Queued pages of the last run that were not sent: 1. They have been removed "
                                    "from the queue; send them again if they are still needed.\n\nUnit 1234: left "
                                    "over for Skytel"));
    EXPECT_TRUE(queuedUnits().empty());
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
}

// A page that went out while the file was held, and the program ended
// before its row could go (by File > Exit, a termination signal, or killed):
// the next start does not name it as unsent, and its row is gone.
class SentPageAcrossAnEnd : public HeldFileQueueTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SentPageAcrossAnEnd, IsNeverNamedUnsentAtTheNextStart) {
    const std::string end = GetParam();
    queue("Bruno", "Queued for Bruno");
    {
        const HeldDatabase other(file(), Hold::Writing);
        page("Ana", "Hello Ana", script);
        ASSERT_EQ(queuedUnits(), std::vector<std::string>{"2345"});
        EXPECT_EQ(window->queue().gintQueueCount(), 0);
        rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
        if (end == "Exit") window->mnuExit.click();
        if (end == "Signal") window->EndOnSignal();
    }
    auto next = startAgain();
    for (const auto& b : next->rt.boxes()) ADD_FAILURE() << b.request.text;
    EXPECT_TRUE(queuedUnits().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "queuesent.dat"));
    EXPECT_EQ(logged("Queued for Bruno"), 1) << log();
}

INSTANTIATE_TEST_SUITE_P(Ends, SentPageAcrossAnEnd, ::testing::Values("Exit", "Signal", "Kill"));

// A sent row that cannot leave and a queue that cannot be emptied, in one
// call: one box tells both, and how many pages still wait.
TEST_F(HeldFileQueueTest, EveryQueueFailureOfACallIsToldInOneBox) {
    queue("Bruno", "Queued for Bruno");
    queue("Carla", "Queued for Carla");
    PeerScript s = script;
    s.invalidUnits = {"3456"};
    {
        const HeldDatabase other(file(), Hold::Writing);
        page("Ana", "Hello Ana", s);
    }
    ASSERT_EQ(rt.boxes().size(), 1u) << boxTexts().back();
    const std::string& text = rt.boxes()[0].request.text;
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_NE(text.find("A page that went out could not be taken out of the queue: "), std::string::npos) << text;
    EXPECT_NE(text.find("The queue could not be emptied: "), std::string::npos) << text;
    EXPECT_NE(text.find("Pages not sent that stay in the queue: 1."), std::string::npos) << text;
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
    run(1500);  // the file is free: Bruno's row goes, Carla's page waits
    EXPECT_EQ(queuedUnits(), std::vector<std::string>{"3456"});

    // In Spanish, the same box in Spanish.
    rt.clearRecords();
    window->mnuEspanol.click();
    {
        const HeldDatabase other(file(), Hold::Writing);
        window->SSCommand2.click();
    }
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_NE(rt.boxes()[0].request.text.find("No se pudo vaciar la cola: "), std::string::npos);
    EXPECT_NE(rt.boxes()[0].request.text.find("Mensajes no enviados que siguen en la cola: 1."), std::string::npos);
}

// A group that cannot be queued whole is not queued at all.
TEST_F(HeldFileQueueTest, AGroupIsQueuedWholeOrNotAtAll) {
    addGroup("GROUPSales", {"Ana", "Bruno", "Carla"});
    queue("Dario", "For Metro");
    window->SSCommand2.click();  // drop it: the group is Skytel's
    queue("Bruno", "Queued for Bruno");
    rt.clearRecords();
    {
        const HeldDatabase other(file(), Hold::Writing);
        window->StartGroupPaging();
        window->cboGroups1.choose(0);
        typeMessage("Meeting at 3");
        window->SendPage();
    }
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(queuedUnits(), std::vector<std::string>{"2345"});
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
}

// A person whose paging company is not stored cannot be queued: Send could
// never page them.
TEST_F(HeldFileQueueTest, AddToQueueRefusesAPersonWhoseCompanyIsNotStored) {
    addPerson("Zoe", "9999", "Ghost Paging");
    window->cboPersons.addItem("Zoe");
    queue("Zoe", "Nobody can page me");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Password not supplied for this paging company"});
    EXPECT_EQ(rt.boxes()[0].request.title, "Password not supplied");
    EXPECT_TRUE(queuedUnits().empty());
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
}

}  // namespace
}  // namespace tv::test
