// Builds the question bank.

import { geoDistance } from 'd3-geo';
import { Chance } from './chance.js';
import { languages, readStates, readTable } from './tables.js';

/** A question's id is its category's base plus the country's ISO number or the photo's number, so it never moves. */
const idBase = { flags: 1000, inversed_flags: 2000, localization: 3000, capitals: 4000, photos: 5000 };

const answerCount = 4;
const wrongCount = answerCount - 1;

/** Wrong countries are drawn among this many of the likeliest, and reach further only to even out how often each
 * country is offered. */
const shortlist = 6;

/** How many likeliest countries a state's questions may reach for, and what each place beyond the shortlist costs
 * against one offer too many or too few of some country. */
const reach = { states: 12, stretch: 0.5 };

/** Islands that a state's questions may always reach for. */
const islandsAtHand = 3;

/** A photo's wrong answers come from the countries of other photos, and from this many nearby states; each place
 * further from the photo's country costs this much against one offer too many or too few. */
const photoNeighbours = 4;
const photoStretch = 0.5;

/** Rounds of trying to even out the offers; each round that changes nothing ends the search. */
const rounds = 400;

/** The most questions that one chain of exchanges may pass through. */
const chainLength = 4;

/** What it costs, against one offer too many or too few of some country, that the right answer lies nearer the
 * other answers, or further from them, than its question was given. */
const offCentreCost = 12;

/** A state whose difficulty differs by this much counts as twice as far away. */
const fameGap = 30;

const remoteness = (place, other) =>
  geoDistance(place.centre, other.centre) * (1 + Math.abs(place.difficulty - other.difficulty) / fameGap);

/** The other states of the continent, those that a player would most readily take for `state` first. */
function rivalsOf(state, states) {
  return states
    .filter((other) => other !== state && other.continent === state.continent)
    .sort((a, b) => remoteness(state, a) - remoteness(state, b));
}

/** The first `count` of `list` that `fits`, trying earlier members first. */
function firstFitting(list, count, fits, chosen = []) {
  if (chosen.length === count) return fits(chosen) ? chosen : null;
  for (let index = 0; index < list.length; index++) {
    const found = firstFitting(list.slice(index + 1), count, fits, [...chosen, list[index]]);
    if (found) return found;
  }
  return null;
}

/**
 * The wrong answers of each of `picks` ({ right, candidates, cost }), chosen among its candidates, likeliest first.
 * A player who sees nothing of a question can still learn which countries are right most often when offered; so
 * each country is made a wrong answer about three times for each time that it is the right one, and every offered
 * country is then right about one time in four. The search lowers the sum of each country's offers too many or too
 * few, squared, plus `cost(place)` for each answer taken from that place of its candidates, plus `setCost(answers,
 * index)` for the answers of `picks[index]` taken together. `fits(answers)` rules out sets of answers that give the
 * right one away.
 */
