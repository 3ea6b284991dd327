// The friends screen with its lists and popups, and the head-to-head statistics.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local listWidth = slices.panelTitle.w;
  local inset = d.t(12);
  local left = inset - listWidth / 2;
  local right = -left;
  local rowHeight = d.t(58);
  local face = { x: left + d.t(20), y: 0, w: d.t(42), h: d.t(42) };
  local textLeft = left + d.t(51);
  local challenge = { x: right - self.w / 2, y: 0, w: d.t(92), h: d.t(34), font: d.font.text };
  local panel = slices.panelTitle { x: d.cx, y: d.margin };
  local friendList = { x: d.cx, y: d.margin + slices.panelTitle.h, w: listWidth, title_h: d.t(26), step_h: rowHeight };
  local choices = { off_x: d.t(66), w: d.t(124), h: d.button, lb_w: d.t(112), font: d.font.large };
  local bar = { bar_w: d.pick(150, 330), bar_h: d.t(10) };
  {
    'scripts.scenes.home_friends': {
      scrollview: { x: 0, y: d.topBar, w: d.width, h: d.h - d.topBar - d.navBar, margin_after: d.u(16) },
      online_list: friendList,
      offline_list: friendList,
      edit: panel {
        button: { right_x: right + d.t(4), h: d.t(24), margin: d.t(20), gap: d.u(4), lb_w: d.t(96), font: d.t(13) },
        button_sheet: { w: 82, h: 26, left: 5, top: 5, right: 77, bottom: 21 },
        icon: { w: d.t(12), h: d.t(12) },
      },
    },

    // A row's origin is its centre.
    friend_list: {
      title: { x: left, w: listWidth - 2 * inset, font: d.pick(14, 22) },
      avatar: face { w: d.t(40), h: d.t(40) },
      border: face { facebook: { x: face.x + d.t(15), y: d.t(14), w: d.t(16), h: d.t(16) } },
      username: { x: textLeft, y: d.t(-8), w: challenge.x - challenge.w / 2 - textLeft - d.t(6), font: d.font.body },
      state: self.username { y: d.t(11), font: d.font.small },
      button: challenge,
      check: { x: right - self.w / 2, y: 0, w: d.t(26), h: d.t(26) },
      separator: { x: 0, y: rowHeight / 2, w: listWidth, h: 1 },
      empty: { x: 0, y: 0, w: listWidth - 2 * inset, font: d.font.text },
    },

    'scripts.scenes.friend_mode.stats_friends': {
      scrollview: { x: 0, y: d.topBar, w: d.width, h: d.h - d.topBar, margin_after: d.margin },
      list: panel { legend: { x: right, y: slices.panelTitle.h / 2, w: listWidth / 4, font: d.font.body } },
      rate_bar: bar { x: textLeft + bar.bar_w / 2, y: d.t(11), srcW: 24, srcH: 10, left: 4, right: 20, top: 4, bottom: 6 },
      score_label: { x: right, y: d.t(11), w: right - textLeft - bar.bar_w - d.t(8), font: d.font.body },
    },

    challenge_received: {
      bg: slices.card { x: 0, y: 0, newW: d.t(280), newH: d.t(236) },
      avatar: { x: 0, y: d.t(-58), w: d.t(88), h: d.t(88) },
      title: { x: 0, y: d.t(21), w: d.t(248), h: d.t(54), font: d.font.title },
      buttons: choices { y: d.t(82) },
    },
    add_friend_nofb: {
      popup: { x: 0, y: 0 },
      bg: slices.popup { x: 0, y: 0, newW: d.t(272), newH: d.t(376) },
      bt_close: { x: d.t(129), y: d.t(-181), w: d.t(32), h: d.t(32) },
      title: { x: 0, y: d.t(-152), w: d.t(208), font: d.t(24) },
      sun: { x: 0, y: d.t(-66), w: d.t(580), h: d.t(580), step: d.pick(10, 20) },
      illustration: { x: 0, y: d.t(-66), w: d.t(200), h: d.t(120) },
      lb_description: { x: 0, y: d.t(29), w: d.t(232), h: d.t(60), font: d.font.body },
      fb_connect: { y: d.t(92) },
      bt_by_name: { x: 0, y: d.t(146), w: d.t(240), h: d.t(46), font: d.font.body },
    },
    add_specific_friend: {
      tf_back: { x: 0, y: d.t(-8), w: d.t(256), h: d.t(42), font: d.font.large, margin: d.t(10) },
      buttons: choices { y: d.t(49) },
      close: { x: d.t(134), y: d.t(-81), w: d.t(32), h: d.t(32) },
    },
  }
