// The ways of deriving one drawing from another. A table entry's forms apply in the order they are written.

import { placed } from './drawing.js';
import { colourOf } from './palette.js';
import { lipHeight } from './stock.js';

const wrapped = (drawing, attributes, definitions = '') => ({
  ...drawing,
  body: `${definitions}<g ${attributes}>${drawing.body}</g>`,
});

/** Maps every pixel's colour by the first three rows of a colour matrix, and keeps its alpha. */
function filtered(drawing, rows) {
  const id = `matrix${rows.flat().join('_')}`;
  const area = `filterUnits="userSpaceOnUse" x="0" y="0" width="${drawing.width}" height="${drawing.height}"`;
  const matrix = `<feColorMatrix values="${rows.flat().join(' ')} 0 0 0 1 0"/>`;
  const filter = `<filter id="${id}" ${area} color-interpolation-filters="sRGB">${matrix}</filter>`;
  return wrapped(drawing, `filter="url(#${id})"`, filter);
}

/** A button's face sinks onto its lip; a drawing without a lip darkens. */
function pressed(drawing) {
  if (drawing.body.includes('class="lip"')) {
    const sunk = `transform="translate(0 ${lipHeight})"`;
    return { ...drawing, body: drawing.body.replaceAll('class="lip"', 'display="none"').replaceAll('class="face"', sunk) };
  }
  const shade = 0.78;
  return filtered(drawing, [
    [shade, 0, 0, 0, 0],
    [0, shade, 0, 0, 0],
    [0, 0, shade, 0, 0],
  ]);
}

export const forms = {
  pressed,

  /** The normal look and the pressed look side by side. */
  halves(drawing) {
    const { width, height } = drawing;
    const body = placed(drawing, [0, 0, width, height]) + placed(pressed(drawing), [width, 0, width, height]);
    return { width: 2 * width, height, body };
  },

  crop: (drawing, [x, y, width, height]) => ({
    width,
    height,
    body: placed(drawing, [0, 0, width, height], [x, y, width, height]),
  }),

  mirror: (drawing, axis) =>
    wrapped(drawing, `transform="matrix(${axis === 'x' ? `-1 0 0 1 ${drawing.width} 0` : `1 0 0 -1 0 ${drawing.height}`})"`),

  /** Turns clockwise about the centre; a quarter turn swaps width and height. */
  rotate(drawing, degrees) {
    const { width, height } = drawing;
    const [w, h] = Math.abs(degrees) % 180 === 90 ? [height, width] : [width, height];
    const turn = `translate(${w / 2} ${h / 2}) rotate(${degrees}) translate(${-width / 2} ${-height / 2})`;
    return { ...wrapped(drawing, `transform="${turn}"`), width: w, height: h };
  },

  opacity: (drawing, opacity) => wrapped(drawing, `opacity="${opacity}"`),

  /** Swaps colours as the source spells them, all at once. */
  recolour(drawing, swaps) {
    const table = new Map(Object.entries(swaps).map(([from, to]) => [colourOf(from).toUpperCase(), colourOf(to)]));
    return { ...drawing, body: drawing.body.replace(/#[0-9a-f]{3,6}\b/gi, (old) => table.get(old.toUpperCase()) ?? old) };
  },
};
