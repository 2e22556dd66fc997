// A model of what the operator, the line and another program can do, run as
// many random sequences against the real window, modem peer and files. After
// every step the queue's promises are checked from what the terminals
// received, the page log, the boxes shown and the Queue table:
//  - a page reaches only its own company's terminal, at most once;
//  - every queued page is exactly one of: waiting (the "Queue Messages"
//    count), logged as sent, or named as dropped in a box;
//  - a page logged as sent is never named unsent, in this run or the next;
//  - with the file free and a second gone by, the table holds exactly the
//    waiting pages, all of one company.
// The seeds below run every time; QUEUE_MODEL_SEEDS runs others by hand
// ("1-500", or "7,12,40"), and QUEUE_MODEL_STEPS sets a sequence's length.
// A failure prints its seed and the sequence that led to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "data/modem_config.h"
#include "data/program_folder.h"
#include "data/schema.h"
#include "platform/db/database.h"
#include "platform/db/timing.h"
#include "platform/forms/headless_runtime.h"
#include "support/held_database.h"
#include "support/modem_peer.h"
#include "support/pty.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace tv::test {
namespace {

struct Person {
    const char* name;
    const char* unit;
    const char* company;
};
const Person kPersons[] = {{"Ana", "1234", "Skytel"},
                           {"Bruno", "2345", "Skytel"},
                           {"Carla", "3456", "Skytel"},
                           {"Dario", "4567", "Metro"},
                           {"Elena", "5678", "Metro"}};
struct Group {
    const char* table;
    std::vector<int> members;  // indexes into kPersons
    const char* company;
};
const Group kGroups[] = {{"GROUPMetro", {3, 4}, "Metro"}, {"GROUPSales", {0, 2}, "Skytel"}};
const std::map<std::string, std::string> kNumbers = {{"Skytel", "5551234"}, {"Metro", "5559876"}};

using Key = std::pair<std::string, std::string>;  // unit, message

struct QueuedPage {
    std::string unit, message, company, group;
    bool replaced = false;  // its group was sent again while it waited
};
struct SinglePage {
    std::string unit, message, company;
};

// How the program ends before it starts again.
enum class End { Quit, Signal, Kill };

class QueueModel {
public:
    explicit QueueModel(unsigned seed) : random_(seed), busyTimeoutFound_(db::timing::busyTimeout()) {
        data::setProgramFolder(dir_.path());
        serial::SerialPort::setLockFolder({});
        db::timing::setBusyTimeout(std::chrono::milliseconds(20));  // another program's lock met at once
        std::filesystem::create_symlink(pty_.slavePath(), dir_ / "com2");
        data::ModemConfig config = ptyModemConfig(false);
        config.TimeOut = "3";
        data::writeModemConfig(config, dir_.path());
        enterData();
        peer_ = std::make_unique<ModemPeer>(pty_.master(), PeerScript{});
        start();
    }

    ~QueueModel() {
        held_.reset();
        program_.reset();
        db::timing::setBusyTimeout(busyTimeoutFound_);
        data::setProgramFolder({});
    }

    // Runs `steps` random steps, checking after each; the first broken
    // promise, with the steps that led to it, or "" when none broke.
    std::string run(int steps) {
        for (int i = 0; i < steps; ++i) {
            randomStep();
            settleQuietly();
            if (std::string broken = check(); !broken.empty()) return broken + "\nSteps:\n" + log_.str();
        }
        return {};
    }
    std::string steps() const { return log_.str(); }

private:
    struct Program {
        forms::HeadlessRuntime rt;
        data::SharedState shared;
        std::unique_ptr<app::MainWindow> window;
        std::size_t boxesSeen = 0;
        ~Program() { window.reset(); }
    };

    // ---- the world

