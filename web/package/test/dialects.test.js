// parseUnit's dialect option: UCUM codes and UDUNITS/CF strings read as the
// C call tvu_parse_unit_dialect reads them, refused as it refuses.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import {
  load,
  DIALECTS,
  AmbiguousUnitError,
  IncompatibleUnitsError,
  InvalidArgumentError,
  UnitParseError,
} from 'tivolen-units';

const units = await load();

test('the dialects read the codes labs and climate data write', () => {
  const rows = [
    ['10*3/uL', 'ucum', 1e12, [-3, 0, 0, 0, 0, 0, 0]],
    ['mm[Hg]', 'ucum', 133.322, [-1, 1, -2, 0, 0, 0, 0]],
    ['[ft_i]', 'ucum', 0.3048, [1, 0, 0, 0, 0, 0, 0]],
    ['kg/m2', 'ucum', 1, [-2, 1, 0, 0, 0, 0, 0]],
    ['24.h', 'ucum', 86400, [0, 0, 1, 0, 0, 0, 0]],
    ['/min', 'ucum', 1 / 60, [0, 0, -1, 0, 0, 0, 0]],
    ['kg m-2 s-1', 'udunits', 1, [-2, 1, -1, 0, 0, 0, 0]],
    ['W m-2 sr-1', 'udunits', 1, [0, 1, -3, 0, 0, 0, 0]],
    ['1e-3 kg m-2', 'udunits', 1e-3, [-2, 1, 0, 0, 0, 0, 0]],
    ['kg m-2 s-1', 'default', 1, [-2, 1, -1, 0, 0, 0, 0]],
  ];
  for (const [text, dialect, factor, dimension] of rows) {
    const parsed = units.parseUnit(text, { dialect });
    assert.equal(parsed.factor, factor, text);
    assert.deepEqual(Array.from(parsed.dimension), dimension, text);
  }
  assert.equal(units.parseUnit('[ft_i]', { dialect: 'ucum' }).unit.name, 'Foot');
  const fahrenheit = units.parseUnit('[degF]', { dialect: 'ucum' });
  assert.equal(fahrenheit.unit.name, 'DegreeFahrenheit');
  assert.equal(fahrenheit.offset, units.parseUnit('DegF').offset);
  assert.deepEqual(Object.keys(DIALECTS), ['default', 'ucum', 'udunits']);
});

test('refusals: ambiguous texts, special and arbitrary units, bad dialects', () => {
  const rows = [
    ['W/m*K', 'default', AmbiguousUnitError],
    ['10*3', 'default', AmbiguousUnitError],
    ['gal', 'udunits', AmbiguousUnitError],
    ['[pH]', 'ucum', UnitParseError],
    ['[IU]', 'ucum', UnitParseError],
    ['days since 1970-01-01', 'udunits', UnitParseError],
  ];
  for (const [text, dialect, error] of rows) {
    assert.throws(() => units.parseUnit(text, { dialect }), error, text);
  }
  // Without a dialect too: the ambiguous error, not a parse error.
  assert.throws(() => units.parseUnit('W/m*K'), AmbiguousUnitError);
  assert.throws(() => units.parseUnit('kN/m^x'), UnitParseError);
  assert.throws(() => units.parseUnit('m s', { dialect: 'ucum' }), (e) => e instanceof UnitParseError && e.offset === 1);
  assert.throws(() => units.parseUnit('m', { dialect: 'si' }), InvalidArgumentError);
  assert.throws(() => units.parseUnit(3, { dialect: 'ucum' }), InvalidArgumentError);
});

// The conversions Python's tests read too: each what the C interface gives
// for the texts tvu_parse_unit_dialect reads.
test('convert and convertDifference read both texts in options.dialect', () => {
  const rows = readFileSync(new URL('../../../tests/expression/data/dialect_conversions.tsv', import.meta.url), 'utf8')
    .split('\n')
    .filter((line) => line.trim() !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'));
  assert.ok(rows.length >= 8);
  for (const [text, from, to, dialect] of rows) {
    const value = Number(text);
    const a = units.parseUnit(from, { dialect });
    const b = units.parseUnit(to, { dialect });
    const label = `${value} ${from} -> ${to} (${dialect})`;
    assert.equal(units.convert(value, from, to, { dialect }), (value * a.factor + a.offset - b.offset) / b.factor, label);
    assert.equal(units.convertDifference(value, from, to, { dialect }), (value * a.factor) / b.factor, label);
    const array = units.convertArray(new Float64Array([value, -value]), from, to, undefined, { dialect });
    assert.equal(array[1], units.convert(-value, from, to, { dialect }), label);
  }
  assert.throws(() => units.convert(1, 'gal', 'L', { dialect: 'udunits' }), AmbiguousUnitError);
  assert.throws(() => units.convert(1, '[pH]', '1', { dialect: 'ucum' }), UnitParseError);
  assert.throws(() => units.convert(1, '[foot]', 'm', { dialect: 'ucum' }), UnitParseError);
  assert.throws(() => units.convert(1, 'm', 'ft', { dialect: 'si' }), InvalidArgumentError);
  assert.throws(() => units.convert(1, '[ft_i]', 'kg', { dialect: 'ucum' }), IncompatibleUnitsError);
  // A code is taken as it is.
  assert.equal(units.convert(1, 0x2017, 'm', { dialect: 'ucum' }), units.convert(1, 'ft', 'm'));
});

// The exact path knows catalogue units' exact values only: a dialect text
// that is one catalogue unit converts exactly, any other is refused rather
// than converted under its rounded factor taken as exact.
test('exact conversions in a dialect: catalogue units exactly, other expressions refused', () => {
  assert.equal(units.convert(100, 'Cel', '[degF]', { dialect: 'ucum', exact: true }), 212);
  assert.equal(units.convert(5.5, 'mm', 'cm', { dialect: 'ucum', exact: true }), 0.55);
  assert.equal(units.convert(1, 'lbm/ft3', 'kg/m3', { dialect: 'default', exact: true }), 16.018463373960138);
  assert.throws(() => units.convert(1, '[lb_av]/[ft_i]3', 'kg/m3', { dialect: 'ucum', exact: true }), UnitParseError);
  assert.throws(() => units.convertDifference(1, 'kg m-2 s-1', 'kg/(m2*s)', { dialect: 'udunits', exact: true }), UnitParseError);
  // Without exact the same text converts by the contract path.
  assert.equal(units.convert(1, '[lb_av]/[ft_i]3', 'kg/m3', { dialect: 'ucum' }), 16.01846337396014);
});
