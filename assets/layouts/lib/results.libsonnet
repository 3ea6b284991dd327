// What the layouts of the two duels' results have in common.
function(d) {
  local results = self,

  // The vertical rhythm: roomier on tablets than the type alone asks for, and tighter on the shortest phones.
  y(n):: std.floor(n * d.pick(if d.h < 500 then 0.94 else 1, 1.7)),
  // A heading between two lines.
  section: { x: d.w / 2, w: d.pick(280, 562), h: 1, font: d.font.text, margin: d.t(14) },
  // The frames of the captures, under a heading at that height.
  captures(top):: {
    separator2: results.section { y: top },
    dots: { xStart: d.w / 2, xStep: d.t(13), y: top + d.t(20), w: d.t(7), h: d.t(7) },
    grp_match_points: { x: d.w / 2, y: top + d.t(24), w: d.w },
    gallery_y: { y: -(top + d.t(8)) },
  },
}
