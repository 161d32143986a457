// The benchmark in Node: node web/bench/bench.mjs (after the wasm preset's
// build). web/bench/browser.mjs runs the same suite in headless Chromium.
import { readFile } from 'node:fs/promises';
import { load } from '../package/src/node.js';
import { ROUNDS, run } from './suite.js';

const t0 = process.hrtime.bigint();
const wasmBinary = await readFile(new URL('../package/dist/tivolen-units-core.wasm', import.meta.url));
const t1 = process.hrtime.bigint();
const units = await load({ wasmBinary });
const t2 = process.hrtime.bigint();

console.log(`node ${process.version}, ${ROUNDS} rounds, medians`);
console.log(
  `read .wasm ${(Number(t1 - t0) / 1e6).toFixed(1)} ms, compile + instantiate + catalogue ` +
    `${(Number(t2 - t1) / 1e6).toFixed(1)} ms`,
);
for (const line of run(units, () => Number(process.hrtime.bigint()))) console.log(line);
