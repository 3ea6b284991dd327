// The results of a random duel, whose views the other results screens share, and the new-division popup.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local results = (import 'lib/results.libsonnet')(d);
  local t = d.t;
  local cx = d.w / 2;
  local y = results.y;
  // The shortest phones stack this screen's blocks tighter, so that the captures' title stands clear of the buttons.
  local short = !d.tablet && d.h < 500;
  local at(n) = if short then std.floor(n * 0.86) else y(n);
  local avatar = d.pick(88, 160);
  local section = results.section;
  local shareBox = { x: 0, w: t(24), h: t(24), label_w: t(200), font: d.font.text, margin: t(8) };
  local buttonsAboveEdge = t(36);
  {
    'scripts.scenes.game.stats_end_game': results.captures(at(385)) {
      sv_main: { x: cx, y: d.h / 2, w: d.w, h: d.h, bottomPadding: results.bottomPadding },

      grp_ribbon: { x: cx, y: at(40) },
      img_ribbon: slices.ribbon { maxW: t(296), margin: 2 * super.tail + t(64), fontSize: t(24) },
      lb_ribbon: { x: 0, y: 0 },

      grp_infos: { x: cx, y: at(124) },
      img_avatar: { x: y(80), y: 0, w: avatar - 2, h: avatar - 2 },
      border_avatar: { w: avatar, h: avatar },
      lb_score: { x: 0, y: y(69), w: avatar, fontSize: y(30) },
      lb_username: { x: 0, y: y(95), w: y(140), font: y(14) },
      img_vs: { x: 0, y: 0, w: t(40), h: t(24) },

      separator1: section { y: at(251) },
      grp_progressbar: { x: cx, y: at(290) },
      games_to_go: { x: cx, y: at(354), w: section.w, font: d.font.text },

      heart: {
        x: cx,
        y: at(150),
        fall: 200,
        back: { x: 0, y: 0, w: y(190), h: y(190) },
        sign: { x: 0, y: y(-2), w: y(64), h: y(48) },
      },

      grp_button: { x: cx, y: d.h - buttonsAboveEdge },
      img_alpha: results.shade { x: 0, y: buttonsAboveEdge, w: d.w },
      bt_next: slices.button { x: 0, y: 0, newW: t(200), newH: t(50), font: t(22) },
      share_fb: shareBox { y: t(-46) },
    },

    popup_new_division: {
      local textWidth = t(248),
      local middle = t(8),
      local cup = { x: 0, y: middle, w: t(150), h: t(160), text: { x: 0, y: t(-116), w: textWidth, h: t(62), font: d.font.body } },

      img_bg_popup: slices.popup { x: 0, y: 0, newW: t(280), newH: t(404) },
      sunray: { x: 0, y: middle, w: t(272), h: t(272) },
      lb_congrats: { x: 0, y: t(-167), w: textWidth, font: d.pick(24, 37) },
      lb_reach: { x: 0, y: t(-133), w: textWidth, font: d.font.large },
      lb_reach_div: { x: 0, y: t(-106), w: textWidth, font: d.pick(22, 36) },

      grp_badge: { x: 0, y: middle },
      img_badge: { x: 0, y: 0, w: t(180), h: t(164) },
      lb_div_text: { x: 0, y: t(-32), w: t(70), font: d.font.large },
      lb_num_div_text: { x: 0, y: t(6), w: t(70), font: t(56) },
      grp_badge_season: { x: 0, y: t(66) },
      badge_season: {
        w: t(60),
        h: t(28),
        left: t(16),
        right: t(44),
        top: t(12),
        bottom: t(16),
        margin: t(36),
        text: { x: 0, y: 0, w: t(150), font: d.font.body },
      },

      trophy: { empty: cup, full: cup { confetti: { x: 0, y: middle, w: t(250), h: t(180) } } },
      share_fb: shareBox { y: t(113) },
      bt_ok: slices.button { x: 0, y: t(162), newW: t(240), font: d.font.title, margin: 15 },
    },
  }
