// The reference for scripts/measure-startup.sh: a bare Qt window with the
// main window's controls as stock widgets at the same places (in twips, 15 a
// pixel), the same fonts and menu bar, and nothing else: no program layers,
// no pictures, no database, no serial port. What the program takes beyond
// this to show its main window is its own start-up.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Integer division truncates: a width of 975 twips becomes 65 pixels and a height of 195 becomes
// 13, and any remainder below 15 twips is dropped.
constexpr int kTwipsPerPixel = 15;

// Selects which stock widget makeControl builds. Panel differs from Label only by a raised frame
// and a filled background. Picture becomes an empty QWidget that shows no image.
enum class Kind { Label, Panel, Command, Combo, MultiLineText, Picture };

// All four geometry values are relative to the client area. The caption is the text of labels,
// panels and buttons and the edit text of combos; it is ignored for MultiLineText and Picture.
// Controls with visible false are still created, only hidden.
struct Control {
    Kind kind;
    const char* name;
    int left, top, width, height;  // twips
    const char* caption;
    bool visible;
};

// The main window's controls, as src/app/main_window.cpp lays them out.
constexpr Control kControls[] = {
    {Kind::Label, "Label4", 120, 120, 975, 195, "User:", true},
    {Kind::Label, "Label1", 120, 480, 960, 195, "Unit #:", true},
    {Kind::Label, "lblCompany", 3600, 120, 1245, 195, "Paging Company:", true},
    {Kind::Label, "Label9", 3480, 480, 1335, 255, "Modem Number:", true},
    {Kind::Label, "Label2", 720, 1200, 1455, 255, "Message:", true},
    {Kind::Label, "Label5", 720, 3840, 1275, 195, "Terminal Window", true},
    {Kind::Label, "Label10", 3840, 1920, 1695, 375, "Click here to >", true},
    {Kind::Label, "Label6", 5640, 4320, 3015, 195, "Copyright (c) 1997 Orvik Software", true},
    {Kind::Label, "lblPin1", 1200, 480, 2175, 255, "None", true},
    {Kind::Label, "lblCompanyName", 5040, 120, 1935, 255, "None", true},
    {Kind::Label, "lblModemNumber", 5040, 480, 2055, 255, "None", true},
    {Kind::Label, "Label7", 2520, 840, 1335, 255, "", true},
    {Kind::Panel, "SSPanel4", 5640, 5280, 3015, 255, "", true},
    {Kind::Panel, "SSPanel5", 7560, 360, 1335, 255, "", true},
    {Kind::Label, "Label11", 8760, 5160, 375, 375, "?", true},
    {Kind::Label, "Label8", 7440, 120, 1455, 255, "", true},
    {Kind::Panel, "SSPanel2", 5640, 4800, 3015, 255, "", true},
    {Kind::Panel, "SSPanel3", 5640, 5040, 3015, 255, "", true},
    {Kind::Label, "lblTerminal", 5640, 4560, 3015, 255, "", true},
    {Kind::Label, "Label3", 720, 4080, 3135, 855, "", true},
    {Kind::Panel, "SSPanel1", 720, 5040, 3135, 255, "", true},
    {Kind::Panel, "pnlReliable", 720, 5280, 3135, 255, "", true},
    {Kind::Command, "SSCommand2", 720, 2280, 3135, 375, "&Cancel Operation", true},
    {Kind::Command, "SSCommand3", 720, 2640, 1575, 375, "&Initialize the modem", true},
    {Kind::Command, "SSCommand7", 2280, 2640, 1575, 375, "&Add to queue", true},
    {Kind::Command, "SSCommand8", 720, 3000, 1575, 375, "S&tore Message", true},
    {Kind::Command, "SSCommand9", 2280, 3000, 1575, 375, "R&etrieve message", true},
    {Kind::Command, "SSCommand11", 720, 3360, 3135, 375, "&Group Paging", true},
    {Kind::Command, "SSCommand6", 2520, 1080, 1335, 375, "&Clear", true},
    {Kind::Command, "SSCommand1", 7920, 0, 1335, 375, "&Send Quenlo", false},
    {Kind::Command, "cmdQueue", 4440, 4920, 1095, 255, "Queue", false},
    {Kind::Combo, "cboPersons", 1200, 120, 2175, 315, "User List", true},
    {Kind::Combo, "cboGroups1", 1200, 120, 2175, 315, "Groups Paging", false},
    {Kind::MultiLineText, "txtMessage", 720, 1440, 3135, 735, "", true},
    {Kind::Picture, "Image2", 5640, 2640, 2895, 1605, "", true},
    {Kind::Picture, "Image1", 5640, 3360, 225, 210, "", true},
    {Kind::Picture, "Image7", 5520, 3360, 225, 210, "", true},
    {Kind::Picture, "Image3", 5880, 1680, 810, 720, "", true},
    {Kind::Picture, "Image4", 5880, 1680, 810, 735, "", true},
    {Kind::Picture, "Image10", 5880, 1680, 810, 705, "", true},
    {Kind::Picture, "Image11", 5880, 1680, 840, 765, "", true},
    {Kind::Picture, "Image9", 6720, 1680, 750, 735, "", true},
    {Kind::Picture, "Image8", 6720, 1680, 825, 735, "", true},
    {Kind::Picture, "Image5", 7560, 1680, 765, 690, "", true},
    {Kind::Picture, "Image6", 7560, 1680, 825, 765, "", true},
    {Kind::Picture, "Image12", 7560, 1680, 795, 735, "", true},
    {Kind::Picture, "Image13", 7560, 1680, 840, 765, "", true},
};

