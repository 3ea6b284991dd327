// The account screen, the question suggestion, and the help and about pages.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local t = d.t;
  local panel = d.width - 2 * d.margin;
  local inner = panel / 2 - t(12);
  local below = d.h - d.topBar;
  local header = t(104);
  local besideAvatar = t(106) - panel / 2;
  local editWidth = t(172);
  local listRow(h) = { x: d.cx, w: d.u(290), h: d.u(h) };
  local boxHeight = d.pick(d.h - 330, 420);
  local aboutHeight = t(400);
  {
    'scripts.scenes.options.my_account.ma_account': {
      list: { x: d.cx, y: d.topBar + (below - d.navBar) / 2, w: d.width, h: below - d.navBar, end_strip: d.u(20) },
      infos_bg: { y: d.margin + header / 2, w: panel, h: header, panel: slices.panel },
      avatar: { x: t(52) - panel / 2, y: 0, w: t(80), h: t(80) },
      flag: { x: besideAvatar + t(12), y: t(-23), w: t(24), h: t(18) },
      username: { x: besideAvatar + t(32), y: t(-22), w: inner - besideAvatar - t(32), font: d.font.title },
      edit_profile: {
        x: besideAvatar + editWidth / 2,
        y: t(18),
        w: editWidth,
        h: t(38),
        font: t(15),
        lb_x: t(11),
        lb_w: editWidth - t(46),
        icon: { x: t(20) - editWidth / 2, y: -2, w: t(16), h: t(16) },
      },
      rows: {
        y: header + d.margin + t(12),
        w: panel,
        h: d.pick(44, 54),
        title_h: d.pick(26, 36),
        title_font: d.font.small,
        separator_h: d.u(2),
        label_x: -inner,
        label_w: 2 * inner - t(58),
        label_font: t(15),
        elem_x: inner,
        arrow_w: t(14),
        arrow_h: t(14),
      },
    },

    tableView: {
      list_top: listRow(49),
      list_middle: listRow(49) { rowH: d.u(48) },
      list_bottom: listRow(54) { y: d.u(2) },
      list_alone: listRow(59),
      check: { x: d.cx + d.u(122), y: d.u(24), w: t(22), h: t(22) },
    },
    'scripts.scenes.options.ideas.submit_question': {
      list: { x: d.cx, y: d.topBar + below / 2, w: d.width, h: below },
      lb_submit_question: { x: d.cx - d.u(131), w: d.u(235), font: d.font.body },
    },
    'scripts.scenes.options.ideas.write_question': {
      bt_cancel: { x: t(38) - d.width / 2, y: 0, w: t(56), h: d.topBar, font: d.font.text },
      bt_send: $['scripts.scenes.options.my_profile.mp_profile'].btn_save,
      grp_cat: { x: d.cx, y: d.topBar + d.margin + t(21) },
      img_bg_cat: { x: 0, y: 0, w: panel, h: t(42) },
      lb_cat: { x: -inner, y: 0, w: 2 * inner - t(32), font: d.font.body, gap: t(8) },
      grp_text_box: { x: d.cx, y: d.topBar + d.margin + t(52) + boxHeight / 2 },
      bg_text_box: slices.card { x: 0, y: 0, newW: panel, newH: boxHeight },
      text_box: { x: 0, y: 0, w: 2 * inner, h: boxHeight - t(20), font: d.font.body },
    },
    'scripts.scenes.options.my_profile.mp_profile': {
      btn_save: {
        x: d.width / 2 - t(38),
        y: 0,
        w: t(80),
        h: t(32),
        left: t(14),
        right: t(26),
        top: t(14),
        bottom: t(18),
        newW: t(60),
        margin: t(5),
        font: d.font.text,
      },
    },

    'scripts.scenes.options.help.he_categories': {
      webview: { x: d.cx, y: d.topBar + below / 2, w: d.width, h: below },
    },
    'scripts.scenes.options.my_account.about': {
      grp_buttons: { x: d.cx, y: d.topBar + below / 2 },
      bg_buttons: slices.card { x: 0, y: aboutHeight / 2 - t(92), newW: t(272), newH: t(184) },
      logo: { x: 0, y: t(-100), w: t(176), h: t(192) },
      btns: {
        x: 0,
        w: t(240),
        h: t(46),
        fontSize: d.font.large,
        lb_w: t(240) - 10,
        term_use: { y: t(54) },
        privacy: { y: t(108) },
        image_credits: { y: t(162) },
      },
    },
  }
