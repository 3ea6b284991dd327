/*
 * Stands in for the system's text fields, web views and alerts. Inputs enter and remove themselves
 * in the owner's list, and at most one holds the focus. Input phases and alert choices are posted
 * to the event loop instead of being called directly, so a test sees their effect only after the
 * loop has run.
 */
#include "rig/device/fake_native_ui.h"

#include "rig/device/timeline.h"

namespace kelvaro::rig {
namespace {

struct FakeWebView final : NativeView {
    void place(const std::optional<Rect>& /*area*/) override {}
};

} // namespace

FakeInput::FakeInput(FakeNativeUi& owner, InputOptions options, std::function<void(InputPhase)> listener)
    : options(std::move(options)), owner_(owner), listener_(std::move(listener)), life_(owner.loop)
{
    owner_.inputs.push_back(this);
}

// No Ended is reported for an input that is destroyed with the focus; clearing the pointer just
// keeps closeKeyboard from using it afterwards.
FakeInput::~FakeInput()
{
    std::erase(owner_.inputs, this);
    if (owner_.focused == this)
        owner_.focused = nullptr;
}

// On an input without the focus this queues Began and then Editing, on a focused one only Editing.
// The text is replaced before the queue runs, so the listener already finds the new text at Began.
void FakeInput::type(const std::string& text)
{
    focus();
    text_ = text;
    report(InputPhase::Editing);
}

void FakeInput::report(InputPhase phase)
{
    // The guard belongs to life_, which ends with the input, so a report still queued by then does
    // not reach the listener.
    owner_.loop.post(life_.guard([this, phase] { listener_(phase); }));
}

void FakeInput::focus()
{
    if (owner_.focused == this)
        return;
    // The former input must report Ended before this one reports Began.
    owner_.closeKeyboard();
    owner_.focused = this;
    report(InputPhase::Began);
}

std::unique_ptr<NativeInput> FakeNativeUi::makeInput(const InputOptions& options,
                                                     std::function<void(InputPhase)> listener)
{
    return std::make_unique<FakeInput>(*this, options, std::move(listener));
}

std::unique_ptr<NativeView> FakeNativeUi::makeWebView(const std::string& url)
{
    webPages.push_back(url);
    return std::make_unique<FakeWebView>();
}

void FakeNativeUi::closeKeyboard()
{
    if (FakeInput* input = std::exchange(focused, nullptr))
        input->report(InputPhase::Ended);
}

Callback FakeNativeUi::showAlert(NativeAlert alert)
{
    // The alert keeps the token, so the token tells whether the alert is still open.
    const auto token = std::make_shared<char>();
    alert.onChoice = [token, onChoice = std::move(alert.onChoice)](int button) {
        if (onChoice)
            onChoice(button);
    };
    // A std::list never moves its elements, so this pointer stays valid while other alerts come
    // and go.
    const NativeAlert* shown = &alerts.emplace_back(std::move(alert));
    // The returned callback withdraws the alert without making a choice, and does nothing once the
    // token has expired.
    return [this, shown, open = Lifetime(token)] {
        if (!open.expired())
            alerts.remove_if([shown](const NativeAlert& candidate) { return &candidate == shown; });
    };
}

void FakeNativeUi::choose(int button)
{
    if (alerts.empty())
        throw Failure("no native alert is open");
    // The handler is moved out before pop_front destroys the alert. As it runs later from the
    // loop, it finds its own alert already gone and may open another.
    loop.post([onChoice = std::move(alerts.front().onChoice), button] { onChoice(button); });
    alerts.pop_front();
}

} // namespace kelvaro::rig
