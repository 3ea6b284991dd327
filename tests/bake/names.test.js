// The names that the game shows for countries and cities.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readTable } from '../../tools/bake/geography/tables.js';

const rows = new Map([...readTable('countries'), ...readTable('cities')].map((row) => [row.code, row]));
const nameIn = (code, language) => rows.get(code)[language] || rows.get(code).en;

test('the usual form of each language, where the sources had another', () => {
  for (const [code, language, name] of [
    ['td-ndjamena', 'fr', "N'Djaména"],
    ['td-ndjamena', 'nl', "N'Djamena"],
    ['uz-samarkand', 'es', 'Samarcanda'],
    ['ru-yekaterinburg', 'es', 'Ekaterimburgo'],
    ['az-ganja', 'es', 'Ganja'],
    ['az-ganja', 'fr', 'Gandja'],
    ['az-ganja', 'de', 'Gandscha'],
    ['kw-kuwait-city', 'it', 'Kuwait City'],
    ['gh-accra', 'es', 'Acra'],
    ['md-chisinau', 'es', 'Chisináu'],
    ['mk-skopje', 'es', 'Skopie'],
    ['mw-lilongwe', 'es', 'Lilongüe'],
    ['ad-andorra-la-vella', 'es', 'Andorra la Vieja'],
    ['mm-naypyidaw', 'es', 'Naipyidó'],
    ['tn-tunis', 'pt', 'Tunes'],
    ['CI', 'en', 'Ivory Coast'],
  ]) {
    assert.equal(nameIn(code, language), name, `${code} in ${language}`);
  }
});

test('every correction is in the distilled tables', () => {
  for (const { code, languages, name } of readTable('name_corrections')) {
    assert.ok(rows.has(code), `${code} is neither a country nor a city`);
    for (const language of languages.split(' ')) assert.equal(nameIn(code, language), name, `${code} in ${language}`);
  }
});
