// The WebAssembly build against the native library: every case the native
// build wrote (tests/web/NativeCases.c) must come out with the same bits,
// through the scalar call, the array call and the factor.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import {
  load,
  IncompatibleUnitsError,
  InvalidArgumentError,
  UnitParseError,
  UnitsError,
} from 'tivolen-units';
import { coreOf } from '../src/core.js';

const nativeDir =
  process.env.TIVOLEN_UNITS_NATIVE_DIR ??
  fileURLToPath(new URL('../../../build/default/tests/web/', import.meta.url));
const casesFile = `${nativeDir}/native-cases.bin`;
const textsFile = `${nativeDir}/native-texts.tsv`;
const expressionsFile = `${nativeDir}/native-expressions.tsv`;

const RECORD = 40;
const TVU_OK = 0;
const TVU_INCOMPATIBLE_UNITS = 4;

function readCases(path) {
  const bytes = readFileSync(path);
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  assert.equal(bytes.subarray(0, 8).toString('latin1'), 'TVUCASE1');
  const count = view.getUint32(8, true);
  assert.equal(bytes.byteLength, 12 + count * RECORD, 'truncated case file');
  const cases = [];
  for (let i = 0, at = 12; i < count; ++i, at += RECORD) {
    cases.push({
      from: view.getInt32(at, true),
      to: view.getInt32(at + 4, true),
      rc: view.getInt32(at + 8, true),
      value: view.getFloat64(at + 16, true),
      result: view.getBigUint64(at + 24, true),
      factor: view.getBigUint64(at + 32, true),
    });
  }
  return cases;
}

const bitsOf = (d) => new BigUint64Array(new Float64Array([d]).buffer)[0];
const hex = (b) => `0x${b.toString(16).padStart(16, '0')}`;
const label = (c) => `${c.value} from 0x${c.from.toString(16)} to 0x${c.to.toString(16)}`;

test('the native case tables are there (build the default preset first)', () => {
  assert.ok(existsSync(casesFile), `missing ${casesFile}`);
  assert.ok(existsSync(textsFile), `missing ${textsFile}`);
  assert.ok(existsSync(expressionsFile), `missing ${expressionsFile}`);
});

