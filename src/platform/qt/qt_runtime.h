#pragma once
// The forms runtime on Qt 6 widgets. It only renders the headless forms and
// forwards the operator's actions to them as the same user actions the tests
// use (click, typeText/userEdit, choose, mouseDown/mouseUp, keyPress ...);
// every behaviour lives in the forms. A QApplication must exist first.
#include <QObject>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/qt/picture_source.h"
#include "platform/qt/screen.h"
#include "platform/qt/timers.h"

class QWidget;
class QTimer;
class QEvent;

namespace tv::qt {

class RectOverlay;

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
    std::vector<forms::Form*> forms() const override { return loaded_; }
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
    bool quitting() const override { return quitting_; }

protected:
    // Keys go to the active form's keyPress (menu shortcuts, F1); a mouse
    // release goes to the picture that took the press.
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    struct View;  // one loaded form's widgets

private:
    View* viewOf(const forms::Form& form) const;
    View& build(forms::Form& form);
    void destroyView(forms::Form& form);
    void queueItemsFlush(View& view);
    void flushItems(View& view);
    // Fills a box for large texts a slice at a time.
    void fillInSlices(View& view, forms::Control& control, const QString& text);
    void queueLargeTextSlice(View& view, forms::Control& control);
    // A box for large texts: its widget holds edits the model takes when it
    // is next read (takeEdits).
    void editsPending(View& view, forms::TextBox& box);
    void takeEdits(View& view, forms::TextBox& box);
    QWidget* ensureWidget(View& view, forms::Control& control);
    void createWidget(View& view, forms::Control& control);
    void apply(View& view, forms::Control& control, forms::Property what);
    void applyForm(View& view, forms::Property what);
    void updateCursor();
    // What lies under the screen point `at` (pixels).
    forms::WindowHit windowAt(const QPoint& at) const;

    forms::SystemClock clock_;
    std::unique_ptr<forms::Clipboard> clipboard_;
    PictureSource pictures_;
    std::map<const forms::Form*, std::unique_ptr<View>> views_;
    std::vector<forms::Form*> loaded_;
    bool waitCursor_ = false;
    bool quitting_ = false;
    Timers timers_;
    Overlays overlays_;
};

}  // namespace tv::qt
