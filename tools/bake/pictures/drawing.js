// A drawing is SVG markup with a size in content units: { width, height, body }.

import { BakeError } from '../oven.js';

/** The drawing that an SVG file's text describes. */
export function parseDrawing(text, name) {
  const [, attributes, content] = text.match(/<svg\b([^>]*)>([\s\S]*)<\/svg>/) ?? [];
  const attribute = (key) => attributes?.match(new RegExp(`\\s${key}="([^"]*)"`))?.[1];
  const [width, height] = [Number(attribute('width')), Number(attribute('height'))];
  if (![width, height].every((length) => Number.isInteger(length) && length > 0)) {
    throw new BakeError(`${name} needs an <svg> element with a whole width and height`);
  }
  return { width, height, content, body: `<svg${attributes}>${content}</svg>` };
}

/** Markup that shows the part `view` ([x, y, w, h], by default all) of a drawing stretched over `box`. */
export function placed(drawing, [x, y, w, h], view = [0, 0, drawing.width, drawing.height]) {
  const where = `x="${x}" y="${y}" width="${w}" height="${h}" viewBox="${view.join(' ')}"`;
  return `<svg ${where} preserveAspectRatio="none">${drawing.body}</svg>`;
}

/** A whole SVG document of a drawing, `scale` pixels to the unit. Shapes are white and type is the game's by default. */
export function documentOf({ width, height, body }, definitions, scale) {
  const size = `width="${width * scale}" height="${height * scale}" viewBox="0 0 ${width} ${height}"`;
  const style = 'color="#FFF" font-family="League Spartan" font-weight="bold"';
  return `<svg xmlns="http://www.w3.org/2000/svg" ${size} ${style}><defs>${definitions}</defs>${body}</svg>`;
}