test('every native case converts to the same bits', { skip: !existsSync(casesFile) }, async (t) => {
  const units = await load();
  const cases = readCases(casesFile);
  assert.ok(cases.length >= 20000, `only ${cases.length} cases`);
  const kinds = { ok: 0, incompatible: 0 };
  const special = { zero: 0, negativeZero: 0, subnormal: 0, huge: 0, nan: 0, infinite: 0 };

  await t.test('scalar convert', () => {
    for (const c of cases) {
      if (c.rc === TVU_OK) {
        const got = bitsOf(units.convert(c.value, c.from, c.to));
        if (got !== c.result) {
          assert.fail(`${label(c)}: ${hex(got)}, native ${hex(c.result)}`);
        }
        kinds.ok++;
      } else {
        assert.equal(c.rc, TVU_INCOMPATIBLE_UNITS, label(c));
        assert.throws(() => units.convert(c.value, c.from, c.to), IncompatibleUnitsError, label(c));
        kinds.incompatible++;
      }
      const v = c.value;
      if (Object.is(v, 0)) special.zero++;
      else if (Object.is(v, -0)) special.negativeZero++;
      else if (Number.isNaN(v)) special.nan++;
      else if (!Number.isFinite(v)) special.infinite++;
      else if (Math.abs(v) < 2.2250738585072014e-308) special.subnormal++;
      else if (Math.abs(v) > 1e300) special.huge++;
    }
    assert.ok(kinds.incompatible > 0 && kinds.ok > 20000, JSON.stringify(kinds));
    for (const [kind, n] of Object.entries(special)) {
      assert.ok(n > 0, `no ${kind} value among the cases`);
    }
  });

  // The package converts a pair with the library's numbers but its own
  // arithmetic: with the module's conversion calls taken away once the
  // pair is known, every case still comes out with the native bits.
  await t.test('scalar convert in JavaScript, without the module', () => {
    const { c } = coreOf(units);
    const calls = ['tvu_convert', 'tvu_convert_expression', 'tvu_convert_array', 'tvu_convert_expression_array'];
    const saved = calls.map((name) => c[name]);
    const pairs = new Map();
    for (const k of cases) {
      const key = `${k.from}:${k.to}`;
      if (!pairs.has(key)) pairs.set(key, []);
      pairs.get(key).push(k);
    }
    let converted = 0;
    for (const group of pairs.values()) {
      const { from, to, rc } = group[0];
      if (rc !== TVU_OK) continue;
      units.convert(1, from, to); // the pair's numbers, fetched once
      calls.forEach((name) => {
        c[name] = () => assert.fail(`${name} called for 0x${from.toString(16)} -> 0x${to.toString(16)}`);
      });
      try {
        for (const k of group) {
          const got = bitsOf(units.convert(k.value, from, to));
          if (got !== k.result) assert.fail(`${label(k)}: ${hex(got)}, native ${hex(k.result)}`);
          converted++;
        }
      } finally {
        calls.forEach((name, i) => {
          c[name] = saved[i];
        });
      }
    }
    assert.ok(converted > 20000, `${converted} cases`);
  });

  await t.test('array convert, one array per unit pair', () => {
    const pairs = new Map();
    for (const c of cases) {
      const key = `${c.from}:${c.to}`;
      if (!pairs.has(key)) pairs.set(key, []);
      pairs.get(key).push(c);
    }
    for (const group of pairs.values()) {
      const { from, to, rc } = group[0];
      const values = Float64Array.from(group, (c) => c.value);
      if (rc !== TVU_OK) {
        assert.throws(() => units.convertArray(values, from, to), IncompatibleUnitsError);
        continue;
      }
      const got = new BigUint64Array(units.convertArray(values, from, to).buffer);
      group.forEach((c, i) => {
        if (got[i] !== c.result) {
          assert.fail(`array ${label(c)}: ${hex(got[i])}, native ${hex(c.result)}`);
        }
      });
    }
  });

  await t.test('factor', () => {
    const seen = new Set();
    for (const c of cases) {
      const key = `${c.from}:${c.to}`;
      if (seen.has(key)) continue;
      seen.add(key);
      if (c.factor === 0n) {
        assert.throws(() => units.factor(c.from, c.to), IncompatibleUnitsError, key);
      } else {
        assert.equal(hex(bitsOf(units.factor(c.from, c.to))), hex(c.factor), key);
      }
    }
  });
});

const FORMATS = ['Exponential', 'exponential', 'FixedPoint', 'General', 'general', 'Number'];

test('every native value text is written and read back the same', { skip: !existsSync(textsFile) }, async () => {
  const units = await load();
  const lines = readFileSync(textsFile, 'utf8').split('\n').filter(Boolean);
  assert.ok(lines.length > 1000, `only ${lines.length} text cases`);
  let written = 0;
  let read = 0;
  for (const line of lines) {
    const [symbol, format, precision, valueBits, rc, text, parseRc, parsedBits] = line.split('\t');
    const code = parseInt(symbol, 16);
    const value = new Float64Array(new BigUint64Array([BigInt(`0x${valueBits}`)]).buffer)[0];
    const options = { format: FORMATS[Number(format)], precision: Number(precision) };
    if (rc !== '0') {
      assert.throws(() => units.format(value, code, options), InvalidArgumentError, line);
      continue;
    }
    const ours = units.format(value, code, options);
    if (ours !== text) {
      assert.fail(`${line}: wrote ${JSON.stringify(ours)}`);
    }
    written++;
    if (parseRc !== '0') {
      assert.throws(() => units.parseValue(text, code), UnitParseError, line);
      continue;
    }
    const back = units.parseValue(text, code);
    if (hex(bitsOf(back)) !== `0x${parsedBits}`) {
      assert.fail(`${line}: read back ${hex(bitsOf(back))}`);
    }
    read++;
  }
  assert.ok(written > 1000 && read > 1000, `${written} written, ${read} read`);
});

