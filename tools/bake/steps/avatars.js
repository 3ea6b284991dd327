// Bakes the avatar layers and the editor's previews of them from assets/avatar (see the README there).

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { BakeError, filesUnder, root } from '../oven.js';

const sources = path.join(root, 'assets/avatar');
const layerPixels = 400;
const previewPixels = 128;
const wholeCanvas = [-50, -50, 100, 100];

const sourceFile = (source) => path.join(sources, `${source}.svg`);
const contentOf = (source) => fs.readFileSync(sourceFile(source), 'utf8').replace(/^<svg[^>]*>|<\/svg>\s*$/g, '');
const elementFile = (name) => `images/avatar/avatar_elements/${name}@2x.png`;
const previewFile = (name) => `images/avatar/avatar_elements_previews/preview_${name}@2x.png`;

/** A filter that multiplies by a "#RRGGBB" colour, as the game's tint does. */
function tintFilter(tint) {
  const [r, g, b] = tint.match(/\w\w/g).map((hex) => parseInt(hex, 16) / 255);
  return `<filter id="tint" filterUnits="userSpaceOnUse" x="-50" y="-50" width="100" height="100"
    color-interpolation-filters="sRGB"><feColorMatrix values="${r} 0 0 0 0 0 ${g} 0 0 0 0 0 ${b} 0 0 0 0 0 1 0"/></filter>`;
}

function svg(view, pixels, content) {
  return Buffer.from(`<svg xmlns="http://www.w3.org/2000/svg" width="${pixels}" height="${pixels}"
    viewBox="${view.join(' ')}" stroke-linecap="round" stroke-linejoin="round">${content}</svg>`);
}

/** Each layer is a document of its own, so the ids in different sources cannot clash. */
function layerSvg({ source, tint }, view, pixels) {
  const drawing = tint ? `${tintFilter(tint)}<g filter="url(#tint)">${contentOf(source)}</g>` : contentOf(source);
  return svg(view, pixels, contentOf('shared') + drawing);
}

/** Stacks `layers`, bottom first, into one picture; with a `tile` colour, on a rounded tile that also crops them. */
function picture(oven, file, { layers, view = wholeCanvas, pixels = layerPixels, tile }) {
  const files = [fileURLToPath(import.meta.url), sourceFile('shared'), ...layers.map(({ source }) => sourceFile(source))];
  return oven.job(file, { files, values: { layers, view, tile } }, async (write) => {
    const { default: sharp } = await import('sharp');
    const ground = svg([0, 0, 1, 1], pixels, tile ? `<rect width="1" height="1" rx=".18" fill="${tile}"/>` : '');
    const blend = tile ? 'atop' : 'over';
    const stack = layers.map((layer) => ({ input: layerSvg(layer, view, pixels), blend }));
    write(file, await sharp(ground).composite(stack).png().toBuffer());
  });
}

/** The model of previews.json wearing `element`, seen through the view of its category. */
function previewOf(element, elements, { tile, tints, model, categories }) {
  const category = path.dirname(element);
  if (!categories[category]) throw new BakeError(`assets/avatar/previews.json has no category "${category}"`);
  const { view, without = [] } = categories[category];
  const layers = model.flatMap(({ slot, source, tint }) => {
    if (slot !== category) return source && !without.includes(slot) ? { source, tint: tints[tint] } : [];
    const worn = { source: element, tint: categories[category].untinted?.includes(element) ? undefined : tints[tint] };
    return elements.includes(`${element}_fill`) ? [worn, { source: `${element}_fill` }] : worn;
  });
  return { layers, view, tile, pixels: previewPixels };
}

/** Clothes are the only untinted layer that everyone wears, so they carry the whites of the eyes and the teeth. */
function layersOf(element) {
  return (element.startsWith('clothes/') ? [element, 'whites'] : [element]).map((source) => ({ source }));
}

export async function bake(oven) {
  const previews = JSON.parse(fs.readFileSync(path.join(sources, 'previews.json'), 'utf8'));
  const elements = filesUnder(sources)
    .filter((file) => file.includes('/') && file.endsWith('.svg'))
    .map((file) => file.slice(0, -'.svg'.length));
  await Promise.all([
    picture(oven, 'images/avatar/ui/avatar_background@2x.png', { layers: layersOf('background') }),
    picture(oven, elementFile('avatar_body'), { layers: layersOf('body') }),
    picture(oven, previewFile('none'), { layers: layersOf('none'), pixels: previewPixels, tile: previews.tile }),
    ...elements.map((element) => picture(oven, elementFile(path.basename(element)), { layers: layersOf(element) })),
    ...elements
      .filter((element) => !element.endsWith('_fill'))
      .map((element) => picture(oven, previewFile(path.basename(element)), previewOf(element, elements, previews))),
  ]);
}
