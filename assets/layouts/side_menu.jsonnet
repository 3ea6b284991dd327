// The tablet's side menu. Phones never build it.
function(d)
  local width = 134;
  local cx = width / 2;
  local top = 268;
  local step = 106;
  local entry(place) = { x: cx, y: top + (place + 0.5) * step, w: width, h: step };
  {
    'scripts.scenes.options.option': {
      img_avatar: { x: cx, y: 66, w: 88, h: 88 },
      ava_border: { x: cx, y: 66, w: 94, h: 94 },
      lb_name: { x: cx, y: 133, w: 126, font: 19 },
      edit_btn: { x: cx, y: 174, w: 114, h: 39, font: 15, lb_w: 80, lb_margin: 6, icon_y: -2, icon_w: 16, icon_h: 16 },
      switch: { x: cx, y: 226, w: 114, h: 36, lb_w: 48, font: 14 },
      bt_season: entry(0),
      bt_friends: entry(1),
      bt_training: entry(2),
      bt_account: entry(3),
      bt_avatar: entry(4),
      bt_stats: entry(5),
      bt_question: entry(6),
      labels: { x: 0, y: 30, w: 124, font: 16 },
      icons: { x: cx, y: top + 41, step: step, w: 50, h: 50 },
      dividers: { x: cx, y: top, step: step, long_w: width, long_h: 1, short_w: 80, short_h: 1 },
    },
  }
