// The three statistics pages. Page k stands k widths to the right within the pager.
function(d)
  local t = d.t;
  local pageHeight = d.h - d.topBar;
  local panel = d.width - 2 * d.margin;
  local inner = panel / 2 - t(12);
  local titleBar = (import 'lib/slices.libsonnet')(d).panelTitle.h;
  local gap = d.margin;
  local separator = { w: panel, h: 1 };
  local steps(count, first, step) = { ['y' + (i + 1)]: first + i * step for i in std.range(0, count - 1) };

  local record = t(34);
  local records = titleBar + t(112);
  local totals = records + 3 * record;
  local row = t(50);
  local tabs = t(40);
  local lists = gap + tabs + gap / 2;
  local podium = titleBar + t(126);

  local division = std.min(t(52), std.floor((pageHeight - 2 * gap - titleBar - t(12)) / 10));
  local numberBox = { x: 0, y: 0, w: t(30), h: t(28), xNextElement: t(38), maxW: 2 * inner - t(38), fontSize: d.font.small };
  {
    'scripts.scenes.stats.stats': {
      scroll_view: { x: d.cx, y: d.topBar, w: d.width, h: pageHeight },
      img_boules: { x: d.width / 2 - t(32), y: 0, w: t(8), h: t(8), margin: t(5) },
      spinner: { x: d.cx, w: t(36) },
      // From the middle of the page.
      locked_page: {
        x: 0,
        y: pageHeight / 2 - t(24),
        icon: { x: 0, y: 0, w: t(72), h: t(72) },
        text: { x: 0, y: t(72), w: panel - t(48), h: t(60), fontSize: d.font.body },
      },

      sv_1: { x: 0, y: 0, w: d.width, h: pageHeight, padding: gap },
      grp_bloc1: { x: d.cx, y: gap, w: panel, h: totals },
      gauges: {
        x1: -panel / 3 + t(3),
        x2: 0,
        x3: panel / 3 - t(3),
        y: titleBar + t(46),
        w: t(66),
        h: t(66),
        lb_w: t(42),
        count_fontsize: d.font.title,
        fontsize: t(13),
        title_offset: t(48),
      },
      separators_1: separator + steps(3, records, record),
      labels1: steps(3, records + record / 2, record) { x: inner, w: 2 * inner - t(84), fontsize: t(15) },
      grp_bloc2: { x: d.cx, y: 2 * gap + totals, w: panel, h: titleBar + 5 * row },
      separators_2: separator + steps(4, titleBar + row, row),
      row: steps(5, titleBar + row / 2, row) {
        icons: { x: -inner + t(18), w: t(36), h: t(36) },
        text: { x: -inner + t(46), w: 2 * inner - t(102), title_fs: t(15), descri_fs: t(11), margin: 0 },
        ratio: { x: inner, fontsize: d.font.title },
      },

      grp_3: { x: d.width, y: 0 },
      choose_tab: {
        x: d.cx,
        y: gap + tabs / 2,
        left_x: -panel / 2,
        right_x: panel / 2,
        w: panel / 2,
        h: tabs,
        lb_w: panel / 2 - t(16),
        fontsize: t(15),
      },
      global: {
        scrollview: { x: 0, y: lists, w: d.width, h: pageHeight - lists, padding: gap },
        user_row: {
          x: d.cx,
          y: gap / 2 + row / 2,
          w: panel,
          h: row,
          ava_x: -inner + t(19),
          ava_w: t(38),
          text_x: -inner + t(48),
          text_w: 2 * inner - t(112),
          name_font: t(15),
          score_font: d.font.small,
          text_margin: 0,
          rank_x: inner,
          rank_w: t(60),
          rank_font: d.font.title,
        },
        blue_bar: { x: d.cx, y: gap / 2 + row + gap, w: panel },
        leaderboard: {
          separator: separator,
          top_three: {
            x1: -panel / 3,
            x2: 0,
            x3: panel / 3,
            ava_y: titleBar + t(44),
            ava_w: t(62),
            ava_h: t(62),
            name_y: t(48),
            name_w: panel / 3 - t(6),
            name_font: t(13),
            score_y: t(65),
            score_font: d.font.text,
            sep_y: titleBar + t(63),
            sep_w: 1,
            sep_h: t(102),
          },
          badge: { x: t(25), y: t(19), w: t(26), h: t(32) },
          rows: { first_y: podium + row / 2, step_y: row },
        },
      },
      friends: {
        leaderboard: { y: gap / 2 },
        rows: { first_y: titleBar + row / 2, step_y: row, foot: t(6) },
        fb_icon: { x: t(14), y: t(13), w: t(16), h: t(16) },
      },

      grp_4: { x: 2 * d.width + d.cx, y: gap },
      img_bg_white_divisions: { x: 0, y: 0, w: panel, newH: titleBar + 10 * division + t(12) },
      bar_divisions: { x: -inner, start: titleBar + t(6) + division / 2, margin: division },
      img_case_num_div_divisions: numberBox,
      img_case_num_div_divisions_user: numberBox,
      lb_div_divisions: { x: numberBox.w / 2, fontSize: t(15) },
      div_bar_color_divisions: { y: 0, w: t(24), h: t(24), left: t(8), right: t(16), top: t(8), bottom: t(16), newH: t(24) },
    },
  }
