// Reads the tables under assets/geography.

import fs from 'node:fs';
import path from 'node:path';
import { root } from '../oven.js';

export const languages = ['da', 'de', 'en', 'es', 'fi', 'fr', 'it', 'nl', 'pt', 'sv'];

/** Raise this whenever a name or a code changes: games holding older name lists then download them again. */
export const namesVersion = 4;

export const tableFile = (name) => path.join(root, 'assets/geography', `${name}.tsv`);

/** The rows of a table, as objects keyed by its first line. */
export function readTable(name) {
  const lines = fs.readFileSync(tableFile(name), 'utf8').split('\n').filter(Boolean);
  const [columns, ...rows] = lines.map((line) => line.split('\t'));
  return rows.map((cells) => Object.fromEntries(columns.map((column, index) => [column, cells[index] ?? ''])));
}

export const withoutAccents = (text) => text.normalize('NFD').replace(/\p{M}/gu, '').replaceAll('ø', 'o');

/** The code of a city: "br-sao-paulo" for ("BR", "São Paulo"). */
export const cityCode = (country, englishName) =>
  withoutAccents(`${country} ${englishName}`).toLowerCase().replaceAll("'", '').replaceAll(' ', '-');

/** The states that questions are asked about. `capital` is null where no question may ask for it. */
export function readStates() {
  return readTable('states').map((row) => {
    const city = (name) => ({ code: cityCode(row.code, name), name });
    return {
      code: row.code,
      difficulty: Number(row.difficulty),
      capitalDifficulty: Number(row.capitalDifficulty),
      capital: row.capital ? city(row.capital) : null,
      otherCities: row.otherCities.split(', ').filter(Boolean).map(city),
    };
  });
}

export const citiesOf = (state) => [state.capital, ...state.otherCities].filter(Boolean);