    // Persons, companies and groups, as the operator enters them.
    void enterData() {
        auto d = db::Database::open(dir_ / "quenlo1.mdb");
        data::ensureSchema(*d);
        d->deleteAll("Persons");
        d->deleteAll("Paging");
        for (const std::string& table : d->tableNames())
            if (data::isGroupTable(table)) d->dropTable(table);
        for (const auto& [company, number] : kNumbers) addCompany(*d, company, number, "SECRET");
        for (const Person& p : kPersons) addPerson(*d, p.name, p.unit, p.company);
        for (const Group& g : kGroups) {
            data::createGroupTable(*d, g.table);
            for (int m : g.members)
                addRow(*d, g.table,
                       {{"GroupPerson", kPersons[m].name},
                        {"GroupPersonPin", kPersons[m].unit},
                        {"GroupModemNumber", kNumbers.at(kPersons[m].company)}});
        }
    }

    app::MainWindow& window() { return *program_->window; }
    long long now() const { return base_ + program_->rt.virtualClock().nowMs(); }

    void advance(long long ms) {
        for (long long done = 0; done < ms; done += kStepMs) {
            program_->rt.advance(kStepMs);
            peer_->service(now(), 1);
        }
    }

    bool idle() { return !window().tmrBefore.enabled() && !window().Timer2.enabled(); }

    void start() {
        program_ = std::make_unique<Program>();
        program_->rt.setResponder([this](const forms::MessageBoxSpec& box) {
            if (box.buttons == forms::BoxButtons::YesNo) return yes_ ? forms::Answer::Yes : forms::Answer::No;
            return forms::Answer::Ok;
        });
        program_->window = std::make_unique<app::MainWindow>(program_->rt, program_->shared);
        program_->window->show();
        collectBoxes();
    }

    // The program is gone, however it ended.
    void gone() {
        collectBoxes();
        base_ = now();
        program_.reset();
    }

    void hold(HeldDatabase::Hold kind) {
        if (!held_) held_ = std::make_unique<HeldDatabase>(dir_ / "quenlo1.mdb", kind);
    }
    void letGo() { held_.reset(); }

    HeldDatabase::Hold anyHold() {
        return chance(50) ? HeldDatabase::Hold::Exclusive : HeldDatabase::Hold::Writing;
    }

    // ---- randomness

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    std::string tag(char kind) {
        char text[16];
        std::snprintf(text, sizeof text, "%c%04d", kind, ++tags_);
        return text;
    }

    void note(const std::string& text) { log_ << "  " << text << "\n"; }

    // ---- the steps

    void randomStep() {
        // A Send that failed left the window locked: Cancel brings it back.
        if (idle() && !window().Image4.enabled()) {
            note("Cancel (the window was locked)");
            window().SSCommand2.click();
        }
        const int r = pick(100);
        if (r < 28)
            queuePerson(kPersons[pick(5)]);
        else if (r < 53)
            pagePerson(kPersons[pick(5)]);
        else if (r < 75)
            pageGroup(kGroups[pick(2)]);
        else if (r < 80)
            cancel();
        else if (r < 82)
            cleanDatabase();
        else
            restart();
    }

    void choose(const Person& p) {
        const auto& items = window().cboPersons.items();
        const auto at = std::find(items.begin(), items.end(), p.name);
        if (at != items.end()) window().cboPersons.choose(static_cast<int>(at - items.begin()));
    }

    void type(const std::string& text) {
        window().txtMessage.setText("");
        window().txtMessage.typeText(text);
    }

    // Another program holds the file while the operator's command runs.
    bool heldForCommand() { return chance(20); }

    void queuePerson(const Person& p) {
        if (!window().SSCommand7.enabled()) return;
        const std::string message = tag('q') + " for " + p.name;
        const bool held = heldForCommand();
        note(std::string("Add to queue: ") + p.name + " \"" + message + "\"" + (held ? ", file held" : ""));
        choose(p);
        type(message);
        if (held) hold(anyHold());
        const std::size_t before = program_->rt.boxes().size();
        window().AddToQueue();
        letGo();
        if (program_->rt.boxes().size() == before) pages_.push_back({p.unit, message, p.company, ""});
    }

    // How the line behaves for one call, and what happens during it.
    struct CallPlan {
        PeerScript script;
        std::string says;
        int noCarrierAt = 0;  // online lines received before the carrier drops
        int holdAt = 0;       // online lines received before the file is held
        HeldDatabase::Hold holdKind = HeldDatabase::Hold::Writing;
        std::optional<End> endAt;
        int endAtLine = 0;
    };

