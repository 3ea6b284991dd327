// What the geography steps share in describing and doing their jobs.

import { fileURLToPath } from 'node:url';
import { tableFile } from './tables.js';

/** The inputs of a job: the step at `stepUrl`, modules of this folder and tables, both by their bare names. */
export function inputs(stepUrl, { modules = [], tables = [] } = {}) {
  const moduleUrls = ['jobs', ...modules].map((name) => new URL(`${name}.js`, import.meta.url));
  return [...[stepUrl, ...moduleUrls].map((url) => fileURLToPath(url)), ...tables.map(tableFile)];
}

/** Loaded on first use, as that takes longer than a whole bake with nothing to do. */
export const loadSharp = async () => (await import('sharp')).default;

/** Flat colours lose nothing in a palette, and such files are the quickest to decode. */
export const palettePng = { palette: true, dither: 0, effort: 1, compressionLevel: 6 };
