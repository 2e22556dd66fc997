/*
 * Creates a Qt widget for each simple control and pushes the control's property changes to it.
 * Each create() links the widget's user action to the control's own action: click, toggle,
 * selectTab or mouseDown. The call is guarded by the view's live() token, so a callback that
 * arrives after the view is gone does nothing. apply() updates only the property it is named for,
 * and applyLook() sets back colour, border and alignment. Where the control's action can change
 * its value, the binder applies the value again afterwards, unless the view went away meanwhile.
 */
#include "platform/qt/simple_binders.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QTabBar>

#include "platform/qt/form_view.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

namespace tv::qt {

namespace f = tv::forms;

// ---- labels and 3-D panels ----------------------------------------------------------

QWidget* LabelBinder::create(f::Control& control) {
    const FormView::Live live = view_.live();
    auto* label = new ClickLabel;
    label->setTextFormat(Qt::PlainText);
    // Panels and labels share one widget type; the kind decides the frame and which type's click()
    // the widget calls.
    if (control.kind() == f::ControlKind::Panel3D) {
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setAutoFillBackground(true);
        auto* panel = static_cast<f::Panel3D*>(&control);
        label->onClick = [live, panel] {
            if (live()) panel->click();
        };
    } else {
        auto* l = static_cast<f::Label*>(&control);
        label->onClick = [live, l] {
            if (live()) l->click();
        };
    }
    return label;
}

// Any property not handled here is ignored; a panel reacts only to its caption.
void LabelBinder::apply(f::Control& control, QWidget* widget, f::Property what) {
    auto* label = static_cast<QLabel*>(widget);
    if (control.kind() == f::ControlKind::Panel3D) {
        if (what == f::Property::Caption) label->setText(qs(static_cast<f::Panel3D&>(control).caption()));
        return;
    }
    auto& c = static_cast<f::Label&>(control);
    if (what == f::Property::Caption) label->setText(qs(c.caption()));
    if (what == f::Property::Options) label->setWordWrap(c.wordWrap());
}

void LabelBinder::applyLook(f::Control& control, QWidget* widget, const f::Look& look) {
    auto* label = static_cast<QLabel*>(widget);
    const bool panel = control.kind() == f::ControlKind::Panel3D;
    // A label paints a back colour it is given.
    if (!panel) label->setAutoFillBackground(look.backColor.has_value() && !look.transparent);
    // Panels centre their text vertically, and labels keep it at the top.
    label->setAlignment(alignmentOf(look.alignment) | (panel ? Qt::AlignVCenter : Qt::AlignTop));
    if (!panel) label->setFrameStyle(look.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

// ---- command buttons ----------------------------------------------------------------

QWidget* ButtonBinder::create(f::Control& control) {
    auto* button = new BevelButton;
    // With autoDefault off, gaining focus does not make the button its dialog's default button.
    button->setAutoDefault(false);
    auto* cmd = static_cast<f::CommandButton*>(&control);
    QObject::connect(button, &QPushButton::clicked, button, [live = view_.live(), cmd] {
        if (live()) cmd->click();
    });
    return button;
}

void ButtonBinder::apply(f::Control& control, QWidget* widget, f::Property what) {
    auto& c = static_cast<f::CommandButton&>(control);
    auto* button = static_cast<BevelButton*>(widget);
    if (what == f::Property::Caption) button->setText(qs(c.caption()));
    if (what == f::Property::Picture) button->setFace(view_.backend().pictures.later(c.picture()));
}

// ---- check boxes --------------------------------------------------------------------

QWidget* CheckBoxBinder::create(f::Control& control) {
    auto* chk = static_cast<f::CheckBox*>(&control);
    auto* box = new QCheckBox;
    FormView* vp = &view_;
    // clicked comes only from the user, not from setChecked, so apply() below does not loop back
    // into toggle().
    QObject::connect(box, &QCheckBox::clicked, box, [live = view_.live(), vp, chk] {
        if (!live()) return;
        // The toggle runs the form's handlers, which may unload the form. live.gone() then stops
        // the value from being applied to a widget that is going away.
        chk->toggle();
        if (live.gone()) return;
        // Qt has already flipped the box on its own, so the form's value is applied back. If a
        // handler reset the value to 0, the box ends up unchecked.
        vp->apply(*chk, f::Property::Value);
    });
    return box;
}

void CheckBoxBinder::apply(f::Control& control, QWidget* widget, f::Property what) {
    auto& c = static_cast<f::CheckBox&>(control);
    auto* box = static_cast<QCheckBox*>(widget);
    if (what == f::Property::Caption) box->setText(qs(c.caption()));
    if (what == f::Property::Value) box->setChecked(c.value() != 0);
}

// ---- pictures -----------------------------------------------------------------------

QWidget* PictureBinder::create(f::Control& control) {
    auto* pic = static_cast<f::Picture*>(&control);
    auto* pw = new PictureWidget;
    const FormView::Live live = view_.live();
    pw->onPress = [live, pic](QMouseEvent* e) {
        if (!live()) return;
        if (auto b = buttonOf(e->button())) {
            const QPoint p = e->position().toPoint();
            // Widget pixels are converted to the form's twips by kTwipsPerPixel.
            pic->mouseDown(*b, p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
        }
    };
    pw->onClick = [live, pic] {
        if (live()) pic->click();
    };
    return pw;
}

void PictureBinder::apply(f::Control& control, QWidget* widget, f::Property what) {
    auto& c = static_cast<f::Picture&>(control);
    auto* pic = static_cast<PictureWidget*>(widget);
    if (what == f::Property::Picture) {
        pic->picture = view_.backend().pictures.later(c.picture());
        pic->stretch = c.stretch();
        pic->update();
    }
}

void PictureBinder::applyLook(f::Control&, QWidget* widget, const f::Look& look) {
    auto* pic = static_cast<PictureWidget*>(widget);
    // A picture box paints a back colour it is given.
    pic->setAutoFillBackground(look.backColor.has_value() && !look.transparent);
    // PictureWidget paints the border itself, so a repaint is asked for after the change.
    pic->border = look.border;
    pic->update();
}

// ---- frames -------------------------------------------------------------------------

QWidget* FrameBinder::create(f::Control&) { return new QGroupBox; }

void FrameBinder::apply(f::Control& control, QWidget* widget, f::Property what) {
    if (what == f::Property::Caption) static_cast<QGroupBox*>(widget)->setTitle(qs(static_cast<f::Frame&>(control).caption()));
}

// ---- tab controls -------------------------------------------------------------------

QWidget* TabControlBinder::create(f::Control& control) {
    auto* tc = static_cast<f::TabControl*>(&control);
    auto* host = new TabHost(nullptr);
    FormView* vp = &view_;
    // Tab selection follows the same pattern as the check box: the form picks the tab, and the
    // form's current tab is applied back unless the view went away.
    QObject::connect(host->bar(), &QTabBar::currentChanged, host, [live = view_.live(), vp, tc](int index) {
        if (!live()) return;
        tc->selectTab(index);
        if (live.gone()) return;
        vp->apply(*tc, f::Property::CurrentTab);
    });
    return host;
}

void TabControlBinder::apply(f::Control& control, QWidget* widget, f::Property what) {
    auto& c = static_cast<f::TabControl&>(control);
    auto* host = static_cast<TabHost*>(widget);
    // The blocker keeps the index changes made here from calling selectTab back.
    const QSignalBlocker block(host->bar());
    // The tab bar is brought to the form's count by adding blank tabs or removing from the end.
    // With 5 tabs and 3 in the model, indexes 4 and then 3 go. After that, every caption is set.
    if (what == f::Property::Items || what == f::Property::Caption) {
        while (host->bar()->count() < c.tabCount()) host->bar()->addTab(QString());
        while (host->bar()->count() > c.tabCount()) host->bar()->removeTab(host->bar()->count() - 1);
        for (int i = 0; i < c.tabCount(); ++i) host->bar()->setTabText(i, qs(c.tabCaption(i)));
        host->setPageCount(c.tabCount());
    }
    if (what == f::Property::Items || what == f::Property::CurrentTab) {
        // An empty bar has no index to select; showPage still runs with the form's current tab.
        if (c.tabCount() > 0) host->bar()->setCurrentIndex(c.currentTab());
        host->showPage(c.currentTab());
    }
}

}  // namespace tv::qt