export function drawWrongAnswers(picks, seed, fits = () => true, setCost = () => 0) {
  const chance = new Chance(seed);
  const rightCount = new Map();
  for (const { right } of picks) rightCount.set(right, (rightCount.get(right) ?? 0) + 1);
  const excess = new Map();
  const excessOf = (code) => excess.get(code) ?? -wrongCount * (rightCount.get(code) ?? 0);
  const offer = (code, change) => excess.set(code, excessOf(code) + change);
  const placeCost = (index, code) => picks[index].cost(picks[index].candidates.indexOf(code));
  const withAnswer = (index, slot, code) => [
    picks[index].right,
    ...wrong[index].map((each, at) => (at === slot ? code : each)),
  ];

  const wrong = picks.map(({ right, candidates }) => {
    const likeliest = [...chance.shuffled(candidates.slice(0, shortlist)), ...candidates.slice(shortlist)];
    const chosen =
      firstFitting(likeliest, wrongCount, (codes) => fits([right, ...codes])) ?? likeliest.slice(0, wrongCount);
    chosen.forEach((code) => offer(code, 1));
    return chosen;
  });
  const order = chance.shuffled(picks.map((_, index) => index));

  /** Makes the one change of an answer that lowers the sum most, if any does. */
  function improve(index, slot) {
    const current = wrong[index][slot];
    const saving =
      2 * excessOf(current) - 1 + placeCost(index, current) + setCost(withAnswer(index, slot, current), index);
    let best = null;
    let bestChange = 0;
    for (const candidate of picks[index].candidates) {
      if (wrong[index].includes(candidate)) continue;
      const answers = withAnswer(index, slot, candidate);
      const change = 2 * excessOf(candidate) + 1 + placeCost(index, candidate) + setCost(answers, index) - saving;
      if (change >= bestChange || !fits(answers)) continue;
      best = candidate;
      bestChange = change;
    }
    if (best === null) return false;
    offer(current, -1);
    offer(best, 1);
    wrong[index][slot] = best;
    return true;
  }

  /** Where no one change helps, a chain may: one question offers B in place of A, another C in place of B, and so
   * on, until a country offered too often hands an offer on to one offered too seldom. Each fixed pair saves 2. */
  function passAlong() {
    for (const start of [...excess.keys()].filter((code) => excessOf(code) > 0)) {
      const reached = new Map([[start, { spent: 0 }]]);
      const through = new Set();
      let frontier = [start];
      for (let step = 0; step < chainLength && frontier.length > 0; step++) {
        const next = [];
        for (const code of frontier) {
          for (const index of order) {
            const slot = wrong[index].indexOf(code);
            if (slot < 0 || through.has(index)) continue;
            for (const candidate of picks[index].candidates) {
              if (reached.has(candidate) || wrong[index].includes(candidate)) continue;
              const answers = withAnswer(index, slot, candidate);
              const spent =
                reached.get(code).spent +
                placeCost(index, candidate) -
                placeCost(index, code) +
                setCost(answers, index) -
                setCost(withAnswer(index, slot, code), index);
              if (spent >= 2 || !fits(answers)) continue;
              reached.set(candidate, { from: code, index, slot, spent });
              through.add(index);
              if (excessOf(candidate) < 0) {
                for (let to = candidate; to !== start; to = reached.get(to).from) {
                  wrong[reached.get(to).index][reached.get(to).slot] = to;
                }
                offer(start, -1);
                offer(candidate, 1);
                return true;
              }
              next.push(candidate);
            }
          }
        }
        frontier = next;
      }
    }
    return false;
  }

  for (let round = 0; round < rounds; round++) {
    let changed = false;
    for (const index of order) {
      for (let slot = 0; slot < wrongCount; slot++) changed = improve(index, slot) || changed;
    }
    if (!changed && !passAlong()) break;
  }
  return wrong;
}

/** No two answers in one of the groups `keptApart`. */
const keptApartIn = (keptApart) => (answers) =>
  !keptApart.some((group) => answers.filter((code) => group.includes(code)).length > 1);

/** An island among mainland states, or a mainland state among islands, stands out by its outline alone: a question
 * has no island or at least two. Where a region has too few islands for that, the rule gives way. */
const noLoneIsland = (islands) => (answers) => answers.filter((code) => islands.has(code)).length !== 1;

/** Wrong answers are drawn near the right one, so the right one would most often lie amid the others, and a player
 * who knows where countries lie, but not the flag or the place in a photo, could pick it for that alone. So each
 * question is given by chance how many of its wrong answers should lie nearer the other answers than the right one
 * does, none, one, two or all three, each as often; a set of answers that misses it costs `offCentreCost`. */
function offCentre(centreOf, seed, count) {
  const chance = new Chance(`${seed} off centre`);
  const nearerBy = Array.from({ length: count }, () => chance.between(0, wrongCount));
  const spread = (answers, code) =>
    answers.reduce((sum, other) => sum + geoDistance(centreOf(code), centreOf(other)), 0);
  return (answers, index) => {
    const own = spread(answers, answers[0]);
    const others = answers.slice(1).map((code) => spread(answers, code));
    const nearer = others.filter((each) => each < own).length;
    const level = others.filter((each) => each === own).length;
    return nearer <= nearerBy[index] && nearerBy[index] <= nearer + level ? 0 : offCentreCost;
  };
}

/** Each state's likeliest rivals, then the states that have it among their own likeliest, then enough islands
 * to make a question with two of them. */
function candidatesOf(states, islands) {
  const likeliest = states.map((state) => rivalsOf(state, states).slice(0, reach.states));
  return states.map((state, index) => {
    const own = likeliest[index];
    const chosenBy = states.filter((other, at) => likeliest[at].slice(0, shortlist).includes(state));
    const nearIslands = rivalsOf(state, states).filter(({ code }) => islands.has(code)).slice(0, islandsAtHand);
    return [...new Set([...own, ...chosenBy, ...nearIslands])].map(({ code }) => code);
  });
}

