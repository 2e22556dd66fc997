/*
 * Implements the model side of the form controls. Most setters store a value only when it differs
 * and then report the changed Property through changed(). User actions (click, choose, toggle,
 * typeText, userEdit, selectTab, expand) first check acceptsInput, often take the focus, change
 * state and only then run the handler. Sorted lists share one case-insensitive byte order:
 * sortsBefore compares one pair, and sortedOrder sorts many entries at once. ItemList holds back
 * the sorting of entries appended by a sorted add until the next read. Outline keeps its tree as a
 * flat vector of items with levels, each child following its parent.
 */
#include "platform/forms/controls.h"

#include <algorithm>
#include <cstring>

#include "platform/failure.h"
#include "platform/forms/failures.h"
#include "platform/forms/form.h"

namespace tv::forms {

namespace {

// Throws failure 381 with its fixed text; the index checks below call it before changing anything.
[[noreturn]] void badIndex() { throw Failure(kInvalidArrayIndex, "Invalid property array index"); }

// Case-insensitive order of the old toolkit's sorted lists (ASCII letters
// folded; other characters by their bytes).
unsigned char foldAscii(char c) {
    // Casting to unsigned first makes bytes above 127 compare as 128 to 255 rather than as
    // negative values; only 'A' to 'Z' are shifted, e.g. 'Q' (81) becomes 'q' (113).
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

}  // namespace

// A strict weak order, used by upper_bound, inplace_merge and is_sorted on item lists. For "apple"
// against "Banana", the first bytes differ and fold to 'a' and 'b', so the result is true. For
// "abc" against "ABCd", every byte folds equal, so the shorter one sorts first.
bool sortsBefore(std::string_view a, std::string_view b) {
    // Bytes alike need no folding: only where they differ is letter case
    // looked at (names in a list mostly share their beginnings).
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        const unsigned char x = foldAscii(a[i]);
        const unsigned char y = foldAscii(b[i]);
        if (x != y) return x < y;
    }
    // Equal over the shared length: the shorter string goes first. Two strings that fold equal and
    // have the same length give false both ways, so they count as equivalent.
    return a.size() < b.size();
}

// Returns a permutation: the position of each entry in sorted order. Each entry is folded once
// into one buffer rather than at every comparison, and stable_sort keeps equal entries in input
// order. For {"b", "A", "a"} the buffer is "baa" and the result is 1, 2, 0.
std::vector<std::uint32_t> sortedOrder(const std::vector<std::string>& entries) {
    // The folded bytes of every entry side by side; compared as unsigned
    // bytes, a shorter entry before the longer one it begins: sortsBefore's
    // order exactly.
    struct Key {
        // Where this entry's folded bytes start in the buffer.
        std::size_t offset;
        std::size_t length;
        // The entry's position in the input vector, which is what the result returns.
        std::uint32_t index;
    };
    std::size_t total = 0;
    for (const auto& e : entries) total += e.size();
    std::string folded;
    // Sized once, so appending every entry costs no reallocation.
    folded.reserve(total);
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The offset is taken before the entry's bytes are appended, so it points at their start.
        keys.push_back({folded.size(), entries[i].size(), static_cast<std::uint32_t>(i)});
        for (char c : entries[i]) folded += static_cast<char>(foldAscii(c));
    }
    // Read only after all the appends, so later growth of the buffer cannot leave it dangling.
    const char* base = folded.data();
    std::stable_sort(keys.begin(), keys.end(), [base](const Key& a, const Key& b) {
        // memcmp compares bytes as unsigned char, the same order foldAscii's results give in
        // sortsBefore.
        const int order = std::memcmp(base + a.offset, base + b.offset, std::min(a.length, b.length));
        return order != 0 ? order < 0 : a.length < b.length;
    });
    std::vector<std::uint32_t> order;
    order.reserve(keys.size());
    for (const Key& k : keys) order.push_back(k.index);
    return order;
}

// ---- Label ---------------------------------------------------------------------

