// What the friend lobby adds to the frames of matchmaking.
function(d)
  local cx = d.w / 2;
  local top = d.h / 2 - d.t(160);
  {
    'scripts.scenes.friend_mode.waiting_opponent': {
      // These two count from the centre of the friend's avatar.
      hourglass: { w: d.u(44), h: d.u(64), filling: { w: d.u(28), h: d.u(48) } },
      waiting_label: { y: d.pick(if d.h < 500 then 62 else 70, 134), w: d.u(124), font: d.pick(14, 20) },

      background: { x: cx, y: top + d.t(160), w: d.t(272), h: d.t(320) },
      spinner: { x: cx, y: top + d.t(140), w: d.t(96), h: d.t(96) },
      premium_wait_labels: {
        first_part: { x: cx, y: top + d.t(72), w: d.t(240), font: d.font.large },
        seconds: { font: d.t(44) },
        last_part: { x: cx, y: top + d.t(207), w: d.t(240), font: d.font.large },
      },
      explanation: { x: cx, y: top + d.t(274), w: d.t(232), h: d.t(72), font: d.font.text },
    },
  }
