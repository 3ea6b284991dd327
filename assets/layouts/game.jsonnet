// The two duel screens. Training and the tutorial take the question card and the answer buttons from here.
function(d)
  local slices = (import 'lib/slices.libsonnet')(d);
  local cx = d.w / 2;
  local bar = d.pick(64, 104);
  local short = d.h < 540;

  local top = bar + d.pick(if short then 13 else 20, 28);
  local bottom = d.h - d.pick(if short then 12 else 22, 30);
  local card = { w: d.pick(268, 580), h: d.pick(std.min(244, 2 * std.floor(0.285 * (bottom - top))), 504) };
  local padding = d.pick(10, 18);
  local window = { w: card.w - 2 * padding, h: card.h - 2 * padding };

  local gap = d.pick(8, 16);
  local answersTop = top + card.h + d.pick(if short then 10 else 18, 24);
  local answer = { w: (card.w - gap) / 2, h: std.floor((bottom - answersTop - gap) / 2) };
  local lip = d.t(3);
  local answerAt(column, row) = slices.button {
    x: column * (answer.w + gap) / 2,
    y: row * (answer.h + gap) / 2,
    newW: 2 * answer.w,
    newH: answer.h,
    fontSize: d.pick(18, 34),
    lip: lip,
  };
  local flag(h) = { w: h * 4 / 3, h: h };
  local answerFlag = flag(std.min(answer.h - lip - d.pick(23, 50), d.pick(60, 114)));
  local questionFlag = flag(d.pick(165, 360));
  local around(size, margin) = { w: size.w + 2 * margin, h: size.h + 2 * margin };
  local emblem = { x: 0, y: d.u(54) - window.h / 2, w: d.u(200), h: d.u(84) };
  local textTop = emblem.y + emblem.h / 2;
  local questionText = {
    y: (textTop + window.h / 2) / 2,
    w: window.w - d.u(16),
    h: window.h / 2 - textTop - d.u(8),
    fontS: d.pick(25, 50),
    panel: window { x: 0, y: 0, radius: d.u(6) },
    emblem: emblem,
  };

  local avatar = { x: d.pick(32, 62), y: bar / 2, w: d.pick(46, 78), h: self.w };
  local caption = { x: d.pick(62, 116), w: d.pick(68, 206) };
  local name = caption { y: d.pick(21, 33), fontSize: d.pick(11, 22) };
  local score = caption { y: d.pick(43, 69), font: d.pick(21, 38) };
  local mirrored(frame) = frame { x: d.w - frame.x };
  local timer = { x: cx, y: d.pick(38, 62) };
  local scoreBar = { x: d.pick(12, 48), y: bottom };
  local pin = { y: -lip / 2, w: d.u(10), h: d.u(19), anchorX: 1 };

  {
    'scripts.scenes.game.game': {
      grp_top_bar: { x: 0, y: 0 },
      top_bar: { x: cx, y: 0, w: d.w, h: bar },
      img_avatar_user: avatar,
      img_avatar_opponent: mirrored(avatar),
      img_mask_avatar_user: avatar,
      img_mask_avatar_opponent: mirrored(avatar),
      lb_username1: name,
      lb_username2: mirrored(name),
      lb_score_user: score,
      lb_score_opponent: mirrored(score),
      img_bg_timer: timer { w: d.pick(62, 104), h: self.w },
      img_timer_circle: timer { r: d.pick(25, 42) },
      lb_question_time: timer { w: d.pick(34, 58), fontSize: d.pick(22, 38) },

      grp_score_bar_user: scoreBar,
      grp_score_bar_oponent: mirrored(scoreBar),
      img_bg_score_bar: slices.scoreBar { newW: d.pick(10, 22), newH: bottom - top },
      img_score_bars: slices.scoreBar { newW: d.pick(10, 22), maxH: bottom - top },

      round_title: { x: 0, y: 0, w: d.w - d.u(30), font: d.t(40) },
      round_subtitle: { x: 0, y: d.u(40), w: d.w - d.u(30), font: d.pick(17, 30) },

      grp_question: { x: cx, y: top + card.h / 2 },
      bg_question: slices.card { newW: card.w, newH: card.h },
      lb_question: { x: 0, y: 0 },
      flags_question: { element: questionFlag, effect: { w: questionFlag.w * 184 / 180, h: questionFlag.h * 139 / 135 } },
      capital_question: questionText,
      inversed_question: questionText,
      localization_questions: { base_w: 900, new_w: window.w },
      localizable_question: slices.imageFrame {
        newW: window.w + 2 * self.border - 1,
        newH: window.h + 2 * self.border - 1,
        window: window,
      },
      photo_question: { element: window, effect: slices.imageFrame { marge: 2 * self.border - 1 } },
      photo_band: { h: d.u(19), font: d.u(12), smallestFont: d.u(10), margin: d.u(8) },

      grp_bt_answer: { x: cx, y: bottom - answer.h - gap / 2 },
      bt_answer1: answerAt(-1, -1),
      bt_answer2: answerAt(1, -1),
      bt_answer3: answerAt(-1, 1),
      bt_answer4: answerAt(1, 1),
      // The outline keeps clear of the flag, or it would run into a white stripe.
      inversed_answer: { x: 0, y: 0, element: answerFlag, effect: around(answerFlag, 0.062 * answerFlag.w + d.u(1.6)) },
      img_pin_1: pin { x: -answer.w / 2 },
      img_pin_2: pin { x: answer.w / 2 },
    },
  }
