// Walks the baked question bank and name files: whatever a question or a computer opponent refers to must be there.

import fs from 'node:fs';
import path from 'node:path';
import { languages, readTable } from '../bake/geography/tables.js';
import { root } from '../bake/oven.js';

const categories = ['flags', 'inversed_flags', 'localization', 'capitals', 'photos'];
const trainingRanges = [[0, 35], [35, 65], [65, 100]];
const longestTraining = 15;
const botCountries = ['br', 'ca', 'de', 'es', 'fi', 'fr', 'gb', 'it', 'no', 'se', 'tr', 'us'];
const lastPeoplePhoto = 500;

/** Seats of government that are not the capital asked for, and so would be a second right answer. */
const otherSeats = [
  'bi-bujumbura', 'bj-cotonou', 'ci-abidjan', 'cl-valparaiso', 'de-bonn', 'id-nusantara', 'kr-sejong', 'me-cetinje',
  'my-putrajaya', 'nl-the-hague', 'sd-port-sudan', 'tz-dar-es-salaam',
];

const faults = new Set();
const check = (holds, fault) => holds || faults.add(fault);
const distinct = (list) => new Set(list).size === list.length;

const baked = (file) => path.join(root, 'build/assets', file);
const readJson = (file) => JSON.parse(fs.readFileSync(baked(file), 'utf8'));
const checkExists = (file) => check(fs.existsSync(baked(file)), `${file} is missing`);

const { version, questions } = readJson('server/questions.json');
const similarFlags = readTable('similar_flags').map((row) => row.codes.split(' '));
const nameLists = (prefix) => languages.map((language) => ({ language, ...readJson(`${prefix}${language}.json`) }));
const countries = nameLists('data/countries/country_');
const cities = nameLists('data/cities/cities_');

function checkNamed(lists, codes) {
  for (const { language, content } of lists) {
    for (const code of codes) check(content[code], `${code} has no name in ${language}`);
    check(distinct(codes.map((code) => content[code])), `two of ${codes.join(' ')} read the same in ${language}`);
  }
}

function checkCountries() {
  for (const list of [...countries, ...cities]) check(list.version === version, `a list in ${list.language} is stale`);
  const codes = Object.keys(countries[0].content);
  checkNamed(countries, codes);
  for (const code of codes) {
    [`data/flags/${code}.png`, `data/flags/${code}@2x.png`, `images/flags/${code.toLowerCase()}.png`].forEach(checkExists);
  }
}

function checkQuestion({ id, type, question, answers, tips, country, difficulty }) {
  const require = (holds, fault) => check(holds, `question ${id} ${fault}`);
  require(answers.length === 4, 'does not have four answers');
  require(Number.isInteger(difficulty) && difficulty > 0 && difficulty <= 100, 'has no difficulty');
  require(type === 'photos' || question === country, 'is filed under another country');
  checkNamed(countries, [country]);
  checkNamed(type === 'capitals' ? cities : countries, answers);

  if (type === 'capitals') {
    require(answers[0].startsWith(`${country.toLowerCase()}-`), 'has a foreign city as its right answer');
    require(!answers.some((city) => otherSeats.includes(city)), 'offers another seat of government');
  } else {
    require(answers[0] === country, 'does not have its country as the right answer');
  }
  if (type.endsWith('flags')) {
    const meet = (group) => answers.filter((code) => group.includes(code)).length > 1;
    require(!similarFlags.some(meet), 'has flags that look alike');
  }
  if (type === 'localization') checkExists(`data/filled_countries/${question}.png`);
  if (type === 'photos') {
    checkExists(`server/${question}`);
    require(Number(path.basename(question, '.jpg')) > lastPeoplePhoto, 'would be shown as a photo of people');
    require(tips, 'does not name its place');
  }
}

function checkBank() {
  check(distinct(questions.map(({ id }) => id)), 'two questions share an id');
  questions.forEach(checkQuestion);
  for (const category of categories) {
    for (const [min, max] of trainingRanges) {
      const fits = ({ type, difficulty }) => type === category && difficulty >= min && difficulty <= max;
      check(questions.filter(fits).length >= longestTraining, `too few ${category} questions from ${min} to ${max}`);
    }
  }
}

function checkBots(country) {
  const rows = readJson(`data/bots/${country}.json`);
  check(rows.length >= 1000, `too few computer opponents in ${country}`);
  const homes = new Set();
  for (const [, name, ...rest] of rows) {
    const [city, secondName] = country === 'tr' ? rest.reverse() : rest;
    homes.add(city);
    for (const each of [name, secondName]) check(/^\w{6,15}$/.test(each), `${each} is not a valid user name`);
  }
  checkNamed(cities, [...homes]);
}

checkCountries();
checkBank();
botCountries.forEach(checkBots);
faults.forEach((fault) => console.error(`geography: ${fault}`));
process.exitCode = faults.size > 0 ? 1 : 0;
