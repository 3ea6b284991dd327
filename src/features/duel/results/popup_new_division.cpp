/*
 * Builds a popup card from the news of a season's end, showing either the badge of the next
 * division or the top division's trophy, won or missed. The outcome in trophy_ is settled before
 * the card is filled, and together with isSuccess() it decides on the light, the title, the share
 * box and the sound. The badge is built out of sight and lands once the popup reports that it has
 * finished showing. The button closes the popup, after sharing first if the box is ticked.
 */
#include "features/duel/results/popup_new_division.h"

#include "features/duel/results/share_box.h"
#include "ui/game.h"
#include "ui/kit/buttons.h"
#include "ui/kit/effects.h"
#include "ui/kit/palette.h"

namespace kelvaro::duel {
namespace {

constexpr PopupStyle style{
    .family = PopupStyle::Family::Slow, .onTablet = PopupStyle::OnTablet::AsFramed, .dim = 0.8};
// The points for winning all games of a season. trophyFor compares for equality, so a lower total
// misses the trophy.
constexpr int perfectSeason = GAMES_IN_SEASON * PTS_GAME_WIN;
constexpr Millis lightTurnTime = 14400ms;
constexpr Millis badgeLandingTime = 300ms;
constexpr double badgeStartScale = 3;

std::string moveText(const Localizable& texts, SeasonEnd result)
{
    if (result == SeasonEnd::promotion)
        return texts.string("NEW_DIVISION_POPUP_REACHED");
    return result == SeasonEnd::relegation ? texts.string("NEW_DIVISION_POPUP_FALL")
                                           : texts.string("NEW_DIVISION_POPUP_MAINTAIN");
}

} // namespace

PopupNewDivision::PopupNewDivision(Stage& stage, Game& game, const News& news, PopupListener listener)
    : Popup(stage, game, style,
            [this, listener = std::move(listener)](const PopupEvent& event) {
                // celebrate reads members that are initialised after the Popup base, so it has to
                // wait for an event sent after construction. The caller's listener is optional and
                // hears of the event afterwards.
                if (event.name == ModalPhase::end_show)
                    celebrate();
                if (listener)
                    listener(event);
            }),
      news_(news), trophy_(trophyFor(news)), frames_(game.layout.section("popup_new_division"))
{
    // Later children lie over earlier ones, so the background and the light come before the texts.
    sliceImage::newImage(card(), "images/achievement/pop.png", frames_.sub("img_bg_popup"));
    if (trophy_ != Trophy::missed)
        addLight();
    addTitle();
    // Without a success or a way to share, shareBox_ stays empty and the button simply closes the
    // popup.
    if (isSuccess() && game.sharing.canShare())
        shareBox_ = card().add<ShareBox>(game, frames_.sub("share_fb"));
    customButton::create(card(), "images/login/green.png", frames_.sub("bt_ok"),
                         game.texts.string("NEW_DIVISION_POPUP_BUTTON"), [this] { handleButtonPressed(); });
    if (trophy_ == Trophy::notAtStake)
        addBadge();
    else
        addTrophy();
}

PopupNewDivision::Trophy PopupNewDivision::trophyFor(const News& news)
{
    // The trophy concerns a season played in the top division and ending there. Someone just
    // promoted into it has the top division in the news as well, but earned it in the one below,
    // and gets the badge.
    if (news.division != topDivision || news.result != SeasonEnd::sameDivision)
        return Trophy::notAtStake;
    return news.points == perfectSeason ? Trophy::won : Trophy::missed;
}

void PopupNewDivision::addTitle()
{
    const Localizable& texts = game.texts;
    // A trophy won in the top division counts as a success and shares its title with a promotion,
    // although the division stays the same.
    const std::string title = isSuccess() ? texts.string("NEW_DIVISION_POPUP_TITLE_WIN")
                              : news_.result == SeasonEnd::relegation
                                  ? texts.string("NEW_DIVISION_POPUP_TITLE_LOOSE")
                                  : texts.string("NEW_DIVISION_POPUP_TITLE_MAINTAIN");
    card().add<Label>(title, frames_.sub("lb_congrats"));
}

void PopupNewDivision::addLight()
{
    auto& sunray = card().add<Image>("images/achievement/sunray.png", frames_.sub("sunray"));
    sunray.alpha = 0.5;
    // The task is kept so that onHide can stop the rotation.
    turning_ = spin(sunray, lightTurnTime);
}

void PopupNewDivision::addBadge()
{
    const Localizable& texts = game.texts;
    card().add<Label>(moveText(texts, news_.result), frames_.sub("lb_reach"),
                      LabelStyle{.color = palette::quiet});
    card().add<Label>(texts.string("NEW_DIVISION_POPUP_DIVISION", {news_.division}),
                      frames_.sub("lb_reach_div"), LabelStyle{.color = palette::amber});

    auto& badge = card().add<Group>(frames_.sub("grp_badge").position());
    badge.add<Image>("images/achievement/badge.png", frames_.sub("img_badge"));
    badge.add<Label>(texts.string("NEW_DIVISION_POPUP_DIV"), frames_.sub("lb_div_text"),
                     LabelStyle{.color = palette::amber});
    badge.add<Label>(std::to_string(news_.division), frames_.sub("lb_num_div_text"));

    const LayoutFrame band = frames_.sub("badge_season");
    auto& season = badge.add<Group>(frames_.sub("grp_badge_season").position());
    const auto& label =
        season.add<Label>(texts.string("NEW_DIVISION_POPUP_SEASON", {news_.season}), band.sub("text"));
    // The band is cut to the label, which therefore has to exist first: a label 80 wide with a
    // margin of 20 gives a band of 100. Being added later, it must then be sent behind the text.
    sliceImage::newImage(season, "images/home/bg_title_blue.png", sliceImage::cutsOf(band),
                         {0, 0, label.size().w + band["margin"], band.h})
        .toBack();

    // The starting state for celebrate, which shrinks the badge from three times its size to 1
    // while it fades in, as if it dropped onto the card.
    badge.alpha = 0;
    badge.setScale(badgeStartScale);
    grpBadge_ = badge;
}

void PopupNewDivision::addTrophy()
{
    const bool isWon = trophy_ == Trophy::won;
    const LayoutFrame frame = frames_.sub("trophy").sub(isWon ? "full" : "empty");
    if (isWon)
        card().add<Image>("images/game_stats/confetti.png", frame.sub("confetti"));
    card().add<Image>(isWon ? "images/game_stats/div1_trophy.png" : "images/game_stats/notrophy.png", frame);
    card().add<Label>(isWon ? game.texts.string("NEW_DIVISION_POPUP_TROPHY_REACHED")
                            : game.texts.string("NEW_DIVISION_POPUP_TROPHY_MISSED"),
                      frame.sub("text"), LabelStyle{.color = palette::quiet, .fit = Fit::Block});
}

void PopupNewDivision::celebrate()
{
    if (isSuccess())
        game.sounds.play("sounds/Set/Next Level Reached.wav");
    // The badge lands after a relegation or a stay too, without the sound. The reference is empty
    // when the card shows a trophy instead.
    if (grpBadge_)
        grpBadge_->animate({.time = badgeLandingTime, .easing = easing::inOutCubic, .scale = 1, .alpha = 1});
}

void PopupNewDivision::handleButtonPressed()
{
    game.sounds.PlayClicButtonSound();
    if (!shareBox_ || !shareBox_->isOn())
        hide();
    else if (!std::exchange(isSharing_, true))
        game.sharing.shareDivisionUp(scope(), news_.division, [this] { hide(); });
}

void PopupNewDivision::onHide(const HideReason& /*reason*/)
{
    turning_.cancel();
}

} // namespace kelvaro::duel
