#pragma once
// The forms runtime on Qt 6 widgets. It only renders the headless forms and
// forwards the operator's actions to them as the same user actions the tests
// use (click, typeText/userEdit, choose, mouseDown/mouseUp, keyPress ...);
// every behaviour lives in the forms. A QApplication must exist first.
// It hands each request to the part that does it: a view for each loaded
// form (form_view.h) with a binder for each kind of control (binder.h),
// menus, boxes, timers, and the screen (screen.h).
#include <QObject>
#include <QPixmap>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

class QWidget;
class QEvent;

namespace tv::qt {

class FormView;

class QtRuntime : public QObject, public forms::Runtime {
public:
    QtRuntime();
    ~QtRuntime() override;

    // Pictures by resource key; a missing picture is an empty QPixmap.
    void setPictureProvider(std::function<QPixmap(const std::string&)> provider);

    // Runs the event loop until quit() or until the last loaded form is
    // unloaded (the program's end); returns at once when quit() came first,
    // as it may during start-up.
    int exec();

    // The top-level window of a loaded form, the widget of a control (nullptr
    // while the form is not loaded).
    QWidget* windowFor(const forms::Form& form) const;
    QWidget* widgetFor(const forms::Control& control) const;

    // ---- forms::Runtime
    forms::Clock& clock() override { return clock_; }
    void timerChanged(forms::Timer& timer) override;
    forms::Answer messageBox(const forms::MessageBoxSpec& request) override;
    std::optional<std::string> inputBox(const forms::InputBoxSpec& request) override;
    void runModal(forms::Form& form) override;
    void formLoaded(forms::Form& form) override;
    void formShown(forms::Form& form, bool activate) override;
    void formHidden(forms::Form& form) override;
    void formUnloaded(forms::Form& form) override;
    void formDestroyed(forms::Form& form) override;
    void formChanged(forms::Form& form, forms::Property what) override;
    void controlChanged(forms::Control& control, forms::Property what) override;
    void menuChanged(forms::Form& form, forms::MenuItem& item) override;
    void popupMenu(forms::Form& form, forms::MenuItem& menu, int x, int y) override;
    std::vector<forms::Form*> forms() const override;
    forms::Form* activeForm() const override;
    bool programActive() const override;
    forms::Clipboard& clipboard() override;
    forms::ScreenInfo screen() const override;
    forms::PointerReading pointer() const override;
    forms::Size measureText(const std::string& text, const std::string& fontName, double fontSize, bool bold,
                            int wrapWidth) const override;
    forms::Rgb windowBackColor() const override;
    void drawScreenRectangles(const std::vector<forms::Rect>& rects, forms::Rgb fill) override;
    void quit() override;
    bool quitting() const override;

protected:
    // Keys go to the active form's keyPress (menu shortcuts, F1); a mouse
    // release goes to the picture that took the press.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parts it hands the requests to: the forms' views, timers, screen.
    struct Parts;
    FormView* viewOf(const forms::Form& form) const;
    FormView& build(forms::Form& form);
    void destroyView(forms::Form& form);
    void updateCursor();

    forms::SystemClock clock_;
    std::unique_ptr<Parts> d_;
};

}  // namespace tv::qt
