// Evaluates each source of assets/layouts for every device class and merges the frames into the layout files.

import { execFile } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { Owners, readJson } from '../json.js';
import { BakeError, filesUnder, root } from '../oven.js';

const thisFile = fileURLToPath(import.meta.url);
const folder = path.join(root, 'assets/layouts');
const evaluatedName = (source) => `.layouts/${source}.json`;

/** The JSON text of a source's sections, by layout file. */
async function evaluate(source) {
  const program = `local devices = import 'lib/devices.libsonnet', layout = import '${source}';
    { [name]: layout(devices[name]) for name in std.objectFields(devices) }`;
  try {
    return (await promisify(execFile)('jsonnet', ['-J', folder, '-e', program], { maxBuffer: 1 << 26 })).stdout;
  } catch (error) {
    throw new BakeError(`assets/layouts/${source}: ${error.stderr || error.message}`);
  }
}

const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

function checkFrame(frame, name, source) {
  if (!isRecord(frame)) throw new BakeError(`${name} in ${source} is not a frame of numbers`);
  for (const [field, value] of Object.entries(frame)) {
    if (typeof value !== 'number') checkFrame(value, `${name}.${field}`, source);
  }
}

function merge(out, sources) {
  const owners = new Owners();
  const layouts = {};
  for (const source of sources) {
    for (const [device, sections] of Object.entries(readJson(path.join(out, evaluatedName(source))))) {
      for (const [section, frames] of Object.entries(sections)) {
        for (const [name, frame] of Object.entries(frames)) {
          checkFrame(frame, `${section}/${name}`, source);
          owners.claim(`the frame ${section}/${name} (${device})`, source);
        }
        layouts[device] ??= {};
        layouts[device][section] = { ...layouts[device][section], ...frames };
      }
    }
  }
  return layouts;
}

export async function bake(oven) {
  const all = filesUnder(folder);
  const sources = all.filter((file) => file.endsWith('.jsonnet'));
  // A source may import libraries and other sources, so any change of either evaluates every source again.
  const inputs = all.filter((file) => /\.(lib|j)sonnet$/.test(file)).map((file) => path.join(folder, file));
  await Promise.all(
    sources.map((source) =>
      oven.job(source, { files: inputs }, async (write) =>
        write(evaluatedName(source), await evaluate(source)),
      ),
    ),
  );
  const evaluated = sources.map((source) => path.join(oven.out, evaluatedName(source)));
  await oven.job('merged', { files: [thisFile, ...evaluated] }, (write) => {
    for (const [device, sections] of Object.entries(merge(oven.out, sources))) {
      write(`data/conf/conf_${device}.json`, JSON.stringify(sections));
    }
  });
}
