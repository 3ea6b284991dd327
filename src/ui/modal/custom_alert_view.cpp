/*
 * Keeps the alerts in order of arrival and shows the front one. advance runs after an alert is
 * added, has gone or is cancelled; it drops the removed boxes and calls show on the front, which
 * has no effect on a box already shown or hiding. So the next alert waits until the one before it
 * is removed.
 */
#include "ui/modal/custom_alert_view.h"

#include "ui/game.h"
#include "ui/modal/alert_box.h"

namespace kelvaro {

Ref<DisplayObject> CustomAlertView::showAlert(Scope& owner, Alert alert)
{
    // Without a button the player could not close the alert.
    if (alert.buttons.empty())
        alert.buttons.emplace_back(game_.texts.string("OK"));
    auto& box = game_.layers.modal.add<AlertBox>(game_, alert, [this] { advance(); });
    // The guard ties both callbacks to the owner's lifetime; the box itself belongs to the modal
    // layer.
    box.listener =
        owner.guard([listener = alert.listener, onClosed = alert.onClosed](const AlertEvent& event) {
            if (listener)
                listener(event);
            if (onClosed && event.name == ModalPhase::end_hide)
                onClosed(event.index);
        });
    queue_.emplace_back(box);
    advance();
    return box;
}

Ref<DisplayObject> CustomAlertView::showAlert(std::string title, std::string message)
{
    return showAlert(game_.lifetime, {.title = std::move(title), .message = std::move(message)});
}

void CustomAlertView::hideCurrentAd()
{
    // Index 1 stands for the first button. An alert already hiding ignores the call.
    if (isAlert())
        queue_.front()->hide(1);
}

void CustomAlertView::cancelAlert(const Ref<DisplayObject>& alert)
{
    if (alert && alert.get() == queue_.front().get())
        queue_.front()->releaseScreen();
    alert.remove();
    advance();
}

void CustomAlertView::advance()
{
    std::erase_if(queue_, [](const auto& box) { return !box; });
    if (isAlert())
        queue_.front()->show();
}

} // namespace kelvaro
