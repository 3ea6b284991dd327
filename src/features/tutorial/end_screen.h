// The tutorial's last step: the results of the won duel, dimmed but for the season bar that a carousel
// explains.
#pragma once

#include "engine/widgets/button.h"
#include "features/tutorial/step_parts.h"

namespace kelvaro {
struct Game;
class LayoutFrame;
class PageDots;
} // namespace kelvaro

namespace kelvaro::duel {
class ResultBar;
class SeasonBar;
} // namespace kelvaro::duel

namespace kelvaro::tutorial {

class Carousel;

class EndScreen : public Group {
public:
    /// Its button turns the pages. From the last one on it reads `finalLabel` and calls `onLeave`.
    EndScreen(Stage& stage, Game& game, std::string finalLabel, StepNote note, Callback onLeave);

    /// The season bar grows by the win's points.
    void addWinningPoints();

private:
    LayoutFrame resultsFrame(std::string_view name) const;
    void addResults(const LayoutFrame& step);
    void addPopup(const LayoutFrame& step);
    void addButton();
    void turnPage();
    void arriveAt(int page);
    void onNextButton();

    Game& game_;
    std::string finalLabel_;
    StepNote note_;
    Callback onLeave_;
    /// The page that the carousel last came to rest on, so that hasty taps skip none.
    int pos_ = 0;
    bool hasSeenLastPage_ = false;
    Ref<duel::SeasonBar> progressBar2_;
    Ref<Carousel> carousel_;
    Ref<PageDots> dots_;
    Ref<duel::ResultBar> grp_button_;
    Ref<Button> bt_next_;
};

} // namespace kelvaro::tutorial
