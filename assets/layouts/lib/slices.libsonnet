// The sizes and cut lines of the pictures that several screens share, as frames to build on:
//   local slices = (import 'lib/slices.libsonnet')(d);  ...  bt_ok: slices.button { x: d.cx, newW: 200 }
function(d)
  // Cuts lie as far from opposite edges, because a nine-slice is placed by the middle of its centre piece.
  local fixed(w, h, x, y) = { w: w, h: h, left: x, right: w - x, top: y, bottom: h - y };
  local cut(w, h, x, y) = fixed(d.t(w), d.t(h), d.t(x), d.t(y));
  {
    // login/green, login/bleu, login/white, home/btn_start, game/btn_answer. `w` spans both halves; the cuts lie in one.
    button: cut(40, 46, 14, 14) { w: 2 * super.w },
    // game/img, popup/friend_mode/img, tuto/tuto_block: white, for dark text.
    card: cut(280, 120, 12, 12),
    // popup/bg2: blue with a white border.
    popup: cut(120, 120, 18, 18),
    // home3/rectangle_black. Its title bar home3/rectangle_blue is drawn for the size `panelTitle`.
    panel: fixed(290, 187, 10, 10),
    panelTitle: { w: d.width - 2 * d.margin, h: d.t(32) },
    // popup/invite_friends/friends_list_bg and friend_cell. A row's square picture is no larger than its avatar_frame.
    list: cut(260, 240, 12, 12),
    cell: cut(248, 44, 10, 10),
    // search/info: a dark pill that only stretches sideways.
    pill: cut(60, 44, 22, 20),
    // game/bar_bg, bar_green, bar_red, bar_yellow.
    scoreBar: cut(10, 14, 4, 4),
    // game/image_frame_effect: its white border is `border` wide.
    imageFrame: cut(40, 40, 12, 12) { border:: d.t(4) },
    // game_stats/win. Its face is centred, and a `tail` sticks out on each side: leave room for both beside the text.
    ribbon: cut(120, 52, 36, 22) { tail:: d.t(20) },
    // game_stats/shadow, which also gives a capture its white border and so must end up centred on it.
    captureShadow: fixed(400, 630, 60, 110),

    // The `adjust` that makes avatar/mask_circle cut an avatar of this diameter.
    maskScale(diameter):: diameter / 100,
  }
