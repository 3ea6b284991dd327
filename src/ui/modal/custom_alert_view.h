// The game's own alert box. Alerts wait their turn, so that at most one is on screen.
#pragma once

#include "engine/display/display_object.h"
#include "ui/modal/modal.h"

#include <deque>

namespace kelvaro {

struct AlertButton {
    enum class Colour { green, white };

    AlertButton(std::string text, Colour color = Colour::green) : text(std::move(text)), color(color) {}

    std::string text;
    Colour color;
};

struct AlertEvent {
    ModalPhase name;
    /// While hiding: the position of the button pressed, from 1.
    int index = 0;
};

/// Its texts are shown as they are, so localise them first. An empty title or message is left out.
struct Alert {
    enum class Layout { vertical, horizontal };

    std::string title;
    std::string message;
    /// "OK" when there are none.
    std::vector<AlertButton> buttons;
    /// Only two buttons have a choice.
    Layout layout = Layout::vertical;
    std::function<void(const AlertEvent&)> listener;
    /// Comes with "end_hide", after the listener, and gets its index.
    std::function<void(int)> onClosed;
};

class AlertBox;

class CustomAlertView {
public:
    explicit CustomAlertView(Game& game) : game_(game) {}

    /// The alert outlives `owner`, but its callbacks do not.
    Ref<DisplayObject> showAlert(Scope& owner, Alert alert);

    /// A notice with "OK" that nobody waits for.
    Ref<DisplayObject> showAlert(std::string title, std::string message);

    /// Hides the alert on screen as if its first button had been pressed, without the click.
    void hideCurrentAd();

    /// Whether any alert is queued, on screen or hiding.
    bool isAlert() const { return !queue_.empty(); }

    /// Removes an alert at once, without its callbacks.
    void cancelAlert(const Ref<DisplayObject>& alert);

private:
    void advance();

    Game& game_;
    std::deque<Ref<AlertBox>> queue_;
};

} // namespace kelvaro
