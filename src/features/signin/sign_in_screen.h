// What the four sign-in screens share: the backdrop that they slide over, and the end of every sign-in.
#pragma once

#include "ui/screen/screen.h"

namespace kelvaro::signin {

class SignInScreen : public Screen {
protected:
    SignInScreen(Stage& stage, Game& game, ScreenName name);

    /// Makes the backdrop and its logo unless they are there. They stay until the home screen removes them.
    void willShow() override;
    LayoutFrame logoFrame() const;

    /// A button that is only a text, and makes no sound.
    void addLink(const LayoutFrame& frame, const std::string& label, Callback onRelease);

    enum class Way { facebook, email };

    /// Keeps the token and connects. When the profile has come, the busy overlay goes and `onProfile` is
    /// called. The very first sign-in on the device is noted as having come `way`.
    void completeSignIn(const std::string& token, Way way, Callback onProfile);

    /// An alert that explains a failure by its status alone.
    void showFailure(const ServerReply& reply);

private:
    Subscription profileWait_;
};

} // namespace kelvaro::signin
