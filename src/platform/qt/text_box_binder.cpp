/*
 * Binds the forms' text boxes to Qt widgets: a QLineEdit for a single-line box and a
 * QPlainTextEdit for a multi-line one, with create choosing between them. Widget signals carry the
 * operator's text and selection into the model inside a FormView::FromWidget scope, and apply
 * carries model changes back into the widget. For a large-text box, an edit in the widget only
 * registers a pending callback on the box, and takeEdits runs that callback when the model is
 * read. filler_ loads such a text in slices, and takingEdits_ marks the box whose widget text is
 * being taken, so that apply leaves that text as it is.
 */
#include "platform/qt/text_box_binder.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <memory>

#include "platform/qt/form_view.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_text.h"

namespace tv::qt {

namespace f = tv::forms;

namespace {

// The operator's selection in the box's widget (model characters), into the
// model.
void takeSelection(FormView& view, f::TextBox& box, std::size_t start, std::size_t end) {
    // The scope marks the change as coming from the widget, so apply's selection step sees
    // view_.fromWidget and does not push the same selection back into the widget.
    FormView::FromWidget fw(view, &box);
    box.setSelStart(start);
    // The length is end minus start, so the caller passes start no greater than end.
    box.setSelLength(end - start);
}

}  // namespace

QWidget* TextBoxBinder::create(f::Control& control) {
    auto& box = static_cast<f::TextBox&>(control);
    // The control handed to this binder must be a TextBox; the static_cast does not check it.
    return box.multiLine() ? createLines(box) : createLine(box);
}

QWidget* TextBoxBinder::createLines(f::TextBox& box) {
    FormView* vp = &view_;
    f::TextBox* tb = &box;
    // Each handler below checks live() first and does nothing once it reports false.
    const FormView::Live live = view_.live();
    auto* edit = new QPlainTextEdit;
    edit->setTabChangesFocus(true);
    // A box for a large text tells the model of an edit or a caret move only
    // when the model is next read: each would copy the whole text.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, live, vp, tb, edit] {
        if (!live()) return;
        // A large box only registers that it has pending edits; the text is copied later, in
        // takeEdits.
        if (tb->largeText()) {
            editsPending(*tb);
            return;
        }
        FormView::FromWidget fw(*vp, tb);
        // The whole widget text, converted to the model's form, becomes the operator's edit.
        tb->userEdit(fromWidget(edit->toPlainText(), true));
    });
    auto caret = [this, live, vp, tb, edit] {
        if (!live()) return;
        if (tb->largeText()) {
            editsPending(*tb);
            return;
        }
        const QTextCursor c = edit->textCursor();
        const QString text = edit->toPlainText();
        // The widget's cursor offsets become model character positions measured against the text
        // the widget holds now.
        takeSelection(*vp, *tb, modelPos(text, c.selectionStart(), true), modelPos(text, c.selectionEnd(), true));
    };
    // A caret move with no selection and a selection change each need to reach the model, so both
    // signals share one handler.
    QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, edit, caret);
    QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit, caret);
    return edit;
}

QWidget* TextBoxBinder::createLine(f::TextBox& box) {
    FormView* vp = &view_;
    f::TextBox* tb = &box;
    const FormView::Live live = view_.live();
    auto* edit = new QLineEdit;
    // textEdited fires only for the operator's typing and not for setText, so applyLine's own
    // updates do not come back here as edits.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [live, vp, tb](const QString& text) {
        if (!live()) return;
        FormView::FromWidget fw(*vp, tb);
        tb->userEdit(ss(text));
    });
    auto selection = [live, vp, tb, edit] {
        if (!live()) return;
        // The selection is converted to model positions as a start and end pair.
        const auto [start, end] = modelSelection(*edit);
        takeSelection(*vp, *tb, start, end);
    };
    QObject::connect(edit, &QLineEdit::selectionChanged, edit, selection);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, selection);
    return edit;
}

void TextBoxBinder::apply(f::Control& control, QWidget* widget, f::Property what) {
    auto& c = static_cast<f::TextBox&>(control);
    // Only an Options change can switch multiLine, and the kind of the existing widget shows which
    // mode it was built for.
    if (what == f::Property::Options && c.multiLine() != (dynamic_cast<QPlainTextEdit*>(widget) != nullptr)) {
        // Single- and multi-line boxes are different widgets.
        c.takePendingEdits();
        // The filler is stopped before recreate replaces the widget it fills.
        filler_.stop(control);
        view_.recreate(control, widget);
        return;
    }
    // The widget's type picks the update path; any other widget type is left alone.
    if (auto* edit = dynamic_cast<QLineEdit*>(widget)) applyLine(c, edit, what);
    else if (auto* edit = dynamic_cast<QPlainTextEdit*>(widget)) applyLines(c, edit, what);
}

void TextBoxBinder::applyLook(f::Control&, QWidget* widget, const f::Look& look) {
    // Only the line edit takes the look's alignment.
    if (auto* edit = dynamic_cast<QLineEdit*>(widget)) edit->setAlignment(alignmentOf(look.alignment));
}

