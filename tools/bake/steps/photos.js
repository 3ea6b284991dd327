// Bakes the photos that the server hands out with photo questions.

import fs from 'node:fs';
import { inputs, loadSharp } from '../geography/jobs.js';
import { openQtArchive } from '../geography/qt_archive.js';
import { readTable } from '../geography/tables.js';
import { BakeError, fromPackage } from '../oven.js';

const sourcePackage = 'gcompris-qt-data';
const largestSide = 960;

/** Photos whose `file` begins with this lie as plain files in a package's collection folder. */
const plainFiles = { prefix: 'palapeli/', package: 'palapeli-data', folder: '/usr/share/palapeli/collection/' };

const isPlain = (file) => file.startsWith(plainFiles.prefix);
const plainFile = (file) => fromPackage(plainFiles.package, plainFiles.folder + file.slice(plainFiles.prefix.length));

/** Any other photo's `file` begins with the name of its archive. */
const archiveOf = (file) => fromPackage(sourcePackage, `/usr/share/gcompris-qt/rcc/${file.split('/')[0]}.rcc`);

export async function bake(oven) {
  const opened = new Map();
  function read(file) {
    if (isPlain(file)) return fs.readFileSync(plainFile(file));
    const archive = archiveOf(file);
    if (!opened.has(archive)) opened.set(archive, openQtArchive(archive));
    const content = opened.get(archive).get(`gcompris/src/activities/${file}`);
    if (!content) throw new BakeError(`this version of the package ${sourcePackage} has no photo ${file}`);
    return content();
  }

  const jobs = readTable('photos').map(({ number, file }) => {
    const source = isPlain(file) ? plainFile(file) : archiveOf(file);
    const files = [...inputs(import.meta.url, { modules: ['qt_archive'] }), source];
    return oven.job(number, { files, values: file }, async (write) => {
      const sharp = await loadSharp();
      const photo = sharp(read(file)).resize(largestSide, largestSide, { fit: 'inside', withoutEnlargement: true });
      write(`server/photos/${number}.jpg`, await photo.jpeg({ quality: 84 }).toBuffer());
    });
  });
  await Promise.all(jobs);
}