// When shortcut is "-", the entry becomes a separator and its caption is ignored.
struct MenuEntry {
    const char* caption;
    const char* shortcut;  // nullptr: none; "-": a separator
};

// Adds one menu and its entries in list order. Shortcut text such as "Ctrl+X" or "F2" is parsed by
// QKeySequence. No action is connected to anything, so choosing an item does nothing.
void addMenu(QMenuBar& bar, const char* caption, std::initializer_list<MenuEntry> entries) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
    for (const MenuEntry& e : entries) {
        // The nullptr test comes first, so a QString is never built from a null pointer. Testing
        // for "-" before the action is added keeps the separator marker from being read as a key
        // sequence.
        if (e.shortcut != nullptr && QString(e.shortcut) == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(e.caption));
        if (e.shortcut != nullptr) action->setShortcut(QKeySequence(QString(e.shortcut)));
    }
}

// Each widget is a child of client, so the client owns and deletes it; main ignores the returned
// pointer. Every Kind has a case, so w is set before it is used below.
QWidget* makeControl(const Control& c, QWidget* client) {
    QWidget* w = nullptr;
    switch (c.kind) {
        case Kind::Label:
        case Kind::Panel: {
            auto* label = new QLabel(QString::fromUtf8(c.caption), client);
            // Plain text shows captions exactly as written, without rich-text interpretation.
            label->setTextFormat(Qt::PlainText);
            if (c.kind == Kind::Panel) {
                label->setFrameStyle(QFrame::Panel | QFrame::Raised);
                label->setAutoFillBackground(true);
            }
            w = label;
            break;
        }
        case Kind::Command: {
            auto* button = new QPushButton(QString::fromUtf8(c.caption), client);
            // Keeps any button from becoming the default that Enter presses.
            button->setAutoDefault(false);
            // Only buttons get an explicit font of 8 points; every other control keeps the
            // application font.
            button->setFont(QFont("MS Sans Serif", 8));
            w = button;
            break;
        }
        case Kind::Combo: {
            auto* combo = new QComboBox(client);
            // The combo is made editable because setEditText only shows text in an editable combo,
            // and the list here is empty.
            combo->setEditable(true);
            combo->setEditText(QString::fromUtf8(c.caption));
            w = combo;
            break;
        }
        case Kind::MultiLineText:
            w = new QPlainTextEdit(client);
            break;
        case Kind::Picture:
            w = new QWidget(client);
            break;
    }
    // Gives the widget the control's name, so it can be found by name, for example with findChild.
    w->setObjectName(c.name);
    // The same truncation applies to all four values: Label4 at 120,120 with size 975×195 twips
    // becomes 8,8 with size 65×13 pixels inside the client.
    w->setGeometry(c.left / kTwipsPerPixel, c.top / kTwipsPerPixel, c.width / kTwipsPerPixel,
                   c.height / kTwipsPerPixel);
    // Exactly three entries are hidden: SSCommand1, cmdQueue and cboGroups1. cboGroups1 sits at
    // the same place as cboPersons, so only cboPersons shows there.
    w->setVisible(c.visible);
    return w;
}

}  // namespace

// Builds the menu bar, then the fixed client area, then its controls, and then runs the event loop
// until the window closes. Returns the exit code of exec.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    // The window's only layout has no margins or spacing, so the window is exactly the menu bar
    // plus the client area.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With a fixed size constraint, the window takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* bar = new QMenuBar(&window);
    addMenu(*bar, "&File",
            {{"&Setup", "F2"}, {"&Paging Company", "F3"}, {"&User Menu", "F4"}, {"&Group Menu", "F5"},
             {"Group &View", "F6"}, {"&Copyright", "F7"}, {"", "-"}, {"E&xit", nullptr}});
    addMenu(*bar, "&Edit",
            {{"&Cut", "Ctrl+X"}, {"C&opy", "Ctrl+C"}, {"&Paste", "Ctrl+V"}, {"", "-"},
             {"&Clean database", "Ctrl+Z"}, {"&View log", "Ctrl+L"}});
    addMenu(*bar, "&Misc", {{"&Language", nullptr}, {"&Pre-defined messages", "Ctrl+P"}});
    addMenu(*bar, "&Help",
            {{"&Contents", nullptr}, {"C&redits", nullptr}, {"&System Info", nullptr}, {"", "-"}, {"&About", nullptr}});
    // setMenuBar places the bar above all layout items instead of treating it as one of them.
    layout->setMenuBar(bar);

    // The client area is 9225 by 5640 twips.
    auto* client = new QWidget;
    // 9225/15 = 615 and 5640/15 = 376 pixels. The fixed size is needed because absolutely placed
    // children give the layout no size hint.
    client->setFixedSize(9225 / kTwipsPerPixel, 5640 / kTwipsPerPixel);
    layout->addWidget(client);
    // Controls are created in table order, so where they overlap (the pictures at 5880,1680, for
    // example), later ones are stacked above earlier ones.
    for (const Control& c : kControls) makeControl(c, client);

    // The window must be shown before exec, or the loop would run with nothing on screen.
    window.show();
    return QApplication::exec();
}
