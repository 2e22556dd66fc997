/*
 * Implements the forms runtime on Qt widgets. Each callback from the forms goes either to a view
 * for that form or to the timers, boxes, overlays and clipboard held in one private Parts object.
 * The view is built on first need and kept in a map keyed by the form. A separate list of loaded
 * forms decides the wait cursor and when the event loop ends. The backend's quitting flag is set
 * once by quit(), and after that requests to show, pop up, draw or ask return at once. An
 * application-wide event filter passes key shortcuts and mouse releases to the forms.
 */
#include "platform/qt/qt_runtime.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include <algorithm>

#include "platform/qt/boxes.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/screen.h"
#include "platform/qt/timers.h"
#include "platform/qt/widgets.h"

namespace tv::qt {

namespace f = tv::forms;

// Timers takes a reference to backend.quitting, so backend must stay declared before timers:
// members are built in declaration order.
struct QtRuntime::Parts {
    explicit Parts(QtRuntime& owner) : backend{owner}, timers(owner, backend.quitting) {}

    std::unique_ptr<f::Clipboard> clipboard = makeClipboard();
    Backend backend;
    Timers timers;
    Views views;
    // Forms in the order they were first loaded, each once; views may also hold forms that are not
    // in this list.
    std::vector<f::Form*> loaded;
    // Whether this runtime has pushed an override cursor, so that it is restored exactly once.
    bool waitCursor = false;
};

namespace {

// Only F1 to F12 and A to Z have names. For example, Ctrl+S gives "Ctrl+S" and F1 alone gives
// "F1". A plain letter, Shift+F1 and Ctrl+Alt+S each give an empty string.
std::string shortcutOf(const QKeyEvent& e) {
    const int key = e.key();
    std::string name;
    // The function keys have consecutive codes, so Key_F3 gives 3 - 1 + 1 = 3, which is "F3".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) name = "F" + std::to_string(key - Qt::Key_F1 + 1);
    else if (key >= Qt::Key_A && key <= Qt::Key_Z) name = std::string(1, static_cast<char>('A' + (key - Qt::Key_A)));
    else return {};
    // Only Ctrl, Shift and Alt count; any other modifier bits are masked off before the
    // comparison.
    const Qt::KeyboardModifiers mods = e.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier) return "Ctrl+" + name;
    // A name longer than one character is a function key, so a bare letter is never returned as a
    // shortcut.
    if (mods == Qt::NoModifier && name.size() > 1) return name;  // function keys alone
    return {};
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------

QtRuntime::QtRuntime() : d_(std::make_unique<Parts>(*this)) {
    // A QApplication must already exist: the constructor uses qApp right away.
    Q_ASSERT(qApp != nullptr);
    // A change of pointer reported by the backend can change the wait cursor, which is derived
    // from the loaded forms.
    d_->backend.pointerChanged = [this] { updateCursor(); };
    // The forms decide when the program ends, not the windows' closing.
    QApplication::setQuitOnLastWindowClosed(false);
    // The filter sees events for every object in the application; eventFilter picks out the few it
    // handles.
    qApp->installEventFilter(this);
    // Walks up from the newly focused widget to its window, and the first view that claims a
    // widget ends the search. A null widget (focus left the program) does nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The focus moved in a form: its active control follows.
        for (QWidget* w = now; w != nullptr && !w->isWindow(); w = w->parentWidget())
            for (auto& [form, view] : d_->views)
                if (view->takeFocus(w)) return;
    });
}

// The filter goes first so that no event reaches a view while the views are being deleted.
QtRuntime::~QtRuntime() {
    qApp->removeEventFilter(this);
    for (auto& [form, view] : d_->views) view->deleteNow();
    d_->views.clear();
    // Pops the one override cursor updateCursor may have pushed.
    if (d_->waitCursor) QApplication::restoreOverrideCursor();
}

// When quit() has already run, this returns 0 without entering the loop. Either way the overlay
// effects still drawing are let run to their end.
int QtRuntime::exec() {
    if (d_->backend.quitting) {
        d_->backend.overlays.finish();
        return 0;
    }
    const int code = QApplication::exec();
    d_->backend.overlays.finish();
    return code;
}

