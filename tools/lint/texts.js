// Checks that every language has every text with the English placeholders, and that the game uses every key.

import fs from 'node:fs';
import path from 'node:path';
import { languages } from '../bake/geography/tables.js';
import { filesUnder, root } from '../bake/oven.js';

const read = (...parts) => fs.readFileSync(path.join(root, ...parts), 'utf8');
const textsOf = (language) => JSON.parse(read('build/assets/data/localizable', `${language}.json`));

/** In order, since they are filled in order. A bare "@" stands for a number. */
const placeholdersOf = (text) => (text.match(/%@username|%.|@/g) ?? []).join(' ');

const sources = filesUnder(path.join(root, 'src'))
  .filter((file) => /\.(h|cpp)$/.test(file))
  .map((file) => read('src', file))
  .join('\n');
const english = textsOf('en');
const faults = [];

for (const key of Object.keys(english)) {
  if (!sources.includes(`"${key}"`)) faults.push(`the game never uses ${key}`);
}
for (const [, key] of sources.matchAll(/\b(?:text|texts_?\.string)\(\s*"([A-Z][^"]*)"\s*[,)]/g)) {
  if (!(key in english)) faults.push(`en lacks ${key}`);
}

for (const language of languages) {
  if (!fs.existsSync(path.join(root, 'assets/texts', language))) {
    faults.push(`there are no texts in ${language}`);
    continue;
  }
  const texts = textsOf(language);
  for (const key of Object.keys({ ...english, ...texts })) {
    if (!(key in english)) faults.push(`${language} has ${key}, which English lacks`);
    else if (!texts[key]) faults.push(`${language} lacks ${key}`);
    else if (placeholdersOf(texts[key]) !== placeholdersOf(english[key])) {
      faults.push(`${language} has other placeholders than English in ${key}`);
    }
  }
}

faults.forEach((fault) => console.error(`texts: ${fault}`));
process.exitCode = faults.length > 0 ? 1 : 0;
