// Makes up the names of the computer opponents.

import { BakeError } from '../oven.js';
import { Chance } from './chance.js';
import { citiesOf, readStates, readTable } from './tables.js';

const rowCount = 1000;
const userNameLength = { min: 6, max: 15 };
const attempts = 1000;

const initial = (chance) => chance.pick('abcdfghklmnprstv');
const birthYear = (chance) => String(chance.between(1968, 2006));
const tags = ['geo', 'maps', 'quiz', 'atlas', 'globe', 'go', 'pro', 'xo'];

/** The ways in which people turn a given name into a user name. */
const habits = [
  (name) => name,
  (name, chance) => name + initial(chance).toUpperCase(),
  (name, chance) => name + chance.between(1, 99),
  (name, chance) => name + birthYear(chance).slice(2),
  (name, chance) => name.toLowerCase() + birthYear(chance),
  (name, chance) => `${name.toLowerCase()}_${initial(chance)}`,
  (name, chance) => `${name.toLowerCase()}_${birthYear(chance).slice(2)}`,
  (name, chance) => `${initial(chance)}_${name.toLowerCase()}`,
  (name, chance) => `${name}_${chance.pick(tags)}`,
];

function freshUserName(givenName, chance, taken) {
  for (let attempt = 0; attempt < attempts; attempt++) {
    const name = chance.pick(habits)(givenName, chance);
    if (name.length < userNameLength.min || name.length > userNameLength.max || taken.has(name.toLowerCase())) continue;
    taken.add(name.toLowerCase());
    return name;
  }
  throw new BakeError(`the user names made of ${givenName} are used up: add given names beside it`);
}

function rowsOf(state, nameLists) {
  const chance = new Chance(state.code);
  const taken = new Set();
  return Array.from({ length: rowCount }, () => {
    const { gender, names } = chance.pick(nameLists);
    const givenName = chance.pick(names.split(' '));
    const [name, secondName] = [freshUserName(givenName, chance, taken), freshUserName(givenName, chance, taken)];
    const city = chance.pick(citiesOf(state)).code;
    // The game reads the Turkish file with its last two columns swapped.
    return state.code === 'TR' ? [gender, name, secondName, city] : [gender, name, city, secondName];
  });
}

/** Pairs of a country code and the rows of its name file. */
export function botFiles() {
  const givenNames = readTable('given_names');
  return readStates().flatMap((state) => {
    const nameLists = givenNames.filter((row) => row.country === state.code);
    return nameLists.length > 0 ? [[state.code, rowsOf(state, nameLists)]] : [];
  });
}
