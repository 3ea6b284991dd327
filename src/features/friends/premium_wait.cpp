/*
 * Works out how long two friends wait before their duel and shows the countdown. PremiumWait
 * chains itself: relaunchPremiumSpinner shows a number, animateSecond plays one second, and the
 * end of the spinner's turn calls back for the next, until `done` is called. The animations run on
 * the owner's scope, which the object holds by reference.
 */
#include "features/friends/premium_wait.h"

#include "rules/text.h"
#include "ui/game.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"

#include <algorithm>

namespace kelvaro::friends {
namespace {

constexpr std::chrono::seconds waitPerDuel = 5s;
constexpr int mostDuelsCounted = 3;

constexpr Millis fadeInDelay = 100ms;
constexpr Millis fadeInTime = 200ms;
constexpr Millis fadeOutDelay = 840ms;
constexpr Millis fadeOutTime = 150ms;
constexpr Millis growTime = 150ms;
constexpr Millis shrinkTime = 50ms;

LayoutFrame frameOf(const Game& game, std::string_view name)
{
    return game.layout.getFrame(name, screens::waiting_opponent.name);
}

// The end of the key tells which side lacks premium, so it is OTHER when the player has it.
std::string explanationFor(const Localizable& texts, PremiumRights rights)
{
    if (rights.mine)
        return texts.string("PREMIUM_WAIT_EXPLANATION_OTHER");
    if (rights.other)
        return texts.string("PREMIUM_WAIT_EXPLANATION_MINE");
    return texts.string("PREMIUM_WAIT_EXPLANATION_BOTH");
}

} // namespace

// Two duels played give 10 seconds, and seven give 15, since no more than three count. The wait
// falls away only if both sides have premium.
std::chrono::seconds waitBeforeDuel(int duelsPlayed, PremiumRights rights)
{
    return rights.mine && rights.other ? 0s : waitPerDuel * std::clamp(duelsPlayed, 0, mostDuelsCounted);
}

PremiumWait::PremiumWait(Stage& stage, Game& game, Scope& owner, std::chrono::seconds wait,
                         PremiumRights rights, Callback done)
    : Group(stage), owner_(owner), left_(wait), done_(std::move(done))
{
    add<Rectangle>(stage.box(), palette::navy.withAlpha(0.75));
    add<Image>("images/waiting_opponent/block_btn_premium.png", frameOf(game, "background"));
    addTexts(game, rights);

    const LayoutFrame spinner = frameOf(game, "spinner");
    count_ = add<Group>(spinner.position());
    spinner_ = count_->add<Image>("images/waiting_opponent/spinner.png", spinner.at({}));
    timeLabel_ = count_->add<Label>("", frameOf(game, "premium_wait_labels").sub("seconds"));
    // With a wait of 0 this calls `done` before the constructor has returned.
    relaunchPremiumSpinner();
}

void PremiumWait::addTexts(Game& game, PremiumRights rights)
{
    add<Label>(explanationFor(game.texts, rights), frameOf(game, "explanation"),
               LabelStyle{.color = palette::quiet, .fit = Fit::Block});

    // The number stands in the middle of its sentence.
    const std::string sentence = game.texts.string("PREMIUM_WAIT_LABEL");
    const std::string_view placeholder = "%i";
    // "Wait %i seconds" splits at 5 into "Wait" and "seconds". Without the placeholder, find
    // returns npos; the limit turns it into the length, so the first label takes the whole
    // sentence and the last stays empty.
    const std::size_t at = std::min(sentence.find(placeholder), sentence.size());
    const LayoutFrame labels = frameOf(game, "premium_wait_labels");
    add<Label>(trim(sentence.substr(0, at)), labels.sub("first_part"));
    add<Label>(trim(sentence.substr(std::min(at + placeholder.size(), sentence.size()))),
               labels.sub("last_part"));
}

void PremiumWait::relaunchPremiumSpinner()
{
    if (left_ <= 0s) {
        // Hiding comes first and nothing is touched after `done_`. A wait of 3 shows 3, 2 and 1, a
        // second each.
        isVisible = false;
        done_();
        return;
    }
    timeLabel_->setText(std::to_string(left_.count()));
    --left_;
    animateSecond();
}

void PremiumWait::animateSecond()
{
    count_->alpha = 0;
    // The group fades in by 300 ms and out by 990 ms, so the number changes while it cannot be
    // seen.
    count_->animate(owner_, {.time = fadeInTime, .delay = fadeInDelay, .alpha = 1});
    count_->animate(owner_, {.time = fadeOutTime, .delay = fadeOutDelay, .alpha = 0});

    timeLabel_->setScale(0.5);
    timeLabel_->animate(
        owner_, {.time = growTime, .delay = fadeInDelay, .easing = easing::outQuart, .scale = 1.2},
        [this] { timeLabel_->animate(owner_, {.time = shrinkTime, .easing = easing::inQuart, .scale = 1}); });

    // The last turn ended at 360, so without the reset there would be nothing left to turn.
    spinner_->rotation = 0;
    spinner_->animate(owner_, {.time = 1s, .easing = easing::inQuart, .rotation = 360},
                      [this] { relaunchPremiumSpinner(); });
}

} // namespace kelvaro::friends
