// The three illustrated pages that explain a season: the win, promotion and relegation.
#pragma once

#include "ui/pager/swipe_pager.h"

namespace kelvaro {
struct Game;
class LayoutFrame;
} // namespace kelvaro

namespace kelvaro::tutorial {

class Carousel : public SwipePager {
public:
    enum Page { trophy, promotion, relegation };
    static constexpr int pages = 3;

    Carousel(Stage& stage, const Game& game, const LayoutFrame& step);

private:
    /// A lighter flick than elsewhere turns a page, counted from where the content is at that moment.
    int pageAfter(const Touch& touch) const override;
};

} // namespace kelvaro::tutorial
