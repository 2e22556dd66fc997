// The controls' widgets of a form's view; its window is form_window.cpp's.
#include "platform/qt/form_view.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/qt/item_refills.h"
#include "platform/qt/list_binders.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/simple_binders.h"
#include "platform/qt/text_box_binder.h"
#include "platform/qt/widgets.h"

namespace tv::qt {

namespace f = tv::forms;

// The view's one binder per kind of control, each made with the view, so whatever a kind keeps per
// window is shared by all of that kind's controls in this form.
struct FormView::Binders {
    explicit Binders(FormView& v)
        : labels(v), buttons(v), textBoxes(v), combos(v), lists(v), checks(v), pictures(v), frames(v), tabs(v),
          outlines(v) {}

    // Several kinds share a binder: Label and Panel3D go to the label binder, and Command3D and
    // Button go to the button binder.
    Binder& of(f::ControlKind kind) {
        switch (kind) {
            case f::ControlKind::Label:
            case f::ControlKind::Panel3D: return labels;
            case f::ControlKind::Command3D:
            case f::ControlKind::Button: return buttons;
            case f::ControlKind::TextBox: return textBoxes;
            case f::ControlKind::ComboBox: return combos;
            case f::ControlKind::ListBox: return lists;
            case f::ControlKind::CheckBox: return checks;
            case f::ControlKind::Picture: return pictures;
            case f::ControlKind::Frame: return frames;
            case f::ControlKind::TabControl: return tabs;
            case f::ControlKind::Outline: return outlines;
        }
        // A kind not named in the switch falls to the label binder.
        return labels;
    }