    CallPlan plan(const std::vector<std::string>& units) {
        CallPlan c;
        const int r = pick(100);
        if (r < 40) {
            c.says = "answered";
        } else if (r < 62) {
            c.script.dial = PeerScript::Dial::Busy;
            c.says = "busy";
        } else if (r < 70) {
            c.script.dial = PeerScript::Dial::Silent;
            c.says = "no answer";
        } else if (r < 80) {
            c.noCarrierAt = 2 + pick(10);
            c.says = "NO CARRIER after line " + std::to_string(c.noCarrierAt);
        } else if (r < 92) {
            const std::string unit = units[static_cast<std::size_t>(pick(static_cast<int>(units.size())))];
            c.script.invalidUnits = {unit};
            c.says = "unit " + unit + " invalid";
        } else {
            c.script.login = PeerScript::Login::AlwaysId;
            c.says = "login fails";
        }
        c.script.connectDelayMs = 1000;
        if (chance(30)) {
            c.holdAt = 2 + pick(10);
            c.holdKind = anyHold();
            c.says += ", file held from line " + std::to_string(c.holdAt);
        }
        if (chance(8)) {
            c.endAt = pick(2) == 0 ? End::Signal : End::Kill;
            c.endAtLine = 2 + pick(10);
            c.says += std::string(c.endAt == End::Signal ? ", signal" : ", killed") + " after line " +
                      std::to_string(c.endAtLine);
        }
        return c;
    }

    // Units a call may carry: the page's own, and those queued.
    std::vector<std::string> unitsAround(const std::string& own) const {
        std::vector<std::string> units{own};
        for (const QueuedPage& q : pages_) units.push_back(q.unit);
        return units;
    }

    void pagePerson(const Person& p) {
        if (!window().Image4.enabled()) return;
        const std::string message = tag('s') + " for " + p.name;
        const CallPlan c = plan(unitsAround(p.unit));
        const bool held = heldForCommand();
        note(std::string("Send to ") + p.name + " \"" + message + "\", " + c.says + (held ? ", file held at Send" : ""));
        choose(p);
        type(message);
        singles_.push_back({p.unit, message, p.company});
        send(c, held);
    }

    void pageGroup(const Group& g) {
        if (!window().SSCommand11.enabled()) return;
        const std::string message = tag('g') + " to " + g.table;
        std::vector<std::string> units;
        for (int m : g.members) units.push_back(kPersons[m].unit);
        const CallPlan c = plan(unitsAround(units.front()));
        const bool held = heldForCommand();
        note(std::string("Send to ") + g.table + " \"" + message + "\", " + c.says + (held ? ", file held at Send" : ""));
        window().StartGroupPaging();
        const auto& items = window().cboGroups1.items();
        const auto at = std::find(items.begin(), items.end(), g.table);
        if (at == items.end()) return;
        window().cboGroups1.choose(static_cast<int>(at - items.begin()));
        type(message);
        if (send(c, held)) {
            // The group's new pages take the place of those still waiting.
            const auto states = classify();
            for (QueuedPage& q : pages_)
                if (q.group == g.table && !q.replaced && states.at(key(q)) == State::Waiting) q.replaced = true;
            for (const std::string& unit : units) pages_.push_back({unit, message, g.company, g.table});
        }
    }

    // Sends, and runs the call to its end; whether anything was dialled.
    bool send(const CallPlan& c, bool heldAtSend) {
        peer_->setScript(c.script);
        const std::size_t first = peer_->lines().size();
        if (heldAtSend) hold(anyHold());
        window().SendPage();
        letGo();
        peer_->service(now(), 1);
        bool dialled = false;
        for (std::size_t i = first; i < peer_->lines().size(); ++i)
            dialled = dialled || peer_->lines()[i].text.rfind("ATD", 0) == 0;

        bool dropped = false;
        for (int i = 0; i < 600 && !idle(); ++i) {
            advance(kStepMs);
            const int online = static_cast<int>(std::count_if(
                peer_->lines().begin() + static_cast<long>(first), peer_->lines().end(),
                [](const ModemPeer::Line& l) { return l.online; }));
            if (c.noCarrierAt && !dropped && online >= c.noCarrierAt) {
                peer_->noCarrier();
                dropped = true;
            }
            if (c.holdAt && online >= c.holdAt) hold(c.holdKind);
            if (c.endAt && online >= c.endAtLine) {
                end(*c.endAt);
                letGo();
                start();
                return dialled;
            }
        }
        advance(500);
        letGo();
        return dialled;
    }

