#pragma once
// The simple controls, each on a widget of its own: labels and 3-D panels,
// command buttons, check boxes, pictures, frames and tab controls.
#include "platform/qt/binder.h"

namespace tv::qt {

// Labels and 3-D panels.
class LabelBinder final : public Binder {
public:
    using Binder::Binder;
    QWidget* create(forms::Control& control) override;
    void apply(forms::Control& control, QWidget* widget, forms::Property what) override;
    void applyLook(forms::Control& control, QWidget* widget, const forms::Look& look) override;
};

// Command buttons, plain and 3-D.
class ButtonBinder final : public Binder {
public:
    using Binder::Binder;
    QWidget* create(forms::Control& control) override;
    void apply(forms::Control& control, QWidget* widget, forms::Property what) override;
};

class CheckBoxBinder final : public Binder {
public:
    using Binder::Binder;
    QWidget* create(forms::Control& control) override;
    void apply(forms::Control& control, QWidget* widget, forms::Property what) override;
};

class PictureBinder final : public Binder {
public:
    using Binder::Binder;
    QWidget* create(forms::Control& control) override;
    void apply(forms::Control& control, QWidget* widget, forms::Property what) override;
    void applyLook(forms::Control& control, QWidget* widget, const forms::Look& look) override;
};

class FrameBinder final : public Binder {
public:
    using Binder::Binder;
    QWidget* create(forms::Control& control) override;
    void apply(forms::Control& control, QWidget* widget, forms::Property what) override;
};

class TabControlBinder final : public Binder {
public:
    using Binder::Binder;
    QWidget* create(forms::Control& control) override;
    void apply(forms::Control& control, QWidget* widget, forms::Property what) override;
};

}  // namespace tv::qt
