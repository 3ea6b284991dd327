// What matchmaking and the friend lobby share: joining the duel's channel, the wheel, the photos, the
// hand-over to the duel screen, and the ways in which all that can fall through.
#pragma once

#include "features/duel/photo_preloader.h"
#include "features/duel/versus_view.h"
#include "ui/params/duel_start_params.h"
#include "ui/screen/screen.h"

namespace kelvaro::duel {

class PreDuelScreen : public Screen {
public:
    void handleBack() override;
    void abandon() override;

protected:
    /// Why a duel will not take place, although nobody has left.
    enum class Failure { Creation, Connection };

    PreDuelScreen(Stage& stage, Game& game, ScreenName name, ScreenId<DuelStartParams> duelScreen);

    void willShow() override;
    void willHide() override;
    void didHide() override;

    /// Tells the server that the player has gone, and changes screen.
    virtual void leave() = 0;
    /// The attempt has already been dropped.
    virtual void handleFailure(Failure failure) = 0;
    /// Whether nothing but the photos keeps the duel from starting. Call `scheduleLaunch` when that changes.
    virtual bool opponentIsReady() const { return true; }

    VersusView& view() const { return *view_; }
    /// Puts a new view, with a wheel at rest and no panels yet, in the place of the old one.
    void rebuildView();

    /// Ends when the duel falls through or the screen hides.
    Scope& attempt() { return attempt_; }

    /// Takes a duel on, unless there is one already or it cannot be played. Leaving is refused from here on.
    bool acceptDuel(GameCreated created);
    /// Offers `acceptDuel` every duel that the server creates during this visit.
    void listenForDuel(Callback onAccepted);
    bool hasDuel() const { return start_.has_value(); }
    GameCreated& message() { return start_->msg; }

    void joinDuelChannel();
    /// Uncovers the wheel and starts on the photos.
    void endAnim(const Contestant& player, const Contestant& opponent, VersusBar::Details details,
                 Callback done);
    /// The category and the hand-over follow by themselves.
    void startWheel();
    void scheduleLaunch();

    /// Drops the attempt and tells `handleFailure`, unless an alert already says that it is over.
    void fail(Failure failure);
    /// Drops the attempt for good: the screen hears nothing more, and leaves once the alert is answered.
    void leaveAfterAlert(Alert alert);
    void leaveAfterError(const std::string& message);

    /// Shows an alert in the place of this screen's last one.
    void showAlert(Alert alert);
    void closeAlert();

private:
    enum class AnimState { START, FINNISH };

    void dropAttempt();
    void stop();
    void handleOpponentGone();
    void changeAnim();
    void launchGame();

    ScreenName self_;
    ScreenId<DuelStartParams> duelScreen_;
    Ref<VersusView> view_;
    Ref<DisplayObject> alert_;
    PhotoPreloader photos_;
    std::optional<DuelStartParams> start_;
    AnimState anim_state_ = AnimState::START;
    Scope attempt_;
};

} // namespace kelvaro::duel
