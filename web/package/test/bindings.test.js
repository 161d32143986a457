// The bindings against the C header they are generated from: every declared
// function reaches JavaScript, the constants carry the header's values, the
// package carries the project's one version, and the TypeScript declarations name
// every method the API has.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { load, Units } from 'tivolen-units';
import { FUNCTIONS, TVU, coreOf } from '../src/core.js';

const header = readFileSync(
  new URL('../../../units/include/tivolen/units/tivolen_units.h', import.meta.url),
  'utf8',
).replace(/\/\*[\s\S]*?\*\//g, '');
const units = await load();

test('every function the header declares is bound, and nothing else', () => {
  const declared = [...header.matchAll(/\bTVU_API\b[^;(]*?\b(tvu_\w+)\s*\(/g)].map((m) => m[1]).sort();
  assert.ok(declared.length >= 37, `only ${declared.length} declarations found`);
  assert.deepEqual(Object.keys(FUNCTIONS).sort(), declared);
  const { c } = coreOf(units);
  for (const name of declared) {
    assert.equal(typeof c[name], 'function', name);
  }
  // Each parameter list as the header writes it (the module's static
  // assertions hold the types themselves).
  for (const [name, f] of Object.entries(FUNCTIONS)) {
    const params = header.match(new RegExp(`\\b${name}\\s*\\(([^)]*)\\)`))[1].trim();
    assert.equal(f.params.length, params === 'void' ? 0 : params.split(',').length, name);
    assert.ok(f.params.every((p) => p.kind === 'i32' || p.kind === 'f64'), name);
  }
});

test('the TVU_ constants are the header\'s', () => {
  const values = [...header.matchAll(/\bTVU_(\w+)\s*=\s*(\d+)/g)];
  assert.ok(values.length >= 10);
  for (const [, name, value] of values) {
    assert.equal(TVU[name], Number(value), name);
  }
  assert.equal(TVU.VERSION_STRING, header.match(/#define TVU_VERSION_STRING "([^"]+)"/)[1]);
});

test('the package, the header and the loaded library have the one version', () => {
  const version = readFileSync(new URL('../../../VERSION', import.meta.url), 'utf8').trim();
  assert.equal(TVU.VERSION_STRING, version);
  const pkg = JSON.parse(readFileSync(new URL('../package.json', import.meta.url), 'utf8'));
  const lock = JSON.parse(readFileSync(new URL('../package-lock.json', import.meta.url), 'utf8'));
  assert.equal(pkg.version, TVU.VERSION_STRING);
  assert.equal(lock.version, TVU.VERSION_STRING);
  assert.equal(lock.packages[''].version, TVU.VERSION_STRING);
  assert.equal(units.version, TVU.VERSION_STRING);
});

test('index.d.ts declares every method of Units, and no other', () => {
  const dts = readFileSync(new URL('../src/index.d.ts', import.meta.url), 'utf8');
  const body = dts.match(/export class Units \{([\s\S]*?)\n\}/)[1];
  const declared = [...body.matchAll(/^\s+(?:readonly\s+)?(\w+)[(:]/gm)]
    .map((m) => m[1])
    .filter((name) => name !== 'constructor')
    .sort();
  const actual = Object.getOwnPropertyNames(Units.prototype)
    .filter((name) => name !== 'constructor')
    .sort();
  assert.deepEqual(declared, actual);
});
