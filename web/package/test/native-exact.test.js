// The WebAssembly build's exact path against the native library's: every
// pair of every group, with values that take the fast path, the rounding
// test and the exact fallback, must come out with the same bits (or the same
// refusal). The module fills the exact table at start rather than carrying
// it, so this holds the two tables to one another too.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { load, UnitsError } from 'tivolen-units';

const nativeDir =
  process.env.TIVOLEN_UNITS_NATIVE_DIR ??
  fileURLToPath(new URL('../../../build/default/tests/web/', import.meta.url));
const exactFile = `${nativeDir}/native-exact.bin`;

const RECORD = 32;
const TVU_OK = 0;
const bitsOf = (d) => new BigUint64Array(new Float64Array([d]).buffer)[0];
const hex = (b) => `0x${b.toString(16).padStart(16, '0')}`;

test('the native exact cases are there (build the default preset first)', () => {
  assert.ok(existsSync(exactFile), `missing ${exactFile}`);
});

test('every native exact case converts to the same bits', { skip: !existsSync(exactFile) }, async () => {
  const units = await load();
  const bytes = readFileSync(exactFile);
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  assert.equal(bytes.subarray(0, 8).toString('latin1'), 'TVUEXAC1');
  const count = view.getUint32(8, true);
  assert.equal(bytes.byteLength, 12 + count * RECORD, 'truncated case file');
  let converted = 0;
  let refused = 0;
  let inexact = 0;
  for (let at = 12; at < bytes.byteLength; at += RECORD) {
    const from = view.getInt32(at, true);
    const to = view.getInt32(at + 4, true);
    const rc = view.getInt32(at + 8, true);
    const value = view.getFloat64(at + 16, true);
    const label = `${value} from 0x${from.toString(16)} to 0x${to.toString(16)}`;
    if (rc !== TVU_OK) {
      assert.throws(() => units.convert(value, from, to, { exact: true }), UnitsError, label);
      refused++;
      continue;
    }
    const want = view.getBigUint64(at + 24, true);
    const got = bitsOf(units.convert(value, from, to, { exact: true }));
    if (got !== want) assert.fail(`${label}: ${hex(got)}, native ${hex(want)}`);
    if (got !== bitsOf(units.convert(value, from, to))) inexact++;
    converted++;
  }
  // Most pairs convert, and for many the exact answer is not the contract's.
  assert.ok(converted > 400000 && inexact > 10000, JSON.stringify({ converted, refused, inexact }));
});
