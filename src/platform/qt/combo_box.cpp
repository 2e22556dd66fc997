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
    ++keyDepth_;
    QComboBox::keyPressEvent(event);
    --keyDepth_;
}

void ComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace tv::qt
