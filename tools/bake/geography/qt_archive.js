// Reads a Qt resource archive (.rcc, format 2 or 3).

import fs from 'node:fs';
import zlib from 'node:zlib';
import { BakeError } from '../oven.js';

const nodeSize = 22;
const deflated = 1;
const folder = 2;

/** A map from the path of each file in the archive to a function that gives its bytes. */
export function openQtArchive(file) {
  const bytes = fs.readFileSync(file);
  if (bytes.toString('latin1', 0, 4) !== 'qres' || ![2, 3].includes(bytes.readUInt32BE(4))) {
    throw new BakeError(`${file} is not a Qt resource archive of a known format`);
  }
  const [tree, data, names] = [8, 12, 16].map((at) => bytes.readUInt32BE(at));
  const entries = new Map();

  function nameOf(node) {
    const at = names + bytes.readUInt32BE(node);
    const bigEndian = bytes.subarray(at + 6, at + 6 + 2 * bytes.readUInt16BE(at));
    return Buffer.from(bigEndian).swap16().toString('utf16le');
  }

  function contentOf(node) {
    const at = data + bytes.readUInt32BE(node + 10);
    const stored = bytes.subarray(at + 4, at + 4 + bytes.readUInt32BE(at));
    // A deflated file starts with its full length.
    return bytes.readUInt16BE(node + 4) & deflated ? zlib.inflateSync(stored.subarray(4)) : stored;
  }

  function walk(parent, prefix) {
    const [count, first] = [6, 10].map((at) => bytes.readUInt32BE(parent + at));
    for (let index = first; index < first + count; index++) {
      const node = tree + index * nodeSize;
      if (bytes.readUInt16BE(node + 4) & folder) walk(node, `${prefix}${nameOf(node)}/`);
      else entries.set(prefix + nameOf(node), () => contentOf(node));
    }
  }

  walk(tree, '');
  return entries;
}
