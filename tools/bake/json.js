// Reads the JSON sources of the bake.

import fs from 'node:fs';
import path from 'node:path';
import { BakeError, root } from './oven.js';

/** The content of a JSON file; a syntax error stops the bake with the file's name. */
export function readJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (error) {
    throw new BakeError(`${path.relative(root, file)}: ${error.message}`);
  }
}

/** Remembers which source defines each name, and stops the bake when two do. */
export class Owners {
  #sources = new Map();

  claim(name, source) {
    if (this.#sources.has(name)) throw new BakeError(`${name} is in both ${this.#sources.get(name)} and ${source}`);
    this.#sources.set(name, source);
  }
}