    LabelBinder labels;
    ButtonBinder buttons;
    TextBoxBinder textBoxes;
    ComboBoxBinder combos;
    ListBoxBinder lists;
    CheckBoxBinder checks;
    PictureBinder pictures;
    FrameBinder frames;
    TabControlBinder tabs;
    OutlineBinder outlines;
};

// refills_ is declared before binders_, so it is built first and destroyed last, after the
// binders.
FormView::FormView(f::Form& form, Backend& backend)
    : form_(form),
      backend_(backend),
      refills_(std::make_unique<ItemRefills>(*this)),
      binders_(std::make_unique<Binders>(*this)) {}

FormView::~FormView() = default;

// Null for a control that has no widget yet.
QWidget* FormView::widgetOf(const f::Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

// ---- the operator --------------------------------------------------------------------

bool FormView::takeFocus(QWidget* widget) {
    // Only widgets made for a control are known. The FromWidget guard marks the control as the
    // source, so the Focus change that setActiveControl causes is not written back as a setFocus
    // on the same widget.
    auto it = controlOf_.find(widget);
    if (it == controlOf_.end()) return false;
    FromWidget fw(*this, it->second);
    form_.setActiveControl(it->second);
    return true;
}

// The release point is mapped into the capturing control's widget and scaled to twips. For
// example, pixel (10, 4) there becomes (10 × kTwipsPerPixel, 4 × kTwipsPerPixel). The result is
// false when nothing holds the capture or the capturing control has no widget.
bool FormView::mouseReleased(f::MouseButton button, QPoint global) {
    f::Control* capture = form_.mouseCapture();
    if (capture == nullptr) return false;
    auto it = widgets_.find(capture);
    if (it == widgets_.end()) return false;
    const QPoint p = it->second->mapFromGlobal(global);
    form_.mouseUp(button, p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
    return true;
}

bool FormView::isTipAt(QPoint at) const {
    // Only a view shown without activating counts. The frame geometry includes the window's
    // border.
    return noActivate_ && window_->isVisible() && window_->frameGeometry().contains(at);
}

void FormView::hit(QWidget* widget, f::WindowHit& hit) const {
    hit.form = &form_;
    // Walks up from the widget toward the window. Controls without a window of their own are
    // passed over, so the hit goes to the nearest enclosing control that has one.
    for (QWidget* x = widget; x != nullptr && x != window_; x = x->parentWidget()) {
        auto it = controlOf_.find(x);
        if (it != controlOf_.end() && it->second->hasWindow()) {
            hit.control = it->second;
            // An editable combo box's edit field is a window of its own.
            if (auto* combo = qobject_cast<QComboBox*>(x); combo != nullptr && combo->lineEdit() != nullptr)
                hit.comboEdit = widget == combo->lineEdit() || combo->lineEdit()->isAncestorOf(widget);
            break;
        }
    }
}

// ---- the controls' widgets ---------------------------------------------------------

void FormView::controlChanged(f::Control& control, f::Property what) {
    // A control without a widget is made and filled with all its properties, so `what` needs no
    // separate write.
    if (widgets_.find(&control) == widgets_.end()) {
        ensureWidget(control);  // added after the form was loaded
        return;
    }
    if (what == f::Property::Place && control.container() != nullptr) {
        // Possibly a new container: place the widget under it.
        QWidget* w = widgets_[&control];
        QWidget* parent = containerWidget(control);
        if (parent != nullptr && w->parentWidget() != parent) {
            // Reparenting hides a Qt widget, so the control's visibility is set again.
            w->setParent(parent);
            w->setVisible(control.visible());
        }
    }
    // The geometry is written after reparenting, so it is taken relative to the new parent.
    apply(control, what);
}

QWidget* FormView::ensureWidget(f::Control& control) {
    auto it = widgets_.find(&control);
    if (it != widgets_.end()) return it->second;
    // The container chain is made outermost first, so each widget's parent exists when it is
    // created.
    if (control.container() != nullptr) ensureWidget(*control.container());
    createWidget(control);
    return widgets_[&control];
}

QWidget* FormView::containerWidget(const f::Control& control) {
    // Made now when it has none yet (a container given after the load), so
    // that no control is left with an empty entry.
    QWidget* box = ensureWidget(*control.container());
    auto* tabs = dynamic_cast<TabHost*>(box);
    if (tabs == nullptr) return box;
    const int page = control.containerPage();
    // A page outside the tab host's pages, such as -1 or 3 with three pages, puts the control on
    // the tab host itself.
    return page >= 0 && page < static_cast<int>(tabs->pages.size()) ? tabs->pages[static_cast<std::size_t>(page)] : tabs;
}

void FormView::createWidget(f::Control& control) {
    QWidget* parent = control.container() != nullptr ? containerWidget(control) : client_;
    QWidget* w = binders_->of(control.kind()).create(control);
    w->setParent(parent);
    w->setObjectName(qs(control.name()));
    // Both maps are filled before the properties are written, because apply finds the widget
    // through widgets_ and returns without it.
    widgets_[&control] = w;
    controlOf_[w] = &control;
    for (f::Property p : {f::Property::Options, f::Property::Items, f::Property::Caption, f::Property::Text,
                          f::Property::ListIndex, f::Property::Value, f::Property::CurrentTab, f::Property::Look,
                          f::Property::Picture, f::Property::Place, f::Property::Enabled, f::Property::Visible}) {
        // A new widget is filled at once; only later changes are gathered.
        ItemRefills::AtOnce now(*refills_);
        apply(control, p);
    }
}

void FormView::recreate(f::Control& control, QWidget* old) {
    // The old entries are dropped so that createWidget registers the new widget. The old one is
    // deleted only once control returns to the event loop, so code still running on it is not cut
    // short.
    widgets_.erase(&control);
    controlOf_.erase(old);
    old->deleteLater();
    createWidget(control);
}

void FormView::apply(f::Control& control, f::Property what) {
    auto it = widgets_.find(&control);
    // Nothing happens when the control has no widget, or when its binder writes this property
    // later.
    if (it == widgets_.end()) return;
    Binder& binder = binders_->of(control.kind());
    if (!binder.writesNow(control, what)) return;
    QWidget* w = it->second;
    // While this guard lives, updating_ is nonzero, so Live reports false and the widget signals
    // raised by these writes do not reach the model.
    Writing writing(*this);
    const int px = kTwipsPerPixel;

    switch (what) {
        case f::Property::Place: {
            const f::Rect& r = control.place();
            // Twips become pixels by integer division, which truncates. A left of 2.5 pixels'
            // worth of twips lands on pixel 2.
            w->setGeometry(r.left / px, r.top / px, r.width / px, r.height / px);
            return;
        }
        case f::Property::Visible:
            w->setVisible(control.visible());
            return;
        case f::Property::Enabled:
            w->setEnabled(control.enabled());
            return;
        case f::Property::Look: {
            const f::Look& look = control.look();
            QPalette pal = w->palette();
            // A colour the look leaves unset keeps the widget's current palette entries. The font
            // is always written.
            if (look.foreColor)
                for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    pal.setColor(role, qc(*look.foreColor));
            if (look.backColor)
                for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                    pal.setColor(role, qc(*look.backColor));
            w->setPalette(pal);
            w->setFont(fontFor(qs(look.fontName), look.fontSize, look.bold));
            // The binder's own part of the look comes last, so it can override the shared colours
            // and font.
            binder.applyLook(control, w, look);
            return;
        }
        default:
            // Every other property is left to the kind's binder.
            binder.apply(control, w, what);
            return;
    }
}

}  // namespace tv::qt
