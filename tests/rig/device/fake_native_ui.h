// The operating system's controls and dialogs, recorded for a test to read and to operate.
#pragma once

#include "engine/core/event_loop.h"
#include "engine/device/native_ui.h"

#include <list>

namespace kelvaro::rig {

class FakeNativeUi;

class FakeInput final : public NativeInput {
public:
    FakeInput(FakeNativeUi& owner, InputOptions options, std::function<void(InputPhase)> listener);
    ~FakeInput() override;

    const InputOptions options;
    /// Where it floats; nothing while hidden.
    std::optional<Rect> area;

    /// Takes the focus and replaces the text, as a player would.
    void type(const std::string& text);
    void report(InputPhase phase);

    void place(const std::optional<Rect>& to) override { area = to; }
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    void focus() override;

private:
    FakeNativeUi& owner_;
    std::function<void(InputPhase)> listener_;
    Scope life_;
    std::string text_;
};

class FakeNativeUi final : public NativeUi {
public:
    explicit FakeNativeUi(EventLoop& loop) : loop(loop) {}

    EventLoop& loop;
    std::vector<FakeInput*> inputs;
    FakeInput* focused = nullptr;
    /// The open ones, oldest first.
    std::list<NativeAlert> alerts;
    std::vector<std::string> webPages;
    std::vector<std::string> openedUrls;
    std::vector<Mail> mails;
    int ratingPrompts = 0;
    int vibrations = 0;
    Idle idle = Idle::MayLock;
    bool hasQuit = false;

    /// Presses a button, from 1, of the oldest open alert.
    void choose(int button);

    std::unique_ptr<NativeInput> makeInput(const InputOptions& options,
                                           std::function<void(InputPhase)> listener) override;
    std::unique_ptr<NativeView> makeWebView(const std::string& url) override;
    void closeKeyboard() override;
    Callback showAlert(NativeAlert alert) override;
    void showMailDialog(const Mail& mail) override { mails.push_back(mail); }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void showRatingPrompt() override { ++ratingPrompts; }
    void vibrate() override { ++vibrations; }
    void setIdle(Idle wanted) override { idle = wanted; }
    void quit() override { hasQuit = true; }
};

} // namespace kelvaro::rig
