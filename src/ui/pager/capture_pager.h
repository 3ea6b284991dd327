// The captures of a game's rounds, one to a page, each with a button that reports its question as faulty.
#pragma once

#include "rules/duel.h"
#include "ui/pager/captures.h"
#include "ui/pager/swipe_pager.h"

namespace kelvaro {

struct Game;
class LayoutFrame;
class PageDots;

/// Put it into the screen's vertical scroll view and call shareTouchesWith. Its height is that of the frame
/// "scroll_view_mp" of the results screen.
class CapturePager : public SwipePager {
public:
    /// The box gives the middle of its top edge and its width. Of the first `rounds` rounds, those without a
    /// capture get no page, and those without an entry in `questions` cannot be reported.
    CapturePager(Stage& stage, Game& game, const Box& box, const Captures& captures, int rounds,
                 const std::vector<QuestionRef>& questions);

    /// Adds dots that follow the pages, at a frame with "xStart", "xStep", "y", "w" and "h". They take over
    /// onPageChosen.
    PageDots& createDots(Group& parent, const LayoutFrame& frame);

    /// The round, from 1, that the current page shows; 0 when there are no pages.
    int shownRound() const { return rounds_.empty() ? 0 : rounds_.at(static_cast<std::size_t>(ind())); }

private:
    void addCapture(Group& page, const File& capture) const;
    void addReportButton(Group& page, const QuestionRef* question);

    Game& game_;
    std::vector<int> rounds_;
};

} // namespace kelvaro
