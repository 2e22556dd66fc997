#pragma once
#include <cstdint>
// The kinds of control the program's windows use, each with only the
// properties, events and user actions some window needs.
//
// Rules kept from the old toolkit, which window logic relies on:
// - Setting a list index, a check box value or a current tab in code fires no
//   click; only the user's choosing (choose, toggle, selectTab) does.
// - Setting an editable combo box's text in code to an exact entry selects that
//   entry; any other text (a prompt) leaves no entry chosen (list index -1).
//   Text the user types or pastes into it chooses no entry.
// - A text box's maxLength stops typed and pasted text (typeText, setSelText,
//   userEdit) but not text set in code (setText).
// - Sorted lists insert in case-insensitive order, after equal entries.
// - A list index or item index out of range in code is failure 381.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/text.h"

namespace tv::forms {

// ---- captions and commands ---------------------------------------------------

class Label : public Control {
public:
    Label(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    // With autoSize on, the label takes the size of its text: one line as wide
    // as the text, or, with wordWrap on, the width it has and as many lines as
    // the text needs.
    void setCaption(const std::string& caption);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    std::function<void()> onClick;
    void click();

    bool hasWindow() const override { return false; }

private:
    void fitToText();
    std::string caption_;
    bool autoSize_ = false;
    bool wordWrap_ = false;
};

class Panel3D : public Control {
public:
    Panel3D(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    std::function<void()> onClick;
    void click();
    bool canFocus() const override { return false; }

private:
    std::string caption_;
};

// A command button; the caption's & marks its access key.
class CommandButton : public Control {
public:
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // Resource key of the picture drawn on the button ("" for none).
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& key);

    std::function<void()> onClick;
    // The user's click: takes the focus and runs onClick.
    void click();

protected:
    CommandButton(Form& form, ControlKind kind, std::string name);

private:
    std::string caption_;
    std::string picture_;
};

class Command3D : public CommandButton {
public:
    Command3D(Form& form, std::string name) : CommandButton(form, ControlKind::Command3D, std::move(name)) {}
};

class Button : public CommandButton {
public:
    Button(Form& form, std::string name) : CommandButton(form, ControlKind::Button, std::move(name)) {}
};

// ---- text --------------------------------------------------------------------

enum class ScrollBars { None, Horizontal, Vertical, Both };

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name);

    const std::string& text() const {
        takePendingEdits();
        return edit_.text();
    }
    // From code: not limited by maxLength; the caret goes to the start.
    void setText(const std::string& text);

    std::size_t selStart() const {
        takePendingEdits();
        return edit_.selStart();
    }
    std::size_t selLength() const {
        takePendingEdits();
        return edit_.selLength();
    }
    std::string selText() const {
        takePendingEdits();
        return edit_.selText();
    }
    void setSelStart(std::size_t start);
    void setSelLength(std::size_t length);
    // Replaces the selection as a paste does: maxLength holds.
    void setSelText(const std::string& text);

    // 0 = no limit. Characters, not bytes.
    std::size_t maxLength() const { return maxLength_; }
    void setMaxLength(std::size_t length);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    ScrollBars scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollBars bars);
    // 0 = shown in clear.
    char passwordChar() const { return passwordChar_; }
    void setPasswordChar(char c);
    // Locked: the user reads, scrolls and selects but cannot change the text
    // (typing and widget edits are refused); code still sets it.
    bool locked() const { return locked_; }
    void setLocked(bool on);
    // The box may hold a text of many megabytes (a whole log). A backend may
    // then fill its widget a slice at a time, and keep the operator's edits
    // in the widget until the model is next read or changed, so a keystroke
    // copies nothing of the text; onChange runs when they are taken.
    bool largeText() const { return largeText_; }
    void setLargeText(bool on);

    // For a backend that keeps the operator's edits in its widget for a
    // while: `take` hands them over (through userEdit and the selection
    // setters). The box calls it once, before it is next read or changed.
    void setPendingEdits(std::function<void()> take) { pendingEdits_ = std::move(take); }
    bool hasPendingEdits() const { return static_cast<bool>(pendingEdits_); }
    void takePendingEdits() const;

    // Runs after every change of the text, from code or from the user.
    std::function<void()> onChange;

    // User actions: typing replaces the selection at the caret and stops at
    // maxLength; userEdit takes a whole edited text from a widget and keeps
    // the same limit for the part that changed.
    void typeText(const std::string& text);
    void userEdit(const std::string& edited);

