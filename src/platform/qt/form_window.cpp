// A form's view: its window, shown and hidden, and the form's own properties
// on it; the controls' widgets are form_view.cpp's.
#include "platform/qt/form_view.h"

#include <QEventLoop>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <malloc.h>

#include <algorithm>
#include <vector>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

namespace tv::qt {

namespace f = tv::forms;

namespace {

class TrimWhenDeleted : public QObject {
public:
    ~TrimWhenDeleted() override { malloc_trim(0); }
};

}  // namespace

void FormView::build() {
    window_ = new FormWindow;
    window_->setObjectName(qs(form_.name()));
    layout_ = new QVBoxLayout(window_);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new ClientArea;
    client_->setObjectName(QStringLiteral("client"));
    layout_->addWidget(client_);

    f::Form& form = form_;
    auto alive = alive_;
    Backend* backend = &backend_;
    window_->onClose = [backend, &form, alive] {
        if (*alive && !backend->quitting) form.requestClose();
    };
    client_->onResize = [this, &form, alive] {
        if (!*alive || !resizable_ || !window_->isVisible()) return;
        // Only a size the form does not have yet: the window's answer to the
        // form's own size changes nothing. The window stays where it is.
        const int px = kTwipsPerPixel;
        const QSize now = client_->size();
        const f::Size had = form.clientSize();
        if (now.width() == had.width / px && now.height() == had.height / px) return;
        resizedByUser_ = true;
        form.setClientSize(now.width() * px, now.height() * px);
        resizedByUser_ = false;
    };
    client_->onPress = [&form, alive](QMouseEvent* e) {
        if (!*alive) return;
        if (auto b = buttonOf(e->button())) {
            const QPoint p = e->position().toPoint();
            form.mouseDown(*b, p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
        }
    };

    for (auto& c : form_.controls()) ensureWidget(*c);
    // Keyboard order by tab index.
    std::vector<f::Control*> order;
    for (auto& c : form_.controls())
        if (c->canFocus()) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const f::Control* a, const f::Control* b) { return a->tabIndex() < b->tabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(widgets_[order[i - 1]], widgets_[order[i]]);

    menus_.rebuild(form_, window_, layout_, alive_);
    for (f::Property p : {f::Property::Options, f::Property::Caption, f::Property::Place, f::Property::Look,
                          f::Property::Picture, f::Property::MousePointer})
        applyForm(p);
}

// ---- showing and hiding ------------------------------------------------------------

void FormView::show(bool activate) {
    if (noActivate_ != !activate) {
        noActivate_ = !activate;
        applyForm(f::Property::Options);
    }
    window_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    window_->show();
    window_->raise();
    if (activate) window_->activateWindow();
    backend_.overlays.raise();
}

void FormView::runModal() {
    if (window_->isVisible()) window_->hide();
    window_->setWindowModality(Qt::ApplicationModal);
    show(true);
    QEventLoop loop;
    modalLoop_ = &loop;
    const std::shared_ptr<bool> alive = alive_;
    if (form_.isShown() && !backend_.quitting) loop.exec(QEventLoop::DialogExec);
    if (!*alive) return;  // the form's window went while it was up
    modalLoop_ = nullptr;
    window_->setWindowModality(Qt::NonModal);
}

void FormView::hide() {
    window_->hide();
    if (modalLoop_) modalLoop_->quit();
}

void FormView::stop() {
    if (modalLoop_) modalLoop_->quit();
    window_->hide();
}

void FormView::discard() {
    *alive_ = false;
    if (modalLoop_) modalLoop_->quit();
    window_->hide();
    // Later: this may run inside one of the window's own event handlers. The
    // widgets' callbacks check `alive`, so they no longer reach the model.
    window_->deleteLater();
    // Once the widgets are gone (deferred deletions run in the order they
    // were asked for), the memory their many small pieces took goes back to
    // the system, so a big window opened again and again does not keep the
    // process large.
    (new TrimWhenDeleted)->deleteLater();
}

void FormView::deleteNow() {
    *alive_ = false;
    delete window_;
}

// ---- menus -----------------------------------------------------------------------------

void FormView::menuChanged() { menus_.changed(form_, window_, layout_, alive_); }

void FormView::popupMenu(f::MenuItem& menu, int x, int y) {
    qt::popupMenu(window_, menu, alive_, client_->mapToGlobal(QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel)));
}

// ---- the window ----------------------------------------------------------------------

void FormView::formChanged(f::Property what) { applyForm(what); }

void FormView::applyForm(f::Property what) {
    f::Form& form = form_;
    FormWindow* w = window_;
    const int px = kTwipsPerPixel;
    switch (what) {
        case f::Property::Caption:
            w->setWindowTitle(qs(form.caption()));
            applyForm(f::Property::Options);  // a caption may bring the title bar back
            break;
        case f::Property::Options: {
            const bool titled = form.borderStyle() != f::BorderStyle::None && (!form.caption().empty() || form.controlBox());
            Qt::WindowFlags flags;
            if (!titled) {
                flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
            } else {
                flags = (form.showInTaskbar() ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
                if (form.controlBox()) {
                    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
                    if (form.minButton()) flags |= Qt::WindowMinimizeButtonHint;
                    if (form.maxButton() && form.borderStyle() == f::BorderStyle::Sizable)
                        flags |= Qt::WindowMaximizeButtonHint;
                }
            }
            // A window shown without taking the focus is a tip: the window
            // system never activates it and places it exactly where asked.
            // Clicks pass through it to the window below: the pointer comes
            // onto a tip when it moves down to the next control, and a click
            // there before the tip goes is meant for that control.
            if (noActivate_)
                flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                        Qt::WindowTransparentForInput;
            // Without a title bar, a fixed single border is a thin black line.
            const int line = !titled && form.borderStyle() == f::BorderStyle::FixedSingle ? 1 : 0;
            w->thinBorder = line == 1;
            layout_->setContentsMargins(line, line, line, line);
            if (w->windowFlags() != flags) {
                const bool wasVisible = w->isVisible();
                w->setWindowFlags(flags);
                if (wasVisible) w->show();
            }
            const bool resizable = titled && !noActivate_ && form.borderStyle() == f::BorderStyle::Sizable;
            if (resizable != resizable_) {
                resizable_ = resizable;
                layout_->setSizeConstraint(resizable ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
                applyForm(f::Property::Place);
            }
            break;
        }
        case f::Property::Place: {
            if (resizedByUser_) break;  // the window has that size already
            const f::Size client = form.clientSize();
            const QSize size(std::max(1, client.width / px), std::max(1, client.height / px));
            if (resizable_) {
                client_->setMinimumSize(1, 1);
                client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                int menu = 0;
                if (QMenuBar* bar = menus_.bar(); bar != nullptr) {
                    menu = bar->heightForWidth(size.width());
                    if (menu < 0) menu = bar->sizeHint().height();
                }
                w->resize(size.width(), size.height() + menu);
            } else {
                client_->setFixedSize(size);
            }
            w->move(form.place().left / px, form.place().top / px);
            break;
        }
        case f::Property::Look: {
            const f::Rgb back = form.backColor().value_or(windowColor());
            QPalette pal = client_->palette();
            pal.setColor(QPalette::Window, qc(back));
            client_->setPalette(pal);
            client_->setAutoFillBackground(form.backColor().has_value());
            break;
        }
        case f::Property::Picture:
            client_->background = backend_.pictures.later(form.picture());
            client_->update();
            break;
        case f::Property::MousePointer:
            backend_.pointerChanged();
            break;
        case f::Property::Focus:
            if (f::Control* c = form.activeControl(); c != nullptr && !fromWidget(*c)) {
                if (QWidget* target = widgetOf(*c)) target->setFocus(Qt::OtherFocusReason);
            }
            break;
        default:
            break;
    }
}

}  // namespace tv::qt
