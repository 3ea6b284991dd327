// The popups about lives, help and social friends. Frames count from the middle of their card.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local t = d.t;
  local at(x, y, w, h) = { x: t(x), y: t(y), w: t(w), h: t(h) };
  local text(x, y, w, size) = { x: t(x), y: t(y), w: t(w), fontSize: t(size) };
  local button(y) = at(0, y, 240, 46) { fontSize: d.font.large };
  local socialIcon = { w: t(24), h: t(24), gap: t(8) };
  local socialButton(y) = button(y) { lb_w: t(188) };
  local sun(y) = at(0, y, 520, 520);
  local card(w, h) = {
    popup: { x: 0, y: 0 },
    bg: slices.popup { x: 0, y: 0, newW: t(w), newH: t(h) },
    bt_close: at(w / 2 - 7, -h / 2 + 7, 32, 32),
    title: text(0, -h / 2 + 36, w - 64, 24),
  };

  // The cards that hold a list grow with the screen.
  local tall = d.pick(std.min(d.h - 52, 500), 520);
  local top = -tall / 2;
  local bottom = tall / 2;
  local well(from, to) = slices.list { x: 0, y: t((from + to) / 2), newW: t(260), newH: t(to - from) };
  local list(from, to) = at(0, (from + to) / 2, 260, to - from - 8);
  local cell(h) = {
    light_back: slices.cell { x: 0, y: 0, newW: t(248), newH: t(h) },
  };
  // `head` is the room between the title and the search field, and `buttons` how many stand below the list.
  local picker(head, buttons) =
    local search = top + 70 + head;
    local line = bottom - 30 - 52 * buttons;
    card(288, tall) {
      title: text(0, top + 30, 224, 22),
      search_bg: at(0, search, 260, 34),
      textField: at(-11, search, 214, 28) { fontSize: d.font.body },
      bg_list: well(search + 25, line - 20),
      tableView: list(search + 25, line - 20) { rowHeight: t(48) },
      sw_select_all: at(-104, line, 24, 24),
      lb_select_all: text(-84, line, 140, 15),
      num_selected: text(124, line, 64, 15),
      bt: button(line + 44),
      cell: cell(44) {
        sw: at(-104, 0, 24, 24),
        avatar: at(-66, 0, 36, 36),
        name: text(-41, 0, 126, 15),
        heart: at(104, 0, 28, 28),
      },
    };
  {
    premium_popups: {
      invite_friends: picker(0, 1),
      ask_for_lives: picker(18, 1) { invit_back: at(0, top + 57, 260, 12) },
      ask_for_help: self.ask_for_lives,

      messages: {
        bg_list: well(top + 54, bottom - 72),
        tableview: list(top + 54, bottom - 72) {
          subitle_row_h: t(32),
          classic_row_h: t(58),
          empty_row_h: t(8),
          last_row_h: t(2),
        },
        accept_all_btn: button(bottom - 38),
        row: cell(54) {
          icon_live: at(-110, 0, 22, 22),
          icon_help: self.icon_live,
          subtitle: text(-93, 0, 210, 15),
          avatar: at(-100, 0, 36, 36),
          name: text(-76, 0, 120, 15),
          text: text(-76, 1, 122, 11) { h: t(28) },
          button: at(84, 0, 68, 40) { label: text(0, 0, 60, 13) { y: -1.5, h: t(32) } },
        },
      },

      refill: card(272, 376) {
        sun: sun(-66),
        heart: at(0, -68, 104, 98),
        description: text(0, 3, 220, 14),
        grp_time: { x: 0, y: t(34), bg: at(0, 0, 96, 34), label: text(0, 0, 80, 20) },
        bt1: button(92),
        bt2: button(146),
      },

      lifes: card(272, 324) {
        title: text(0, -120, 208, 21) { h: t(54) },
        hearts: at(0, -32, 190, 114),
        bt_facebook: socialButton(64) { alone_y: t(30) },
        icon_facebook: socialIcon,
        grp_time: {
          x: 0,
          y: t(122),
          text: text(-8, 0, 148, 14),
          bg: at(44, 0, 96, 34) { left: t(20), right: t(76), top: t(16), bottom: t(18), newW: t(88) },
          label: text(44, 0, 74, 18),
        },
      },

      connect_facebook: card(272, 340) {
        sun: sun(-46),
        hearts: at(0, -46, 200, 120),
        friends: self.hearts,
        description: text(0, 58, 232, 16) { h: t(72) },
        grp_bt: { x: 0, y: t(128) },
        bt: slices.button { newW: t(240), newH: t(46), margin: t(26), fontSize: d.font.body },
        icon_fb: socialIcon,
      },

      division_locked: card(288, 396) {
        title: text(0, -163, 224, 22) { h: t(52) },
        body_bg: well(-132, 88),
        subtitle_ask: text(0, -110, 240, 15),
        friends: { w: t(60), h: t(60), x1: t(-78), x2: 0, x3: t(78), y1: t(-60), y2: self.y1, y3: self.y1 },
        tick: at(22, 21, 24, 24),
        white_arrow: at(0, -8, 170, 28),
        up_icon: at(0, 45, 120, 72),
        ask_help_btn: socialButton(124),
        fb_icon: socialIcon,
        wait_label: text(0, 169, 240, 15),
      },
    },

    // The friends screen's picker has a second button, which adds a friend by name.
    add_friend_fb: picker(0, 2) { bt_by_name: button(bottom - 38) },
  }
