// What the question bank offers a player who sees nothing of the question.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { geoDistance } from 'd3-geo';
import { drawWrongAnswers, questionBank } from '../../tools/bake/geography/questions.js';
import { languages, readTable } from '../../tools/bake/geography/tables.js';

const bank = questionBank();
const ofType = (type) => bank.filter((question) => question.type === type);
const byId = new Map(bank.map((question) => [question.id, question]));
const islands = new Set(readTable('islands').map((row) => row.code));
const centres = new Map(readTable('countries').map((row) => [row.code, [Number(row.longitude), Number(row.latitude)]]));

/** The share of questions that a player gets right by picking, blind, the offered answer that is right most often
 * when offered, ties broken at random. */
function blindScore(questions) {
  const offered = new Map();
  const right = new Map();
  const add = (map, code) => map.set(code, (map.get(code) ?? 0) + 1);
  for (const { answers } of questions) {
    answers.forEach((code) => add(offered, code));
    add(right, answers[0]);
  }
  let score = 0;
  for (const { answers } of questions) {
    const odds = answers.map((code) => (right.get(code) ?? 0) / offered.get(code));
    const best = Math.max(...odds);
    if (odds[0] === best) score += 1 / odds.filter((each) => each === best).length;
  }
  return score / questions.length;
}

test('no answer can be guessed blind much better than by chance', () => {
  for (const type of ['flags', 'inversed_flags', 'localization', 'photos']) {
    const score = blindScore(ofType(type));
    assert.ok(score <= 0.35, `${type}: ${(score * 100).toFixed(1)} % right blind`);
  }
});

/** The share of questions that a player gets right by picking the offered country that comes `place`-th, nearest
 * first, in how close it lies to the other three offered. */
function scoreByPlace(questions, place) {
  let score = 0;
  for (const { answers } of questions) {
    const spread = answers.map((code) =>
      answers.reduce((sum, other) => sum + geoDistance(centres.get(code), centres.get(other)), 0));
    const ranked = [...spread].sort((a, b) => a - b);
    const tied = spread.filter((each) => each === ranked[place]).length;
    if (spread[0] === ranked[place]) score += 1 / tied;
  }
  return score / questions.length;
}

test('the right country is not given away by lying amid the others', () => {
  // Wrong answers are drawn near the right one, so a player who knows where countries lie, but not the flag or the
  // place in the photo, would otherwise do well by picking the one in the middle. A map shows where it lies anyway.
  for (const type of ['flags', 'photos']) {
    for (let place = 0; place < 4; place++) {
      const score = scoreByPlace(ofType(type), place);
      assert.ok(score <= 0.35, `${type}, place ${place + 1}: ${(score * 100).toFixed(1)} % right blind`);
    }
  }
});

test('a country offered too often hands its offers on to one offered too seldom', () => {
  // Each of A, B, C and D is right once; left to themselves, all four questions would offer E and F.
  const picks = ['A', 'B', 'C', 'D'].map((right, index, all) => ({
    right,
    candidates: ['E', 'F', ...all.filter((code) => code !== right)],
    cost: () => 0,
  }));
  const offers = new Map();
  for (const wrong of drawWrongAnswers(picks, 'fixture')) {
    assert.equal(new Set(wrong).size, 3);
    for (const code of wrong) offers.set(code, (offers.get(code) ?? 0) + 1);
  }
  for (const code of ['A', 'B', 'C', 'D']) assert.equal(offers.get(code), 3, code);
  assert.equal(offers.get('E') ?? 0, 0);
  assert.equal(offers.get('F') ?? 0, 0);
});

test('an island is offered beside other islands, and never alone among mainland states', () => {
  const islandsAmong = (answers) => answers.filter((code) => islands.has(code));
  // Cyprus, Malta, São Tomé and Príncipe and Cape Verde, by flag, by name and on the map.
  for (const number of [196, 470, 678, 132]) {
    for (const base of [1000, 2000, 3000]) {
      const { answers } = byId.get(base + number);
      assert.ok(islandsAmong(answers).length >= 2, `${base + number} offers ${answers.join(' ')}`);
    }
  }
  for (const type of ['flags', 'inversed_flags', 'localization']) {
    for (const { id, answers } of ofType(type)) {
      assert.notEqual(islandsAmong(answers).length, 1, `${id} offers ${answers.join(' ')}`);
    }
  }
});

test('a photo never offers a country where its place could as well be', () => {
  const photos = new Map(readTable('photos').map((photo) => [5000 + Number(photo.number), photo]));
  for (const { id, answers } of ofType('photos')) {
    assert.equal(new Set(answers).size, 4, `${id} offers ${answers.join(' ')}`);
    const alsoFits = photos.get(id).alsoFits.split(' ');
    assert.deepEqual(answers.slice(1).filter((code) => alsoFits.includes(code)), [], `${id}`);
  }
  // Places that the draw has offered beside each photo, where the photo's place could as well be.
  const couldAsWellBe = [
    // Roman buildings: Italy; Germany, whose Roman Trier the bank itself shows; Egypt, Jordan and Tunisia.
    [[5549, 5555], ['IT', 'DE', 'EG', 'JO', 'TN']],
    [[5510, 5514], ['IT', 'FR', 'EG', 'JO', 'TN']],
    // A Spanish fort among palm trees, as Guatemala and Honduras have; a Dutch windmill, as Sweden has.
    [[5559], ['ES', 'GT', 'HN']],
    [[5525], ['NL', 'SE']],
    // A brick fort by the sea; a Gothic cathedral.
    [[5535], ['GB', 'FR']],
    [[5548], ['DE', 'CH']],
  ];
  for (const [ids, codes] of couldAsWellBe) {
    for (const id of ids) {
      const offered = byId.get(id).answers.filter((code) => codes.includes(code));
      assert.deepEqual(offered, [], `${id} offers ${byId.get(id).answers.join(' ')}`);
    }
  }
});

test('every photo names its place in each of the ten languages', () => {
  for (const { id, tips } of ofType('photos')) {
    assert.deepEqual(Object.keys(tips), languages, `${id}`);
    assert.ok(Object.values(tips).every((caption) => caption.trim() === caption && caption !== ''), `${id}`);
  }
  assert.equal(byId.get(5508).tips.fr, 'Tour Eiffel, Paris');
  assert.equal(byId.get(5558).tips.de, 'Chinesische Mauer');
});