private:
    void textChanged(bool changed);
    EditText edit_;
    std::size_t maxLength_ = 0;
    bool multiLine_ = false;
    ScrollBars scrollBars_ = ScrollBars::None;
    char passwordChar_ = 0;
    bool locked_ = false;
    bool largeText_ = false;
    mutable std::function<void()> pendingEdits_;
};

// ---- lists -------------------------------------------------------------------

// The order of a sorted list: letter case aside for A-Z, other characters by
// their bytes. Equal entries keep the order they were added in.
bool sortsBefore(std::string_view a, std::string_view b);
// The places of `entries` in that order (a stable sort by sortsBefore), made
// fast for long lists: each entry is folded once, not at every comparison.
std::vector<std::uint32_t> sortedOrder(const std::vector<std::string>& entries);

// Items of a list or combo box, with the sorted insertion rule.
//
// A sorted list filled entry by entry would shift half the list at every
// insert; instead `add` appends, and the entries added since the last read
// are put in their places at the next read, by a stable sort and merge on the
// same comparison. The order is the one inserting each entry at once gives:
// an entry goes after the equal entries already there.
class ItemList {
public:
    const std::vector<std::string>& items() const {
        place();
        return items_;
    }
    int count() const { return static_cast<int>(items_.size()); }
    void add(const std::string& item, bool sorted);
    // Every entry at once, as adding each in turn to an empty list would
    // place them; entries already in order are taken as they are.
    void assign(std::vector<std::string> items, bool sorted);
    // Puts the entry in its place at once; returns its index.
    int insert(const std::string& item, bool sorted);
    void remove(int index);
    void clear() {
        items_.clear();
        placed_ = 0;
    }
    // Index of the first entry equal to `text` (exactly), or -1.
    int find(const std::string& text) const;
    const std::string& at(int index) const;

private:
    void place() const;
    // items_[0, placed_) in order; the rest added to a sorted list since.
    mutable std::vector<std::string> items_;
    mutable std::size_t placed_ = 0;
};

enum class ComboStyle { DropdownCombo, DropdownList };

class ComboBox : public Control {
public:
    ComboBox(Form& form, std::string name);

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle style);
    bool sorted() const { return sorted_; }
    void setSorted(bool on);

    const std::vector<std::string>& items() const { return list_.items(); }
    int itemCount() const { return list_.count(); }
    const std::string& item(int index) const { return list_.at(index); }
    // Sorted lists place the entry in order; the chosen entry stays chosen.
    void addItem(const std::string& item);
    // Replaces every entry, as adding each in turn to an empty list would;
    // no entry chosen, the text stays.
    void setItems(std::vector<std::string> items);
    // Removing the chosen entry leaves none chosen; the text stays.
    void removeItem(int index);
    // Empties the list and the text; no entry chosen.
    void clear();

    const std::string& text() const { return edit_.text(); }
    // An exact entry text chooses that entry; any other text chooses none.
    // A list-only combo takes entry texts only and ignores any other.
    void setText(const std::string& text);

    int listIndex() const { return listIndex_; }
    // -1 for none. Sets the text to the entry's. Fires no click.
    void setListIndex(int index);

    // The edit part's selection.
    std::size_t selStart() const { return edit_.selStart(); }
    std::size_t selLength() const { return edit_.selLength(); }
    std::string selText() const { return edit_.selText(); }
    void setSelStart(std::size_t start);
    void setSelLength(std::size_t length);
    void setSelText(const std::string& text);

    // The user chose an entry from the list.
    std::function<void()> onClick;

    // User actions.
    void choose(int index);
    void typeText(const std::string& text);
    void userEdit(const std::string& edited);

private:
    void editChanged();
    EditText edit_;
    ItemList list_;
    int listIndex_ = -1;
    bool sorted_ = false;
    ComboStyle style_ = ComboStyle::DropdownCombo;
};

class ListBox : public Control {
public:
    ListBox(Form& form, std::string name);

    bool sorted() const { return sorted_; }
    void setSorted(bool on);
    const std::vector<std::string>& items() const { return list_.items(); }
    int itemCount() const { return list_.count(); }
    const std::string& item(int index) const { return list_.at(index); }
    void addItem(const std::string& item);
    // Replaces every entry, as clear and adding each in turn would.
    void setItems(std::vector<std::string> items);
    void removeItem(int index);
    void clear();

