#pragma once
// A form's menus as Qt's: the menu bar over the client area, and pop-up
// menus. Choosing an entry clicks its menu item while the form lives.
#include <QPoint>
#include <cstddef>
#include <map>
#include <memory>

#include "platform/forms/form.h"

class QAction;
class QLayout;
class QMenuBar;
class QWidget;

namespace tv::qt {

class MenuBar {
public:
    // Makes the form's menu bar again in the window's layout (none when the
    // form has none); `alive` is false once the form's window is gone.
    void rebuild(forms::Form& form, QWidget* window, QLayout* layout, const std::shared_ptr<bool>& alive);
    // A menu item changed: the bar is made again when items came or went,
    // else its entries take the items' states.
    void changed(forms::Form& form, QWidget* window, QLayout* layout, const std::shared_ptr<bool>& alive);
    QMenuBar* bar() const { return bar_; }

private:
    QMenuBar* bar_ = nullptr;
    std::map<const forms::MenuItem*, QAction*> actions_;
};

// Shows the items under `menu` as a pop-up menu at `at` (screen pixels);
// returns when it has closed.
void popupMenu(QWidget* parent, forms::MenuItem& menu, const std::shared_ptr<bool>& alive, QPoint at);

}  // namespace tv::qt