function countryQuestions(type, states, keptApart, islands, placeUnseen) {
  const candidates = candidatesOf(states, islands);
  const picks = states.map((state, index) => ({
    right: state.code,
    candidates: candidates[index],
    cost: (place) => Math.max(0, Math.min(place, reach.states) + 1 - shortlist) * reach.stretch,
  }));
  const apart = keptApartIn(keptApart);
  const islandsApart = noLoneIsland(islands);
  const possible = picks.map(({ right, candidates }) =>
    Boolean(firstFitting(candidates, wrongCount, (codes) => islandsApart([right, ...codes]))));
  const fits = (answers) =>
    apart(answers) && (islandsApart(answers) || !possible[states.findIndex((state) => state.code === answers[0])]);
  const byCode = new Map(states.map((state) => [state.code, state]));
  const spreadCost = placeUnseen ? offCentre((code) => byCode.get(code).centre, type, states.length) : undefined;
  const wrong = drawWrongAnswers(picks, type, fits, spreadCost);
  return states.map((state, index) => ({
    id: idBase[type] + state.number,
    type,
    question: state.code,
    answers: [state.code, ...wrong[index]],
    country: state.code,
    difficulty: state.difficulty,
  }));
}

function capitalQuestion(state, states) {
  const foreignCapitals = rivalsOf(state, states).map((rival) => rival.capital).filter(Boolean);
  const answers = [state.capital, ...state.otherCities, ...foreignCapitals].slice(0, answerCount);
  return {
    id: idBase.capitals + state.number,
    type: 'capitals',
    question: state.code,
    answers: answers.map((city) => city.code),
    country: state.code,
    difficulty: state.capitalDifficulty,
  };
}

/** A photo's wrong answers are drawn among the other photos' countries, where a player has as much cause to expect
 * one as another, and among its country's neighbours; never among `alsoFits`, countries where the place could as
 * well be. */
function photoQuestions(photos, states) {
  const byCode = new Map(states.map((state) => [state.code, state]));
  const photoCountries = [...new Set(photos.map((photo) => photo.country))];
  const picks = photos.map((photo) => {
    const home = byCode.get(photo.country);
    const ruledOut = [photo.country, ...photo.alsoFits.split(' ')];
    const neighbours = rivalsOf(home, states).map(({ code }) => code).filter((code) => !ruledOut.includes(code));
    const nearFirst = (a, b) => remoteness(home, byCode.get(a)) - remoteness(home, byCode.get(b));
    const candidates = [...new Set([...photoCountries, ...neighbours.slice(0, photoNeighbours)])]
      .filter((code) => !ruledOut.includes(code))
      .sort(nearFirst);
    return { right: photo.country, candidates, cost: (place) => place * photoStretch };
  });
  const spreadCost = offCentre((code) => byCode.get(code).centre, 'photos', photos.length);
  const wrong = drawWrongAnswers(picks, 'photos', undefined, spreadCost);
  return photos.map((photo, index) => ({
    id: idBase.photos + Number(photo.number),
    type: 'photos',
    question: `photos/${photo.number}.jpg`,
    answers: [photo.country, ...wrong[index]],
    tips: Object.fromEntries(languages.filter((language) => photo[language]).map((code) => [code, photo[code]])),
    country: photo.country,
    difficulty: Number(photo.difficulty),
  }));
}

/** The ids of questions that are no longer asked but that stored games and reports may still name. */
export const retiredIds = () => readTable('retired_photos').map((row) => idBase.photos + Number(row.number));

/** Every question, by id. The first of a question's answers is the right one. */
export function questionBank() {
  const countries = new Map(readTable('countries').map((row) => [row.code, row]));
  const states = readStates().map((state) => {
    const { number, continent, longitude, latitude } = countries.get(state.code);
    return { ...state, number: Number(number), continent, centre: [Number(longitude), Number(latitude)] };
  });
  const similarFlags = readTable('similar_flags').map((row) => row.codes.split(' '));
  const islands = new Set(readTable('islands').map((row) => row.code));
  return [
    // A flag shows nothing of where its state lies; a map shows it, and a question that names the state asks for
    // the flag, not the place.
    ...countryQuestions('flags', states, similarFlags, islands, true),
    ...countryQuestions('inversed_flags', states, similarFlags, islands, false),
    ...countryQuestions('localization', states, [], islands, false),
    ...states.filter((state) => state.capital).map((state) => capitalQuestion(state, states)),
    ...photoQuestions(readTable('photos'), states),
  ].sort((a, b) => a.id - b.id);
}
