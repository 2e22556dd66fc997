#include "platform/qt/combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>

namespace tv::qt {

ComboBox::ComboBox(bool editable, QWidget* parent) : QComboBox(parent) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    // No completion: what is typed is what the box holds.
    setCompleter(nullptr);
}

void ComboBox::showPopup() {
    popupOpen_ = true;
    QComboBox::showPopup();
}

void ComboBox::hidePopup() {
    QComboBox::hidePopup();
    // A pick from the list is reported just after the list closes, within
    // the same event: the list still counts as open until that event ends.
    QTimer::singleShot(0, this, [this] { popupOpen_ = false; });
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    // Typing reaches the edit field through here too: only the keys that
    // step through the list pick.
    const int key = event->key();
    const bool steps = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                       (!isEditable() && (key == Qt::Key_Home || key == Qt::Key_End));
    if (steps) ++keyDepth_;
    QComboBox::keyPressEvent(event);
    if (steps) --keyDepth_;
}

void ComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace tv::qt
