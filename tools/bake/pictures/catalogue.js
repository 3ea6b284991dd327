// Gathers every picture's drawing, from its own source or from an entry of the tables in assets/pictures/derived.

import fs from 'node:fs';
import path from 'node:path';
import { Owners, readJson } from '../json.js';
import { BakeError, filesUnder, root } from '../oven.js';
import { parseDrawing } from './drawing.js';
import { forms } from './forms.js';
import { stock } from './stock.js';

const folder = path.join(root, 'assets/pictures');

/** Recipes by resource path: { file } for a source, a table's entry otherwise. */
function readRecipes() {
  const owners = new Owners();
  const recipes = new Map();
  const add = (name, recipe, source) => {
    owners.claim(`the picture ${name}`, source);
    recipes.set(name, recipe);
  };
  for (const file of filesUnder(folder)) {
    if (file.endsWith('.svg')) {
      const stem = file.slice(0, -'.svg'.length);
      add(stem.endsWith('.jpg') ? stem : `${stem}.png`, { file }, file);
    } else if (file.endsWith('.json')) {
      for (const [name, entry] of Object.entries(readJson(path.join(folder, file)))) add(name, entry, file);
    }
  }
  return recipes;
}

function drawingOf(name, recipes, users = []) {
  if (!recipes.has(name)) throw new BakeError(`${users.at(-1)} is derived from ${name}, which is not a picture`);
  if (users.includes(name)) throw new BakeError(`${name} is derived from itself`);
  const { file, from, draw, size, with: options = {}, ...steps } = recipes.get(name);

  let drawing;
  if (file) {
    drawing = parseDrawing(fs.readFileSync(path.join(folder, file), 'utf8'), file);
  } else if (from && !size) {
    drawing = drawingOf(from, recipes, [...users, name]);
  } else if (draw in stock && size) {
    drawing = { width: size[0], height: size[1], body: stock[draw](...size, options) };
  } else {
    throw new BakeError(`${name} needs either "from", or a "size" and a "draw" of ${Object.keys(stock).join(', ')}`);
  }

  for (const [form, argument] of Object.entries(steps)) {
    if (!(form in forms)) throw new BakeError(`${name}: no form "${form}"; there are ${Object.keys(forms).join(', ')}`);
    drawing = forms[form](drawing, argument);
  }
  return drawing;
}

/** Every picture as [resource path, drawing]. */
export function catalogue() {
  const recipes = readRecipes();
  return [...recipes.keys()].map((name) => [name, drawingOf(name, recipes)]);
}
