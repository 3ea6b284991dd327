// The profile editor, its country picker and the avatar editor.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local t = d.t;
  local panel = d.width - 2 * d.margin;
  local inner = panel / 2 - t(12);
  local below = d.h - d.topBar;

  local area = t(100);
  local photoY = d.margin + area + t(8) + t(26);
  // The form's lines count from 0; those for logging in stand a little apart.
  local line(index) = { x: d.cx, y: photoY + t(55) + index * t(50) + (if index > 3 then t(10) else 0), w: panel, h: t(42) };
  local field(index) = line(index) { w: 2 * inner, h: t(36) };
  local genders = t(132);
  local birth = panel - genders - t(8);
  local wheel = d.pick(196, 280);
  local bar = t(44);

  local search = d.topBar + d.margin + t(21);
  local listTop = search + t(52);

  local strips = d.h - t(52 + 80 + 52);
  local strip(top, h) = { x: d.cx, y: strips + t(top) + t(h) / 2, w: d.width, h: t(h) };
  // Only a zoom in whole per cent is drawn from the cache without resampling.
  local preview = { x: d.cx, y: (d.topBar + strips) / 2, zoom: d.pick(1 + std.floor((d.h - 480) / 6) / 100, 1.35) };
  local corner = t(96) * preview.zoom;
  {
    'scripts.scenes.options.my_profile.mp_profile': {
      form: {
        x: d.cx,
        y: d.topBar + below / 2,
        w: d.width,
        h: below,
        end_strip: d.margin,
        keyboard_h: 216,
        login_lift: d.pick(140, 200),
        clearance: 10,
      },
      grp_avatar: { x: d.cx, y: d.margin + area / 2 },
      img_bg_avatar: { x: 0, y: 0, w: panel, h: area, cuts: { w: 296, h: 100, left: 10, right: 286, top: 10, bottom: 90 } },
      avatar: { x: t(52) - panel / 2, y: 0, w: t(80), h: t(80) },
      btn_avatar: slices.button { x: t(47), y: 0, newW: t(172), newH: t(42), font: d.font.body },
      facebook_bloc: {
        x: d.cx,
        y: photoY,
        w: panel,
        h: t(52),
        font: t(15),
        lb_x: t(48) - inner,
        lb_w: 2 * inner - t(104),
        switch_x: inner - t(25),
        cuts: { w: t(290), h: t(59), left: t(12), right: t(278), top: t(12), bottom: t(47) },
      },
      fb_ava: { x: t(19) - inner, y: 0, w: t(38), h: t(38) },
      field_cuts: { w: panel, h: t(42), left: t(12), right: panel - t(12), top: t(12), bottom: t(30) },
      lb_name: field(0),
      bg_lb_name: line(0),
      lb_city: field(1),
      bg_lb_city: line(1),
      lb_birth: line(2) { x: d.margin + birth / 2, w: birth, labelXOffset: t(14) },
      bt_gender: line(2) { x: d.width - d.margin - genders / 2, w: genders },
      lb_country: line(3) { labelXOffset: t(14), arrow: { x: inner - t(7), y: 0, w: t(14), h: t(14) } },
      lb_email: field(4),
      bg_lb_email: line(4),
      lb_password: field(5),
      bg_lb_password: line(5),
      lb_password_confirm: field(6),
      bg_lb_password_confirm: line(6),
      // The wheel and its bar count from the top of the bar.
      wheel_birth: { x: d.cx, y: bar + wheel / 2, w: d.width, h: wheel, font: d.pick(20, 24) },
      bt_hideList: {
        x: d.cx,
        y: bar / 2,
        w: d.width,
        h: bar,
        back: { x: d.width - t(44), y: bar / 2, w: t(68), h: bar, font: d.font.body },
      },
    },

    'scripts.scenes.options.my_profile.mp_countries': {
      lb_search: { x: d.cx, y: search, w: d.u(290), h: t(42), field: { x: d.cx, y: search, w: d.u(290) - t(24), h: t(36) } },
      lb_indic: { x: d.cx - d.u(141), y: search + t(39), w: d.u(280), font: d.font.small },
      list: { x: d.cx, y: (listTop + d.h) / 2, w: d.width, h: d.h - listTop, rowH: d.u(48), end_strip: 15, top_strip: d.u(6) },
      list_flags: { x: d.cx - d.u(117), y: d.u(24), w: d.u(32), h: d.u(24) },
      list_names: { x: d.cx - d.u(91), y: d.u(24), w: d.u(196), h: d.u(42), font: t(15) },
      list_check: { x: d.cx + d.u(122), y: d.u(24), w: t(22), h: t(22) },
    },

    'scripts.scenes.options.my_profile.mp_choose_avatar': {
      ui: {
        scale: d.pick(0.5, 0.75),
        grp_avatar: preview,
        contour: { x: 0, y: 0, w: t(216), h: t(216) },
        bt_random: { x: d.cx + corner, y: preview.y + corner, w: t(44), h: t(44) },
        padlock: { x: d.cx + corner, y: preview.y - corner, w: t(48), h: t(48) },
        scrollbars: {
          scrollbar1: { bg: strip(0, 52), space: t(6), item: { w: t(40), h: t(40) } },
          scrollbar2: {
            bg: strip(52, 80),
            space: t(4),
            item: { w: t(64), h: t(64) },
            padlock: { x: t(22), y: t(22), w: t(20), h: t(20) },
          },
          scrollbar3: { bg: strip(132, 52), space: t(6), item: { w: t(32), h: t(32) }, circle: { w: t(28), h: t(28) } },
        },
      },
    },
  }
