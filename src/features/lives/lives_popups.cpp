/*
 * Builds two popups around a running time, and leads from them to the popup where lives can be
 * had. The shared base writes the time label from a text function at a fixed interval until the
 * popup hides, and keeps the listener for the popup that follows. To move on, the current popup
 * hides and the next one opens a moment later from the game's lifetime. Some countdowns read the
 * stored profile at each look, others start from a value read once.
 */
#include "features/lives/lives_popups.h"

#include "features/lives/popup_parts.h"
#include "features/lives/request_pickers.h"
#include "features/lives/social_link.h"
#include "ui/game.h"
#include "ui/kit/palette.h"
#include "ui/session.h"

#include <algorithm>

namespace kelvaro::lives {
namespace {

using std::chrono::seconds;

constexpr Millis nextPopupDelay = 300ms;
constexpr seconds tick = 1s;
/// How often a box that follows the hearts counter looks at it: every frame, so that no tick shows late.
constexpr Millis followTime{1000 / framesPerSecond};

seconds wholeSeconds(Millis time)
{
    // Rounds down and stops at zero: 59,999 ms gives 59 s, and -1 ms would floor to -1 s but gives
    // 0.
    return std::max(0s, std::chrono::floor<seconds>(time));
}

std::string minutesAndSeconds(seconds time)
{
    return FORMAT_TIME("%m:%s", time);
}

std::string unlimitedTimeText(const Localizable& texts, seconds left)
{
    if (left < 1h)
        return minutesAndSeconds(left);
    // Exactly 24 hours still shows as hours and minutes, and anything longer as days and hours.
    // The translated pattern is given "%d" and "%h" for its placeholders, which FORMAT_TIME then
    // fills.
    return FORMAT_TIME(left <= 24h ? "%h:%m" : texts.string("FORMAT_D_H", {"%d", "%h"}), left);
}

/// Gives `start` first, then a second less each time, down to 0.
auto countdownFrom(seconds start, std::function<std::string(seconds)> format)
{
    // The count is shared, so copies of this function go on from one another. It measures calls
    // and not time, so it must be called once per tick.
    return [left = std::make_shared<seconds>(start), format = std::move(format)] {
        // Returns the old value and stores the next one: a start of 2 gives 2, 1, 0 and then 0
        // again.
        return format(std::exchange(*left, std::max(0s, *left - tick)));
    };
}

// The calling popup is hiding, so the wait hangs on the game's lifetime and takes copies of what
// it needs. The session is tested when the wait ends, as it may have been lost meanwhile.
template <class Next>
void openShortly(Game& game, const PopupListener& listener)
{
    game.lifetime.after(nextPopupDelay, [&game, listener] {
        if (hasSessionToken(game))
            game.popups.open<Next>(listener);
    });
}

} // namespace

// The base is initialised before the members, so it copies the listener before listener_ moves it
// away.
LivesPopup::LivesPopup(Stage& stage, Game& game, std::string_view name, std::string_view kind,
                       std::string_view linkSource, PopupListener listener)
    : Popup(stage, game,
            {.MOName = name, .kind = kind, .onTablet = PopupStyle::OnTablet::BesideMenuUnlessSearching},
            listener),
      listener_(std::move(listener)), linkSource_(linkSource)
{
}

void LivesPopup::askFriends()
{
    // Linking may end after this popup has gone, so the step holds the game, a copy of the
    // listener and a guarded close, but no bare `this`. It runs at once for a linked account, and
    // otherwise only when linking succeeds.
    const auto leaveForPicker = [&game = game, listener = listener_,
                                 close = scope().guard([this] { hide("show_moinvitefriends"); })] {
        close();
        openShortly<MOAskForLives>(game, listener);
    };
    if (game.store.valueForKey(keys::profil).facebookId)
        leaveForPicker();
    else
        linkSocialAccount(
            game, game.lifetime,
            {.overlay = SocialLink::Overlay::FromRequest, .onLinked = leaveForPicker, .source = linkSource_});
}

void LivesPopup::leaveForLives()
{
    hide("show_molives");
    openShortly<MOLifes>(game, listener_);
}

// The first text is set right away, so the box is not empty for the first interval. The timer
// refers to the label, and is kept in clock_ so that onHide() can stop it.
void LivesPopup::runClock(Label& label, const std::function<std::string()>& text, Millis interval)
{
    label.setText(text());
    clock_ = scope().every(interval, [&label, text] {
        // Fitting a text takes longer than comparing it, and most looks find it unchanged.
        if (std::string next = text(); next != label.fullText())
            label.setText(next);
    });
}

MORefill::MORefill(Stage& stage, Game& game, PopupListener listener)
    : LivesPopup(stage, game, "refill", "mo_refill", "refill", std::move(listener))
{
    const LayoutFrame frames = popupFrames(game, "refill");
    addCardLook(frames, "close");
    addSun(frames.sub("sun"));
    card().add<Label>(game.texts.string("BUY_LIVES"), frames.sub("title"));
    card().add<Image>("images/popup/empty_heart.png", frames.sub("heart"));
    card().add<Label>(game.texts.string("NEXT_LIVE_IN"), frames.sub("description"),
                      LabelStyle{.color = palette::quiet});

    const LayoutFrame time = frames.sub("grp_time");
    auto& box = card().add<Group>(time.position());
    box.add<Image>("images/popup/bg_time.png", time.sub("bg"));
    const seconds start = wholeSeconds(game.store.valueForKey(keys::profil).nextLifeIn);
    // The start value and the opening time are captured once, so this countdown goes on by itself
    // whatever happens to the stored profile.
    const auto text = [&game, start, opened = game.clock.running()] {
        // Only whole seconds since the opening are taken off: a start of 90 s, looked at 2.5 s
        // later, gives 88 s.
        const seconds own = std::max(0s, start - std::chrono::floor<seconds>(game.clock.running() - opened));
        // Until a life comes, the hearts counter runs the same countdown on a second of its own, which the
        // popup follows, so that the two never disagree.
        const auto profile = game.store.getObjectForKey(keys::profil);
        // The smaller value wins: with 88 s here and 87.4 s in the profile, the box shows 87 s.
        // Once a life has come, the stored time belongs to the next life, so the popup stays with
        // its own countdown to 0.
        if (profile && profile->nbLives == 0)
            return minutesAndSeconds(std::min(own, wholeSeconds(profile->nextLifeIn)));
        return minutesAndSeconds(own);
    };
    runClock(box.add<Label>("", time.sub("label")), text, followTime);
    addButtons(frames);
}

void MORefill::addButtons(const LayoutFrame& frames)
{
    // The wording follows the same test as askFriends(), which links first when there is no
    // account.
    const std::string askText = game.store.valueForKey(keys::profil).facebookId
                                    ? game.texts.string("POPUP_LIFES_BT_FACEBOOK_TEXT")
                                    : game.texts.string("CONNECTION_FACEBOOK");
    Text& ask = addBlueButton(card(), frames.sub("bt1"), askText, [this] { askFriends(); }).label();
    Text& refill = addGreenButton(card(), frames.sub("bt2"), game.texts.string("BT_REFILL"), [this] {
                       leaveForLives();
                   }).label();
    // Both buttons take the smaller text size, so sizes of 30 and 24 both become 24.
    ask.style.size = refill.style.size = std::min(ask.style.size, refill.style.size);
}

MOLifes::MOLifes(Stage& stage, Game& game, PopupListener listener)
    : LivesPopup(stage, game, "lifes", "mo_lifes", "inviteFriends", std::move(listener))
{
    const LayoutFrame frames = popupFrames(game, "lifes");
    addCardLook(frames, "close");
    card().add<Label>(game.texts.string("POPUP_LIFES_TITLE"), frames.sub("title"),
                      LabelStyle{.fit = Fit::Block});
    card().add<Image>("images/popup/invite_friends/connecttofb_hearts.png", frames.sub("hearts"));
    Button& ask = addPictureButton(
        card(), {"images/popup/btn_blue_askfriends.png", "images/popup/btn_blue_askfriends_hover.png"},
        frames.sub("bt_facebook"), game.texts.string("POPUP_LIFES_BT_FACEBOOK_TEXT"), [this, &game] {
            game.sounds.PlayClicButtonSound();
            askFriends();
        });
    addSocialIcon(ask, frames.sub("icon_facebook"));

    const UserProfile profile = game.store.valueForKey(keys::profil);
    // A negative count means unlimited lives. The three cases are time left of those, time to the
    // next life, and full lives with no time to show.
    if (profile.nbLives < 0) {
        const auto now = game.clock.now();
        // A missing or past expiry counts as now and gives 0, while one 90 s ahead gives 90. The
        // value is read once, and countdownFrom() lowers it with each tick.
        const seconds left = wholeSeconds(std::max(profile.unlimitedLivesExpireAt.value_or(now), now) - now);
        runClock(addTimeBox(frames, game.texts.string("POPUP_LIFES_TEXT_TIME_UNLIMITED_LIFES")),
                 countdownFrom(left, [&game](seconds time) { return unlimitedTimeText(game.texts, time); }));
    } else if (profile.nbLives < profile.maxLives()) {
        // The hearts counter runs this countdown in the stored profile, and starts it again with each life.
        // Its seconds began with the home screen, not with this popup, so the box looks often to keep in
        // step.
        runClock(
            addTimeBox(frames, game.texts.string("POPUP_LIFES_TEXT_TIME")),
            [&game] {
                return minutesAndSeconds(wholeSeconds(game.store.valueForKey(keys::profil).nextLifeIn));
            },
            followTime);
    } else {
        // No time box is added here, so the button moves by the layout's offset for standing
        // alone.
        ask.y += frames.sub("bt_facebook")["alone_y"];
    }
}

Label& MOLifes::addTimeBox(const LayoutFrame& frames, const std::string& caption)
{
    const LayoutFrame time = frames.sub("grp_time");
    auto& row = card().add<Group>(time.position());
    row.add<Label>(caption, time.sub("text"), LabelStyle{.color = palette::quiet, .align = TextAlign::Right});
    sliceImage::newImage(row, "images/popup/bg_time.png", time.sub("bg"));
    // Puts the middle of the caption and box where the row's origin was: bounds from -20 to 60
    // have their centre at 20, so the row moves 20 to the left. The time label is added
    // afterwards, so its changing text plays no part in this.
    row.x -= row.localBounds().centre().x;
    return row.add<Label>("", time.sub("label"));
}

} // namespace kelvaro::lives
