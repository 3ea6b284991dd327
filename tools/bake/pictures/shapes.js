// The shared shapes: any drawing may refer to `#name` for assets/shapes/name.svg or for a globe.

import fs from 'node:fs';
import path from 'node:path';
import { BakeError, root } from '../oven.js';
import { parseDrawing } from './drawing.js';
import { globes } from './globes.js';

const folder = path.join(root, 'assets/shapes');

export class Shapes {
  #read = new Map();
  #projected = new Map();

  /** The shapes that `markup` needs and does not define, by name. A globe's markup is null: projecting is slow. */
  neededBy(markup, user, found = {}) {
    for (const [, name] of markup.matchAll(/(?:href="|url\()#([^")]+)/g)) {
      if (name in found || markup.includes(`id="${name}"`)) continue;
      found[name] = name in globes ? null : this.#markupOf(name, user);
      this.neededBy(found[name] ?? '', user, found);
    }
    return found;
  }

  /** The content of a <defs> element for what `neededBy` found. */
  async definitions(needed) {
    const parts = Object.entries(needed).map(async ([name, markup]) => {
      markup ??= await this.#globe(name);
      // A gradient or a clip path carries its own id, because a group round it could not stand in for it.
      return markup.includes(`id="${name}"`) ? markup : `<g id="${name}">${markup}</g>`;
    });
    return (await Promise.all(parts)).join('');
  }

  #markupOf(name, user) {
    if (!this.#read.has(name)) {
      const file = path.join(folder, `${name}.svg`);
      if (!fs.existsSync(file)) throw new BakeError(`${user} refers to #${name}, which is not in assets/shapes`);
      this.#read.set(name, parseDrawing(fs.readFileSync(file, 'utf8'), `assets/shapes/${name}.svg`).content);
    }
    return this.#read.get(name);
  }

  #globe(name) {
    if (!this.#projected.has(name)) this.#projected.set(name, globes[name]());
    return this.#projected.get(name);
  }
}
