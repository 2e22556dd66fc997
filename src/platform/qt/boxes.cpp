/*
 * Shows the message box and the input box as modal Qt dialogs over the active window, each
 * blocking in exec until the operator answers. The message box maps the form layer's icon and
 * button set onto Qt's standard ones. It keeps the buttons in a list so that the request's default
 * button can be picked by position, and maps the clicked button back to an answer.
 */
#include "platform/qt/boxes.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <vector>

#include "platform/qt/qt_text.h"

namespace tv::qt {

namespace f = tv::forms;

f::Answer showMessageBox(const f::MessageBoxSpec& request) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (request.icon) {
        case f::BoxIcon::None: icon = QMessageBox::NoIcon; break;
        case f::BoxIcon::Critical: icon = QMessageBox::Critical; break;
        case f::BoxIcon::Question: icon = QMessageBox::Question; break;
        case f::BoxIcon::Exclamation: icon = QMessageBox::Warning; break;
        case f::BoxIcon::Information: icon = QMessageBox::Information; break;
    }
    std::vector<QMessageBox::StandardButton> order;
    switch (request.buttons) {
        case f::BoxButtons::Ok: order = {QMessageBox::Ok}; break;
        case f::BoxButtons::OkCancel: order = {QMessageBox::Ok, QMessageBox::Cancel}; break;
        case f::BoxButtons::YesNo: order = {QMessageBox::Yes, QMessageBox::No}; break;
        case f::BoxButtons::YesNoCancel: order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
        case f::BoxButtons::RetryCancel: order = {QMessageBox::Retry, QMessageBox::Cancel}; break;
        case f::BoxButtons::AbortRetryIgnore: order = {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}; break;
    }
    QMessageBox::StandardButtons set;
    for (auto b : order) set |= b;
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(icon, toWidget(request.title, true), toWidget(request.text, true), set, parent);
    // Plain text keeps Qt from taking a text that looks like markup as rich text.
    box.setTextFormat(Qt::PlainText);
    // An out-of-range default falls back to the first button: with YesNoCancel, a defaultButton of
    // 3 or -1 makes Yes the default.
    const int index = request.defaultButton >= 0 && request.defaultButton < static_cast<int>(order.size()) ? request.defaultButton : 0;
    box.setDefaultButton(order[static_cast<std::size_t>(index)]);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok: return f::Answer::Ok;
        case QMessageBox::Cancel: return f::Answer::Cancel;
        case QMessageBox::Yes: return f::Answer::Yes;
        case QMessageBox::No: return f::Answer::No;
        case QMessageBox::Retry: return f::Answer::Retry;
        case QMessageBox::Abort: return f::Answer::Abort;
        case QMessageBox::Ignore: return f::Answer::Ignore;
        default: break;
    }
    // Any other outcome, such as no standard button recorded as clicked, gives the request's
    // default answer.
    return f::defaultAnswer(request);
}

std::optional<std::string> showInputBox(const f::InputBoxSpec& request) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(qs(request.title));
    dialog.setLabelText(toWidget(request.prompt, true));
    dialog.setTextValue(qs(request.defaultText));
    // Cancelling or closing yields no text, so an accepted empty text stays distinct from a
    // cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return ss(dialog.textValue());
}

}  // namespace tv::qt