Label::Label(Form& form, std::string name) : Control(form, ControlKind::Label, std::move(name)) {}

// The caption changes the measured size, so an auto-sized label is refitted after the change is
// reported.
void Label::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
    fitToText();
}

void Label::setAutoSize(bool on) {
    if (autoSize_ == on) return;
    autoSize_ = on;
    changed(Property::Options);
    fitToText();
}

void Label::setWordWrap(bool on) {
    if (wordWrap_ == on) return;
    wordWrap_ = on;
    changed(Property::Options);
    fitToText();
}

// Only with AutoSize on. With word wrap, the current width is passed as the wrap width and kept,
// so only the height follows the text. Without wrap, 0 is passed and both width and height take
// the measured size. Left and top never move.
void Label::fitToText() {
    if (!autoSize_) return;
    const Look& l = look();
    const Size s = runtime().measureText(caption_, l.fontName, l.fontSize, l.bold, wordWrap_ ? place().width : 0);
    Rect r = place();
    if (!wordWrap_) r.width = s.width;
    r.height = s.height;
    setPlace(r);
}

// Runs the handler only while the label accepts input; unlike a command button, it takes no focus.
void Label::click() {
    if (acceptsInput() && onClick) onClick();
}

// ---- Panel3D -------------------------------------------------------------------

Panel3D::Panel3D(Form& form, std::string name) : Control(form, ControlKind::Panel3D, std::move(name)) {}

void Panel3D::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}

// Like Label::click: no focus change, handler only while accepting input.
void Panel3D::click() {
    if (acceptsInput() && onClick) onClick();
}

// ---- CommandButton -------------------------------------------------------------

CommandButton::CommandButton(Form& form, ControlKind kind, std::string name) : Control(form, kind, std::move(name)) {}

void CommandButton::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}

void CommandButton::setPicture(const std::string& key) {
    if (picture_ == key) return;
    picture_ = key;
    changed(Property::Picture);
}

// The focus moves before the handler runs, so the handler already sees this button as the active
// control.
void CommandButton::click() {
    if (!acceptsInput()) return;
    setFocus();
    if (onClick) onClick();
}

// ---- TextBox -------------------------------------------------------------------

TextBox::TextBox(Form& form, std::string name) : Control(form, ControlKind::TextBox, std::move(name)) {}

// Text and Selection are always reported, since any edit moves the caret; onChange runs only when
// the text really differs.
void TextBox::textChanged(bool textDiffers) {
    changed(Property::Text);
    changed(Property::Selection);
    if (textDiffers && onChange) onChange();
}

void TextBox::takePendingEdits() const {
    if (!pendingEdits_) return;
    // Cleared first: taking them reads and changes the box.
    const auto take = std::move(pendingEdits_);
    pendingEdits_ = nullptr;
    // Runs only after the member is null, so a setter that the edits call finds nothing pending
    // and does not run them a second time.
    take();
}

// Pending edits run first, so the comparison sees the current text; no length limit is passed to
// edit_.setText.
void TextBox::setText(const std::string& text) {
    takePendingEdits();
    const bool differs = text != edit_.text();
    edit_.setText(text);
    textChanged(differs);
}

// Only the selection changes, so neither Text nor onChange is involved.
void TextBox::setSelStart(std::size_t start) {
    takePendingEdits();
    edit_.setSelStart(start);
    changed(Property::Selection);
}

void TextBox::setSelLength(std::size_t length) {
    takePendingEdits();
    edit_.setSelLength(length);
    changed(Property::Selection);
}

// replaceSelection applies maxLength_ and returns whether the text differs, which decides
// onChange.
void TextBox::setSelText(const std::string& text) {
    takePendingEdits();
    textChanged(edit_.replaceSelection(text, maxLength_));
}

// Only stores the limit: text already in the box is not cut, and only later typed or pasted text
// is limited.
void TextBox::setMaxLength(std::size_t length) {
    if (maxLength_ == length) return;
    maxLength_ = length;
    changed(Property::Options);
}