    void cancel() {
        const bool held = heldForCommand();
        note(std::string("Cancel") + (held ? ", file held" : ""));
        if (held) hold(anyHold());
        window().SSCommand2.click();
        letGo();
    }

    void cleanDatabase() {
        if (!window().mnuEdit.enabled()) return;
        const bool held = heldForCommand();
        note(std::string("Edit > Clean database, Yes") + (held ? ", file held" : "") +
             "; persons, companies and groups entered again; quit and start");
        if (held) hold(anyHold());
        yes_ = true;
        window().CleanDatabase();
        yes_ = false;
        letGo();
        end(End::Quit);
        enterData();
        start();
    }

    void end(End how) {
        switch (how) {
            case End::Quit:
                yes_ = true;
                window().mnuExit.click();
                yes_ = false;
                break;
            case End::Signal: window().EndOnSignal(); break;
            case End::Kill: peer_->dropLine(); break;
        }
        gone();
    }

    void restart() {
        const End how = static_cast<End>(pick(3));
        const bool throughEnd = chance(25);
        const bool atStartUp = chance(35);
        const auto kind = anyHold();
        note(std::string(how == End::Quit ? "File > Exit" : how == End::Signal ? "Termination signal" : "Killed") +
             (throughEnd ? ", file held through the end" : "") +
             (atStartUp ? std::string(", file held ") +
                              (kind == HeldDatabase::Hold::Exclusive ? "exclusively" : "for writing") +
                              " at start-up"
                        : "") +
             "; start again");
        if (throughEnd) hold(HeldDatabase::Hold::Writing);
        end(how);
        letGo();
        if (atStartUp) hold(kind);
        start();
        letGo();
    }

    // With the file free, a second and a half of idling: what the program
    // still had to settle, it has.
    void settleQuietly() {
        letGo();
        advance(1500);
        collectBoxes();
    }

    // ---- what the world shows

    void collectBoxes() {
        if (!program_) return;
        const auto& boxes = program_->rt.boxes();
        for (; program_->boxesSeen < boxes.size(); ++program_->boxesSeen)
            boxes_.push_back(boxes[program_->boxesSeen].request.text);
    }

    static Key key(const QueuedPage& q) { return {q.unit, q.message}; }

    // Each page the terminals received: the numbers dialled for it.
    std::map<Key, std::vector<std::string>> onTheLine() const {
        std::map<Key, std::vector<std::string>> out;
        std::string number;
        std::string previous;
        for (const auto& l : peer_->lines()) {
            if (!l.online) {
                if (l.text.rfind("ATD", 0) == 0) number = l.text.substr(4);
                continue;
            }
            if (l.text.size() > 5 && std::string("qsg").find(l.text[0]) != std::string::npos)
                out[{previous, l.text}].push_back(number);
            previous = l.text;
        }
        return out;
    }

    std::map<Key, int> logged() const {
        std::map<Key, int> out;
        std::error_code ec;
        const std::string log = std::filesystem::exists(dir_ / "logfile.dat", ec) ? dir_.read("logfile.dat") : "";
        const auto count = [&](const Key& k) {
            const std::string entry = " Unit: " + k.first + " Message: " + k.second + "\r\n";
            int n = 0;
            for (auto at = log.find(entry); at != std::string::npos; at = log.find(entry, at + 1)) ++n;
            return n;
        };
        for (const QueuedPage& q : pages_) out[key(q)] = count(key(q));
        for (const SinglePage& s : singles_) out[{s.unit, s.message}] = count({s.unit, s.message});
        return out;
    }

