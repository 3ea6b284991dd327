// Builds the question bank.

import { geoDistance } from 'd3-geo';
import { Chance } from './chance.js';
import { readStates, readTable } from './tables.js';

/** A question's id is its category's base plus the country's ISO number or the photo's number, so it never moves. */
const idBase = { flags: 1000, inversed_flags: 2000, localization: 3000, capitals: 4000, photos: 5000 };

const answerCount = 4;

/** Wrong countries are drawn among this many of the likeliest. */
const shortlist = 6;

/** A state whose difficulty differs by this much counts as twice as far away. */
const fameGap = 30;

/** The other states of the continent, those that a player would most readily take for `state` first. */
function rivalsOf(state, states) {
  const remoteness = (other) =>
    geoDistance(state.centre, other.centre) * (1 + Math.abs(state.difficulty - other.difficulty) / fameGap);
  return states
    .filter((other) => other !== state && other.continent === state.continent)
    .sort((a, b) => remoteness(a) - remoteness(b));
}

/** The state's code and three rivals' codes, no two of them in one of the groups `keptApart`. */
function countryAnswers(type, state, rivals, keptApart) {
  const likeliest = new Chance(type + state.code).shuffled(rivals.slice(0, shortlist));
  const answers = [state.code];
  for (const { code } of [...likeliest, ...rivals.slice(shortlist)]) {
    const clashes = keptApart.some((group) => group.includes(code) && answers.some((other) => group.includes(other)));
    if (!clashes) answers.push(code);
    if (answers.length === answerCount) break;
  }
  return answers;
}

function capitalAnswers(state, rivals) {
  const foreignCapitals = rivals.map((rival) => rival.capital).filter(Boolean);
  return [state.capital, ...state.otherCities, ...foreignCapitals].slice(0, answerCount).map((city) => city.code);
}

function questionsAbout(state, states, similarFlags) {
  const rivals = rivalsOf(state, states);
  const question = (type, answers, difficulty) => ({
    id: idBase[type] + state.number,
    type,
    question: state.code,
    answers,
    country: state.code,
    difficulty,
  });
  const countryQuestion = (type, keptApart) =>
    question(type, countryAnswers(type, state, rivals, keptApart), state.difficulty);
  return [
    countryQuestion('flags', similarFlags),
    countryQuestion('inversed_flags', similarFlags),
    countryQuestion('localization', []),
    ...(state.capital ? [question('capitals', capitalAnswers(state, rivals), state.capitalDifficulty)] : []),
  ];
}

const photoQuestion = (photo) => ({
  id: idBase.photos + Number(photo.number),
  type: 'photos',
  question: `photos/${photo.number}.jpg`,
  answers: [photo.country, ...photo.wrong.split(' ')],
  tips: photo.place,
  country: photo.country,
  difficulty: Number(photo.difficulty),
});

/** Every question, by id. The first of a question's answers is the right one. */
export function questionBank() {
  const countries = new Map(readTable('countries').map((row) => [row.code, row]));
  const states = readStates().map((state) => {
    const { number, continent, longitude, latitude } = countries.get(state.code);
    return { ...state, number: Number(number), continent, centre: [Number(longitude), Number(latitude)] };
  });
  const similarFlags = readTable('similar_flags').map((row) => row.codes.split(' '));
  return [
    ...states.flatMap((state) => questionsAbout(state, states, similarFlags)),
    ...readTable('photos').map(photoQuestion),
  ].sort((a, b) => a.id - b.id);
}
