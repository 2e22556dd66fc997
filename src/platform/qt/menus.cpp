/*
 * Builds Qt menus from a form's menu items. Each item becomes an action: a separator, a submenu
 * holding its children, or a plain action whose trigger clicks the item while alive is true. Each
 * action is recorded in a map from item to action, and states are applied by walking that map. The
 * bar is built again whenever the item count differs from the map's size; otherwise only the
 * states are applied again.
 */
#include "platform/qt/menus.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/qt_text.h"

namespace tv::qt {

namespace f = tv::forms;

namespace {

using Actions = std::map<const f::MenuItem*, QAction*>;

QString menuText(const f::MenuItem& item) {
    QString text = qs(item.caption());
    // The shortcut follows a tab so that Qt shows it in the shortcut column; entries with children
    // show none.
    if (!item.shortcut().empty() && item.children().empty()) text += QLatin1Char('\t') + qs(item.shortcut());
    return text;
}

// Counts every item below `item` but not `item` itself: two menus of three entries each give 8.
std::size_t menuCount(const f::MenuItem& item) {
    std::size_t n = item.children().size();
    for (auto& c : item.children()) n += menuCount(*c);
    return n;
}

// Adds `item` (and what lies under it) to a menu bar or menu.
void addMenuEntry(QWidget* parent, f::MenuItem& item, Actions& actions, const std::shared_ptr<bool>& alive) {
    QAction* action = nullptr;
    if (item.isSeparator()) {
        action = new QAction(parent);
        action->setSeparator(true);
    } else if (!item.children().empty()) {
        auto* menu = new QMenu(parent);
        for (auto& child : item.children()) addMenuEntry(menu, *child, actions, alive);
        action = menu->menuAction();
    } else {
        action = new QAction(parent);
        // The lambda keeps the item's address, and alive is checked before the click.
        QObject::connect(action, &QAction::triggered, action, [&item, alive] {
            if (*alive) item.click();
        });
    }
    parent->addAction(action);
    actions[&item] = action;
}

void applyMenuStates(const Actions& actions) {
    for (auto& [item, action] : actions) {
        if (item->isSeparator()) {
            action->setVisible(item->visible());
            continue;
        }
        action->setText(menuText(*item));
        if (auto* menu = action->menu()) menu->setTitle(qs(item->caption()));
        // An item is checkable only while it is checked, so an unchecked entry shows no check
        // mark.
        action->setCheckable(item->checked());
        action->setChecked(item->checked());
        action->setEnabled(item->enabled());
        action->setVisible(item->visible());
    }
}

}  // namespace

void MenuBar::rebuild(f::Form& form, QWidget* window, QLayout* layout, const std::shared_ptr<bool>& alive) {
    if (bar_ != nullptr) {
        layout->setMenuBar(nullptr);
        bar_->hide();
        // deleteLater leaves the actual deletion to the event loop.
        bar_->deleteLater();
        bar_ = nullptr;
    }
    actions_.clear();
    if (!form.hasMenuBar()) return;
    bar_ = new QMenuBar(window);
    for (auto& item : form.menuBar().children()) addMenuEntry(bar_, *item, actions_, alive);
    layout->setMenuBar(bar_);
    applyMenuStates(actions_);
}

void MenuBar::changed(f::Form& form, QWidget* window, QLayout* layout, const std::shared_ptr<bool>& alive) {
    if (menuCount(form.menuBar()) != actions_.size()) rebuild(form, window, layout, alive);
    else applyMenuStates(actions_);
}

void popupMenu(QWidget* parent, f::MenuItem& menu, const std::shared_ptr<bool>& alive, QPoint at) {
    QMenu popup(parent);
    Actions actions;
    for (auto& child : menu.children()) addMenuEntry(&popup, *child, actions, alive);
    applyMenuStates(actions);
    // exec returns when the menu closes; the actions are children of the popup and go with it.
    popup.exec(at);
}

}  // namespace tv::qt