    // Pages named as not sent: in the boxes that name pages dropped from
    // the queue, or left by an earlier run.
    std::set<Key> named() const {
        std::set<Key> out;
        for (const std::string& text : boxes_) {
            if (text.rfind("Queued pages removed from the queue without being sent", 0) != 0 &&
                text.rfind("Queued pages of the last run that were not sent", 0) != 0)
                continue;
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind("Unit ", 0) != 0) continue;
                const auto colon = line.find(": ");
                if (colon != std::string::npos) out.insert({line.substr(5, colon - 5), line.substr(colon + 2)});
            }
        }
        return out;
    }

    enum class State { Waiting, Logged, Named };
    std::map<Key, State> classify() const {
        const auto log = logged();
        const auto names = named();
        std::map<Key, State> out;
        for (const QueuedPage& q : pages_) {
            const auto k = key(q);
            out[k] = log.at(k) > 0 ? State::Logged : names.count(k) ? State::Named : State::Waiting;
        }
        return out;
    }

    std::string check() {
        std::ostringstream broken;
        const auto line = onTheLine();
        const auto log = logged();
        const auto names = named();
        const auto sentTo = [&](const Key& k) {
            const auto at = line.find(k);
            return at == line.end() ? std::vector<std::string>{} : at->second;
        };
        const auto describe = [](const Key& k) { return "unit " + k.first + " \"" + k.second + "\""; };

        // Once at most, to its own company's terminal, logged at most once
        // and only when it went out.
        const auto checkSent = [&](const Key& k, const std::string& company) {
            const auto numbers = sentTo(k);
            if (numbers.size() > 1) broken << describe(k) << " reached a terminal " << numbers.size() << " times\n";
            for (const auto& n : numbers)
                if (n != kNumbers.at(company))
                    broken << describe(k) << " of " << company << " reached the terminal at " << n << "\n";
            if (log.at(k) > 1) broken << describe(k) << " is logged " << log.at(k) << " times\n";
            if (log.at(k) > 0 && numbers.empty()) broken << describe(k) << " is logged but never went out\n";
            return numbers;
        };

        std::multiset<Key> waiting;
        std::set<std::string> waitingCompanies;
        for (const QueuedPage& q : pages_) {
            const Key k = key(q);
            const auto numbers = checkSent(k, q.company);
            if (log.at(k) > 0 && names.count(k)) broken << describe(k) << " is logged as sent and named unsent\n";
            if (q.replaced || log.at(k) > 0 || names.count(k)) continue;
            if (!numbers.empty()) broken << describe(k) << " went out but is neither logged nor named\n";
            waiting.insert(k);
            waitingCompanies.insert(q.company);
        }
        for (const SinglePage& s : singles_) {
            const Key k{s.unit, s.message};
            checkSent(k, s.company);
            if (names.count(k)) broken << describe(k) << ", a single page, is named as queued\n";
        }
        if (waitingCompanies.size() > 1) broken << "pages of two companies wait together\n";

        program_->rt.advance(300);  // the status line's refresh
        const std::string shown = window().SSPanel4.caption();
        const std::string expected = "Queue Messages:  " + std::to_string(waiting.size());
        if (shown != expected) broken << "\"" << shown << "\" shown while " << waiting.size() << " pages wait\n";

        std::multiset<Key> rows;
        for (const auto& row : db::Database::open(dir_ / "quenlo1.mdb")->readRows("Queue", {"QPin", "QMessage"}))
            rows.insert({row[0].value_or(""), row[1].value_or("")});
        for (const Key& w : std::set<Key>(waiting.begin(), waiting.end()))
            if (rows.count(w) < waiting.count(w)) broken << describe(w) << " waits without a row in the Queue table\n";
        for (const Key& r : std::set<Key>(rows.begin(), rows.end())) {
            if (rows.count(r) <= waiting.count(r)) continue;
            if (log.count(r) && log.at(r) > 0)
                broken << describe(r) << " was sent, and its row outlives a second of a free file\n";
            else
                broken << describe(r) << " has a row in the Queue table but neither waits nor was named\n";
        }
        for (const std::string& text : boxes_)
            if (text.find("by another program") != std::string::npos ||
                text.find("removed from the database while the call ran") != std::string::npos)
                broken << "a box says another program removed pages: " << text << "\n";
        return broken.str();
    }

    static constexpr long long kStepMs = 250;

    std::mt19937 random_;
    std::chrono::milliseconds busyTimeoutFound_;
    TempDir dir_;
    PtyPair pty_;
    std::unique_ptr<ModemPeer> peer_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<HeldDatabase> held_;
    long long base_ = 0;
    bool yes_ = false;
    int tags_ = 0;
    std::vector<QueuedPage> pages_;
    std::vector<SinglePage> singles_;
    std::vector<std::string> boxes_;
    std::ostringstream log_;
};

