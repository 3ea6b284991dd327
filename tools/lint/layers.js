// Checks that includes run one way between the layers, that libraries stay in their folders, and that each
// header says what it is for.

import fs from 'node:fs';
import path from 'node:path';
import { filesUnder, root } from '../bake/oven.js';

const belowFeatures = ['rules', 'engine', 'services', 'ui'];

/** The other features that a feature may include. */
const featureUses = {
  signin: [],
  duel: ['lives'],
  lives: [],
  home: ['duel', 'lives'],
  friends: ['duel', 'lives'],
  account: ['lives'],
  training: ['duel'],
  tutorial: ['duel'],
  stats: ['duel'],
};
const features = Object.keys(featureUses).map((name) => `features/${name}`);

const allowed = {
  rules: [],
  engine: [],
  services: ['rules', 'engine'],
  ui: ['rules', 'engine', 'services'],
  ...Object.fromEntries(
    Object.entries(featureUses).map(([name, uses]) => [
      `features/${name}`,
      [...belowFeatures, ...uses.map((used) => `features/${used}`)],
    ]),
  ),
  app: [...belowFeatures, ...features],
  server: ['rules'],
  desktop: [...belowFeatures, ...features, 'app', 'server'],
};

/** Libraries, and the only sources that may include them. */
const confined = [
  { header: /^Q/, within: /^(desktop|engine\/drawing)\// },
  { header: /^boost\//, within: /^server\/shell\// },
  { header: /^SDL/, within: /^desktop\// },
  { header: /^box2d\//, within: /^engine\/physics/ },
  { header: /^nlohmann\//, within: /^(rules|services|server|desktop)\// },
];

const layerOf = (file) => file.match(/^(features\/)?[^/]+/)[0];

const faults = [];
for (const file of filesUnder(path.join(root, 'src')).filter((name) => /\.(h|cpp)$/.test(name))) {
  const text = fs.readFileSync(path.join(root, 'src', file), 'utf8');
  const layer = layerOf(file);
  if (file.endsWith('.h') && !text.startsWith('//')) faults.push(`src/${file}: does not say what it is for`);
  for (const [, bracket, header] of text.matchAll(/^#include (["<])([^">]+)/gm)) {
    const wrong =
      bracket === '"'
        ? layerOf(header) !== layer && !allowed[layer]?.includes(layerOf(header))
        : confined.some((library) => library.header.test(header) && !library.within.test(file));
    if (wrong) faults.push(`src/${file}: may not include ${header}`);
  }
}
faults.forEach((fault) => console.error(fault));
process.exitCode = faults.length > 0 ? 1 : 0;