void TextBox::setMultiLine(bool on) {
    if (multiLine_ == on) return;
    multiLine_ = on;
    changed(Property::Options);
}

void TextBox::setScrollBars(ScrollBars bars) {
    if (scrollBars_ == bars) return;
    scrollBars_ = bars;
    changed(Property::Options);
}

void TextBox::setPasswordChar(char c) {
    if (passwordChar_ == c) return;
    passwordChar_ = c;
    changed(Property::Options);
}

void TextBox::setLocked(bool on) {
    if (locked_ == on) return;
    locked_ = on;
    changed(Property::Options);
}

void TextBox::setLargeText(bool on) {
    if (largeText_ == on) return;
    largeText_ = on;
    changed(Property::Options);
}

// Pending edits run even when the input is then refused; a locked or disabled box drops the text
// without reporting anything.
void TextBox::typeText(const std::string& text) {
    takePendingEdits();
    if (!acceptsInput() || locked_) return;
    setFocus();
    textChanged(edit_.replaceSelection(text, maxLength_));
}

// The text the widget now shows after the user's edit.
void TextBox::userEdit(const std::string& edited) {
    takePendingEdits();
    if (!acceptsInput() || locked_) {
        changed(Property::Text);  // the widget must show the model's text again
        return;
    }
    // applyEdit applies maxLength_ and returns whether the model's text changed.
    const bool differs = edit_.applyEdit(edited, maxLength_);
    // Always tell the backend: the limit may have cut the widget's text.
    textChanged(differs);
}

// ---- ItemList ------------------------------------------------------------------

void ItemList::place() const {
    // items_[0, placed_) is in place; the entries after it were appended by a sorted add and still
    // wait. The tail is sorted and then merged with the head. With "apple", "cherry" placed and
    // "Banana", "apple" waiting, the tail becomes "apple", "Banana", and the merge gives "apple"
    // (old), "apple" (new), "Banana", "cherry".
    if (placed_ == items_.size()) return;
    const auto middle = items_.begin() + static_cast<std::ptrdiff_t>(placed_);
    // Stable both: equal entries keep the order they were added in, and the
    // entries already placed go before the equal ones added after them.
    std::vector<std::string> added(std::make_move_iterator(middle), std::make_move_iterator(items_.end()));
    auto to = middle;
    for (const auto i : sortedOrder(added)) *to++ = std::move(added[i]);
    std::inplace_merge(items_.begin(), middle, items_.end(), sortsBefore);
    placed_ = items_.size();
}

// A sorted add only appends and leaves placed_ behind, so a run of n adds costs one sort at the
// next read. An unsorted add first places the waiting entries, so the new item stays last.
void ItemList::add(const std::string& item, bool sorted) {
    if (!sorted) place();
    items_.push_back(item);
    if (!sorted) placed_ = items_.size();
}

// is_sorted skips the sort when the vector is already in order; either way every entry counts as
// placed afterwards.
void ItemList::assign(std::vector<std::string> items, bool sorted) {
    items_ = std::move(items);
    if (sorted && !std::is_sorted(items_.begin(), items_.end(), sortsBefore)) {
        std::vector<std::string> placed;
        placed.reserve(items_.size());
        for (const auto i : sortedOrder(items_)) placed.push_back(std::move(items_[i]));
        items_ = std::move(placed);
    }
    placed_ = items_.size();
}

// Returns the new entry's index. upper_bound puts the entry after the ones equal to it: inserting
// "b" into "a", "B", "c" compares false against "a" and against "B", and true against "c", so it
// returns 2.
int ItemList::insert(const std::string& item, bool sorted) {
    place();
    auto at = items_.end();
    if (sorted) at = std::upper_bound(items_.begin(), items_.end(), item, sortsBefore);
    at = items_.insert(at, item);
    placed_ = items_.size();
    return static_cast<int>(at - items_.begin());
}

