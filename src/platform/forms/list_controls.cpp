#include "platform/forms/list_controls.h"

#include "platform/forms/failures.h"

namespace tv::forms {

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
        if (listIndex_ >= list_.insert(item, sorted_)) ++listIndex_;
    } else {
        list_.add(item, sorted_);
    }
    changed(Property::Items);
}

void ComboBox::setItems(std::vector<std::string> items) {
    list_.assign(std::move(items), sorted_);
    listIndex_ = -1;
    changed(Property::Items);
}

void ComboBox::removeItem(int index) {
    list_.remove(index);
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    changed(Property::Items);
}

void ComboBox::clear() {
    list_.clear();
    listIndex_ = -1;
    edit_.setText("");
    changed(Property::Items);
    changed(Property::Text);
}

void ComboBox::setText(const std::string& text) {
    const int found = list_.find(text);
    if (style_ == ComboStyle::DropdownList && found < 0) return;
    edit_.setText(text);
    listIndex_ = found;
    changed(Property::Text);
    changed(Property::ListIndex);
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= list_.count()) badIndex();
    listIndex_ = index;
    if (index >= 0) edit_.setText(list_.at(index));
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
    if (style_ == ComboStyle::DropdownList) return;  // no edit part
    edit_.replaceSelection(text, 0);
    editChanged();
}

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

void ComboBox::typeText(const std::string& text) {
    if (!acceptsInput() || style_ == ComboStyle::DropdownList) return;
    setFocus();
    edit_.replaceSelection(text, 0);
    editChanged();
}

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

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= list_.count()) badIndex();
    if (listIndex_ == index) return;
    listIndex_ = index;
    changed(Property::ListIndex);
}

std::string ListBox::text() const { return listIndex_ < 0 ? std::string() : list_.at(listIndex_); }

void ListBox::choose(int index) {
    if (!acceptsInput() || index < 0 || index >= list_.count()) return;
    setFocus();
    listIndex_ = index;
    changed(Property::ListIndex);
    if (onClick) onClick();
}

}  // namespace tv::forms
