#pragma once
// The controls that show entries: combo boxes, list boxes and outlines. Their
// entries are refilled in one batch (item_refills.h); a widget shows the
// entries through a model that makes a row's text only when it is drawn
// (widgets.h), so lists of many thousands cost their strings alone.
#include "platform/qt/item_refills.h"

namespace tv::qt {

class ComboBoxBinder final : public ListBinder {
public:
    using ListBinder::ListBinder;
    QWidget* create(forms::Control& control) override;
    void apply(forms::Control& control, QWidget* widget, forms::Property what) override;
    void refill(forms::Control& control) override;
};

class ListBoxBinder final : public ListBinder {
public:
    using ListBinder::ListBinder;
    QWidget* create(forms::Control& control) override;
    void apply(forms::Control& control, QWidget* widget, forms::Property what) override;
    void refill(forms::Control& control) override;
};

class OutlineBinder final : public ListBinder {
public:
    using ListBinder::ListBinder;
    QWidget* create(forms::Control& control) override;
    void apply(forms::Control& control, QWidget* widget, forms::Property what) override;
    void refill(forms::Control& control) override;
};

}  // namespace tv::qt