// Checked against count() before anything changes; waiting entries are placed first, so the index
// means a sorted position.
void ItemList::remove(int index) {
    if (index < 0 || index >= count()) badIndex();
    place();
    items_.erase(items_.begin() + index);
    placed_ = items_.size();
}

// An exact, case-sensitive match; returns the first occurrence, or -1 when there is none.
int ItemList::find(const std::string& text) const {
    place();
    auto it = std::find(items_.begin(), items_.end(), text);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Places waiting entries first, so the index counts the sorted order.
const std::string& ItemList::at(int index) const {
    if (index < 0 || index >= count()) badIndex();
    place();
    return items_[static_cast<std::size_t>(index)];
}

// ---- ComboBox ------------------------------------------------------------------

ComboBox::ComboBox(Form& form, std::string name) : Control(form, ControlKind::ComboBox, std::move(name)) {}

void ComboBox::setStyle(ComboStyle style) {
    if (style_ == style) return;
    style_ = style;
    changed(Property::Options);
}

void ComboBox::setSorted(bool on) {
    if (sorted_ == on) return;
    sorted_ = on;
    changed(Property::Options);
}

void ComboBox::addItem(const std::string& item) {
    // With an entry chosen, its index must follow the shift now; otherwise
    // the entry takes its place at the next read.
    if (listIndex_ >= 0) {
        // insert returns where the entry landed. With entry 2 chosen and the new entry landing at
        // 1, the chosen entry moves to 3; an entry landing at 3 or later leaves it at 2.
        if (listIndex_ >= list_.insert(item, sorted_)) ++listIndex_;
    } else {
        list_.add(item, sorted_);
    }
    changed(Property::Items);
}

// The old indices no longer name the same entries, so the choice is cleared.
void ComboBox::setItems(std::vector<std::string> items) {
    list_.assign(std::move(items), sorted_);
    listIndex_ = -1;
    changed(Property::Items);
}

// list_.remove throws before anything changes. With entry 3 chosen and 1 removed, the choice
// becomes 2; removing the chosen entry clears it.
void ComboBox::removeItem(int index) {
    list_.remove(index);
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    changed(Property::Items);
}

// Unlike ListBox::clear, this also empties the edit part, so Text is reported too.
void ComboBox::clear() {
    list_.clear();
    listIndex_ = -1;
    edit_.setText("");
    changed(Property::Items);
    changed(Property::Text);
}

// A dropdown list takes only text equal to an entry and silently ignores other text. The
// case-sensitive find decides both that check and the new list index.
void ComboBox::setText(const std::string& text) {
    const int found = list_.find(text);
    if (style_ == ComboStyle::DropdownList && found < 0) return;
    edit_.setText(text);
    listIndex_ = found;
    changed(Property::Text);
    changed(Property::ListIndex);
}

// -1 is allowed. An editable style keeps its current text at -1; a dropdown list shows nothing.
void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= list_.count()) badIndex();
    listIndex_ = index;
    if (index >= 0) edit_.setText(list_.at(index));
    else if (style_ == ComboStyle::DropdownList) edit_.setText("");
    changed(Property::ListIndex);
    changed(Property::Text);
}

// The combo box has no pending edits to run first, unlike TextBox.
void ComboBox::setSelStart(std::size_t start) {
    edit_.setSelStart(start);
    changed(Property::Selection);
}

void ComboBox::setSelLength(std::size_t length) {
    edit_.setSelLength(length);
    changed(Property::Selection);
}

// Text, ListIndex and Selection are all reported, because an edit can change any of them.
void ComboBox::editChanged() {
    // Text typed or pasted into the edit part picks no entry, even one it
    // spells exactly: only choosing from the list (or code) picks one.
    listIndex_ = -1;
    changed(Property::Text);
    changed(Property::ListIndex);
    changed(Property::Selection);
}

// The edit gets 0 as its length argument, as in typeText and userEdit.
void ComboBox::setSelText(const std::string& text) {
    if (style_ == ComboStyle::DropdownList) return;  // no edit part
    edit_.replaceSelection(text, 0);
    editChanged();
}

