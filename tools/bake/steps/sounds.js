// Synthesises the sounds, all in C major.

import { Track, bass, bell, marimba, pad, reed, whoosh } from '../sounds/synth.js';

const quiet = { peak: 0.2 };
const normal = { peak: 0.36 };
const loud = { peak: 0.5 };

const phrase = (instrument, notes, step, length) => new Track().play(instrument, notes, { step, length });

/** Eight bars that tick along under a duel. */
function duelMusic() {
  const eighth = 0.27;
  const bars = [
    ['A2', 'A3 C4 E4', 'A4 - E5 - C5 - E5 D5'],
    ['F2', 'A3 C4 F4', 'C5 - A4 - - A4 C5 -'],
    ['C3', 'G3 C4 E4', 'G4 - E5 - C5 - E5 G5'],
    ['G2', 'G3 B3 D4', 'D5 - B4 - - G4 B4 -'],
    ['A2', 'A3 C4 E4', 'A4 - E5 - C5 - E5 G5'],
    ['F2', 'A3 C4 F4', 'A5 - F5 - - C5 F5 -'],
    ['D3', 'A3 D4 F4', 'D5 - F5 - E5 - D5 C5'],
    ['E2', 'G3 B3 E4', 'B4 - G4 - - E4 G4 -'],
  ];
  const track = new Track();
  bars.forEach(([root, chord, tune], bar) => {
    const at = 8 * eighth * bar;
    track.play(bass, `${root} - - ${root} - - ${root} -`, { at, step: eighth, length: 0.5, level: 0.7 });
    track.play(pad, chord, { at, length: 10 * eighth, level: 0.09 });
    track.play(marimba, tune, { at, step: eighth, length: 0.6, level: 0.5 });
    for (const offbeat of [1, 3, 5, 7]) track.add(at + offbeat * eighth, whoosh(5000, 6000, 0.05), 0.05);
  });
  return track.wav({ ...quiet, loop: 8 * eighth * bars.length });
}

const sounds = {
  'Set/Click Reverb': () => phrase(marimba, 'G5', 0, 0.08).echo(0.05, 0.22).wav(quiet),
  'Set/Wheel Single': () => phrase(marimba, 'C6', 0, 0.035).wav(quiet),
  'Set/Swipe Face Soft A': () => new Track().add(0, whoosh(1800, 700, 0.18)).wav({ peak: 0.1 }),
  'Set/Scene Transition part A': () =>
    new Track().add(0, whoosh(300, 2200, 0.36)).play(bass, 'C3', { at: 0.28, length: 0.3, level: 0.7 }).wav(normal),
  'Set/Player Found': () => phrase(bell, 'G4 C5 G5', 0.09, 0.5).echo(0.14, 0.2).wav(normal),
  'Set/Next Round': () => phrase(marimba, 'C5 D5 G5', 0.08, 0.4).echo(0.12, 0.2).wav(normal),

  'Set/Game Start A': () => phrase(marimba, 'C4 G4', 0, 0.4).wav(normal),
  'Set/Game Start B': () => phrase(marimba, 'C5 E5 G5 C6', 0.07, 0.5).wav(normal),
  'Set/Game Start C': () => phrase(marimba, 'G4 C5', 0.09, 0.45).wav(normal),
  'Set/Game Background2': duelMusic,
  'Set/Good Answer': () => phrase(bell, 'E5 G5 C6', 0.07, 0.5).wav(loud),
  'Set/Bad Answer': () => phrase(reed, 'B3 F3', 0.14, 0.28).wav(normal),
  'Set/Opponent Good Answer': () => phrase(marimba, 'E5 G5', 0.07, 0.25).wav(quiet),
  'Set/Opponent Bad Answer': () => phrase(marimba, 'F4 D4', 0.09, 0.25).wav(quiet),

  'Set/Point Counting Loop': () =>
    phrase(marimba, 'C5 E5 D5 G5 E5 A5 G5 C6 A5 D6 C6 E6 D6 E6 D6 E6', 0.06, 0.09).wav(quiet),
  'Set/Point Counting End Note': () => phrase(bell, 'C6 G6', 0.015, 0.6).wav(normal),
  'Set/Victory alt': () =>
    phrase(bell, 'G4 C5 E5 G5 - E5 G5', 0.11, 0.35)
      .play(bell, 'C5 E5 G5 C6', { at: 0.82, step: 0.015, length: 1.1, level: 0.6 })
      .play(bass, 'C3 G2 C3', { step: 0.41, length: 0.6, level: 0.6 })
      .wav(loud),
  'Set/Defeat alt': () =>
    phrase(reed, 'E4 D4 B3', 0.24, 0.34).play(reed, 'A2 A3 C4', { at: 0.72, length: 0.9, level: 0.55 }).wav(normal),
  'Set/Next Level Reached': () =>
    phrase(bell, 'C5 E5 G5 D5 F5 A5 E5 G5 B5', 0.085, 0.3)
      .play(bell, 'E5 G5 C6 E6', { at: 0.8, step: 0.03, length: 1.1, level: 0.6 })
      .play(pad, 'C3 C4 G4', { at: 0.45, length: 1.5, level: 0.2 })
      .echo(0.17, 0.2)
      .wav(loud),

  local_notif: () => phrase(bell, 'G5 E5 C6', 0.13, 0.7).wav(normal),
};

export async function bake(oven) {
  await oven.job('sounds', { files: ['tools/bake/steps/sounds.js', 'tools/bake/sounds/synth.js'] }, (write) => {
    for (const [name, synthesise] of Object.entries(sounds)) write(`sounds/${name}.wav`, synthesise());
  });
}
