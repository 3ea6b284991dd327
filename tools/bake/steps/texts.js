// Merges assets/texts/<language>/<area>.json into one table for each language.

import path from 'node:path';
import { Owners, readJson } from '../json.js';
import { BakeError, filesUnder, root } from '../oven.js';

const folder = path.join(root, 'assets/texts');

function merge(language, areas) {
  const owners = new Owners();
  const table = {};
  for (const area of areas) {
    const source = `${language}/${area}`;
    for (const [key, text] of Object.entries(readJson(path.join(folder, source)))) {
      if (typeof text !== 'string') throw new BakeError(`${key} in ${source} is not a text`);
      owners.claim(`the text ${key}`, source);
      table[key] = text;
    }
  }
  return table;
}

export async function bake(oven) {
  const sources = filesUnder(folder).filter((file) => /^[^/]+\/[^/]+\.json$/.test(file));
  for (const language of new Set(sources.map(path.dirname))) {
    const own = sources.filter((file) => path.dirname(file) === language);
    const areas = own.map((file) => path.basename(file));
    await oven.job(language, { files: own.map((file) => path.join(folder, file)) }, (write) =>
      write(`data/localizable/${language}.json`, JSON.stringify(merge(language, areas))),
    );
  }
}
