// Renders the drawings of assets/pictures at every density that the game looks for.

import path from 'node:path';
import { BakeError } from '../oven.js';
import { catalogue } from '../pictures/catalogue.js';
import { documentOf } from '../pictures/drawing.js';
import { Shapes } from '../pictures/shapes.js';

const renderer = ['steps/pictures.js', 'pictures/drawing.js', 'pictures/globes.js'].map((file) => `tools/bake/${file}`);

/** The files of a picture, each with its pixels to the unit. */
function densitiesOf(name) {
  const extension = path.extname(name);
  const stem = name.slice(0, -extension.length);
  // The game asks for such a name as it stands on every device, so its one file has to be sharp on all of them.
  if (stem.endsWith('@2x')) return [[name, 4]];
  const scales = stem.endsWith('_iPad') ? [1, 2] : [1, 2, 4];
  return scales.map((scale) => [scale === 1 ? name : `${stem}@${scale}x${extension}`, scale]);
}

function isOpaque(pixels) {
  for (let alpha = 3; alpha < pixels.length; alpha += 4) {
    if (pixels[alpha] !== 255) return false;
  }
  return true;
}

async function render(document, file) {
  const { default: sharp } = await import('sharp');
  try {
    const { data, info } = await sharp(Buffer.from(document)).raw().toBuffer({ resolveWithObject: true });
    const image = sharp(data, { raw: { width: info.width, height: info.height, channels: 4 } });
    // The game copies a picture without an alpha channel, where it would have to blend one with it.
    if (isOpaque(data)) image.removeAlpha();
    return await (file.endsWith('.jpg') ? image.jpeg({ quality: 90 }) : image.png()).toBuffer();
  } catch (error) {
    throw new BakeError(`${file}: ${error.message}`);
  }
}

export async function bake(oven) {
  const shapes = new Shapes();
  await Promise.all(
    catalogue().map(([name, drawing]) => {
      const needed = shapes.neededBy(drawing.body, name);
      return oven.job(name, { files: renderer, values: [drawing, needed] }, async (write) => {
        const definitions = await shapes.definitions(needed);
        for (const [file, scale] of densitiesOf(name)) {
          write(file, await render(documentOf(drawing, definitions, scale), file));
        }
      });
    }),
  );
}
