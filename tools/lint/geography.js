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
const isoCodesAndKosovo = 250;

/** Seats of government that are not the capital asked for, and so would be a second right answer. */
const otherSeats = [
  'bi-bujumbura', 'bj-cotonou', 'ci-abidjan', 'cl-valparaiso', 'de-bonn', 'id-nusantara', 'kr-sejong', 'me-cetinje',
  'my-putrajaya', 'nl-the-hague', 'sd-port-sudan', 'tz-dar-es-salaam',
];

const faults = new Set();
const check = (holds, fault) => holds || faults.add(fault);

const baked = (file) => path.join(root, 'build/assets', file);
const readJson = (file) => JSON.parse(fs.readFileSync(baked(file), 'utf8'));
const checkExists = (file) => check(fs.existsSync(baked(file)), `${file} is missing`);

const { version, questions, retired } = readJson('server/questions.json');
const similarFlags = readTable('similar_flags').map((row) => row.codes.split(' '));
const nameLists = (prefix) => languages.map((language) => ({ language, ...readJson(`${prefix}${language}.json`) }));
const countries = nameLists('data/countries/country_');
const cities = nameLists('data/cities/cities_');

function checkNamed(lists, codes) {
  for (const { language, content } of lists) {
    const names = codes.map((code) => content[code]);
    codes.forEach((code, index) => {
      check(names[index], `${code} has no name in ${language}`);
      const first = names.indexOf(names[index]);
      check(first === index, `${codes[first]} and ${code} read the same in ${language}`);
    });
  }
}

function checkCountries() {
  for (const list of [...countries, ...cities]) check(list.version === version, `a list in ${list.language} is stale`);
  const codes = Object.keys(countries[0].content);
  check(codes.length === isoCodesAndKosovo, `there are ${codes.length} countries`);
  checkNamed(countries, codes);
  for (const code of codes) {
    checkExists(`data/flags/${code}.png`);
    checkExists(`data/flags/${code}@2x.png`);
    checkExists(`images/flags/${code.toLowerCase()}.png`);
  }
}

function checkQuestion({ id, type, question, answers, tips, country, difficulty }) {
  const demand = (holds, fault) => check(holds, `question ${id} ${fault}`);
  demand(answers.length === 4, 'does not have four answers');
  demand(Number.isInteger(difficulty) && difficulty > 0 && difficulty <= 100, 'has no difficulty');
  demand(type === 'photos' || question === country, 'is filed under another country');
  checkNamed(countries, [country]);
  checkNamed(type === 'capitals' ? cities : countries, answers);

  if (type === 'capitals') {
    demand(answers[0].startsWith(`${country.toLowerCase()}-`), 'has a foreign city as its right answer');
    demand(!answers.some((city) => otherSeats.includes(city)), 'offers another seat of government');
  } else {
    demand(answers[0] === country, 'does not have its country as the right answer');
  }
  if (type.endsWith('flags')) {
    const meet = (group) => answers.filter((code) => group.includes(code)).length > 1;
    demand(!similarFlags.some(meet), 'has flags that look alike');
  }
  if (type === 'localization') checkExists(`data/filled_countries/${question}.png`);
  if (type === 'photos') {
    checkExists(`server/${question}`);
    demand(Number(path.basename(question, '.jpg')) > lastPeoplePhoto, 'would be shown as a photo of people');
    demand(tips?.en, 'does not name its place');
  }
}

function checkBank() {
  check(new Set(questions.map(({ id }) => id)).size === questions.length, 'two questions share an id');
  for (const id of questions.map((question) => question.id).filter((id) => retired.includes(id))) {
    check(false, `question ${id} is asked although it was retired`);
  }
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
