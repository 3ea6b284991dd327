// The home screen, and the season bar and titled panel that other screens borrow from it.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local t = d.t;
  local rounded(w, h, cut) = { w: t(w), h: t(h), left: t(cut), right: t(w) - t(cut), top: t(cut), bottom: t(h) - t(cut) };

  local panel = d.width - 2 * d.margin;
  local inner = panel / 2 - t(12);
  local titleBar = slices.panelTitle.h;
  local gap = d.pick(12, 24);
  local season = { top: gap, h: t(150) };
  local play = { top: season.top + season.h + gap, h: t(54) };
  local row = t(54);
  local avatar = t(40);
  local nameX = -inner + t(112);
  local heartX = -d.width / 2 + t(26);
  {
    'scripts.scenes.home2': {
      heart: {
        x: heartX,
        y: 0,
        full_y: 0,
        w: t(32),
        h: t(30),
        font: t(16),
        count_y: t(-1),
        touch: { x: heartX + t(16), y: 0, w: t(84), h: d.topBar },
      },
      heart_time: { x: t(20), y: 0, w: t(42), font: t(13) },

      scroll_list: { x: d.cx, y: d.topBar, w: d.width, h: d.h - d.topBar - d.navBar, bottomPadding: 15 },
      rectangle_black: slices.panel,
      blue_infos_bar: slices.panelTitle {
        title: { x: t(12), y: titleBar / 2, w: panel - t(96), font: t(15) },
      },

      infos_grp: { x: d.cx, y: season.top, w: panel, h: season.h, bar: { x: 0, y: t(94) } },
      lb_gtg: { x: -inner, y: t(52), w: 2 * inner - t(44), font: d.font.text },
      games_to_go: { x: inner - t(17), y: t(52), w: t(34), h: t(24), font: d.font.body },
      progress_bar: rounded(40, 40, 10) {
        local fill = 2 * inner - t(6),
        x: 0,
        y: 0,
        newW: 2 * inner,
        bar_yellow: rounded(16, 34, 6) { y: 0, maxWidth: fill },
        lb_pnts: { x: -fill / 2 + t(18), y_nb: t(-4), y_pts: t(10), font_nb: t(18), font_pts: t(9) },
        bar: { x: 0, y: t(4), w: t(2), h: t(52) },
        // Written up the bar, so its width is the bar's height: it stays inside the fill even when the tutorial
        // enlarges its marker by a fifth.
        marker_label: { x: t(9), y: 0, w: t(28), font: t(10) },
        marker: rounded(34, 18, 7) { x: 0, y: t(36), margin: t(10), text: { x: 0, y: t(36), font: t(10) } },
        trophy: {
          x: fill / 2 - t(3),
          y: t(37),
          w: t(22),
          h: t(22),
          line: { x: fill / 2 - t(2), y: t(3), w: t(2), h: t(48) },
        },
      },

      bt_new_game: { x: d.cx, y: play.top + play.h / 2, w: panel, h: play.h, font: d.font.title },

      prev_grp: {
        x: d.cx,
        y: play.top + play.h + gap,
        w: panel,
        h: titleBar + row,
        row_h: row,
        separator: { w: panel, h: 1 },
        empty: { x: 0, y: row / 2, w: 2 * inner, font: d.font.body },
      },
      prev_value: { x: inner, y: titleBar / 2, w: t(64), font: t(15) },
      prev_row: {
        J1_ava: { x: -inner + avatar / 2 - t(2), y: 0, w: avatar, h: avatar },
        vs: { x: -inner + t(50), y: 0, w: t(22), font: t(11) },
        J2_ava: { x: -inner + t(82), y: 0, w: avatar, h: avatar },
        name: { x: nameX, y: t(-8), font: d.font.text },
        flag: { x: nameX + t(8), y: t(10), w: t(16), h: t(12) },
        country: { x: nameX + t(21), y: t(10), font: t(11) },
        score: {
          x: inner,
          y: 0,
          w: t(72),
          font: d.font.body,
          gap: t(4),
          surrend_y: t(-10),
          surrend_font: d.font.tiny,
          below_y: t(7),
        },
      },
    },
  }
