// A small synthesiser: soft voices, a track to mix them on, and its WAV form.

const rate = 44100;
const turn = 2 * Math.PI;
const semitones = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

/** The frequency of a note of C major, written as "A4". */
const frequencyOf = ([letter, octave]) => 440 * 2 ** (Number(octave) - 4 + (semitones[letter] - 9) / 12);

const smoothStep = (x) => (x >= 1 ? 1 : 0.5 - 0.5 * Math.cos(Math.PI * x));

/** A voice of sine partials, each [multiple of the note, level, decays in the note's length]. It starts and ends at 0. */
const voice = (attack, partials) => (note, length) => {
  const frequency = frequencyOf(note);
  return Float32Array.from({ length: Math.round(length * rate) }, (_, index) => {
    const time = index / rate;
    let sum = 0;
    for (const [multiple, level, decay] of partials) {
      sum += level * Math.exp((-decay * time) / length) * Math.sin(turn * frequency * multiple * time);
    }
    return sum * smoothStep(time / attack) * smoothStep((length - time) / (0.3 * length));
  });
};

export const marimba = voice(0.003, [[1, 1, 5], [4, 0.22, 18], [10, 0.03, 40]]);
export const bell = voice(0.004, [[1, 1, 4], [2, 0.3, 6], [3, 0.12, 9], [6, 0.03, 16]]);
export const reed = voice(0.012, [[1, 1, 2], [2, 0.35, 3], [3, 0.3, 3], [5, 0.08, 5]]);
export const bass = voice(0.008, [[1, 1, 2.5], [2, 0.45, 4], [3, 0.15, 6]]);
export const pad = voice(0.35, [[1, 1, 0.5], [1.004, 0.6, 0.5], [2, 0.2, 1]]);

/** Noise that swells and fades while its band glides between two frequencies. It is the same at every bake. */
export function whoosh(from, to, length) {
  const count = Math.round(length * rate);
  let [seed, low, band] = [1, 0, 0];
  return Float32Array.from({ length: count }, (_, index) => {
    const progress = index / count;
    const tuning = 2 * Math.sin((Math.PI * from * (to / from) ** progress) / rate);
    seed = (seed * 48271) % 2147483647;
    low += tuning * band;
    band += tuning * (seed / 2 ** 30 - 1 - low - 0.5 * band);
    return band * Math.sin(Math.PI * progress) ** 2;
  });
}

export class Track {
  #clips = [];

  add(time, samples, level = 1) {
    this.#clips.push({ start: Math.round(time * rate), samples, level });
    return this;
  }

  /** Plays `notes` ("C5 E5 - G5", a dash being a rest) one every `step` seconds. */
  play(instrument, notes, { at = 0, step = 0, length, level = 1 }) {
    notes.split(' ').forEach((note, index) => {
      if (note !== '-') this.add(at + index * step, instrument(note, length), level);
    });
    return this;
  }

  /** Repeats all that is on the track twice, ever fainter. */
  echo(delay, level) {
    for (const clip of [...this.#clips]) {
      for (const repeat of [1, 2]) this.add(clip.start / rate + repeat * delay, clip.samples, clip.level * level ** repeat);
    }
    return this;
  }

  /** The track as a mono WAV file that reaches `peak`. What rings on past `loop` seconds sounds at the start. */
  wav({ peak, loop }) {
    const end = Math.max(...this.#clips.map(({ start, samples }) => start + samples.length));
    const mix = new Float32Array(loop ? Math.round(loop * rate) : end);
    for (const { start, samples, level } of this.#clips) {
      samples.forEach((sample, index) => (mix[(start + index) % mix.length] += level * sample));
    }
    const gain = (32767 * peak) / mix.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
    const data = Buffer.alloc(2 * mix.length);
    mix.forEach((sample, index) => data.writeInt16LE(Math.round(gain * sample), 2 * index));
    return Buffer.concat([wavHeader(data.length), data]);
  }
}

function wavHeader(dataSize) {
  const header = Buffer.alloc(44);
  header.write('RIFF', 0);
  header.writeUInt32LE(36 + dataSize, 4);
  header.write('WAVEfmt ', 8);
  header.writeUInt32LE(16, 16); // size of the format chunk
  header.writeUInt16LE(1, 20); // PCM
  header.writeUInt16LE(1, 22); // channels
  header.writeUInt32LE(rate, 24);
  header.writeUInt32LE(2 * rate, 28); // bytes a second
  header.writeUInt16LE(2, 32); // bytes a frame
  header.writeUInt16LE(16, 34); // bits a sample
  header.write('data', 36);
  header.writeUInt32LE(dataSize, 40);
  return header;
}
