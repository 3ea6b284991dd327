// Matchmaking, and all that the friend lobby shares with it.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local cx = d.w / 2;
  local duelBar = d.pick(64, 104);

  // The two triangles fill the screen under the first top bar, and meet along a slant through its middle.
  local arena = { w: d.w, h: d.h - d.topBar, y: (d.h + d.topBar) / 2 };
  local slant = 140 / 524 * arena.h;
  local triangle(from) = arena { x_before: cx + from * d.w, x_after: cx };

  local avatar = d.pick(if d.h < 500 then 96 else 108, 216);
  local panel(side) = {
    x: cx + side * d.pick(86, 200),
    y: arena.y + side * arena.h * 0.3,
    offset: -side * d.u(12),
    ava_w: avatar,
    ava_h: avatar,
    text_x: avatar / 2 + d.u(14),
    name_w: d.pick(166, 400),
    name_font: d.pick(22, 40),
    name_y: d.u(-27),
    other_font: d.pick(14, 25),
    other_y: d.u(1),
    country_y: d.u(27),
    block_h: d.u(34),  // A long country name takes two lines.
    icon_w: d.u(18),
    icon_h: d.u(18),
    flag_w: d.u(18),
    flag_h: d.u(13.5),
    margin: d.u(6),
  };

  local wheel = d.u(304);
  local spare = d.h - duelBar - wheel - slices.pill.h;
  local wheelY = duelBar + 0.4 * spare + wheel / 2;
  local categoryY = d.h - 0.36 * spare - slices.pill.h / 2;
  {
    'scripts.scenes.game.search_oponent': {
      top_bar_1: { x: cx, y: d.topBar / 2, w: d.w, h: d.topBar, back_fs: d.font.text },
      top_bar_2: {
        x: cx,
        y: duelBar / 2,
        w: d.w,
        h: duelBar,
        name_w: d.pick(70, 206),
        name_font: d.pick(12, 21),
        name_y: d.t(-16),
        div_w: d.pick(76, 206) - self.div_offset,
        div_font: d.pick(10, 16),
        min_font: 9,
        div_offset: d.t(17),
        div_y: d.t(1),
        country_y: d.t(17),
        two_rows: { name_y: d.t(-9), country_y: d.t(10) },
        flag: { w: d.t(14), h: d.t(10.5) },
        versus: { x: 0, y: d.pick(6, 10), w: d.pick(60, 98), h: self.w, font: d.t(17) },
      },

      triangle_left: triangle(-1),
      triangle_right: triangle(1),
      grp_infos_1: panel(-1),
      grp_infos_2: panel(1),
      versus: { x: cx, y: arena.y, w: d.u(84), h: d.u(84), scale: 1.3, font: d.u(30) },
      white_rect: {
        x: cx,
        y: arena.y,
        w: 2,
        h: 10,
        width: d.u(14),
        height: 1.1 * std.sqrt(d.w * d.w + slant * slant),
        rotation: 90 - std.atan(slant / d.w) * 180 / 3.14159,
      },

      wheel: {
        x: cx,
        y: wheelY,
        w: wheel,
        h: wheel,
        // The pointer's physics. Its gravity is strong enough to bring it back between two pegs.
        gravity: d.u(100),
        push: d.pick(4, 30),
        peg_radius: d.u(4),
        triangle: { w: d.u(24), top: d.u(-3), tip: d.u(20) },
      },
      cate_back: slices.pill { x: cx, y: categoryY, srcW: d.t(180), margin: d.t(48) },
      cate_label: { x: cx, y: categoryY, w: d.t(240), font: d.font.title },
    },
  }
