// Control semantics the windows rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/forms/headless_runtime.h"

using namespace tv::forms;

namespace {

struct Controls : ::testing::Test {
    HeadlessRuntime rt;
    Form form{rt, "frmQuenlo"};
    void SetUp() override { form.show(); }
};

TEST_F(Controls, APictureButtonsReleaseGoesToThePictureThatTookThePress) {
    auto& send = form.add<Picture>("Image4", Rect{5880, 1680, 810, 735});
    auto& setup = form.add<Picture>("Image8", Rect{6720, 1680, 825, 735});
    std::vector<std::string> log;
    auto wire = [&](Picture& p) {
        p.onMouseDown = [&log, &p](MouseButton b, int, int) {
            if (b == MouseButton::Left) {
                p.setVisible(false);  // the pressed picture beneath shows
                log.push_back(p.name() + " down");
            }
        };
        p.onMouseUp = [&log, &p](MouseButton b, int x, int y) {
            if (b == MouseButton::Left) {
                p.setVisible(true);
                log.push_back(p.name() + " up " + std::to_string(x) + "," + std::to_string(y));
            }
        };
    };
    wire(send);
    wire(setup);

    // Press, drag off the picture (over another one), release: still the first.
    send.mouseDown(MouseButton::Left, 100, 100);
    form.mouseUp(MouseButton::Left, 1500, -200);
    EXPECT_EQ(log, (std::vector<std::string>{"Image4 down", "Image4 up 1500,-200"}));
    EXPECT_TRUE(send.visible());

    // A release with nothing pressed, or of another button, goes nowhere.
    log.clear();
    form.mouseUp(MouseButton::Left, 0, 0);
    setup.mouseDown(MouseButton::Left, 1, 1);
    form.mouseUp(MouseButton::Right, 1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Image8 down"}));
    form.mouseUp(MouseButton::Left, 1, 1);
    EXPECT_EQ(log.back(), "Image8 up 1,1");

    // The right button: the handlers ignore it, nothing is hidden or run.
    log.clear();
    send.mouseDown(MouseButton::Right, 1, 1);
    form.mouseUp(MouseButton::Right, 1, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(send.visible());

    // A disabled picture gets nothing, not even a release it pressed before
    // being disabled.
    send.setEnabled(false);
    send.mouseDown(MouseButton::Left, 1, 1);
    form.mouseUp(MouseButton::Left, 1, 1);
    EXPECT_TRUE(log.empty());
    send.setEnabled(true);
    send.mouseDown(MouseButton::Left, 1, 1);
    send.setEnabled(false);
    form.mouseUp(MouseButton::Left, 1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Image4 down"}));
}

TEST_F(Controls, AComboPromptLeavesNoEntryChosenAndOnlyTheUserFiresClick) {
    auto& persons = form.add<ComboBox>("cboPersons", Rect{1200, 120, 2175, 315});
    persons.setSorted(true);
    int clicks = 0;
    persons.onClick = [&] { ++clicks; };
    for (const char* n : {"bob", "Carla", "alice", "Bob"}) persons.addItem(n);
    EXPECT_EQ(persons.items(), (std::vector<std::string>{"alice", "bob", "Bob", "Carla"}));

    persons.setText("User List");
    EXPECT_EQ(persons.listIndex(), -1);
    EXPECT_EQ(persons.text(), "User List");

    persons.setText("Carla");  // an exact entry text chooses the entry
    EXPECT_EQ(persons.listIndex(), 3);
    persons.setText("carla");
    EXPECT_EQ(persons.listIndex(), -1);

    persons.setListIndex(1);  // code: no click
    EXPECT_EQ(persons.text(), "bob");
    EXPECT_EQ(clicks, 0);
    persons.choose(0);  // the user: click
    EXPECT_EQ(persons.text(), "alice");
    EXPECT_EQ(clicks, 1);

    persons.addItem("Aaron");  // the chosen entry stays chosen as the list shifts
    EXPECT_EQ(persons.listIndex(), 1);
    EXPECT_EQ(persons.item(persons.listIndex()), "alice");

    // Typed or pasted text picks no entry, even one it spells exactly.
    persons.setText("");
    persons.typeText("Carla");
    EXPECT_EQ(persons.text(), "Carla");
    EXPECT_EQ(persons.listIndex(), -1);
    persons.choose(1);
    persons.setSelStart(0);
    persons.setSelLength(5);
    persons.setSelText("Bob");
    EXPECT_EQ(persons.listIndex(), -1);
    EXPECT_EQ(clicks, 2);

    persons.setEnabled(false);
    persons.choose(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_THROW(persons.setListIndex(9), tv::Failure);

    persons.clear();
    EXPECT_EQ(persons.itemCount(), 0);
    EXPECT_EQ(persons.listIndex(), -1);
    EXPECT_EQ(persons.text(), "");
}

TEST_F(Controls, MaxLengthStopsTypedAndPastedTextButNotCode) {
    auto& msg = form.add<TextBox>("txtMessage", Rect{720, 1440, 3135, 735});
    msg.setMaxLength(10);
    int changes = 0;
    msg.onChange = [&] { ++changes; };

    msg.typeText("Hello, world");
    EXPECT_EQ(msg.text(), "Hello, wor");
    msg.typeText("x");
    EXPECT_EQ(msg.text(), "Hello, wor");

    // Replacing a selection frees its room first; the paste is cut to fit.
    msg.setSelStart(0);
    msg.setSelLength(5);
    msg.setSelText("Good day to you");
    EXPECT_EQ(msg.text(), "Good , wor");
    EXPECT_EQ(msg.selStart(), 5u);

    // Characters, not bytes.
    msg.setText("");
    msg.typeText("señor señora");
    EXPECT_EQ(msg.text(), "señor seño");

    // A widget's edit keeps the limit for the part that changed.
    msg.setText("abc");
    msg.userEdit("abXYZXYZXYZXYZc");
    EXPECT_EQ(msg.text(), "abXYZXYZXc");

    // Text set in code is not limited.
    msg.setText(std::string(400, 'm'));
    EXPECT_EQ(msg.text().size(), 400u);
    EXPECT_GE(changes, 5);

    // Pasting nothing over a selection removes it.
    msg.setText("keep this");
    msg.setSelStart(4);
    msg.setSelLength(5);
    msg.setSelText("");
    EXPECT_EQ(msg.text(), "keep");
}

TEST_F(Controls, AnOutlineAddsChildrenUnderTheCurrentItemAndReportsExpandCollapse) {
    auto& tree = form.add<Outline>("Outline1", Rect{120, 240, 6015, 3735});
    std::vector<std::string> events;
    tree.onExpand = [&](int i) {
        events.push_back("expand " + std::to_string(i));
        if (tree.pictureType(i) == Outline::ClosedFolder) tree.setPictureType(i, Outline::OpenFolder);
    };
    tree.onCollapse = [&](int i) {
        events.push_back("collapse " + std::to_string(i));
        if (tree.pictureType(i) == Outline::OpenFolder) tree.setPictureType(i, Outline::ClosedFolder);
    };
    EXPECT_THROW(tree.addChild("orphan"), tv::Failure);

    const int sales = tree.addItem("GROUPSales");
    const int admin = tree.addItem("GROUPAdmin");
    tree.setListIndex(sales);
    const int ann = tree.addChild("Ann");
    tree.setListIndex(ann);
    tree.addChild("PIN #:1234", Outline::Leaf);
    tree.addChild("Modem #:555", Outline::Leaf);
    tree.setListIndex(sales);
    tree.addChild("Bob");  // last child of Sales: after Ann's details

    std::vector<std::pair<std::string, int>> shape;
    for (const auto& it : tree.items()) shape.emplace_back(it.text, it.level);
    const std::vector<std::pair<std::string, int>> expected{
        {"GROUPSales", 1}, {"Ann", 2}, {"PIN #:1234", 3}, {"Modem #:555", 3}, {"Bob", 2}, {"GROUPAdmin", 1}};
    EXPECT_EQ(shape, expected);
    EXPECT_EQ(tree.pictureType(2), Outline::Leaf);
    EXPECT_EQ(tree.indent(4), 2);
    EXPECT_EQ(tree.itemText(5), "GROUPAdmin");
    (void)admin;

    EXPECT_FALSE(tree.isItemShown(1));
    tree.expand(0);
    EXPECT_TRUE(tree.isItemShown(1));
    EXPECT_FALSE(tree.isItemShown(2));
    EXPECT_EQ(tree.pictureType(0), Outline::OpenFolder);
    tree.expand(0);   // already open: no event
    tree.expand(5);   // no children: no event
    tree.expand(2);   // a leaf
    tree.collapse(0);
    EXPECT_EQ(tree.pictureType(0), Outline::ClosedFolder);
    EXPECT_EQ(events, (std::vector<std::string>{"expand 0", "collapse 0"}));

    tree.clear();
    EXPECT_EQ(tree.itemCount(), 0);
    EXPECT_EQ(tree.listIndex(), -1);
}

// A tree handed over whole is the tree built item by item, with no item
// current; a shape no building could give is refused and changes nothing.
TEST_F(Controls, AnOutlineSetWholeEqualsOneBuiltItemByItem) {
    auto& built = form.add<Outline>("built", Rect{});
    auto& whole = form.add<Outline>("whole", Rect{});
    built.setListIndex(built.addItem("GROUPSales"));
    built.setListIndex(built.addChild("Ann"));
    built.addChild("PIN #:1", Outline::Leaf);
    built.setListIndex(built.addItem("GROUPAdmin", Outline::OpenFolder));
    built.setListIndex(-1);
    whole.setListIndex(whole.addItem("left over"));
    whole.setItems({{"GROUPSales", 1, Outline::ClosedFolder, false},
                    {"Ann", 2, Outline::ClosedFolder, false},
                    {"PIN #:1", 3, Outline::Leaf, false},
                    {"GROUPAdmin", 1, Outline::OpenFolder, false}});
    EXPECT_EQ(whole.items(), built.items());
    EXPECT_EQ(whole.listIndex(), -1);

    const std::vector<std::vector<Outline::Item>> refused{
        {{"child first", 2, Outline::Leaf, false}},
        {{"G", 1, Outline::ClosedFolder, false}, {"skips a level", 3, Outline::Leaf, false}},
        {{"no level", 0, Outline::Leaf, false}},
        {{"bad picture", 1, 7, false}},
    };
    for (const auto& items : refused) {
        EXPECT_THROW(whole.setItems(items), tv::Failure) << items.back().text;
        EXPECT_EQ(whole.items(), built.items());
    }
    whole.setItems({});
    EXPECT_EQ(whole.itemCount(), 0);
}

// A part of the tree replaced: the rest stays, no item is current, and a
// replacement that would break the levels there is refused whole.
TEST_F(Controls, AnOutlineReplacesAPartOfItsItems) {
    auto& tree = form.add<Outline>("tree", Rect{});
    const Outline::Item a{"GROUPA", 1, Outline::ClosedFolder, false};
    const Outline::Item ann{"Ann", 2, Outline::ClosedFolder, false};
    const Outline::Item pin{"PIN #:1", 3, Outline::Leaf, false};
    const Outline::Item b{"GROUPB", 1, Outline::ClosedFolder, false};
    const Outline::Item bob{"Bob", 2, Outline::ClosedFolder, false};
    tree.setItems({a, ann, pin, b});
    tree.setListIndex(1);
    tree.spliceItems(1, 2, {bob});  // Ann and her pin out, Bob in
    EXPECT_EQ(tree.items(), (std::vector<Outline::Item>{a, bob, b}));
    EXPECT_EQ(tree.listIndex(), -1);
    tree.spliceItems(3, 0, {bob, pin});  // at the end
    EXPECT_EQ(tree.items(), (std::vector<Outline::Item>{a, bob, b, bob, pin}));

    const auto kept = tree.items();
    EXPECT_THROW(tree.spliceItems(0, 1, {pin}), tv::Failure);  // a leaf first
    EXPECT_THROW(tree.spliceItems(3, 1, {}), tv::Failure);     // a pin left under a group
    EXPECT_THROW(tree.spliceItems(4, 2, {}), tv::Failure);     // past the end
    EXPECT_EQ(tree.items(), kept);
}

TEST_F(Controls, ShowingFollowsContainersAndTheCurrentTabPage) {
    auto& tabs = form.add<TabControl>("SSTab1", Rect{0, 0, 6000, 5000});
    tabs.addTab("Modem");
    tabs.addTab("Users");
    int clicks = 0;
    tabs.onClick = [&](int previous) { clicks += 10 + previous; };
    auto& frame = form.add<Frame>("SSFrame2", Rect{0, 300, 6000, 4500}, &tabs, 1);
    auto& name = form.add<TextBox>("txtName", Rect{100, 100, 2000, 285}, &frame);
    auto& label = form.add<Label>("Label1", Rect{0, 0, 100, 100}, &tabs, 0);

    EXPECT_TRUE(label.isShowing());
    EXPECT_FALSE(name.isShowing());
    name.typeText("x");
    EXPECT_EQ(name.text(), "") << "not on the current page";

    tabs.selectTab(1);
    EXPECT_EQ(clicks, 10);
    EXPECT_TRUE(name.isShowing());
    EXPECT_FALSE(label.isShowing());
    name.typeText("Ann");
    EXPECT_TRUE(name.hasFocus());

    tabs.setCurrentTab(0);  // code: no click; the focus leaves the hidden page
    EXPECT_EQ(clicks, 10);
    EXPECT_EQ(form.activeControl(), nullptr);

    tabs.setCurrentTab(1);
    frame.setEnabled(false);
    name.typeText("!");
    EXPECT_EQ(name.text(), "Ann") << "a disabled container disables its controls";
    EXPECT_THROW(label.setContainer(&name), tv::Failure);
}

TEST_F(Controls, AnAutoSizedLabelTakesTheSizeOfItsText) {
    rt.setTextMetrics(100, 200);
    auto& tip = form.add<Label>("lblTip", Rect{30, 15, 50, 50});
    tip.setAutoSize(true);
    tip.setCaption("Go back to main menu");  // 20 characters
    EXPECT_EQ(tip.place(), (Rect{30, 15, 2000, 200}));
    tip.setWordWrap(true);
    tip.setPlace(Rect{30, 15, 1440, 200});
    tip.setCaption("Go back to the main menu");  // 24 characters, 14 a line
    EXPECT_EQ(tip.place().width, 1440);
    EXPECT_EQ(tip.place().height, 400);
}

TEST_F(Controls, CheckBoxesAndListsFireClickOnlyForTheUser) {
    auto& cr = form.add<CheckBox>("chkCR", Rect{});
    auto& list = form.add<ListBox>("List2", Rect{});
    int clicks = 0;
    cr.onClick = [&] { ++clicks; };
    list.onClick = [&] { ++clicks; };
    cr.setValue(1);
    list.addItem("b");
    list.addItem("a");  // unsorted: in order added
    list.setListIndex(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.text(), "a");
    cr.toggle();
    EXPECT_EQ(cr.value(), 0);
    list.choose(0);
    EXPECT_EQ(list.text(), "b");
    EXPECT_EQ(clicks, 2);
    list.removeItem(0);
    EXPECT_EQ(list.listIndex(), -1);
}

// The order a sorted list had when each entry was inserted at once: after the
// entries that are equal with letter case aside.
void insertOneByOne(std::vector<std::string>& list, const std::string& item) {
    auto noCase = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    };
    list.insert(std::upper_bound(list.begin(), list.end(), item, noCase), item);
}

TEST_F(Controls, SortedListsFilledInBulkKeepTheOrderOfOneByOneInserts) {
    // Short names from few letters, so that many are equal with case aside
    // ("ab", "Ab", "AB") and their order is only the order they came in.
    auto& list = form.add<ListBox>("List1", Rect{});
    auto& combo = form.add<ComboBox>("cboPersons", Rect{});
    list.setSorted(true);
    combo.setSorted(true);
    std::vector<std::string> expected;
    std::mt19937 random(13);
    auto name = [&] {
        std::string s;
        for (int n = random() % 4; n > 0; --n) s += "aAbB _"[random() % 6];
        return s;
    };
    for (int round = 0; round < 40; ++round) {
        // A run of adds, then a read, as the windows fill their lists.
        for (int n = random() % 60; n > 0; --n) {
            const std::string item = name();
            list.addItem(item);
            combo.addItem(item);
            insertOneByOne(expected, item);
        }
        ASSERT_EQ(list.items(), expected) << "round " << round;
        ASSERT_EQ(combo.items(), expected) << "round " << round;
        if (expected.empty()) continue;
        // With an entry chosen, each add must keep that very entry chosen.
        const int chosen = static_cast<int>(random() % expected.size());
        list.setListIndex(chosen);
        combo.setListIndex(chosen);
        for (int n = random() % 5; n > 0; --n) {
            const std::string item = name();
            list.addItem(item);
            combo.addItem(item);
            insertOneByOne(expected, item);
        }
        const int index = list.listIndex();
        EXPECT_EQ(combo.listIndex(), index);
        // The same entry, not just an equal one: count the equal ones before it.
        auto equalsBefore = [&](const std::vector<std::string>& items, int at) {
            return std::count(items.begin(), items.begin() + at, items[static_cast<std::size_t>(at)]);
        };
        ASSERT_GE(index, 0);
        EXPECT_EQ(list.items()[static_cast<std::size_t>(index)], list.text());
        EXPECT_EQ(equalsBefore(list.items(), index) - equalsBefore(expected, index), 0);
        // Removing and unchoosing between runs.
        list.removeItem(index);
        combo.removeItem(index);
        expected.erase(expected.begin() + index);
        list.setListIndex(-1);
        combo.setListIndex(-1);
    }
    EXPECT_EQ(list.items(), expected);
}

// Replacing every entry at once gives what clearing and adding each would,
// sorted or not, whether the entries come in order or not.
TEST_F(Controls, EntriesSetAtOnceEqualEntriesAddedOneByOne) {
    std::mt19937 random(29);
    const std::vector<std::string> pieces{"a", "A", "b", "B", " ", "_", "\xc3\x81"};  // equal with case aside, accented
    std::vector<std::string> items;
    for (int n = 0; n < 300; ++n) {
        std::string s;
        for (int k = random() % 4; k > 0; --k) s += pieces[random() % pieces.size()];
        items.push_back(s);
    }
    for (const bool sorted : {true, false}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        const std::string kind = sorted ? "Sorted" : "Unsorted";
        auto& oneByOne = form.add<ListBox>("oneByOne" + kind, Rect{});
        auto& atOnce = form.add<ListBox>("atOnce" + kind, Rect{});
        auto& combo = form.add<ComboBox>("combo" + kind, Rect{});
        for (auto* list : {&oneByOne, &atOnce}) list->setSorted(sorted);
        combo.setSorted(sorted);
        for (const auto& item : items) oneByOne.addItem(item);
        atOnce.addItem("left over");
        atOnce.setListIndex(0);
        atOnce.setItems(items);
        EXPECT_EQ(atOnce.items(), oneByOne.items());
        EXPECT_EQ(atOnce.listIndex(), -1);
        // Entries already in the list's order stay as they are.
        atOnce.setItems(oneByOne.items());
        EXPECT_EQ(atOnce.items(), oneByOne.items());
        // A combo keeps its text and chooses nothing.
        combo.addItem("x");
        combo.setListIndex(0);
        combo.setText("User List");
        combo.setItems(items);
        EXPECT_EQ(combo.items(), oneByOne.items());
        EXPECT_EQ(combo.text(), "User List");
        EXPECT_EQ(combo.listIndex(), -1);
    }
}

}  // namespace