// An out-of-range user choice is ignored, whereas setListIndex throws. Choosing the current entry
// again still runs onClick.
void ComboBox::choose(int index) {
    if (!acceptsInput()) return;
    if (index < 0 || index >= list_.count()) return;
    setFocus();
    listIndex_ = index;
    edit_.setText(list_.at(index));
    changed(Property::ListIndex);
    changed(Property::Text);
    if (onClick) onClick();
}

// A dropdown list has no edit part, so typed text is dropped.
void ComboBox::typeText(const std::string& text) {
    if (!acceptsInput() || style_ == ComboStyle::DropdownList) return;
    setFocus();
    edit_.replaceSelection(text, 0);
    editChanged();
}

// When the edit is refused, Text is reported so the widget shows the model's text again.
void ComboBox::userEdit(const std::string& edited) {
    if (!acceptsInput() || style_ == ComboStyle::DropdownList) {
        changed(Property::Text);
        return;
    }
    edit_.applyEdit(edited, 0);
    editChanged();
}

// ---- ListBox -------------------------------------------------------------------

ListBox::ListBox(Form& form, std::string name) : Control(form, ControlKind::ListBox, std::move(name)) {}

void ListBox::setSorted(bool on) {
    if (sorted_ == on) return;
    sorted_ = on;
    changed(Property::Options);
}

// Same index rules as ComboBox::addItem: an entry landing at or before the chosen one moves the
// choice up one.
void ListBox::addItem(const std::string& item) {
    // With an entry chosen, its index must follow the shift now; otherwise
    // the entry takes its place at the next read.
    if (listIndex_ >= 0) {
        if (listIndex_ >= list_.insert(item, sorted_)) ++listIndex_;
    } else {
        list_.add(item, sorted_);
    }
    changed(Property::Items);
}

void ListBox::setItems(std::vector<std::string> items) {
    list_.assign(std::move(items), sorted_);
    listIndex_ = -1;
    changed(Property::Items);
}

// Shifts or clears the choice as in ComboBox::removeItem.
void ListBox::removeItem(int index) {
    list_.remove(index);
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    changed(Property::Items);
}

void ListBox::clear() {
    list_.clear();
    listIndex_ = -1;
    changed(Property::Items);
}

// Reports only ListIndex: the list box's text comes from the index through text().
void ListBox::setListIndex(int index) {
    if (index < -1 || index >= list_.count()) badIndex();
    if (listIndex_ == index) return;
    listIndex_ = index;
    changed(Property::ListIndex);
}

// Empty when no entry is chosen; otherwise the chosen entry, found after any waiting entries are
// placed.
std::string ListBox::text() const { return listIndex_ < 0 ? std::string() : list_.at(listIndex_); }

// An out-of-range user choice is ignored; choosing the current entry again still runs onClick.
void ListBox::choose(int index) {
    if (!acceptsInput() || index < 0 || index >= list_.count()) return;
    setFocus();
    listIndex_ = index;
    changed(Property::ListIndex);
    if (onClick) onClick();
}

// ---- CheckBox ------------------------------------------------------------------

CheckBox::CheckBox(Form& form, std::string name) : Control(form, ControlKind::CheckBox, std::move(name)) {}

void CheckBox::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}

// Any nonzero value becomes 1, e.g. 2 or -1 give 1.
void CheckBox::setValue(int value) {
    value = value != 0 ? 1 : 0;
    if (value_ == value) return;
    value_ = value;
    changed(Property::Value);
}

void CheckBox::toggle() {
    if (!acceptsInput()) return;
    setFocus();
    // setValue keeps value_ at 0 or 1, so 1 - value_ flips it; the handler then sees the new
    // value.
    value_ = 1 - value_;
    changed(Property::Value);
    if (onClick) onClick();
}

// ---- Picture -------------------------------------------------------------------

Picture::Picture(Form& form, std::string name) : Control(form, ControlKind::Picture, std::move(name)) {}

