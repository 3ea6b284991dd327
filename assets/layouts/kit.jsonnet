// The views that every screen shares: bars, alerts, overlays and the popup card.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local alertWidth = d.t(280);
  local alertButton = slices.button {
    fontSize: d.font.large,
    margin: 15,
    gap: d.t(5),
    small_w: d.t(124),
    full_w: alertWidth - d.t(20),
  };
  local tabIcon = { y: -8, w: 26, h: 26 };
  {
    screen_view: {
      closed: { x: d.menu },
      open: { x: d.pick(d.w - 60, d.menu) },
    },

    'scripts.scenes.home2': {
      top_bar: { x: d.cx, y: d.topBar / 2, w: d.width, h: d.topBar },
      top_bar_title: { x: 0, y: 0, w: d.pick(176, 380), fontSize: d.font.title },
      top_bar_icon: { w: d.t(24), h: d.t(24), inset: d.t(24) },
    },
    'scripts.scenes.home': {
      bt_options: { left_x: d.t(25), w: d.t(45), h: d.topBar },
    },
    'scripts.scenes.options.my_profile.mp_change_avatar': {
      opt_arrow: { w: d.t(24), h: d.t(24) },
    },

    navigation_bar: {
      background: { w: d.w, h: 52 },
      titles: { y: 15, w: 76, font: 11 },
      season_icon: tabIcon,
      friends_icon: tabIcon,
      training_icon: tabIcon,
      profile_icon: tabIcon,
      lock_icon: { w: 11, h: 11, margin: 2 },
      friends_count: { x: 18, y: -15, w: 18, h: 18, font: 10 },
    },

    popup: {
      img_bg_popup: slices.card { x: 0, y: 0, newW: alertWidth, padding: d.t(15) },
      tf_title: { x: 0, w: alertWidth - d.t(28), font: d.pick(28, 33), gap: d.t(10) },
      tf_message: { x: 0, w: alertWidth - d.t(28), h: 0.4 * d.h, font: d.pick(22, 26), gap: d.t(15) },
      bt_horizontal: alertButton { x: d.t(66) },
      bt_vertical: alertButton,
    },
    waiting_overlay: {
      spiralBack: { w: d.u(53), h: d.u(53) },
      spiralArrow: { w: d.u(17), h: d.u(28) },
      lb_download: { y: d.u(48), w: d.u(200), font: d.font.large },
    },
    add_specific_friend: {
      bg: slices.card { x: 0, y: 0, newW: alertWidth, newH: d.t(170) },
      title: { x: 0, y: d.t(-54), lb_w: alertWidth - d.t(32), font: d.font.large },
    },
    lost_connection: {
      icon: { y: d.t(-34), w: d.t(72), h: d.t(60) },
      words: { y: d.t(38), h: d.t(70) },
    },
    popup_card: {
      beside_menu: { x: 64 },
      inside: { border: d.t(3), radius: d.t(11) },
      spinner: { w: d.t(32) },
    },
  }
