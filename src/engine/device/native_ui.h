// What the operating system draws or does itself: text input, web pages, alerts, mail, vibration.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/scope.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

enum class TextAlign { Left, Centre, Right };

/// A control that floats above the stage. Destroying it removes it, and its listener hears nothing more.
class NativeView {
public:
    virtual ~NativeView() = default;

    /// Shows it over that area of the stage, or hides it.
    virtual void place(const std::optional<Rect>& area) = 0;
};

struct InputOptions {
    enum class Kind { Plain, Email, Password, MultiLine };

    Kind kind = Kind::Plain;
    std::string placeholder;
    double fontSize = 17;
    Color color = Color::grey(0.2);
    TextAlign align = TextAlign::Left;
};

enum class InputPhase { Began, Editing, Submitted, Ended };

/// A text field or box without a background of its own.
class NativeInput : public NativeView {
public:
    virtual std::string text() const = 0;
    /// Reports no event.
    virtual void setText(const std::string& text) = 0;
    virtual void focus() = 0;
};

struct NativeAlert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Gets the position of the button pressed, from 1.
    std::function<void(int)> onChoice;
};

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

/// Callbacks come as events of the game's loop, never within the call.
class NativeUi {
public:
    virtual ~NativeUi() = default;

    virtual std::unique_ptr<NativeInput> makeInput(const InputOptions& options,
                                                   std::function<void(InputPhase)> listener) = 0;
    virtual std::unique_ptr<NativeView> makeWebView(const std::string& url) = 0;

    /// Takes the focus from any text input.
    virtual void closeKeyboard() = 0;

    /// Gives a function that closes the alert without a choice, if it is still open.
    virtual Callback showAlert(NativeAlert alert) = 0;

    virtual void showMailDialog(const Mail& mail) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void showRatingPrompt() = 0;
    virtual void vibrate() = 0;

    enum class Idle { MayLock, StayAwake };
    virtual void setIdle(Idle idle) = 0;

    virtual void quit() = 0;
};

} // namespace kelvaro