void Picture::setPicture(const std::string& key) {
    if (picture_ == key) return;
    picture_ = key;
    changed(Property::Picture);
}

// Stretch changes how the picture is drawn, so it is reported as a Picture change.
void Picture::setStretch(bool on) {
    if (stretch_ == on) return;
    stretch_ = on;
    changed(Property::Picture);
}

// The capture tells Form::mouseUp to deliver the release of this button to this picture, even if
// the pointer has moved away.
void Picture::mouseDown(MouseButton button, int x, int y) {
    if (!acceptsInput()) return;
    form().setMouseCapture(this, button);
    if (onMouseDown) onMouseDown(button, x, y);
}

void Picture::click() {
    if (acceptsInput() && onClick) onClick();
}

// ---- Frame ---------------------------------------------------------------------

Frame::Frame(Form& form, std::string name) : Control(form, ControlKind::Frame, std::move(name)) {}

void Frame::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}

// ---- TabControl ----------------------------------------------------------------

TabControl::TabControl(Form& form, std::string name) : Control(form, ControlKind::TabControl, std::move(name)) {}

// Returns the new tab's index; the current tab stays as it was.
int TabControl::addTab(const std::string& caption) {
    captions_.push_back(caption);
    changed(Property::Items);
    return tabCount() - 1;
}

const std::string& TabControl::tabCaption(int index) const {
    if (index < 0 || index >= tabCount()) badIndex();
    return captions_[static_cast<std::size_t>(index)];
}

void TabControl::setTabCaption(int index, const std::string& caption) {
    if (index < 0 || index >= tabCount()) badIndex();
    if (captions_[static_cast<std::size_t>(index)] == caption) return;
    captions_[static_cast<std::size_t>(index)] = caption;
    changed(Property::Caption);
}

// Fires no click; the focus check runs only after a real change.
void TabControl::setCurrentTab(int index) {
    if (index < 0 || index >= tabCount()) badIndex();
    if (currentTab_ == index) return;
    currentTab_ = index;
    changed(Property::CurrentTab);
    // The focus cannot stay on a control of a page now hidden.
    if (Control* focus = form().activeControl(); focus != nullptr && !focus->isShowing()) form().setActiveControl(nullptr);
}

// Re-selecting the current tab does nothing. The handler gets the index of the tab that was
// current before.
void TabControl::selectTab(int index) {
    if (!acceptsInput() || index < 0 || index >= tabCount() || index == currentTab_) return;
    const int previous = currentTab_;
    setCurrentTab(index);
    if (onClick) onClick(previous);
}

// ---- Outline -------------------------------------------------------------------

Outline::Outline(Form& form, std::string name) : Control(form, ControlKind::Outline, std::move(name)) {}

const Outline::Item& Outline::at(int index) const {
    if (index < 0 || index >= itemCount()) badIndex();
    return items_[static_cast<std::size_t>(index)];
}

// at() is called only for its range check. The type must lie between ClosedFolder and Leaf
// inclusive.
void Outline::setPictureType(int index, int type) {
    at(index);
    if (type < ClosedFolder || type > Leaf) throw Failure(kInvalidPropertyValue, "Invalid property value");
    auto& item = items_[static_cast<std::size_t>(index)];
    if (item.pictureType == type) return;
    item.pictureType = type;
    changed(Property::Items);
}

// Children follow their parent directly with deeper levels, so only the next item needs checking.
bool Outline::hasSubItems(int index) const {
    const int level = at(index).level;
    return index + 1 < itemCount() && items_[static_cast<std::size_t>(index) + 1].level > level;
}

// Walks back to the nearest item of each lower level, i.e. each ancestor, and stops at level 1.
// For levels 1, 2, 3 and index 2, item 1 and then item 0 must both be expanded.
bool Outline::isItemShown(int index) const {
    int level = at(index).level;
    for (int i = index - 1; i >= 0 && level > 1; --i) {
        const Item& above = items_[static_cast<std::size_t>(i)];
        if (above.level < level) {
            if (!above.expanded) return false;
            level = above.level;
        }
    }
    return true;
}

