#pragma once
// The combo box widget. Stock Qt treats much that is not a pick as one: its
// completer fills in the rest of a typed text, and leaving the edit field
// (Tab, Return, a click elsewhere) with a text that matches an entry in
// another letter case makes that entry current and reports it as activated.
// Here only a pick from the list counts: a click or Return in the open list,
// or the arrow keys on the closed box. Typed text stays exactly as typed, and
// the wheel never changes a closed box.
#include <QComboBox>

namespace tv::qt {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(bool editable, QWidget* parent = nullptr);

    // Whether the activation being reported comes from the list or the arrow
    // keys (the only picks), not from Qt matching a typed text.
    bool picking() const { return popupOpen_ || keyDepth_ > 0; }

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool popupOpen_ = false;
    int keyDepth_ = 0;
};

}  // namespace tv::qt