test('every native expression case converts to the same bits', { skip: !existsSync(expressionsFile) }, async () => {
  const units = await load();
  const lines = readFileSync(expressionsFile, 'utf8').split('\n').filter(Boolean);
  const counts = { 0: 0, 1: 0, 4: 0 };
  const fromBits = (b) => new Float64Array(new BigUint64Array([BigInt(`0x${b}`)]).buffer)[0];
  const check = (call, rc, bits, line) => {
    counts[rc]++;
    if (rc === '0') {
      const got = hex(bitsOf(call()));
      if (got !== `0x${bits}`) assert.fail(`${line}: ${got}`);
    } else if (rc === '4') {
      assert.throws(call, IncompatibleUnitsError, line);
    } else {
      assert.throws(call, (e) => e instanceof UnitsError && !(e instanceof IncompatibleUnitsError), line);
    }
  };
  const pairs = new Map();
  for (const line of lines) {
    const [from, to, valueBits, rc, result, differenceRc, difference] = line.split('\t');
    const value = fromBits(valueBits);
    check(() => units.convert(value, from, to), rc, result, line);
    check(() => units.convertDifference(value, from, to), differenceRc, difference, `difference ${line}`);
    const key = `${from}\t${to}`;
    if (!pairs.has(key)) pairs.set(key, []);
    pairs.get(key).push({ from, to, value, rc, result, differenceRc, difference });
  }
  // The package does the expressions' arithmetic itself too, values and
  // differences: with the module's conversion calls taken away once a pair
  // is known, its cases come out the same, but for pairs the library may
  // pass through (two texts of one unit type), which stay with the module.
  const { c } = coreOf(units);
  const calls = ['tvu_convert', 'tvu_convert_expression', 'tvu_convert_array', 'tvu_convert_expression_array',
    'tvu_convert_difference', 'tvu_convert_difference_array'];
  const saved = calls.map((name) => c[name]);
  let inJs = 0;
  let inModule = 0;
  for (const cases of pairs.values()) {
    if (cases[0].rc !== '0' || cases[0].differenceRc !== '0') continue;
    const { from, to } = cases[0];
    units.convert(1, from, to);
    units.convertDifference(1, from, to);
    calls.forEach((name) => {
      c[name] = () => {
        throw new Error('module');
      };
    });
    let local = true;
    try {
      for (const k of cases) {
        const got = hex(bitsOf(units.convert(k.value, from, to)));
        if (got !== `0x${k.result}`) assert.fail(`${from} -> ${to} ${k.value}: ${got}`);
        const step = hex(bitsOf(units.convertDifference(k.value, from, to)));
        if (step !== `0x${k.difference}`) assert.fail(`difference ${from} -> ${to} ${k.value}: ${step}`);
      }
    } catch (error) {
      if (error.message !== 'module') throw error;
      local = false;
    } finally {
      calls.forEach((name, i) => {
        c[name] = saved[i];
      });
    }
    if (local) inJs++;
    else {
      inModule++;
      if (process.env.SHOW_MODULE_PAIRS) console.log(`module: ${from} -> ${to}`);
    }
  }
  assert.ok(inJs > 5 * inModule, `${inJs} pairs in JavaScript, ${inModule} in the module`);

  // The array forms, one array per pair.
  for (const cases of pairs.values()) {
    const { from, to } = cases[0];
    const values = Float64Array.from(cases, (c) => c.value);
    for (const [convert, rc, bits] of [
      [() => units.convertArray(values, from, to), 'rc', 'result'],
      [() => units.convertDifferenceArray(values, from, to), 'differenceRc', 'difference'],
    ]) {
      const label = `array ${from} -> ${to}`;
      if (cases[0][rc] !== '0') {
        assert.throws(convert, UnitsError, label);
        continue;
      }
      const got = new BigUint64Array(convert().buffer);
      cases.forEach((c, i) => {
        if (got[i] !== BigInt(`0x${c[bits]}`)) assert.fail(`${label} ${c.value}: ${hex(got[i])}`);
      });
    }
  }
  assert.ok(counts[0] > 1000 && counts[1] > 0 && counts[4] > 0, JSON.stringify(counts));
});
