#pragma once
// The list box and the combo box. Sorted lists insert in case-insensitive
// order, after equal entries. Setting a list index in code fires no click;
// only the user's choosing does. An editable combo box's text set in code to
// an exact entry chooses that entry; any other text (a prompt) leaves none
// chosen (list index -1), and so does text the user types or pastes into it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/item_list.h"
#include "platform/forms/text.h"

namespace tv::forms {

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

}  // namespace tv::forms
