// Makes baking incremental: a job runs again only when its inputs changed or one of its files is gone.

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = fileURLToPath(new URL('../..', import.meta.url));

/** A fault in the sources or the machine, reported as one line and not as a stack. */
export class BakeError extends Error {}

/** The files in and below a folder, sorted, as paths relative to it. */
export function filesUnder(folder, prefix = '') {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory() ? filesUnder(path.join(folder, entry.name), `${prefix}${entry.name}/`) : prefix + entry.name,
    )
    .sort();
}

/** The path of a file that a Debian or npm package provides; stops the bake when the package is missing. */
export function fromPackage(packageName, file) {
  const full = path.resolve(root, file);
  if (!fs.existsSync(full)) throw new BakeError(`the package ${packageName} is not installed (${file} is missing)`);
  return full;
}

export class Oven {
  #stampFile;
  #before;
  #after = {};
  #digests = new Map();
  #free = os.availableParallelism();
  #waiting = [];
  baked = 0;

  /** The oven of one step, which writes under the folder `out`. */
  constructor(out, step) {
    this.out = out;
    this.#stampFile = path.join(out, '.stamps', `${step}.json`);
    try {
      this.#before = JSON.parse(fs.readFileSync(this.#stampFile, 'utf8'));
    } catch {
      this.#before = {};
    }
  }

  /**
   * Runs `make(write)` unless the job `name` is up to date. `files` (absolute, or relative to the project) and
   * `values` are all that its result depends on; `write(file, content)` puts one file under the output folder.
   */
  async job(name, { files = [], values = null }, make) {
    const digest = createHash('sha1')
      .update(JSON.stringify([files.map((file) => this.#digestOf(file)), values]))
      .digest('hex');
    const stamp = this.#before[name];
    if (stamp?.digest === digest && stamp.outputs.every((file) => fs.existsSync(path.join(this.out, file)))) {
      this.#after[name] = stamp;
      return;
    }
    const outputs = [];
    await this.#whenFree(() =>
      make((file, content) => {
        this.#write(path.join(this.out, file), content);
        outputs.push(file);
      }),
    );
    this.#after[name] = { digest, outputs };
    this.baked += outputs.length;
  }

  /** Deletes what no job makes any more and records the rest. */
  close() {
    const outputsOf = (stamps) => Object.values(stamps).flatMap((stamp) => stamp.outputs);
    const kept = new Set(outputsOf(this.#after));
    for (const file of outputsOf(this.#before)) {
      if (!kept.has(file)) fs.rmSync(path.join(this.out, file), { force: true });
    }
    this.#write(this.#stampFile, JSON.stringify(this.#after));
  }

  #digestOf(file) {
    if (!this.#digests.has(file)) {
      this.#digests.set(file, createHash('sha1').update(fs.readFileSync(path.resolve(root, file))).digest('hex'));
    }
    return this.#digests.get(file);
  }

  #write(file, content) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(`${file}.part`, content);
    fs.renameSync(`${file}.part`, file);
  }

  async #whenFree(work) {
    if (this.#free > 0) this.#free--;
    else await new Promise((resolve) => this.#waiting.push(resolve));
    try {
      await work();
    } finally {
      if (this.#waiting.length > 0) this.#waiting.shift()();
      else this.#free++;
    }
  }
}
