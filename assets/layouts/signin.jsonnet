// The four sign-in screens. They share one logo, and stack their controls upwards from the link at the bottom.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local cx = d.w / 2;
  // How much taller than the shortest phone this one is.
  local spare = d.pick(d.h - 480, 0);
  local width = d.t(280);
  local row = d.t(44);
  local gap = d.t(10);

  local link = { x: cx, y: d.h - d.pick(30 + spare / 6, 130), w: width, h: d.touch, font: d.font.text };
  local bottom = link.y - d.touch / 2 - d.t(4);
  local button(lowerEdge, h=d.button) =
    slices.button { x: cx, y: lowerEdge - h / 2, newW: width, newH: h, fontSize: d.font.large };
  local above(frame) = frame.y - frame.newH / 2 - gap;

  // A white card of `rows` fields, each beside its icon.
  local card(rows, lowerEdge) = {
    group: { x: cx, y: lowerEdge - rows * row / 2 },
    picture: { x: 0, y: 0, w: width, h: rows * row },
    field(index):: { x: d.t(17), y: (index - (rows - 1) / 2) * row, w: width - d.t(54), h: d.t(40) },
  };

  local logoY = d.pick(114 + spare * 0.6, 300);
  local logoHeight = d.pick(192 + spare * 0.55, 420);
  local labelLeft = d.t(56) - width / 2;
  local icon = { x: d.t(29) - width / 2, y: -d.t(2), w: d.t(26), h: d.t(26) };
  local wideButton(lowerEdge, labelY) = button(lowerEdge, d.t(54)) {
    fontSize: d.font.body,
    margin: d.t(12),
    label: { x: d.t(44), y: labelY },
  };
  {
    'scripts.scenes.connections.co_connection': {
      local welcome = self,
      img_logo: { x: cx, y: logoY, w: logoHeight * 220 / 240, h: logoHeight },
      raised_form: { y: -170 },
      bt_create_account: wideButton(bottom - gap, 0),
      img_ca_icon: icon,
      bt_fb_connection: wideButton(above(self.bt_create_account) - d.t(2), -d.t(7)),
      img_fb_icon: icon,
      lb_warning_fb: { x: labelLeft, y: d.t(9), w: width - d.t(68), font: d.font.tiny },
      bt_login_now: link,
      tuto: {
        // It hides the logo's name whole on phones, and fits below it on tablets.
        local top = logoY + logoHeight * d.pick(0.28, 0.52),
        local height = above(welcome.bt_fb_connection) - d.t(4) - top,
        x: cx,
        y: top + height / 2,
        bg: slices.card { x: 0, y: 0, size: { w: slices.card.w, h: slices.card.h }, newSize: { w: width, h: height } },
        globe: { x: d.t(46) - width / 2, y: 0, w: d.t(68), h: d.t(68) },
        txt: { x: d.t(38), y: 0, w: width - d.t(104), h: height - d.t(16), font: d.font.body },
      },
    },

    'scripts.scenes.connections.co_create_account': {
      local fields = card(3, above(self.bt_signup)),
      grp_tf: fields.group,
      img_bg_tf: fields.picture,
      tf_username: fields.field(0),
      tf_password: fields.field(1),
      tf_email: fields.field(2),
      bt_signup: button(bottom),
      bt_already_account: link,
    },

    'scripts.scenes.connections.co_login': {
      local fields = card(2, above(self.bt_login)),
      grp_tf: fields.group,
      img_bg_text_fields: fields.picture,
      tf_username: fields.field(0),
      tf_password: fields.field(1),
      bt_login: button(above(self.bt_forget_password) + d.t(2)),
      bt_forget_password: button(bottom, d.t(40)) { fontSize: d.font.text },
      bt_no_account_yet: link,
    },

    'scripts.scenes.connections.co_forget_password': {
      local fields = card(1, above(self.bt_reset)),
      txt_message: { x: cx, y: fields.group.y - d.t(58), w: width, h: d.t(56), font: d.font.body },
      grp_tf_email: fields.group,
      img_bg_tf_email: fields.picture,
      tf_email: fields.field(0),
      bt_reset: button(bottom),
      bt_know_password: link,
    },
  }
