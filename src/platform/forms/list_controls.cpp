/*
 * Lists and combo boxes: ListControl keeps the entries in an ItemList and the chosen index in
 * listIndex_. It moves that index with its entry as entries are inserted or removed, and reports
 * each change through changed(). chosen() is the hook each kind overrides: ComboBox copies the
 * chosen entry into its edit part, while ListBox only reports the index. Typing into a combo
 * clears the chosen index, and a DropdownList combo has no edit part, so it ignores typed text.
 */
#include "platform/forms/list_controls.h"

#include "platform/forms/failures.h"

namespace tv::forms {

// ---- ListControl ---------------------------------------------------------------

ListControl::ListControl(Form& form, ControlKind kind, std::string name) : Control(form, kind, std::move(name)) {}

void ListControl::setSorted(bool on) { set(sorted_, on, Property::Options); }

void ListControl::addItem(const std::string& item) {
    // With an entry chosen, its index must follow the shift now; otherwise
    // the entry takes its place at the next read.
    if (listIndex_ >= 0) {
        // insert returns the new entry's index; an entry placed at or before the chosen one shifts
        // it. With entry 2 chosen, a new entry sorted to 1 makes it 3.
        if (listIndex_ >= list_.insert(item, sorted_)) ++listIndex_;
    } else {
        // With nothing chosen, no index needs to follow, so the entry is appended and placed at
        // the next read.
        list_.add(item, sorted_);
    }
    changed(Property::Items);
}

void ListControl::setItems(std::vector<std::string> items) {
    list_.assign(std::move(items), sorted_);
    // New entries, so no entry stays chosen.
    listIndex_ = -1;
    changed(Property::Items);
}

void ListControl::removeItem(int index) {
    list_.remove(index);
    // Removing the chosen entry leaves none chosen; removing one before it shifts it down. With 3
    // chosen, removing 1 makes it 2.
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    changed(Property::Items);
}

void ListControl::clear() {
    list_.clear();
    listIndex_ = -1;
    changed(Property::Items);
}

void ListControl::checkListIndex(int index) const {
    // -1, meaning no entry, is an allowed index.
    if (index < -1 || index >= list_.count()) badIndex();
}

void ListControl::choose(int index) {
    // A user choice the control cannot take, or one out of range, is dropped without a failure.
    if (!acceptsInput() || index < 0 || index >= list_.count()) return;
    setFocus();
    listIndex_ = index;
    // chosen() runs before onClick, so the handler sees the updated text and index.
    chosen();
    if (onClick) onClick();
}

// ---- ComboBox ------------------------------------------------------------------

ComboBox::ComboBox(Form& form, std::string name) : ListControl(form, ControlKind::ComboBox, std::move(name)) {}

void ComboBox::setStyle(ComboStyle style) { set(style_, style, Property::Options); }

void ComboBox::clear() {
    edit_.setText("");
    ListControl::clear();
    changed(Property::Text);
}

void ComboBox::setText(const std::string& text) {
    const int found = find(text);
    // A DropdownList combo takes only text that matches an entry exactly. In other styles, text
    // matching no entry sets the index to -1.
    if (style_ == ComboStyle::DropdownList && found < 0) return;
    edit_.setText(text);
    listIndex_ = found;
    changed(Property::Text);
    changed(Property::ListIndex);
}

void ComboBox::setListIndex(int index) {
    checkListIndex(index);
    listIndex_ = index;
    // Unlike ListBox, this reports ListIndex and Text even when the index is unchanged.
    chosen();
}

void ComboBox::chosen() {
    // The text follows the chosen entry; with none, a list-only combo shows
    // none either.
    if (listIndex_ >= 0) edit_.setText(item(listIndex_));
    else if (style_ == ComboStyle::DropdownList) edit_.setText("");
    changed(Property::ListIndex);
    changed(Property::Text);
}

void ComboBox::setSelStart(std::size_t start) {
    edit_.setSelStart(start);
    changed(Property::Selection);
}

void ComboBox::setSelLength(std::size_t length) {
    edit_.setSelLength(length);
    changed(Property::Selection);
}

void ComboBox::editChanged() {
    // Text typed or pasted into the edit part picks no entry, even one it
    // spells exactly: only choosing from the list (or code) picks one.
    listIndex_ = -1;
    changed(Property::Text);
    changed(Property::ListIndex);
    changed(Property::Selection);
}

void ComboBox::setSelText(const std::string& text) {
    // Without an edit part the selected text cannot be replaced.
    if (style_ == ComboStyle::DropdownList) return;  // no edit part
    edit_.replaceSelection(text, 0);
    editChanged();
}

void ComboBox::typeText(const std::string& text) {
    if (!acceptsInput() || style_ == ComboStyle::DropdownList) return;
    setFocus();
    edit_.replaceSelection(text, 0);
    editChanged();
}

void ComboBox::userEdit(const std::string& edited) {
    // A rejected edit changes nothing but still reports a Text change.
    if (!acceptsInput() || style_ == ComboStyle::DropdownList) {
        changed(Property::Text);
        return;
    }
    edit_.applyEdit(edited, 0);
    editChanged();
}

// ---- ListBox -------------------------------------------------------------------

ListBox::ListBox(Form& form, std::string name) : ListControl(form, ControlKind::ListBox, std::move(name)) {}

void ListBox::setListIndex(int index) {
    // set() reports ListIndex only when the index actually changes.
    checkListIndex(index);
    set(listIndex_, index, Property::ListIndex);
}

// The chosen entry's text, or "" when none is chosen.
std::string ListBox::text() const { return listIndex_ < 0 ? std::string() : item(listIndex_); }

void ListBox::chosen() { changed(Property::ListIndex); }

}  // namespace tv::forms
