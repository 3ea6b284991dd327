// Copies what needs no baking: the fonts, from their packages, and assets/data.

import fs from 'node:fs';
import path from 'node:path';
import { filesUnder, fromPackage, root } from '../oven.js';

const fonts = {
  'fonts-league-spartan': '/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf',
  'fonts-dejavu-core': '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf',
};

export async function bake(oven) {
  const copy = (from, to) => oven.job(to, { files: [from] }, (write) => write(to, fs.readFileSync(from)));
  for (const [packageName, file] of Object.entries(fonts)) {
    await copy(fromPackage(packageName, file), `fonts/${path.basename(file)}`);
  }
  const data = path.join(root, 'assets/data');
  for (const file of filesUnder(data)) await copy(path.join(data, file), `data/${file}`);
}
