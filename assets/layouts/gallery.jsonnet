// A past duel, built from the views of the results screen.
function(d)
  local t = d.t;
  local y(n) = d.pick(n, std.floor(1.7 * n));
  local capturesTitle = y(251);
  {
    'scripts.scenes.stats.gallery': {
      sv_main: { x: d.cx, y: (d.h + d.topBar) / 2, w: d.width, h: d.h - d.topBar, bottomPadding: d.margin },
      grp_ribbon: { x: d.cx, y: y(40) },
      grp_infos: { x: d.cx, y: y(124) },
      separator1: { x: d.cx, y: capturesTitle, w: d.pick(280, 562), h: 1, font: d.font.text, margin: t(14) },
      dots: { xStart: d.cx, xStep: t(13), y: capturesTitle + t(20), w: t(7), h: t(7) },
      grp_match_points: { x: d.cx, y: capturesTitle + t(24), w: d.width },
      gallery_y: { y: -(capturesTitle + t(8)) },
    },
  }
