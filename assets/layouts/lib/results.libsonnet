// What the layouts of the two duels' results have in common.
function(d) {
  local results = self,

  // The vertical rhythm: roomier on tablets than the type alone asks for, and tighter on the shortest phones.
  y(n):: std.floor(n * d.pick(if d.h < 500 then 0.94 else 1, 1.7)),
  // A heading between two lines.
  section: { x: d.w / 2, w: d.pick(280, 562), h: 1, font: d.font.text, margin: d.t(14) },

  // The pager of round captures: a capture three quarters of the screen high, and its report button under it.
  pager:: {
    capture: std.floor(0.75 * d.h + 0.5),
    gap: d.t(12),
    report: d.t(36),
    h: self.capture + self.report + 3 * self.gap,
  },
  // The shade behind the buttons at the foot of the screen, which reaches higher when it also backs the share box.
  shade:: { h: d.t(104), share_h: d.t(140) },
  // The scroll goes on past the captures as far as that shade reaches, so that at its end they stand clear of it.
  bottomPadding:: results.shade.share_h,
  // Where a touch on the captures scrolls the screen: `least` down, or further, to the end of the scroll at most,
  // so that the report buttons stand clear of the shade. No screen has room for a capture, its button and the
  // buttons at the foot all at once, and the report buttons are what a touch there may be after.
  galleryY(least, pagerTop):: { y: -std.max(least, pagerTop + results.pager.h + results.bottomPadding - d.h) },

  // The frames of the captures, under a heading at that height.
  captures(top):: {
    separator2: results.section { y: top },
    dots: { xStart: d.w / 2, xStep: d.t(13), y: top + d.t(20), w: d.t(7), h: d.t(7) },
    grp_match_points: { x: d.w / 2, y: top + d.t(24), w: d.w },
    gallery_y: results.galleryY(top + d.t(8), self.grp_match_points.y),
  },
}
