// The outlines of the world's countries.

import fs from 'node:fs';
import { geoArea, geoCentroid, geoCircle, geoDistance } from 'd3-geo';
import { feature, merge } from 'topojson-client';

/** Areas that the atlas draws apart from the state that they are recognised as part of. */
const partOf = { SOL: 'SOM', CYN: 'CYP' };

/** A piece of land belongs to the heartland when it has this share of the area and lies within this many radians. */
const heartland = { share: 0.01, reach: 0.8 };

const readJson = (file) => JSON.parse(fs.readFileSync(file, 'utf8'));

export const polygonsOf = (outline) => outline.coordinates.map((coordinates) => ({ type: 'Polygon', coordinates }));

/** The Vatican is smaller than the atlas's grid and comes as a point: it becomes a disc of about its size. */
function withSomeArea(outline) {
  if (geoArea(outline) > 0) return outline;
  const disc = geoCircle().center(outline.coordinates[0][0][0]).radius(0.004)();
  return { type: 'MultiPolygon', coordinates: [disc.coordinates] };
}

/** A map from alpha-3 code to MultiPolygon. */
export function readOutlines(file) {
  const topology = readJson(file);
  const pieces = new Map();
  for (const geometry of topology.objects.countries.geometries) {
    const code = partOf[geometry.properties.a3] ?? geometry.properties.a3;
    pieces.set(code, [...(pieces.get(code) ?? []), geometry]);
  }
  return new Map([...pieces].map(([code, geometries]) => [code, withSomeArea(merge(topology, geometries))]));
}

/** All land as one shape. */
export function readLand(file) {
  const topology = readJson(file);
  return feature(topology, topology.objects.land);
}

/** A country without its specks and overseas lands. */
export function heartlandOf(outline) {
  const polygons = polygonsOf(outline).sort((a, b) => geoArea(b) - geoArea(a));
  const centre = geoCentroid(polygons[0]);
  const leastArea = geoArea(outline) * heartland.share;
  const kept = polygons.filter(
    (polygon) => geoArea(polygon) >= leastArea && geoDistance(centre, geoCentroid(polygon)) < heartland.reach,
  );
  return { type: 'MultiPolygon', coordinates: kept.map((polygon) => polygon.coordinates) };
}
