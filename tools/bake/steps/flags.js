// Bakes every country's flag: large for the questions, small for beside a player's name.

import { inputs, loadSharp, palettePng } from '../geography/jobs.js';
import { readTable } from '../geography/tables.js';
import { fromPackage } from '../oven.js';

/** These keep their shape, between clear margins: all flag pictures are 4 by 3. */
const squareFlags = ['CH', 'VA'];

const largeWidth = 800;

const widthsByFile = (code) => ({
  [`data/flags/${code}@2x.png`]: largeWidth,
  [`data/flags/${code}.png`]: largeWidth / 2,
  [`images/flags/${code.toLowerCase()}.png`]: 160,
});

export async function bake(oven) {
  const jobs = readTable('countries').map(({ code }) => {
    const shape = squareFlags.includes(code) ? '1x1' : '4x3';
    const source = fromPackage('flag-icons', `node_modules/flag-icons/flags/${shape}/${code.toLowerCase()}.svg`);
    return oven.job(code, { files: [...inputs(import.meta.url), source] }, async (write) => {
      const sharp = await loadSharp();
      for (const [file, width] of Object.entries(widthsByFile(code))) {
        const flag = sharp(source).resize(width, (width * 3) / 4, { fit: 'contain', background: '#0000' });
        write(file, await flag.png(palettePng).toBuffer());
      }
    });
  });
  await Promise.all(jobs);
}
