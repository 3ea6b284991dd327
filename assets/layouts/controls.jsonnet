// The switch, the date wheel and the pager of round captures.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local pager = (import 'lib/results.libsonnet')(d).pager;
  local capture = pager.capture;
  local gap = pager.gap;
  local report = pager.report;
  {
    switches: {
      bg_switch: { x: 0, y: 0, w: d.t(50), h: d.t(28) },
      switch: { x: d.t(11), y: 0, w: d.t(26), h: d.t(26) },
    },
    pickers: {
      birth_wheel: { x: d.w / 2, y: 0.8 * d.h, w: 320, h: std.min(222, 0.4 * d.h), font: 20 },
    },
    'scripts.scenes.game.stats_end_game': {
      scroll_view_mp: { y: 0, h: pager.h, screenY: gap + capture / 2 },
      shadow: slices.captureShadow,
      report_button: {
        y: capture + 2 * gap + report / 2 + 2,
        w: d.t(170),
        h: report,
        label_w: d.t(128),
        fontSize: d.font.text,
        icon_w: d.t(16),
        icon_h: d.t(16),
        margin: d.t(6),
      },
    },
  }
