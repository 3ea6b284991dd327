// The training choice, game and results. They cover the whole screen, the tablet's side menu too.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local results = (import 'lib/results.libsonnet')(d);
  local t = d.t;
  local cx = d.w / 2;
  local capsule(w, h) = { w: w, h: h, left: h / 2, right: w - h / 2, top: h / 2 - 1, bottom: h / 2 + 1 };

  // The choice spreads over whatever height lies between the bars.
  local room = d.h - d.topBar - d.navBar;
  local at(share) = d.topBar + std.floor(share * room);
  local icon = d.pick(if d.h < 540 then 62 else 74, 150);
  local segment = d.pick(92, 170);

  local y(n) = d.pick(n, std.floor(1.7 * n));
  local card = { w: d.pick(296, 560), h: y(144) };
  local dots = y(244);
  {
    'scripts.scenes.options.training.tr_choose': {
      icons_grp: {
        x: cx,
        y: at(0.225),
        w: icon,
        h: icon,
        step_x: d.pick(94, 190),
        step_y: icon / 2 + d.u(7),
        stroke_w: 1.16 * icon,
        stroke_h: 1.16 * icon,
      },
      category_name: capsule(t(60), t(30)) {
        x: cx,
        y: at(0.48),
        font: d.font.large,
        minW: t(120),
        maxW: t(250),
        padding: t(32),
      },
      choose_grp: { x: cx, y: at(0.655) },
      slider: capsule(t(24), t(10)) {
        size: { w: t(24), h: t(10) },
        y: 0,
        w: 14 * d.pick(16, 32),
        mobile: { w: t(26), h: t(26) },
        info: capsule(t(40), t(22)) { y: t(-27), lb_y: t(-27), font: d.font.small, minW: t(60), maxW: t(78), padding: t(16) },
      },
      buttons: {
        y: std.floor(0.115 * room),
        left_w: segment,
        middle_w: segment,
        right_w: segment,
        h: t(38),
        font: d.font.body,
        margin: 2,
      },
      play_btn: slices.button { x: cx, y: at(0.91), newW: 3 * segment + 4, newH: t(48), font: t(22) },
    },

    'scripts.scenes.options.training.tr_game': {
      timer: { x: cx - t(30), back_r: t(38), r: t(32), font: t(15) },
      lb_infos: { x: d.pick(132, 286), y: d.pick(if d.h < 540 then 61 else 65, 100), font: d.font.text },
    },

    'scripts.scenes.options.training.tr_stats': {
      indicator: { x: cx, y: y(40) },
      stats_grp: { x: cx, y: y(152) },
      stats_bg: slices.card { newW: card.w, newH: card.h },
      separator: { w: 1, h: card.h - y(28) },
      infos_lb: {
        x: card.w / 4,
        y: y(14),
        w: y(58),
        r: y(44),
        font: y(22),
        title_y: y(-50),
        title_w: card.w / 2 - t(14),
        title_font: t(15),
      },
      dots: { start_x: cx, step_x: t(19), w: t(16), h: t(16), y: dots },
      grp_match_points: { x: cx, y: dots + t(8), w: d.w },
      gallery_y: results.galleryY(dots - t(14), self.grp_match_points.y),
    },
  }
