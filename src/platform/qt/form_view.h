#pragma once
// One loaded form's window: its client area, its controls' widgets and its
// menu bar. The form's changes are written into the window and its widgets;
// the operator's actions on them reach the form. What each kind of control
// needs is its binder's (binder.h); the view places the widgets and writes
// what every kind shares (place, visibility, enabled state, colours, font).
#include <QPoint>
#include <functional>
#include <map>
#include <memory>

#include "platform/forms/form.h"
#include "platform/qt/menus.h"
#include "platform/qt/picture_source.h"
#include "platform/qt/screen.h"

class QEventLoop;
class QObject;
class QVBoxLayout;
class QWidget;

namespace tv::qt {

class ClientArea;
class FormWindow;
class ItemRefills;

// What every form's view shares with the runtime.
struct Backend {
    explicit Backend(QObject& owner) : owner(owner) {}
    QObject& owner;  // carries the views' queued work: it runs only while the runtime lives
    PictureSource pictures;
    Overlays overlays;
    bool quitting = false;
    std::function<void()> pointerChanged;  // a form's mouse pointer changed
};

class FormView {
public:
    FormView(forms::Form& form, Backend& backend);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    // Makes the window, the controls' widgets and the menu bar.
    void build();

    forms::Form& form() const { return form_; }
    FormWindow* window() const { return window_; }
    QWidget* widgetOf(const forms::Control& control) const;

    // ---- the runtime's requests
    void show(bool activate);
    // Shows the window modal and returns when it is hidden or gone (the view
    // may be gone by then).
    void runModal();
    void hide();
    // The program is quitting: a modal loop of the window ends, the window goes.
    void stop();
    // The form's window goes: its widgets no longer reach the form, and it is
    // deleted once its own event handlers have returned.
    void discard();
    // The runtime goes: the window is deleted at once.
    void deleteNow();
    void formChanged(forms::Property what);
    void controlChanged(forms::Control& control, forms::Property what);
    void menuChanged();
    void popupMenu(forms::MenuItem& menu, int x, int y);
    // The focus moved to `widget`: true when it is one of the form's
    // controls, which the form then takes as its active control.
    bool takeFocus(QWidget* widget);
    // A mouse button released anywhere: it goes to the control holding the
    // form's mouse capture; false when none does.
    bool mouseReleased(forms::MouseButton button, QPoint global);
    // Whether the window is a tip lying over the screen point `at`.
    bool isTipAt(QPoint at) const;
    // Fills in what lies at `widget`, a widget in this window.
    void hit(QWidget* widget, forms::WindowHit& hit) const;

    // ---- for the binders
    Backend& backend() const { return backend_; }
    const std::shared_ptr<bool>& alive() const { return alive_; }
    // Whether a widget's action may reach the model: not while the widgets
    // are being written from the model (no feedback), nor once the form's
    // window is gone.
    class Live {
    public:
        bool operator()() const { return *alive_ && view_->updating_ == 0; }
        // The window went while the model handled the action (a handler
        // unloaded the form): nothing of the view may be touched any more.
        bool gone() const { return !*alive_; }

    private:
        friend class FormView;
        Live(std::shared_ptr<bool> alive, const FormView* view) : alive_(std::move(alive)), view_(view) {}
        std::shared_ptr<bool> alive_;
        const FormView* view_;
    };
    Live live() const { return Live(alive_, this); }
    // While one lives, `control`'s widget is feeding the model: what the
    // model then changes in that control is not written back into it.
    class FromWidget {
    public:
        FromWidget(FormView& view, const forms::Control* control)
            : view_(view), alive_(view.alive_), saved_(view.fromWidget_) {
            view_.fromWidget_ = control;
        }
        ~FromWidget() {
            if (*alive_) view_.fromWidget_ = saved_;  // else the view is gone
        }
        FromWidget(const FromWidget&) = delete;
        FromWidget& operator=(const FromWidget&) = delete;

    private:
        FormView& view_;
        std::shared_ptr<bool> alive_;
        const forms::Control* saved_;
    };
    bool fromWidget(const forms::Control& control) const { return fromWidget_ == &control; }
    // While one lives, the widgets are being written from the model.
    class Writing {
    public:
        explicit Writing(FormView& view) : view_(view) { ++view_.updating_; }
        ~Writing() { --view_.updating_; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

    private:
        FormView& view_;
    };
    // Writes the control's property into its widget (or gathers it, for a
    // list's entries).
    void apply(forms::Control& control, forms::Property what);
    // The control's widget is made again (a text box changed between one and
    // many lines).
    void recreate(forms::Control& control, QWidget* old);
    ItemRefills& refills() const { return *refills_; }

private:
    struct Binders;
    QWidget* ensureWidget(forms::Control& control);
    void createWidget(forms::Control& control);
    // The widget a control inside a container lies on: the container's, or
    // its page of a tab control.
    QWidget* containerWidget(const forms::Control& control);
    void applyForm(forms::Property what);

    forms::Form& form_;
    Backend& backend_;
    FormWindow* window_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    ClientArea* client_ = nullptr;
    std::map<const forms::Control*, QWidget*> widgets_;
    std::map<const QWidget*, forms::Control*> controlOf_;
    MenuBar menus_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QEventLoop* modalLoop_ = nullptr;
    bool noActivate_ = false;  // shown without taking the focus (the tip window)
    // A sizable border with a title bar: the operator may resize the window,
    // and the form's size follows; the controls keep their places.
    bool resizable_ = false;
    bool resizedByUser_ = false;  // the form is taking the window's new size
    int updating_ = 0;            // writing widgets from the model
    const forms::Control* fromWidget_ = nullptr;  // taking a widget's change into the model
    std::unique_ptr<ItemRefills> refills_;
    std::unique_ptr<Binders> binders_;
};

using Views = std::map<const forms::Form*, std::unique_ptr<FormView>>;

}  // namespace tv::qt
