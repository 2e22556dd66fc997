#pragma once
// The outline: a tree shown from a flat list of items.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace tv::forms {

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