constexpr int kDefaultSteps = 14;

int stepsPerSequence() {
    const char* text = std::getenv("QUEUE_MODEL_STEPS");
    return text ? std::max(1, std::atoi(text)) : kDefaultSteps;
}

void runSeed(unsigned seed) {
    QueueModel model(seed);
    const std::string broken = model.run(stepsPerSequence());
    EXPECT_EQ(broken, "") << "seed " << seed;
}

struct SeedSet {
    const char* name;
    std::vector<unsigned> seeds;
    friend void PrintTo(const SeedSet& s, std::ostream* os) { *os << s.name; }
};

class QueueModelSeeds : public ::testing::TestWithParam<SeedSet> {};

// Each set runs on its own, so that the sets run side by side.
TEST_P(QueueModelSeeds, KeepItsPromises) {
    for (unsigned seed : GetParam().seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        runSeed(seed);
        if (HasFailure()) return;
    }
}

// The first two sets are sequences that find the faults these promises
// guard against: another company's page on a group sent again (244, 462), a
// page removed unsent by a group sent again (510), rows start-up could not
// read sent to another company (41, 283), pages that went out named unsent
// at the next start (59, 262, 464). The others are the first forty seeds.
INSTANTIATE_TEST_SUITE_P(Fixed, QueueModelSeeds,
                         ::testing::Values(SeedSet{"EarlierFaultsA", {41, 59, 244, 283}},
                                           SeedSet{"EarlierFaultsB", {262, 462, 464, 510}},
                                           SeedSet{"From1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                           SeedSet{"From11", {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
                                           SeedSet{"From21", {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
                                           SeedSet{"From31", {31, 32, 33, 34, 35, 36, 37, 38, 39, 40}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Seeds given by hand: QUEUE_MODEL_SEEDS="1-500" or "7,12,40".
TEST(QueueModel, SeedsFromTheEnvironment) {
    const char* text = std::getenv("QUEUE_MODEL_SEEDS");
    if (!text) GTEST_SKIP() << "QUEUE_MODEL_SEEDS is not set";
    std::vector<unsigned> seeds;
    std::istringstream list(text);
    for (std::string part; std::getline(list, part, ',');) {
        const auto dash = part.find('-');
        if (dash == std::string::npos) {
            seeds.push_back(static_cast<unsigned>(std::stoul(part)));
            continue;
        }
        const auto from = std::stoul(part.substr(0, dash));
        const auto to = std::stoul(part.substr(dash + 1));
        for (auto s = from; s <= to; ++s) seeds.push_back(static_cast<unsigned>(s));
    }
    // QUEUE_MODEL_SHOW=1 prints every sequence, kept or not.
    const bool show = std::getenv("QUEUE_MODEL_SHOW") != nullptr;
    int failed = 0;
    for (unsigned seed : seeds) {
        QueueModel model(seed);
        const std::string broken = model.run(stepsPerSequence());
        if (show) std::cout << "seed " << seed << ":\n" << model.steps();
        if (broken.empty()) continue;
        ++failed;
        ADD_FAILURE() << "seed " << seed << "\n" << broken;
    }
    std::cout << seeds.size() - static_cast<std::size_t>(failed) << " of " << seeds.size() << " seeds kept every promise\n";
}

}  // namespace
}  // namespace tv::test
