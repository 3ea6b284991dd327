/*
 * Shows the player's lives and counts down to the next one. The stored profile is the only state:
 * runTimer changes it once a second, and refresh redraws everything from it.
 */
#include "features/home/heart_count.h"

#include "rules/format.h"
#include "services/keys.h"

#include <algorithm>

namespace kelvaro::home {
namespace {

constexpr std::chrono::seconds tick = 1s;
constexpr LabelStyle besideHeart{.align = TextAlign::Left, .embossed = true};

std::chrono::seconds secondsLeft(const UserProfile& profile)
{
    // Part seconds are dropped and negative times become 0: 12.7 s gives 12, and -0.5 s gives 0.
    return std::max(0s, std::chrono::floor<std::chrono::seconds>(profile.nextLifeIn));
}

bool isMissingLives(const UserProfile& profile)
{
    // A negative count stands for unlimited lives, shown as "∞", and so is never missing any.
    return profile.nbLives >= 0 && profile.nbLives < profile.maxLives();
}

} // namespace

HeartCount::HeartCount(Stage& stage, NSUserDefault& store, const LayoutFrame& heart_frame,
                       const LayoutFrame& label_frame)
    : Group(stage, {heart_frame.x, 0}), store_(store), heart_frame_(heart_frame), heart_grp_(add<Group>()),
      count_lb_(heart_grp_.add<Label>("", heart_frame.at({0, heart_frame["count_y"]}))),
      timer_lb_(add<Label>("", label_frame, besideHeart)),
      overflow_lb_(add<Label>("", label_frame, besideHeart))
{
    heart_grp_.add<Image>("images/home3/heart2.png", heart_frame.at({})).toBack();
    refresh();
    scope().every(tick, [this] { runTimer(); });
}

void HeartCount::refresh()
{
    const auto profile = store_.getObjectForKey(keys::profil);
    if (!profile)
        return;
    const int cap = profile->maxLives();
    count_lb_.setText(profile->nbLives < 0 ? "∞" : std::to_string(std::min(profile->nbLives, cap)));

    timer_lb_.isVisible = isMissingLives(*profile);
    if (timer_lb_.isVisible)
        timer_lb_.setText(FORMAT_TIME("%m:%s", secondsLeft(*profile)));
    // Lives above the cap are split between two labels: 7 with a cap of 5 reads "5" and "+2".
    overflow_lb_.isVisible = profile->nbLives > cap;
    if (overflow_lb_.isVisible)
        overflow_lb_.setText("+" + std::to_string(profile->nbLives - cap));
    heart_grp_.y = timer_lb_.isVisible || overflow_lb_.isVisible ? heart_frame_.y : heart_frame_["full_y"];
}

void HeartCount::runTimer()
{
    const auto profile = store_.getObjectForKey(keys::profil);
    if (!profile)
        return;
    profile->nextLifeIn = std::max(0s, secondsLeft(*profile) - tick);
    if (profile->nextLifeIn == 0ms && isMissingLives(*profile)) {
        ++profile->nbLives;
        // At 4 of 5 lives, the last second brings the fifth and the countdown stays at 0; at 3 of
        // 5 it starts again from nextLifeRate. Ordinary ticks are not synchronized, so saveState
        // has to do that for the time left.
        if (isMissingLives(*profile))
            profile->nextLifeIn = profile->nextLifeRate;
        store_.synchronize();
    }
    refresh();
}

void HeartCount::saveState()
{
    if (const auto profile = store_.getObjectForKey(keys::profil)) {
        profile->nextLifeIn = secondsLeft(*profile);
        store_.synchronize();
    }
}

} // namespace kelvaro::home
