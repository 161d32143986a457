// The package beside plain JavaScript in the same run: one conversion through
// convert() against `x * a / b`, and convertArray() against the same
// expression in a loop, per value. Prints medians of several rounds and the
// ratios. Run: node web/bench/bench.mjs (after the wasm preset's build).
import { readFile } from 'node:fs/promises';
import { load } from '../package/src/node.js';

const ROUNDS = 15;
const SCALAR_CALLS = 2_000_000;
const ARRAY_LENGTH = 1 << 20;
const ARRAY_PASSES = 8;

const median = (xs) => [...xs].sort((p, q) => p - q)[xs.length >> 1];

// ns per operation of `body(n)`, which performs n operations.
function measure(n, body) {
  const times = [];
  let sink = 0;
  for (let round = 0; round < ROUNDS; ++round) {
    const start = process.hrtime.bigint();
    sink += body(n);
    times.push(Number(process.hrtime.bigint() - start) / n);
  }
  if (Number.isNaN(sink)) console.log('(sink)'); // keeps the work observable
  return median(times);
}

const t0 = process.hrtime.bigint();
const wasmBinary = await readFile(new URL('../package/dist/tivolen-units-core.wasm', import.meta.url));
const t1 = process.hrtime.bigint();
const units = await load({ wasmBinary });
const t2 = process.hrtime.bigint();

// The factors come from the library at run time, so the JavaScript loop
// cannot fold them into a constant.
const factors = [units.factor('ft', 'm'), 1];
const [a, b] = factors;

const rows = [];
function row(name, ns, peer) {
  rows.push({ name, ns, ratio: peer === undefined ? undefined : ns / peer });
}

const js = measure(SCALAR_CALLS, (n) => {
  let s = 0;
  for (let i = 0; i < n; ++i) s += (i * a) / b;
  return s;
});
const byName = measure(SCALAR_CALLS, (n) => {
  let s = 0;
  for (let i = 0; i < n; ++i) s += units.convert(i, 'ft', 'm');
  return s;
});
const byCode = measure(SCALAR_CALLS, (n) => {
  let s = 0;
  for (let i = 0; i < n; ++i) s += units.convert(i, 0x2017, 0x2001);
  return s;
});
const affine = measure(SCALAR_CALLS, (n) => {
  let s = 0;
  for (let i = 0; i < n; ++i) s += units.convert(i, 'degF', 'degC');
  return s;
});
row('x * a / b, plain JavaScript', js);
row("convert(x, 'ft', 'm')", byName, js);
row('convert(x, 0x2017, 0x2001)', byCode, js);
row("convert(x, 'degF', 'degC')", affine, js);

const values = Float64Array.from({ length: ARRAY_LENGTH }, (_, i) => i * 0.37 - 1000);
const out = new Float64Array(ARRAY_LENGTH);
const jsArray = measure(ARRAY_LENGTH * ARRAY_PASSES, () => {
  for (let pass = 0; pass < ARRAY_PASSES; ++pass) {
    for (let i = 0; i < ARRAY_LENGTH; ++i) out[i] = (values[i] * a) / b;
  }
  return out[ARRAY_LENGTH - 1];
});
const wasmArray = measure(ARRAY_LENGTH * ARRAY_PASSES, () => {
  for (let pass = 0; pass < ARRAY_PASSES; ++pass) units.convertArray(values, 'ft', 'm', out);
  return out[ARRAY_LENGTH - 1];
});
const wasmArrayAffine = measure(ARRAY_LENGTH * ARRAY_PASSES, () => {
  for (let pass = 0; pass < ARRAY_PASSES; ++pass) units.convertArray(values, 'degF', 'degC', out);
  return out[ARRAY_LENGTH - 1];
});
row('out[i] = x[i] * a / b, plain JavaScript, per value', jsArray);
row("convertArray(x, 'ft', 'm', out), per value", wasmArray, jsArray);
row("convertArray(x, 'degF', 'degC', out), per value", wasmArrayAffine, jsArray);

console.log(`node ${process.version}, ${ROUNDS} rounds, medians`);
console.log(
  `read .wasm ${(Number(t1 - t0) / 1e6).toFixed(1)} ms, compile + instantiate + catalogue ` +
    `${(Number(t2 - t1) / 1e6).toFixed(1)} ms`,
);
for (const r of rows) {
  const ratio = r.ratio === undefined ? '' : `  ${r.ratio.toFixed(2)}x`;
  console.log(`${r.name.padEnd(52)} ${r.ns.toFixed(2).padStart(7)} ns${ratio}`);
}
