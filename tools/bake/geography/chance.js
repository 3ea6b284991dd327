// Repeatable chance, so that the same tables always bake into the same files.

import { createHash } from 'node:crypto';

export class Chance {
  #state;

  /** Equal `seed` texts give equal draws. */
  constructor(seed) {
    this.#state = createHash('sha1').update(seed).digest().readUInt32BE(0);
  }

  /** A whole number from `low` to `high`, both included. */
  between(low, high) {
    this.#state = (Math.imul(this.#state, 1664525) + 1013904223) >>> 0;
    return low + Math.floor((this.#state / 2 ** 32) * (high - low + 1));
  }

  pick(list) {
    return list[this.between(0, list.length - 1)];
  }

  shuffled(list) {
    const rest = [...list];
    return list.map(() => rest.splice(this.between(0, rest.length - 1), 1)[0]);
  }
}
