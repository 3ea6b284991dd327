// Plain pictures that a table entry can ask for with "draw" in place of having a source of their own.

import { colourOf, lipOf } from './palette.js';

export const lipHeight = 3;

/** The side of the square that the icons of assets/shapes are drawn in, centred on the origin. */
const iconSide = 24;

function iconAt(shape, x, y, side, colour) {
  if (!shape) return '';
  return `<use href="#${shape}" color="${colourOf(colour)}" transform="translate(${x} ${y}) scale(${side / iconSide})"/>`;
}

/** A rounded rectangle's path; `radius` is one number, or four clockwise from the top left. */
function rounded(x, y, w, h, radius) {
  const [a, b, c, d] = Array.isArray(radius) ? radius : Array(4).fill(Math.min(radius, w / 2, h / 2));
  const arc = (r, dx, dy) => `a${r} ${r} 0 0 1 ${dx * r} ${dy * r}`;
  return (
    `M${x + a} ${y}H${x + w - b}${arc(b, 1, 1)}V${y + h - c}${arc(c, -1, 1)}` +
    `H${x + d}${arc(d, -1, -1)}V${y + a}${arc(a, 1, -1)}z`
  );
}

/** Each takes the picture's width and height and the entry's "with", and gives markup. */
export const stock = {
  /** A rectangle, pill or disc, with or without a border and an icon. */
  box(w, h, { colour = 'none', alpha = 1, radius = 10, border, borderWidth = 2, icon, iconSize, iconColour = 'white' }) {
    const inset = border ? borderWidth / 2 : 0;
    const outline = rounded(inset, inset, w - 2 * inset, h - 2 * inset, radius);
    const stroke = border ? ` stroke="${colourOf(border)}" stroke-width="${borderWidth}"` : '';
    return (
      `<path d="${outline}" fill="${colourOf(colour)}" fill-opacity="${alpha}"${stroke}/>` +
      iconAt(icon, w / 2, h / 2, iconSize ?? 0.6 * Math.min(w, h), iconColour)
    );
  },

  button(w, h, { colour, lip = lipOf(colour), radius = 10, icon, iconSize, iconColour = 'white' }) {
    const face = h - lipHeight;
    return (
      `<path class="lip" d="${rounded(0, lipHeight, w, face, radius)}" fill="${colourOf(lip)}"/>` +
      `<g class="face"><path d="${rounded(0, 0, w, face, radius)}" fill="${colourOf(colour)}"/>` +
      `${iconAt(icon, w / 2, face / 2, iconSize ?? 0.6 * Math.min(w, face), iconColour)}</g>`
    );
  },

  icon: (w, h, { icon, colour = 'white', iconSize = Math.min(w, h) }) => iconAt(icon, w / 2, h / 2, iconSize, colour),

  /** The opaque ocean with the faint globe rising in it. */
  backdrop: (w, h) =>
    `<rect width="${w}" height="${h}" fill="url(#ocean)"/>` +
    `<use href="#globe-faint" transform="translate(${w / 2} ${0.48 * h + 0.94 * w}) scale(${(0.94 * w) / 100})"/>`,
};
