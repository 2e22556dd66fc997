#pragma once
// Fills a box for large texts a slice at a time, so the window shows the
// first lines at once and answers the operator between slices. One filler a
// form's view.
#include <QString>
#include <map>

#include "platform/forms/controls.h"

namespace tv::qt {

class FormView;

class LargeTextFiller {
public:
    explicit LargeTextFiller(FormView& view) : view_(view) {}
    LargeTextFiller(const LargeTextFiller&) = delete;
    LargeTextFiller& operator=(const LargeTextFiller&) = delete;

    // Shows `text` in the box's widget: the first slice now, the rest later.
    void fill(forms::Control& box, const QString& text);
    // The whole text still arriving in the box's widget, or nullptr.
    const QString* arriving(const forms::Control& box) const;
    // The part of it not yet in the widget (empty when none).
    QString rest(const forms::Control& box) const;
    // No more of the text arriving goes in.
    void stop(const forms::Control& box) { texts_.erase(&box); }

private:
    void queueSlice(forms::Control& box);

    // A text still arriving and how much of it the widget holds so far.
    struct LargeText {
        QString text;
        qsizetype done = 0;
    };
    FormView& view_;
    std::map<const forms::Control*, LargeText> texts_;
};

}  // namespace tv::qt
