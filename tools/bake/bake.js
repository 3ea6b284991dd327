// Turns the sources under assets/ into the files that the game and the server read, under build/assets.
// Usage: node tools/bake/bake.js [STEP...]. Each file in steps/ is a step: it exports `bake(oven)`.

import path from 'node:path';
import { BakeError, Oven, filesUnder, root } from './oven.js';

const out = path.join(root, 'build/assets');
const known = filesUnder(path.join(root, 'tools/bake/steps')).map((file) => path.basename(file, '.js'));
const wanted = process.argv.length > 2 ? process.argv.slice(2) : known;

try {
  for (const step of wanted) {
    if (!known.includes(step)) throw new BakeError(`no step "${step}"; there are ${known.join(', ')}`);
    const oven = new Oven(out, step);
    await (await import(`./steps/${step}.js`)).bake(oven);
    oven.close();
    if (oven.baked > 0) console.log(`baked ${oven.baked} files (${step})`);
  }
} catch (error) {
  if (!(error instanceof BakeError)) throw error;
  console.error(`bake: ${error.message}`);
  process.exit(1);
}
