#pragma once
// The controls with little state of their own: captions, command buttons,
// check boxes, pictures and the containers (frames and tabs). Setting a check
// box value or a current tab in code fires no click; only the user's toggle
// or selectTab does.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace tv::forms {

// ---- captions and commands ---------------------------------------------------

class Label : public Control {
public:
    Label(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    // With autoSize on, the label takes the size of its text: one line as wide
    // as the text, or, with wordWrap on, the width it has and as many lines as
    // the text needs.
    void setCaption(const std::string& caption);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    std::function<void()> onClick;
    void click();

    bool hasWindow() const override { return false; }

private:
    void fitToText();
    std::string caption_;
    bool autoSize_ = false;
    bool wordWrap_ = false;
};

class Panel3D : public Control {
public:
    Panel3D(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    std::function<void()> onClick;
    void click();
    bool canFocus() const override { return false; }

private:
    std::string caption_;
};

// A command button; the caption's & marks its access key.
class CommandButton : public Control {
public:
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // Resource key of the picture drawn on the button ("" for none).
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& key);

    std::function<void()> onClick;
    // The user's click: takes the focus and runs onClick.
    void click();

protected:
    CommandButton(Form& form, ControlKind kind, std::string name);

private:
    std::string caption_;
    std::string picture_;
};

class Command3D : public CommandButton {
public:
    Command3D(Form& form, std::string name) : CommandButton(form, ControlKind::Command3D, std::move(name)) {}
};

class Button : public CommandButton {
public:
    Button(Form& form, std::string name) : CommandButton(form, ControlKind::Button, std::move(name)) {}
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // 0 unchecked, 1 checked.
    int value() const { return value_; }
    void setValue(int value);  // fires no click
    std::function<void()> onClick;
    // The user's click: flips the value, then runs onClick.
    void toggle();

private:
    std::string caption_;
    int value_ = 0;
};

// ---- pictures and containers -------------------------------------------------

class Picture : public Control {
public:
    Picture(Form& form, std::string name);
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& key);
    // Stretch the picture to the control; otherwise drawn at its own size.
    bool stretch() const { return stretch_; }
    void setStretch(bool on);

    std::function<void(MouseButton, int x, int y)> onMouseDown;
    std::function<void(MouseButton, int x, int y)> onMouseUp;
    std::function<void()> onClick;

    // User actions. A press takes the mouse: its release goes to this picture
    // wherever the pointer is then (Form::mouseUp). A disabled or hidden
    // picture gets nothing. Coordinates are twips inside the picture.
    void mouseDown(MouseButton button, int x, int y);
    void click();

    bool hasWindow() const override { return false; }

private:
    std::string picture_;
    bool stretch_ = false;
};

class Frame : public Control {
public:
    Frame(Form& form, std::string name);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool canFocus() const override { return false; }

private:
    std::string caption_;
};

class TabControl : public Control {
public:
    TabControl(Form& form, std::string name);
    int tabCount() const { return static_cast<int>(captions_.size()); }
    int addTab(const std::string& caption);
    const std::string& tabCaption(int index) const;
    void setTabCaption(int index, const std::string& caption);

    int currentTab() const { return currentTab_; }
    void setCurrentTab(int index);  // fires no click

    // The user changed tab; the argument is the tab left.
    std::function<void(int previousTab)> onClick;
    void selectTab(int index);

private:
    std::vector<std::string> captions_;
    int currentTab_ = 0;
};

}  // namespace tv::forms
