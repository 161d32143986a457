// The exact option: the double nearest the true value, where the default
// (the contract path) keeps the library's bits.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { load, IncompatibleUnitsError, InvalidArgumentError } from 'tivolen-units';

const units = await load();

test('exact answers beside the contract bits', () => {
  const rows = [
    [1, 'L', 'mL', 1000, 1000.0000000000001],
    [100, 'degC', 'degF', 212, 211.99999999999997],
    [-40, 'degC', 'degF', -40, -40.00000000000001],
    [5.5, 'mm', 'cm', 0.55, 0.5499999999999999],
    [1, 'Acre', 'ft2', 43560, 43560.00000000001],
    [1, 'Gallon', 'L', 3.785411784, 3.7854117840000003],
    [12, 0x2017, 0x2001, 3.6576, 3.6576000000000004],
    [1, 'kN/m^2', 'Pa', 1000, 1000],
    // Built-in definitions, as exact as their definitions.
    [1, 'slug', 'kg', 14.593902937206364, 14.593902937206366],
    [3, '%', '1', 0.03, 0.03],
  ];
  for (const [value, from, to, exact, contract] of rows) {
    assert.equal(units.convert(value, from, to, { exact: true }), exact, `${from} -> ${to}`);
    assert.equal(units.convert(value, from, to), contract, `${from} -> ${to}`);
    assert.equal(units.convert(value, from, to, { exact: false }), contract);
  }
  assert.equal(units.convertDifference(9, 'degreeF', 'K', { exact: true }), 5);
});

test('arrays give the scalar answers', () => {
  const values = Float64Array.from({ length: 20000 }, (_, i) => i * 0.01 - 50);
  const out = units.convertArray(values, 'degC', 'degF', undefined, { exact: true });
  for (let i = 0; i < values.length; i += 997) {
    assert.equal(out[i], units.convert(values[i], 'degC', 'degF', { exact: true }));
  }
  const steps = units.convertDifferenceArray(Float64Array.of(9, 18), 'degreeF', 'K', undefined, { exact: true });
  assert.deepEqual(Array.from(steps), [5, 10]);
});

test('failures and bad options', () => {
  assert.throws(() => units.convert(1, 'ft', 's', { exact: true }), IncompatibleUnitsError);
  assert.throws(() => units.convert(1, 'ft', 'm', { exact: 'yes' }), InvalidArgumentError);
  assert.throws(() => units.convert(1, 'ft', 'm', null), InvalidArgumentError);
  assert.throws(() => units.convert('1', 'ft', 'm', { exact: true }), InvalidArgumentError);
});
