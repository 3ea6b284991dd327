// Display objects that stand for the device's own controls, which follow them and float above the stage.
#pragma once

#include "engine/display/display_object.h"

namespace kelvaro {

/// The real control shows only while this object is shown, lies whole inside the stage and the scroll views
/// around it, and has nothing in front that covers native controls.
class NativeControl : public DisplayObject {
public:
    ~NativeControl() override;

    /// Moves, shows or hides the real control. The stage calls it after each frame.
    void follow();

    /// Whether the real control is on screen.
    bool isFloating() const { return area_.has_value(); }

protected:
    NativeControl(Stage& stage, const Box& box);

    virtual NativeView& view() const = 0;

private:
    bool isCovered(const Rect& area) const;

    std::optional<Rect> area_;
};

/// A text field, or with the kind MultiLine a text box.
class TextField : public NativeControl {
public:
    TextField(Stage& stage, const Box& box, InputOptions options);

    std::function<void(InputPhase)> onInput;

    std::string text() const { return input_->text(); }
    void setText(const std::string& text) { input_->setText(text); }
    void focus() { input_->focus(); }
    const InputOptions& options() const { return options_; }

protected:
    NativeView& view() const override { return *input_; }
    void paint(const Canvas& canvas) const override;

private:
    std::string shownText() const;

    InputOptions options_;
    std::unique_ptr<NativeInput> input_;
};

class WebView : public NativeControl {
public:
    WebView(Stage& stage, const Box& box, const std::string& url);

protected:
    NativeView& view() const override { return *view_; }
    void paint(const Canvas& canvas) const override;

private:
    std::unique_ptr<NativeView> view_;
};

} // namespace kelvaro
