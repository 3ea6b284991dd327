// The results of a friend duel.
function(d)
  local results = (import 'lib/results.libsonnet')(d);
  local t = d.t;
  // The shortest phones pack this screen tighter than the other results, to keep the captures' title above the
  // buttons.
  local y(n) = if !d.tablet && d.h < 500 then std.floor(n * 0.86) else results.y(n);
  local cx = d.w / 2;
  local half = d.pick(147, 280);
  local line = half - t(16);
  local title(at) = { x: 0, y: y(at), w: line, font: d.font.small };
  local button = { y: 0, w: t(140), h: t(50), font: d.font.title };
  local buttonX = t(75);
  {
    'scripts.scenes.friend_mode.stats_end_friends': results.captures(y(444)) {
      scrollview: { x: cx, y: d.h / 2, w: d.w, h: d.h },

      white_bg: { x: half / 2 + 1, y: y(76), w: half, h: y(268) },
      versus: { x: 0, y: y(40), w: y(40), h: y(40) },
      avatar: {
        x: 0,
        y: y(40),
        w: y(60),
        h: y(60),
        name: { x: 0, y: y(82), w: line, font: t(15) },
        score: { x: 0, y: y(106), w: line, font: y(28) },
      },
      separator: { w: line, h: 1, top_y: y(125), bot_y: y(176) },
      answers: { y: y(159), w: y(18), h: y(18), round_step_x: y(21), title: title(138) },
      average_time: { x: 0, y: y(229), w: y(42), font: t(15), timer_r: y(30), title: title(189) },

      confrontation: {
        x: cx,
        y: y(388),
        bar_w: results.section.w,
        bar_h: t(14),
        srcW: t(24),
        srcH: t(10),
        left: t(4),
        right: t(20),
        top: t(4),
        bottom: t(6),
        title: results.section { y: y(364) },
        record: { x: cx, y: y(411), w: results.section.w, font: d.font.text },
        stranger: { x: cx, y: y(401), w: results.section.w, h: y(44), font: d.font.text },
      },

      bt_quit: button { x: -buttonX },
      bt_next: button { x: buttonX },
    },
  }
