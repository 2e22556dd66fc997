/*
 * Implements the outline as a flat vector of items in which an item's children are the run of
 * deeper items right after it. Reads go through at(), which fails with a bad index before any item
 * is touched. Every edit of the items reports Property::Items to the runtime, and every edit that
 * replaces items also resets listIndex_ to -1 and reports ListIndex. The user actions (expand,
 * collapse, choose) quietly ignore a control that takes no input or an out-of-range index, while
 * the code setters fail instead.
 */
#include "platform/forms/outline.h"

#include <iterator>

#include "platform/forms/failures.h"

namespace tv::forms {

// ---- Outline -------------------------------------------------------------------

Outline::Outline(Form& form, std::string name) : Control(form, ControlKind::Outline, std::move(name)) {}

const Outline::Item& Outline::at(int index) const {
    if (index < 0 || index >= itemCount()) badIndex();
    return items_[static_cast<std::size_t>(index)];
}

void Outline::setPictureType(int index, int type) {
    // Called only for its range check, so a bad index fails before the picture type is checked.
    at(index);
    if (type < ClosedFolder || type > Leaf) badValue();
    auto& item = items_[static_cast<std::size_t>(index)];
    set(item.pictureType, type, Property::Items);
}

bool Outline::hasSubItems(int index) const {
    const int level = at(index).level;
    // Children follow their parent at once, so only the next item needs looking at: with levels 1,
    // 2, 1, item 0 has sub-items and item 1 has none.
    return index + 1 < itemCount() && items_[static_cast<std::size_t>(index) + 1].level > level;
}

bool Outline::isItemShown(int index) const {
    int level = at(index).level;
    // Walking upward, each item shallower than the level so far is the nearest ancestor; the walk
    // stops once level 1 is reached. With levels 1, 2, 3 and only item 0 collapsed, item 2 passes
    // item 1, then meets item 0 and is not shown.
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

int Outline::addItem(const std::string& text, int pictureType) {
    // A new top-level item at the end is always a valid level, and the current item is left as it
    // was.
    items_.push_back(Item{text, 1, pictureType, false});
    changed(Property::Items);
    return itemCount() - 1;
}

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

void Outline::spliceItems(int first, int count, std::vector<Item> items) {
    // Checking count against itemCount() - first avoids adding first + count.
    if (first < 0 || count < 0 || first > itemCount() || count > itemCount() - first) badIndex();
    const auto from = static_cast<std::size_t>(first);
    const auto to = from + static_cast<std::size_t>(count);
    // The new items after the one before them, and the one after them after
    // the last of them.
    int level = from == 0 ? 0 : items_[from - 1].level;
    // The level starts from the item before the range (0 at the start, which forces level 1
    // first), and each new item may go at most one deeper than the one before it.
    for (const Item& item : items) {
        if (item.level < 1 || item.level > level + 1 || item.pictureType < ClosedFolder || item.pictureType > Leaf)
            badValue();
        level = item.level;
    }
    // The item after the range must still fit after the last new one. With levels 1, 2, 3,
    // removing item 1 leaves level 1 before a level 3, which fails. All checks run before anything
    // changes.
    if (to < items_.size() && items_[to].level > level + 1) badValue();
    // erase returns the position of the removed run, where the new items go in.
    const auto at = items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from),
                                 items_.begin() + static_cast<std::ptrdiff_t>(to));
    items_.insert(at, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    listIndex_ = -1;
    changed(Property::Items);
    changed(Property::ListIndex);
}

void Outline::setListIndex(int index) {
    // -1 is allowed and means no current item.
    if (index < -1 || index >= itemCount()) badIndex();
    set(listIndex_, index, Property::ListIndex);
}

void Outline::setRedraw(bool on) { set(redraw_, on, Property::Redraw); }

void Outline::expand(int index) {
    if (!acceptsInput() || index < 0 || index >= itemCount()) return;
    Item& item = items_[static_cast<std::size_t>(index)];
    // Only a collapsed item with children expands; the state is reported before onExpand runs.
    if (item.expanded || !hasSubItems(index)) return;
    item.expanded = true;
    changed(Property::Items);
    if (onExpand) onExpand(index);
}

void Outline::collapse(int index) {
    if (!acceptsInput() || index < 0 || index >= itemCount()) return;
    Item& item = items_[static_cast<std::size_t>(index)];
    // Unlike expand, an item without children may still collapse if it is marked expanded.
    if (!item.expanded) return;
    item.expanded = false;
    changed(Property::Items);
    if (onCollapse) onCollapse(index);
}

void Outline::choose(int index) {
    if (!acceptsInput() || index < 0 || index >= itemCount()) return;
    // Takes the focus before the entry becomes current; choosing runs no handler of its own.
    setFocus();
    setListIndex(index);
}

}  // namespace tv::forms