void QtRuntime::setPictureProvider(std::function<QPixmap(const std::string&)> provider) {
    d_->backend.pictures.setProvider(std::move(provider));
}

// Returns nullptr for a form that has no built view.
FormView* QtRuntime::viewOf(const f::Form& form) const {
    auto it = d_->views.find(&form);
    return it == d_->views.end() ? nullptr : it->second.get();
}

QWidget* QtRuntime::windowFor(const f::Form& form) const {
    FormView* v = viewOf(form);
    return v ? v->window() : nullptr;
}

QWidget* QtRuntime::widgetFor(const f::Control& control) const {
    FormView* v = viewOf(control.form());
    return v ? v->widgetOf(control) : nullptr;
}

// ---- forms -------------------------------------------------------------------------

FormView& QtRuntime::build(f::Form& form) {
    // A second build of the same form returns the existing view.
    if (FormView* existing = viewOf(form)) return *existing;
    // Known before it is built: building may call back into the runtime.
    FormView& v = *(d_->views[&form] = std::make_unique<FormView>(form, d_->backend));
    v.build();
    return v;
}

// The view is taken out of the map before discard(). During discard, viewOf(form) already returns
// nullptr, so any call back into the runtime cannot reach the view that is going away.
void QtRuntime::destroyView(f::Form& form) {
    auto it = d_->views.find(&form);
    if (it == d_->views.end()) return;
    std::unique_ptr<FormView> v = std::move(it->second);
    d_->views.erase(it);
    v->discard();
}

// Loading the same form twice keeps one entry. The cursor is rechecked because the new form may
// show an hourglass pointer.
void QtRuntime::formLoaded(f::Form& form) {
    if (std::find(d_->loaded.begin(), d_->loaded.end(), &form) == d_->loaded.end()) d_->loaded.push_back(&form);
    build(form);
    updateCursor();
}

void QtRuntime::formShown(f::Form& form, bool activate) {
    // While quitting, no window is shown or built.
    if (d_->backend.quitting) return;
    build(form).show(activate);
}

void QtRuntime::runModal(f::Form& form) {
    if (d_->backend.quitting) return;
    build(form).runModal();
}

void QtRuntime::formHidden(f::Form& form) {
    if (FormView* v = viewOf(form)) v->hide();
}