void Outline::clear() {
    items_.clear();
    listIndex_ = -1;
    changed(Property::Items);
    changed(Property::ListIndex);
}

// A top-level, collapsed item at the very end, after any children of the last item.
int Outline::addItem(const std::string& text, int pictureType) {
    items_.push_back(Item{text, 1, pictureType, false});
    changed(Property::Items);
    return itemCount() - 1;
}

// Inserts as the last child of the chosen item, after its whole subtree. For levels 1, 2, 3, 1
// with item 0 chosen, the scan stops at 3, and the new level-2 item takes index 3. The chosen
// index stays valid because the insertion comes after it.
int Outline::addChild(const std::string& text, int pictureType) {
    if (listIndex_ < 0) badIndex();
    const int level = at(listIndex_).level;
    int end = listIndex_ + 1;
    while (end < itemCount() && items_[static_cast<std::size_t>(end)].level > level) ++end;
    items_.insert(items_.begin() + end, Item{text, level + 1, pictureType, false});
    changed(Property::Items);
    return end;
}

void Outline::setItems(std::vector<Item> items) { spliceItems(0, itemCount(), std::move(items)); }

// Replaces count items starting at first. Every check runs before any change, so a failed call
// leaves the outline as it was. After a level-2 item, new items may start at level 1 to 3; at the
// front they must start at 1. An empty list checks the following item against the previous one.
void Outline::spliceItems(int first, int count, std::vector<Item> items) {
    if (first < 0 || count < 0 || first > itemCount() || count > itemCount() - first) badIndex();
    const auto from = static_cast<std::size_t>(first);
    const auto to = from + static_cast<std::size_t>(count);
    // The new items after the one before them, and the one after them after
    // the last of them.
    int level = from == 0 ? 0 : items_[from - 1].level;
    for (const Item& item : items) {
        if (item.level < 1 || item.level > level + 1 || item.pictureType < ClosedFolder || item.pictureType > Leaf)
            throw Failure(kInvalidPropertyValue, "Invalid property value");
        level = item.level;
    }
    if (to < items_.size() && items_[to].level > level + 1) throw Failure(kInvalidPropertyValue, "Invalid property value");
    // erase returns the position where the removed items began, which is where the new ones go.
    const auto at = items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from),
                                 items_.begin() + static_cast<std::ptrdiff_t>(to));
    items_.insert(at, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    // Indices past the splice may now name other items, so the choice is cleared.
    listIndex_ = -1;
    changed(Property::Items);
    changed(Property::ListIndex);
}

void Outline::setListIndex(int index) {
    if (index < -1 || index >= itemCount()) badIndex();
    if (listIndex_ == index) return;
    listIndex_ = index;
    changed(Property::ListIndex);
}

void Outline::setRedraw(bool on) {
    if (redraw_ == on) return;
    redraw_ = on;
    changed(Property::Redraw);
}

// Only an item with children can expand; an item already expanded fires nothing.
void Outline::expand(int index) {
    if (!acceptsInput() || index < 0 || index >= itemCount()) return;
    Item& item = items_[static_cast<std::size_t>(index)];
    if (item.expanded || !hasSubItems(index)) return;
    item.expanded = true;
    changed(Property::Items);
    if (onExpand) onExpand(index);
}

// Unlike expand, this does not check for children: any expanded item can collapse.
void Outline::collapse(int index) {
    if (!acceptsInput() || index < 0 || index >= itemCount()) return;
    Item& item = items_[static_cast<std::size_t>(index)];
    if (!item.expanded) return;
    item.expanded = false;
    changed(Property::Items);
    if (onCollapse) onCollapse(index);
}

// setListIndex reports only a real change, and no event is fired here.
void Outline::choose(int index) {
    if (!acceptsInput() || index < 0 || index >= itemCount()) return;
    setFocus();
    setListIndex(index);
}

}  // namespace tv::forms
