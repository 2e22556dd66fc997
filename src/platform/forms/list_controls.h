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

// What a list box and a combo box share: the entries, sorted or not, and
// the chosen one (listIndex, -1 for none), which follows its entry as the
// list changes.
class ListControl : public Control {
public:
    bool sorted() const { return sorted_; }
    void setSorted(bool on);

    const std::vector<std::string>& items() const { return list_.items(); }
    int itemCount() const { return list_.count(); }
    const std::string& item(int index) const { return list_.at(index); }
    // Sorted lists place the entry in order; the chosen entry stays chosen.
    void addItem(const std::string& item);
    // Replaces every entry, as adding each in turn to an empty list would;
    // no entry chosen.
    void setItems(std::vector<std::string> items);
    // Removing the chosen entry leaves none chosen.
    void removeItem(int index);
    // Empties the list; no entry chosen.
    virtual void clear();

    int listIndex() const { return listIndex_; }

    // The user chose an entry from the list.
    std::function<void()> onClick;
    // The user's choice: takes the focus, chooses the entry, runs onClick.
    // A disabled or hidden list, or an index out of range, does nothing.
    void choose(int index);

protected:
    ListControl(Form& form, ControlKind kind, std::string name);
    // -1 to the last entry; failure 381 otherwise.
    void checkListIndex(int index) const;
    int find(const std::string& text) const { return list_.find(text); }
    // Tells the runtime what choosing entry listIndex_ changed.
    virtual void chosen() = 0;

    int listIndex_ = -1;

private:
    ItemList list_;
    bool sorted_ = false;
};

enum class ComboStyle { DropdownCombo, DropdownList };

// Setting, adding or removing entries leaves the combo box's text as it is;
// clear empties it too.
class ComboBox : public ListControl {
public:
    ComboBox(Form& form, std::string name);

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle style);

    // Empties the list and the text; no entry chosen.
    void clear() override;

    const std::string& text() const { return edit_.text(); }
    // An exact entry text chooses that entry; any other text chooses none.
    // A list-only combo takes entry texts only and ignores any other.
    void setText(const std::string& text);

    // -1 for none. Sets the text to the entry's. Fires no click.
    void setListIndex(int index);

    // The edit part's selection.
    std::size_t selStart() const { return edit_.selStart(); }
    std::size_t selLength() const { return edit_.selLength(); }
    std::string selText() const { return edit_.selText(); }
    void setSelStart(std::size_t start);
    void setSelLength(std::size_t length);
    void setSelText(const std::string& text);

    // User actions, besides choosing.
    void typeText(const std::string& text);
    void userEdit(const std::string& edited);

private:
    void chosen() override;
    void editChanged();
    EditText edit_;
    ComboStyle style_ = ComboStyle::DropdownCombo;
};

class ListBox : public ListControl {
public:
    ListBox(Form& form, std::string name);

    void setListIndex(int index);  // fires no click
    // The chosen entry's text, "" when none.
    std::string text() const;

private:
    void chosen() override;
};

}  // namespace tv::forms