    int listIndex() const { return listIndex_; }
    void setListIndex(int index);  // fires no click
    // The chosen entry's text, "" when none.
    std::string text() const;

    std::function<void()> onClick;
    void choose(int index);

private:
    ItemList list_;
    int listIndex_ = -1;
    bool sorted_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // 0 unchecked, 1 checked.
    int value() const { return value_; }
    void setValue(int value);  // fires no click
    std::function<void()> onClick;
    // The user's click: flips the value, then runs onClick.
    void toggle();

private:
    std::string caption_;
    int value_ = 0;
};

// ---- pictures and containers -------------------------------------------------

class Picture : public Control {
public:
    Picture(Form& form, std::string name);
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& key);
    // Stretch the picture to the control; otherwise drawn at its own size.
    bool stretch() const { return stretch_; }
    void setStretch(bool on);

    std::function<void(MouseButton, int x, int y)> onMouseDown;
    std::function<void(MouseButton, int x, int y)> onMouseUp;
    std::function<void()> onClick;

    // User actions. A press takes the mouse: its release goes to this picture
    // wherever the pointer is then (Form::mouseUp). A disabled or hidden
    // picture gets nothing. Coordinates are twips inside the picture.
    void mouseDown(MouseButton button, int x, int y);
    void click();

    bool hasWindow() const override { return false; }

private:
    std::string picture_;
    bool stretch_ = false;
};

class Frame : public Control {
public:
    Frame(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool canFocus() const override { return false; }

private:
    std::string caption_;
};

class TabControl : public Control {
public:
    TabControl(Form& form, std::string name);
    int tabCount() const { return static_cast<int>(captions_.size()); }
    int addTab(const std::string& caption);
    const std::string& tabCaption(int index) const;
    void setTabCaption(int index, const std::string& caption);

    int currentTab() const { return currentTab_; }
    void setCurrentTab(int index);  // fires no click

    // The user changed tab; the argument is the tab left.
    std::function<void(int previousTab)> onClick;
    void selectTab(int index);

private:
    std::vector<std::string> captions_;
    int currentTab_ = 0;
};

// A tree shown from a flat list of items: each item has a level (1 for the
// top), and its parent is the nearest item above it of the next lower level.
class Outline : public Control {
public:
    enum PictureType { ClosedFolder = 0, OpenFolder = 1, Leaf = 2 };
    struct Item {
        std::string text;
        int level = 1;
        int pictureType = ClosedFolder;
        bool expanded = false;
        friend bool operator==(const Item&, const Item&) = default;
    };

    Outline(Form& form, std::string name);

    const std::vector<Item>& items() const { return items_; }
    int itemCount() const { return static_cast<int>(items_.size()); }
    const std::string& itemText(int index) const { return at(index).text; }
    int indent(int index) const { return at(index).level; }
    int pictureType(int index) const { return at(index).pictureType; }
    void setPictureType(int index, int type);
    bool expanded(int index) const { return at(index).expanded; }
    bool hasSubItems(int index) const;
    // Shown: every ancestor expanded.
    bool isItemShown(int index) const;

    void clear();
    // Appends a top-level item; returns its index.
    int addItem(const std::string& text, int pictureType = ClosedFolder);
    // Adds an item as the last child of the current item (listIndex); returns
    // its index. Failure 381 when no item is current.
    int addChild(const std::string& text, int pictureType = ClosedFolder);
    // Replaces every item at once, as clear and adding them in turn would;
    // no item is current. Each level is at most one deeper than the item's
    // before it, the first at level 1 (else failure 380, nothing changed).
    void setItems(std::vector<Item> items);
    // Replaces the `count` items from `first` with `items`, under the same
    // rule for levels (else failure 380, nothing changed); no item is current.
    void spliceItems(int first, int count, std::vector<Item> items);

    int listIndex() const { return listIndex_; }
    void setListIndex(int index);

    // While off, a backend may skip repainting (the program turns it off
    // during a rebuild and on again after it).
    bool redraw() const { return redraw_; }
    void setRedraw(bool on);

    std::function<void(int index)> onExpand;
    std::function<void(int index)> onCollapse;

    // User actions: expanding an item that has children and is collapsed
    // fires onExpand; collapsing an expanded one fires onCollapse.
    void expand(int index);
    void collapse(int index);
    void choose(int index);

private:
    const Item& at(int index) const;
    std::vector<Item> items_;
    int listIndex_ = -1;
    bool redraw_ = true;
};

}  // namespace tv::forms