void QtRuntime::formUnloaded(f::Form& form) {
    std::erase(d_->loaded, &form);
    // The form keeps its controls' state: what the widgets still hold goes in.
    for (auto& c : form.controls())
        if (c->kind() == f::ControlKind::TextBox) static_cast<const f::TextBox&>(*c).takePendingEdits();
    destroyView(form);
    updateCursor();
    // With no form left loaded the program has ended.
    // (Only with a loop running: an exit with none would stop the next loop.)
    if (d_->loaded.empty() && QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

// Unlike formUnloaded, this also drops the form's timers. It does not take pending text edits and
// never ends the loop.
void QtRuntime::formDestroyed(f::Form& form) {
    std::erase(d_->loaded, &form);
    destroyView(form);
    d_->timers.forget(form);
    updateCursor();
}

// Without a view, only the mouse pointer still matters, because the cursor is computed from every
// loaded form.
void QtRuntime::formChanged(f::Form& form, f::Property what) {
    if (FormView* v = viewOf(form)) v->formChanged(what);
    else if (what == f::Property::MousePointer) updateCursor();
}

void QtRuntime::controlChanged(f::Control& control, f::Property what) {
    if (FormView* v = viewOf(control.form())) v->controlChanged(control, what);
}

void QtRuntime::menuChanged(f::Form& form, f::MenuItem&) {
    if (FormView* v = viewOf(form)) v->menuChanged();
}

void QtRuntime::popupMenu(f::Form& form, f::MenuItem& menu, int x, int y) {
    FormView* v = viewOf(form);
    if (v == nullptr || d_->backend.quitting) return;
    v->popupMenu(menu, x, y);
}

// A copy of the loaded list, in load order.
std::vector<f::Form*> QtRuntime::forms() const { return d_->loaded; }

// Gives nullptr when the active window belongs to no view, or when the active window is another
// program's.
f::Form* QtRuntime::activeForm() const {
    QWidget* active = QApplication::activeWindow();
    for (auto& [form, view] : d_->views)
        if (view->window() == active) return &view->form();
    return nullptr;
}

// Waits when any loaded form has the hourglass pointer. One cursor is pushed on the change to
// waiting and popped on the change back. With two hourglass forms there is one push; when one
// clears nothing happens; when both clear there is one restore.
void QtRuntime::updateCursor() {
    bool wait = false;
    for (f::Form* form : d_->loaded) wait = wait || form->mousePointer() == f::MousePointer::Hourglass;
    if (wait && !d_->waitCursor) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!wait && d_->waitCursor) QApplication::restoreOverrideCursor();
    d_->waitCursor = wait;
}

// ---- timers and boxes ----------------------------------------------------------------

void QtRuntime::timerChanged(f::Timer& timer) { d_->timers.changed(timer); }

f::Answer QtRuntime::messageBox(const f::MessageBoxSpec& request) {
    // While quitting, no box is shown and the request's default answer is returned.
    if (d_->backend.quitting) return f::defaultAnswer(request);
    return showMessageBox(request);
}

std::optional<std::string> QtRuntime::inputBox(const f::InputBoxSpec& request) {
    // While quitting, no box is shown and no text comes back.
    if (d_->backend.quitting) return std::nullopt;
    return showInputBox(request);
}

// ---- the rest of the window system ------------------------------------------------

f::Clipboard& QtRuntime::clipboard() { return *d_->clipboard; }

f::ScreenInfo QtRuntime::screen() const { return screenInfo(); }

f::PointerReading QtRuntime::pointer() const {
    const QPoint at = QCursor::pos();
    // The position is in screen pixels; windowAt reports which form's window, if any, lies there.
    return f::PointerReading{f::Point{at.x(), at.y()}, windowAt(at, d_->views)};
}

// True when any window of this application is the active one.
bool QtRuntime::programActive() const { return QApplication::activeWindow() != nullptr; }

f::Size QtRuntime::measureText(const std::string& text, const std::string& fontName, double fontSize, bool bold,
                               int wrapWidth) const {
    return qt::measureText(text, fontName, fontSize, bold, wrapWidth);
}

f::Rgb QtRuntime::windowBackColor() const { return windowColor(); }

void QtRuntime::drawScreenRectangles(const std::vector<f::Rect>& rects, f::Rgb fill) {
    if (d_->backend.quitting) return;
    d_->backend.overlays.draw(rects, fill);
}

// Runs once: it stops every timer and every view before asking the loop to exit, so no timer or
// view acts after the quit.
void QtRuntime::quit() {
    if (d_->backend.quitting) return;
    d_->backend.quitting = true;
    d_->timers.stopAll();
    for (auto& [form, view] : d_->views) view->stop();
    QCoreApplication::exit(0);
}

bool QtRuntime::quitting() const { return d_->backend.quitting; }

// ---- events that reach the forms from anywhere ------------------------------------

bool QtRuntime::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Every other event type passes straight through untouched.
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease) return false;
    if (d_->backend.quitting) return false;

    // A release is never consumed: the widget under the pointer still gets it.
    if (type == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        const auto button = buttonOf(e->button());
        if (!button) return false;
        // The release is offered to the views in map order until one claims it.
        for (auto& [form, view] : d_->views)
            // One release, one capture; the map may change under us.
            if (view->mouseReleased(*button, e->globalPosition().toPoint())) break;
        return false;
    }

    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    // The key belongs to the form whose view owns the top-level window of the widget that received
    // it.
    QWidget* top = widget->window();
    for (auto& [form, view] : d_->views) {
        if (view->window() != top) continue;
        const std::string key = shortcutOf(*static_cast<QKeyEvent*>(event));
        if (key.empty()) return false;
        // Returning the form's result consumes the key when the form used it, so the widget then
        // never sees it.
        return view->form().keyPress(key);
    }
    return false;
}

}  // namespace tv::qt
