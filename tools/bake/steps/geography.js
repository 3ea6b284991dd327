// Bakes the name lists, the computer opponents' names, the question bank and the credits.

import { botFiles } from '../geography/bots.js';
import { creditsPage } from '../geography/credits.js';
import { inputs } from '../geography/jobs.js';
import { languages, namesVersion, readTable } from '../geography/tables.js';

function writeNameLists(write, table, filePrefix) {
  const rows = readTable(table);
  for (const language of languages) {
    const content = Object.fromEntries(rows.map((row) => [row.code, row[language] || row.en]));
    write(`${filePrefix}${language}.json`, JSON.stringify({ version: namesVersion, content }));
  }
}

export async function bake(oven) {
  const job = (name, modules, tables, make) =>
    oven.job(name, { files: inputs(import.meta.url, { modules: ['tables', ...modules], tables }) }, make);

  await job('names', [], ['countries', 'cities'], (write) => {
    writeNameLists(write, 'countries', 'data/countries/country_');
    writeNameLists(write, 'cities', 'data/cities/cities_');
  });
  await job('bots', ['bots', 'chance'], ['states', 'given_names'], (write) => {
    for (const [country, rows] of botFiles()) write(`data/bots/${country.toLowerCase()}.json`, JSON.stringify(rows));
  });
  const questionTables = ['states', 'countries', 'similar_flags', 'islands', 'photos', 'retired_photos'];
  await job('questions', ['questions', 'chance'], questionTables, async (write) => {
    const { questionBank, retiredIds } = await import('../geography/questions.js');
    const bank = { version: namesVersion, questions: questionBank(), retired: retiredIds() };
    write('server/questions.json', JSON.stringify(bank));
  });
  await job('credits', ['credits'], ['sources', 'photos'], (write) => write('server/credits.html', creditsPage()));
}
