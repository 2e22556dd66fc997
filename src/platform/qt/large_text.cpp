#include "platform/qt/large_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <memory>

#include "platform/qt/form_view.h"

namespace tv::qt {

namespace f = tv::forms;

namespace {

// A slice of a large text, in UTF-16 units: about a
// twentieth of a second of the text document's work, so the window shows the
// first lines at once and answers the operator between slices.
constexpr qsizetype kLargeTextSlice = 512 * 1024;

// Where the slice from `from` ends: after a line break when there is one.
qsizetype sliceEnd(const QString& text, qsizetype from) {
    if (text.size() - from <= kLargeTextSlice) return text.size();
    const qsizetype lineEnd = text.lastIndexOf(QLatin1Char('\n'), from + kLargeTextSlice - 1);
    if (lineEnd >= from) return lineEnd + 1;
    // One long line: cut it, though not inside a character's two halves.
    const qsizetype end = from + kLargeTextSlice;
    return text.at(end - 1).isHighSurrogate() ? end - 1 : end;
}

}  // namespace

void LargeTextFiller::fill(f::Control& box, const QString& text) {
    auto* edit = qobject_cast<QPlainTextEdit*>(view_.widgetOf(box));
    if (edit == nullptr) return;
    const qsizetype end = sliceEnd(text, 0);
    edit->setPlainText(text.first(end));
    // The slices are no edit of the operator's to undo.
    const bool whole = end == text.size();
    edit->document()->setUndoRedoEnabled(whole);
    if (whole) return;
    texts_[&box] = LargeText{text, end};
    queueSlice(box);
}

const QString* LargeTextFiller::arriving(const f::Control& box) const {
    auto filling = texts_.find(&box);
    return filling == texts_.end() ? nullptr : &filling->second.text;
}

QString LargeTextFiller::rest(const f::Control& box) const {
    auto filling = texts_.find(&box);
    return filling == texts_.end() ? QString() : filling->second.text.sliced(filling->second.done);
}

void LargeTextFiller::queueSlice(f::Control& box) {
    f::Control* target = &box;
    std::weak_ptr<bool> alive = view_.alive();
    Backend* backend = &view_.backend();
    QTimer::singleShot(0, &backend->owner, [this, backend, target, alive] {
        auto live = alive.lock();
        if (!live || !*live || backend->quitting) return;
        auto filling = texts_.find(target);
        auto* edit = qobject_cast<QPlainTextEdit*>(view_.widgetOf(*target));
        if (filling == texts_.end() || edit == nullptr) return;
        LargeText& large = filling->second;
        const qsizetype end = sliceEnd(large.text, large.done);
        {
            FormView::Writing writing(view_);
            QTextCursor cursor(edit->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(large.text.sliced(large.done, end - large.done));
        }
        large.done = end;
        if (end == large.text.size()) {
            texts_.erase(filling);
            edit->document()->setUndoRedoEnabled(true);
        } else {
            queueSlice(*target);
        }
    });
}

}  // namespace tv::qt
