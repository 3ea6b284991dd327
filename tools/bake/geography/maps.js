// Draws a country among its surroundings.

import { geoAzimuthalEqualArea, geoCentroid, geoDistance, geoPath } from 'd3-geo';
import sharp from 'sharp';
import { BakeError } from '../oven.js';
import { heartlandOf, polygonsOf, readLand, readOutlines } from './atlas.js';
import { palettePng } from './jobs.js';

const width = 900;
const height = 810;
const colours = { sea: '#A9D8F5', land: '#F4EEDC', border: '#B9AE92', asked: '#FF5A58', askedBorder: '#D93C3F' };

const earthRadiusKm = 6371;
const scaleShowing = (km) => (width * earthRadiusKm) / km;

const framing = {
  closest: scaleShowing(2300),
  farthest: scaleShowing(10000),
  /** The share of the frame that a country spans; a huge one may take more, rather than go beyond `wide`. */
  span: 0.44,
  hugeSpan: 0.88,
  wide: scaleShowing(7000),
  /** The shares of the frame that sea and foreign land must cover for the place to be recognised. */
  sea: 0.08,
  foreignLand: 0.11,
  zoomStep: 1.15,
};

/** In pixels: a country that covers less than `below` gets a ring round each group of islands. */
const ring = { below: 1000, margin: 32, groupReach: 190 };

const frame = (margin) => [
  [-margin, -margin],
  [width + margin, height + margin],
];

/** A projection centred on the shape, as close as lets the player tell where in the world it is. */
function frameOn(shape, roughLand) {
  const [longitude, latitude] = geoCentroid(shape);
  const projection = geoAzimuthalEqualArea().rotate([-longitude, -latitude]).fitSize([width, height], shape);
  const filling = projection.scale();
  projection.rotate(projection.invert([width / 2, height / 2]).map((degrees) => -degrees));
  projection.translate([width / 2, height / 2]).clipAngle(90).clipExtent(frame(0));

  const share = (object) => geoPath(projection).area(object) / (width * height);
  const recognisable = () => {
    const land = share(roughLand);
    return 1 - land >= framing.sea && land - share(shape) >= framing.foreignLand;
  };
  const huge = Math.min(filling * framing.hugeSpan, framing.wide);
  projection.scale(Math.min(Math.max(filling * framing.span, huge), framing.closest));
  while (projection.scale() > framing.farthest && !recognisable()) {
    projection.scale(projection.scale() / framing.zoomStep);
  }
  // Clipped beyond the frame, so that no border is drawn along its edge.
  return projection.clipExtent(frame(10));
}

function ringsRound(outline, path) {
  if (path.area(outline) >= ring.below) return [];
  const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);
  const islands = polygonsOf(outline).map(path.bounds).filter((corners) => corners.flat().every(Number.isFinite));
  const groups = [];
  for (const corners of islands) {
    const group = groups.find((points) => distance(points[0], corners[0]) < ring.groupReach);
    if (group) group.push(...corners);
    else groups.push(corners);
  }
  return groups.map((points) => {
    const middle = (values) => (Math.min(...values) + Math.max(...values)) / 2;
    const centre = [0, 1].map((axis) => middle(points.map((point) => point[axis])));
    return { centre, radius: Math.max(...points.map((point) => distance(point, centre))) + ring.margin };
  });
}

/** A circle on the globe that holds the polygon, by which what is out of sight is skipped. */
function withBounds(polygon) {
  const centre = geoCentroid(polygon);
  const radius = polygon.coordinates[0].reduce((most, point) => Math.max(most, geoDistance(centre, point)), 0);
  return { polygon, centre, radius };
}

export class MapMaker {
  #outlines;
  #pieces;
  #roughLand;

  /** Maps are drawn from the atlas file `detailed` and framed with the quicker `rough` one. */
  constructor({ detailed, rough }) {
    this.#outlines = readOutlines(detailed);
    this.#pieces = [...this.#outlines.values()].flatMap(polygonsOf).map(withBounds);
    this.#roughLand = readLand(rough);
  }

  /** The PNG of the country with this alpha-3 code. */
  draw(alpha3) {
    const outline = this.#outlines.get(alpha3);
    const projection = frameOn(heartlandOf(outline), this.#roughLand);
    const path = geoPath(projection).digits(1);
    if (!(path.area(outline) > 0)) throw new BakeError(`the map of ${alpha3} does not show the country`);
    const land = this.#inSightOf(projection).map((polygon) => `<path d="${path(polygon) ?? ''}"/>`);
    const rings = ringsRound(outline, path).map(
      ({ centre: [x, y], radius }) => `<circle cx="${x}" cy="${y}" r="${radius}"/>`,
    );
    // A thick stroke makes dots of islands that are smaller than a pixel.
    const askedStroke =
      rings.length > 0 ? `stroke="${colours.asked}" stroke-width="8"` : `stroke="${colours.askedBorder}"`;
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}"
        stroke-width="2.4" stroke-linejoin="round" stroke-linecap="round">
      <rect width="100%" height="100%" fill="${colours.sea}"/>
      <g fill="${colours.land}" stroke="${colours.border}">${land.join('')}</g>
      <path d="${path(outline)}" fill="${colours.asked}" ${askedStroke}/>
      <g fill="none" stroke="${colours.asked}" stroke-width="7">${rings.join('')}</g>
    </svg>`;
    return sharp(Buffer.from(svg)).removeAlpha().png(palettePng).toBuffer();
  }

  #inSightOf(projection) {
    const middle = projection.invert([width / 2, height / 2]);
    const reach = geoDistance(middle, projection.invert([0, 0]));
    return this.#pieces
      .filter(({ centre, radius }) => geoDistance(middle, centre) - radius < reach)
      .map(({ polygon }) => polygon);
  }
}
