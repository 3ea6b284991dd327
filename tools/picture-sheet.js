// Lays baked pictures out on the game's blue, each over its name and size, to look at them side by side.
// Usage: node tools/picture-sheet.js PREFIX... OUT.png, where a prefix is the start of a resource path ("images/login").

import fs from 'node:fs';
import path from 'node:path';
import sharp from 'sharp';
import { filesUnder, root } from './bake/oven.js';

const assets = path.join(root, 'build/assets');
const sheetWidth = 1600;
const largest = 300;
const gap = 14;
const labelHeight = 30;
const letterWidth = 6.6;

/** A picture at twice its natural size, or smaller when that would be too large. */
async function cellOf(name) {
  const { width, height } = await sharp(path.join(assets, name)).metadata();
  const dense = path.join(assets, name.replace(/\.\w+$/, '@2x$&'));
  const scale = Math.min(2, largest / Math.max(width, height));
  const [w, h] = [width, height].map((length) => Math.max(1, Math.round(length * scale)));
  const source = fs.existsSync(dense) ? dense : path.join(assets, name);
  const input = await sharp(source).resize(w, h, { fit: 'fill' }).png().toBuffer();
  const lines = [path.basename(name, '.png'), `${path.basename(path.dirname(name))} ${width}×${height}`];
  return { input, lines, h, w: Math.max(w, ...lines.map((line) => Math.ceil(line.length * letterWidth))) };
}

/** Gives every cell a place, row by row, and returns the height they take. */
function arrange(cells) {
  let [left, top, rowHeight] = [gap, gap, 0];
  for (const cell of cells) {
    if (left + cell.w + gap > sheetWidth) [left, top, rowHeight] = [gap, top + rowHeight + gap, 0];
    Object.assign(cell, { left, top });
    left += cell.w + gap;
    rowHeight = Math.max(rowHeight, cell.h + labelHeight);
  }
  return top + rowHeight + gap;
}

const prefixes = process.argv.slice(2, -1);
const all = new Set(filesUnder(assets).filter((file) => /\.(png|jpg)$/.test(file)));
const isDenserCopy = (file) => /@\dx\./.test(file) && all.has(file.replace(/@\dx\./, '.'));
const names = [...all].filter((file) => prefixes.some((prefix) => file.startsWith(prefix)) && !isDenserCopy(file));
if (names.length === 0) {
  console.error('No baked picture matches. Usage: node tools/picture-sheet.js PREFIX... OUT.png');
  process.exit(1);
}

const cells = (await Promise.all(names.map(cellOf))).sort((a, b) => a.h - b.h);
const height = arrange(cells);
const labels = cells.flatMap(({ left, top, h, lines }) =>
  lines.map((line, row) => `<text x="${left}" y="${top + h + 14 + 13 * row}">${line}</text>`),
);
const ground = `<svg xmlns="http://www.w3.org/2000/svg" width="${sheetWidth}" height="${height}">
  <rect width="100%" height="100%" fill="#145893"/>
  <g font-family="DejaVu Sans" font-size="11" fill="#BFE0FA">${labels.join('')}</g></svg>`;
await sharp(Buffer.from(ground))
  .composite(cells.map(({ input, left, top }) => ({ input, left, top })))
  .toFile(process.argv.at(-1));
