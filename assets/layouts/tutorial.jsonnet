// The tutorial's cards, placed around the duel's board and the results screen that they explain.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local board = (import 'game.jsonnet')(d)['scripts.scenes.game.game'];
  local results = (import 'stats_end_game.jsonnet')(d)['scripts.scenes.game.stats_end_game'];
  // The cards grow a little more than the type on tablets, as the board does.
  local s(n) = d.pick(n, std.floor(1.7 * n));
  local cx = d.w / 2;
  local card(w, h) = slices.card { x: 0, y: 0, newW: w, newH: h };
  local picture(x, y, w, h) = { x: s(x), y: s(y), w: s(w), h: s(h) };
  local answer = { w: board.bt_answer1.newW / 2, h: board.bt_answer1.newH };
  {
    'scripts.scenes.options.tutorial.tutorial': {
      step1: {
        bg: card(s(284), s(336)),
        compass: picture(0, -84, 240, 144),
        title: { x: 0, y: s(13), w: s(256), h: s(36), fontSize: s(24) },
        text: { x: 0, y: s(64), w: s(256), h: s(68), fontSize: s(15) },
        bt: picture(0, 127, 240, 46) { fontSize: s(20), lb_w: 0.92 * self.w },
      },

      // The hint covers the lower two answers, and leaves the question and the right answer free.
      step2: {
        local width = board.bg_question.newW,
        local margin = d.pick(10, 30),
        right_answer_stroke: { w: d.t(40), h: d.t(40), left: d.t(15), right: d.t(25), top: d.t(15), bottom: d.t(25) } {
          x: 0,
          y: 0,
          newW: answer.w + d.t(6),
          newH: answer.h + d.t(6),
        },
        popup: { x: cx, y: board.grp_bt_answer.y + board.bt_answer3.y + d.t(2) },
        bg: card(width, answer.h + d.t(2)),
        clock: { x: margin + self.w / 2 - width / 2, y: 0, w: d.u(64), h: d.u(60) },
        text: {
          local left = 2 * margin + d.u(64),
          x: left - width / 2,
          y: 0,
          w: width - left - margin,
          h: answer.h - d.t(8),
          fontSize: s(15),
        },
      },

      step3: {
        local page = s(288),
        local beside(n) = picture(70, 78, 112, 126) { x: super.x + n * page },
        local caption(n) = { x: n * page + s(138), y: s(78), w: s(140), h: s(124), fontSize: s(16) },
        // The shortest phones lift the card a little closer to the ribbon, to leave room for the capture.
        local short = !d.tablet && d.h < 500,
        local popupY = if short then 146 else 160,
        local shift = s(popupY + 104) - results.separator1.y,
        // The first section title and the season bar move down from their places on the results screen, to clear
        // the card. With no count of duels under the bar, the captures' title follows it closely, so that the
        // capture shows above the button.
        shift: { x: 0, y: shift },
        local compact = !d.tablet && d.h < 540,
        local questions = results.grp_progressbar.y + shift + (if compact then 62 else s(72)),
        questions: results.separator2 { y: questions },
        // The capture takes the room left above the button, up to its size on the results screen, so that it
        // always shows whole.
        local captureTop = questions + (if compact then 12 else s(16)),
        local buttonTop = results.grp_button.y - results.bt_next.newH / 2 - d.t(6),
        local captureH = std.min(s(170), buttonTop - captureTop),
        capture: { x: cx, y: captureTop + captureH / 2, w: captureH * 214 / 170, h: captureH },
        popup: { x: cx, y: s(popupY) },
        bg: card(page + s(8), s(176)),
        scroll: { x: 0, y: s(-86), w: page, h: s(152) },
        balls: { x: 0, y: s(75), w: s(8), h: s(8), step: s(15) },
        coupe: picture(144, 56, 200, 100),
        text1: { x: page / 2, y: s(131), w: page - s(20), h: s(42), fontSize: s(15) },
        promotion: beside(1),
        text2: caption(1),
        relegation: beside(2),
        text3: caption(2),
      },
    },
  }