void TextBoxBinder::applyLine(f::TextBox& c, QLineEdit* edit, f::Property what) {
    if (what == f::Property::Options) {
        // Only whether passwordChar is nonzero matters here; any nonzero value gives masked echo.
        edit->setEchoMode(c.passwordChar() != 0 ? QLineEdit::Password : QLineEdit::Normal);
        // A maxLength of 0 or less means no limit of the box's own, so 32767, QLineEdit's default,
        // is used.
        edit->setMaxLength(c.maxLength() > 0 ? static_cast<int>(c.maxLength()) : 32767);
        edit->setReadOnly(c.locked());
    }
    // setText is called only when the text differs, because it resets the cursor; the caret is
    // then put back at selStart.
    if (what == f::Property::Text && edit->text() != qs(c.text())) {
        edit->setText(qs(c.text()));
        edit->setCursorPosition(widgetPos(c.text(), c.selStart(), false));
    }
    if ((what == f::Property::Selection || what == f::Property::Text) && !view_.fromWidget(c)) {
        const int a = widgetPos(c.text(), c.selStart(), false);
        const int b = widgetPos(c.text(), c.selStart() + c.selLength(), false);
        // For selStart 3 and selLength 0, a and b are both 3, so the selection is empty and the
        // next line places the caret at 3.
        edit->setSelection(a, b - a);
        if (b == a) edit->setCursorPosition(a);
    }
}

void TextBoxBinder::applyLines(f::TextBox& c, QPlainTextEdit* edit, f::Property what) {
    if (what == f::Property::Options) {
        // Vertical is on for Vertical or Both, and horizontal is on for Horizontal or Both.
        const bool vertical = c.scrollBars() == f::ScrollBars::Vertical || c.scrollBars() == f::ScrollBars::Both;
        const bool horizontal = c.scrollBars() == f::ScrollBars::Horizontal || c.scrollBars() == f::ScrollBars::Both;
        edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // With a horizontal bar, lines run on without wrapping; without one, they wrap at the
        // widget's width.
        edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setReadOnly(c.locked());
        // A locked box still lets the operator select and copy its text.
        if (c.locked()) edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    // Edits being taken are the widget's own text.
    if (what == f::Property::Text && takingEdits_ != &c) {
        const QString shown = toWidget(c.text(), true);
        const QString* arriving = filler_.arriving(c);
        // While a fill is running, the full arriving text is compared. Otherwise the character
        // count, which includes the document's closing paragraph mark and so is one more than the
        // text's length, is checked first so the text is copied only when the lengths match.
        const bool same = arriving != nullptr ? *arriving == shown
                                              : edit->document()->characterCount() - 1 == shown.size() &&
                                                    edit->toPlainText() == shown;
        if (!same) {
            filler_.stop(c);
            // A large text goes in slice by slice through the filler; any other text is set at
            // once.
            if (c.largeText()) filler_.fill(c, shown);
            else edit->setPlainText(shown);
        }
    }
    if ((what == f::Property::Selection || what == f::Property::Text) && !view_.fromWidget(c)) {
        // A text still arriving holds only its first part so far.
        const int last = edit->document()->characterCount() - 1;
        QTextCursor cur = edit->textCursor();
        cur.setPosition(std::min(last, widgetPos(c.text(), c.selStart(), true)));
        // The first setPosition sets the anchor, and this one, with KeepAnchor, extends the
        // selection to its end.
        cur.setPosition(std::min(last, widgetPos(c.text(), c.selStart() + c.selLength(), true)), QTextCursor::KeepAnchor);
        edit->setTextCursor(cur);
    }
}

void TextBoxBinder::editsPending(f::TextBox& box) {
    // One callback per box is enough until the model takes it, since it reads the widget's whole
    // text at that moment.
    if (box.hasPendingEdits()) return;
    f::TextBox* target = &box;
    // The callback may run after the view has gone, so it holds only a weak flag and checks it
    // before touching this binder.
    std::weak_ptr<bool> alive = view_.alive();
    box.setPendingEdits([this, target, alive] {
        auto live = alive.lock();
        if (!live || !*live) return;
        takeEdits(*target);
    });
}

void TextBoxBinder::takeEdits(f::TextBox& box) {
    // If the box has meanwhile been rebuilt as a line edit, there is nothing to take.
    auto* edit = qobject_cast<QPlainTextEdit*>(view_.widgetOf(box));
    if (edit == nullptr) return;
    // What the widget holds, and the rest of a text still arriving, which
    // goes in at the end.
    QString text = edit->toPlainText();
    text += filler_.rest(box);
    const std::string edited = fromWidget(text, true);
    const QTextCursor c = edit->textCursor();
    // The selection is measured against the full text, including the part still arriving.
    const std::size_t a = modelPos(text, c.selectionStart(), true);
    const std::size_t b = modelPos(text, c.selectionEnd(), true);
    {
        const FormView::Live live = view_.live();
        FormView::FromWidget fw(view_, &box);
        const f::Control* wasTaking = takingEdits_;
        // While userEdit runs, applyLines sees takingEdits_ and does not refill the widget with
        // its own text; the earlier value is restored afterwards so nested takes keep theirs.
        takingEdits_ = &box;
        box.userEdit(edited);
        // Once the view is gone the binder is gone too, so nothing of this object may be touched
        // after userEdit.
        if (live.gone()) return;  // a handler closed the window, and this with it
        takingEdits_ = wasTaking;
        // An edit accepted unchanged keeps the widget's selection in the model.
        if (box.text() == edited) {
            box.setSelStart(a);
            box.setSelLength(b - a);
            return;
        }
    }
    // Refused or cut by the limit: the widget shows the model's text again.
    filler_.stop(box);
    view_.apply(box, f::Property::Text);
}

}  // namespace tv::qt
