// The JavaScript API: look-ups, the catalogue, errors and array aliasing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import {
  load,
  UnitsError,
  UnknownUnitError,
  AmbiguousUnitError,
  IncompatibleUnitsError,
  InvalidArgumentError,
  UnitParseError,
} from 'tivolen-units';
import { LAST_PLAN, isPairOf } from '../src/units.js';

const units = await load();
// The catalogue's counts, from the one file the tests of every language read.
const facts = JSON.parse(readFileSync(new URL('../../../tests/support/catalogue-facts.json', import.meta.url), 'utf8'));

test('a unit is a global name, an alias, a symbol or a code', () => {
  const foot = 0x2017;
  for (const ref of ['Foot', 'ft', 'Foot_Prime', foot, 0x202017]) {
    assert.equal(units.unit(ref).code, foot, String(ref));
    assert.equal(units.convert(12, ref, 'm'), 3.6576000000000004, String(ref));
  }
  assert.equal(units.unit('ft').name, 'Foot');
  assert.deepEqual(units.unit('ft').group, { code: 0x2000, name: 'Length' });
  assert.deepEqual(units.dimension('N'), [1, 1, -2, 0, 0, 0, 0]);
  assert.equal(units.factor('in', 'ft'), 0.08333333333333334);
  assert.equal(units.convert(100, 'degC', 'degF'), 211.99999999999997);
  // As the command-line tool: a name that matches only ignoring case, if one unit's.
  assert.equal(units.code('FOOT'), 0x2017);
  assert.equal(units.unit('degF').name, 'DegreeFahrenheit');
  assert.match(units.version, /^\d+\.\d+\.\d+$/);
});

test('the catalogue: its groups, unit types and symbols, every name round trip', () => {
  const groups = units.groups();
  assert.equal(groups.length, facts.groups);
  let unitCount = 0;
  let symbolCount = 0;
  const ambiguous = new Set();
  for (const g of groups) {
    assert.equal(units.groupCode(g.name), g.code);
    assert.equal(units.units(g.code).length, facts.group_units[g.name], g.name);
    for (const u of units.units(g.code)) {
      unitCount++;
      assert.equal(u.group.code, g.code);
      assert.equal(units.code(u.name), u.code, u.name);
      for (const s of u.symbols) {
        symbolCount++;
        // A symbol's name finds its own code, or a unit name that is the same
        // text, or is one the word service decided to refuse as ambiguous,
        // with this unit among the candidates.
        let found;
        try {
          found = units.code(s.name);
        } catch (e) {
          assert.ok(e instanceof AmbiguousUnitError, `${s.name}: ${e}`);
          assert.ok(e.candidates.some((c) => c.code === u.code), s.name);
          ambiguous.add(s.name);
          continue;
        }
        assert.ok(found === s.code || units.unit(found).code === u.code, s.name);
        assert.equal(units.unit(s.code).code, u.code);
      }
    }
  }
  assert.ok(ambiguous.size < 20, [...ambiguous].join(' '));
  assert.equal(unitCount, facts.units);
  assert.equal(symbolCount, facts.symbols);
  assert.equal(groups[0].code, facts.first_group);
  assert.equal(groups.at(-1).code, facts.last_group);
  assert.deepEqual(units.groupOfDimension([1, 0, 0, 0, 0, 0, 0]), { code: 0x2000, name: 'Length' });
  assert.equal(units.groupOfDimension([9, 9, 9, 0, 0, 0, 0]), null);
});

test('search finds names and symbols ignoring case, exact matches first', () => {
  const found = units.search('FT').map((u) => u.name);
  assert.equal(found[0], 'Foot');
  assert.ok(found.includes('Foot_US_Survey'));
  assert.deepEqual(units.search('   '), []);
  assert.deepEqual(units.search('no such unit anywhere'), []);
});

test('the empty text never takes the last pair converted by codes', () => {
  // A pair given by code keeps '' as its texts' keys; '' is no unit.
  assert.equal(units.convert(2, 0x2017, 0x2001), 0.6096);
  for (const [from, to] of [['', 0x2001], [0x2017, ''], ['', '']]) {
    assert.throws(() => units.convert(2, from, to), UnitParseError, `${from} -> ${to}`);
    assert.equal(units.convert(2, 0x2017, 0x2001), 0.6096);
  }
  assert.equal(units.convert(2, 'ft', 0x2001), 0.6096);
  assert.throws(() => units.convert(2, 'ft', ''), UnitParseError);
});

test('a pair converted again takes the quick path, by texts as by codes', () => {
  // The quick path is convert()'s last-pair check: after a pair's first call
  // that pair must be the last plan, and its check must take it, whatever mix
  // of texts and codes names it.
  for (const [from, to] of [['ft', 'm'], [0x2017, 0x2001], ['ft', 0x2001], [0x2017, 'm'], ['DegF', 'degC']]) {
    const twelve = units.convert(12, from, to);
    const plan = units[LAST_PLAN]();
    assert.ok(isPairOf(plan, from, to), `${from} -> ${to}`);
    assert.equal(units.convert(12, from, to), twelve);
    assert.equal(units[LAST_PLAN](), plan);
    // ... and no other pair's.
    assert.ok(!isPairOf(plan, typeof from === 'string' ? 'in' : 0x2018, to), `${from} -> ${to}`);
  }
});

test('failures throw errors of their kind with a code', () => {
  const cases = [
    [() => units.convert(1, 'ft', 'kg'), IncompatibleUnitsError, 'INCOMPATIBLE_UNITS'],
    [() => units.convert(1, 'nonsense', 'm'), UnknownUnitError, 'UNKNOWN_UNIT'],
    [() => units.convert(1, 'ft', 'm\0'), UnitParseError, 'PARSE_ERROR'],
    [() => units.convert(1, 'ft', 'x'.repeat(1 << 20)), UnknownUnitError, 'UNKNOWN_UNIT'],
    [() => units.convert(1, '\ud800', 'm'), UnitParseError, 'PARSE_ERROR'],
    [() => units.convert(1, 0x7fffffff, 'm'), UnknownUnitError, 'UNKNOWN_UNIT'],
    [() => units.convert(1, 0x2000, 'm'), UnknownUnitError, 'UNKNOWN_UNIT'], // a group
    [() => units.convert(1, 1.5, 'm'), UnknownUnitError, 'UNKNOWN_UNIT'],
    [() => units.convert(1, null, 'm'), InvalidArgumentError, 'INVALID_ARGUMENT'],
    [() => units.convert('1', 'ft', 'm'), InvalidArgumentError, 'INVALID_ARGUMENT'],
    [() => units.factor('DegreeCelsius', 'DegreeFahrenheit'), IncompatibleUnitsError, 'INCOMPATIBLE_UNITS'],
    [() => units.name(0x7fffffff), UnknownUnitError, 'UNKNOWN_UNIT'],
    [() => units.units('NoSuchGroup'), UnknownUnitError, 'UNKNOWN_UNIT'],
    [() => units.units(0x2017), UnknownUnitError, 'UNKNOWN_UNIT'],
    [() => units.groupOfDimension([1, 2]), InvalidArgumentError, 'INVALID_ARGUMENT'],
    [() => units.convertArray([1, 2], 'ft', 'm'), InvalidArgumentError, 'INVALID_ARGUMENT'],
    [() => units.convertArray(new Float64Array(2), 'ft', 'm', new Float64Array(3)), InvalidArgumentError, 'INVALID_ARGUMENT'],
    [() => units.convertArray(new Float64Array(2), 'ft', 's'), IncompatibleUnitsError, 'INCOMPATIBLE_UNITS'],
  ];
  for (const [call, kind, code] of cases) {
    assert.throws(call, (e) => e instanceof kind && e instanceof UnitsError && e instanceof Error && e.code === code,
      call.toString());
  }
  assert.throws(() => units.convert(1, 'nonsense', 'm'), {
    name: 'UnknownUnitError',
    unit: 'nonsense',
    message: /nonsense/,
  });
});

test('a failed look-up leaves the last good pair working', () => {
  assert.equal(units.convert(1, 'ft', 'in'), 12);
  assert.throws(() => units.convert(1, 'ft', 'nonsense'));
  assert.equal(units.convert(1, 'ft', 'in'), 12);
  assert.equal(units.convert(1, 'in', 'in'), 1);
});

test('arrays: longer than one window, in place, and empty', () => {
  const n = 20000; // more than one pass through the module's window
  const values = Float64Array.from({ length: n }, (_, i) => i * 0.25 - 1000);
  const expected = values.map((v) => units.convert(v, 'degF', 'degC'));
  assert.deepEqual(units.convertArray(values, 'degF', 'degC'), expected);
  const copy = values.slice();
  assert.equal(units.convertArray(copy, 'degF', 'degC', copy), copy);
  assert.deepEqual(copy, expected);
  assert.deepEqual(units.convertArray(new Float64Array(0), 'ft', 'm'), new Float64Array(0));
});

test('the package carries the library version it was built from', () => {
  const pkg = JSON.parse(readFileSync(new URL('../package.json', import.meta.url), 'utf8'));
  assert.equal(pkg.version, units.version);
});

test('display texts, formats and reading values back', () => {
  assert.equal(units.unit('degC').text, '°C');
  assert.equal(units.symbolText('degC', { ascii: true }), 'deg C');
  assert.equal(units.symbolText('Foot'), units.unit('Foot').symbols[0].text);
  const fraction = 'Inch_FootPrimeDashInchDoublePrime_Fraction';
  const cases = [
    [63.5, fraction, { precision: 2 }, '5′-3 1/2″'],
    [3.6576000000000004, 'm', {}, '3.6576000000000004 m'],
    [1.5, 'psi', { format: 'FixedPoint', precision: 2 }, '1.50 psi'],
    [1234, 'm', { format: 'Exponential', precision: 3 }, '1.234E+03 m'],
  ];
  for (const [value, symbol, options, text] of cases) {
    assert.equal(units.format(value, symbol, options), text);
    assert.equal(units.parseValue(text, symbol), value, text);
  }
  assert.equal(units.parseValue(`5'-3 1/2"`, fraction), 63.5);
  const wide = units.format(1e300, 'm', { format: 'FixedPoint', precision: 99 });
  assert.equal(wide.length, 403); // longer than the module's scratch text
});

test('text failures: the kind, and where reading stopped', () => {
  const cases = [
    [() => units.parseValue('5xx', 'ft'), UnitParseError, 1],
    [() => units.parseValue('€5', 'ft'), UnitParseError, 0],
    [() => units.parseValue('ñ ñ x', 'ft'), UnitParseError, 0],
    [() => units.parseValue('1\0', 'ft'), UnitParseError, 1],
    [() => units.parseValue('1'.repeat(1 << 20) + 'x', 'ft'), UnitParseError, undefined],
    [() => units.parseValue(12, 'ft'), InvalidArgumentError],
    [() => units.format(NaN, 'm'), InvalidArgumentError],
    [() => units.format(1, 'm', { format: 'Fancy' }), InvalidArgumentError],
    [() => units.format(1, 'm', { format: 'FixedPoint', precision: 100 }), InvalidArgumentError],
    [() => units.format(1, 'nonsense'), UnknownUnitError],
    [() => units.symbolText(0x2000), UnknownUnitError],
  ];
  for (const [call, kind, offset] of cases) {
    const error = thrown(call);
    assert.ok(error instanceof kind, `${call}: ${error}`);
    if (offset !== undefined) assert.equal(error.offset, offset, call.toString());
  }
});

function thrown(call) {
  try {
    call();
  } catch (error) {
    return error;
  }
  assert.fail(`${call} did not throw`);
}

test('expressions: convert, differences, look-up and parse errors', () => {
  assert.equal(units.convert(1, 'kN/m^2', 'Pa'), 1000);
  assert.equal(units.convertDifference(10, 'degF', 'K'), 5.555555555555555);
  assert.equal(units.code('N/m^2'), units.unit('Pa').code); // equal to a catalogue unit exactly
  const parsed = units.parseUnit('W/(m2·K)');
  assert.equal(parsed.group.name, 'HeatTransferCoefficient');
  assert.deepEqual(parsed.dimension, [0, 1, -3, 0, -1, 0, 0]);
  assert.equal(units.parseUnit('m^7').group, null);
  assert.equal(units.parseUnit('m^7').unit, null);
  const error = (() => {
    try {
      units.parseUnit('kN/x');
    } catch (e) {
      return e;
    }
  })();
  assert.ok(error instanceof UnitParseError);
  assert.equal(error.offset, 3);
  assert.throws(() => units.parseUnit('m·ñx'), { offset: 2 }); // offsets count characters, not bytes
  assert.throws(() => units.convert(1, 'kN/m^2', 'm'), IncompatibleUnitsError);
  // An unreadable expression says where, as parseUnit does.
  assert.throws(() => units.convert(1, 'kN/', 'psi'), { name: 'UnitParseError', offset: 2 });
  assert.throws(() => units.factor('psi', 'kN/x'), { name: 'UnitParseError', offset: 3 });
  assert.throws(() => units.convert(1, 'm'.repeat(5000), 'psi'), UnknownUnitError);
});

test('the host helpers: SI values, factors, notes, preferred symbols, strict conversion', () => {
  assert.equal(units.toSI(100, 'degC'), 373.15);
  assert.equal(units.fromSI(373.15, 'degC'), 100);
  assert.equal(units.fromSI(units.toSI(12, 'ft'), 'm'), units.convert(12, 'ft', 'm'));
  assert.equal(units.siUnit('Pressure').name, 'Pascal');
  const foot = units.unit('Foot');
  assert.deepEqual([foot.factor, foot.offset, foot.text, foot.preferredSymbol.name], [0.3048, 0, 'ft', 'ft']);
  assert.equal(units.unit('DegreeCelsius').offset, 273.15);
  const noted = units.groups().flatMap((g) => units.units(g.code)).filter((u) => u.note !== '');
  assert.ok(noted.length > 0 && noted.every((u) => typeof u.note === 'string'));
  assert.ok(units.groups().flatMap((g) => units.units(g.code)).some((u) => u.alias !== null));
  assert.throws(() => units.convertStrict(1, 'J', 'NewtonMeter_Torque'), IncompatibleUnitsError);
  assert.equal(units.convertStrict(1, 'km', 'm'), 1000);
  assert.throws(() => units.code('N*m'), (e) => e instanceof UnknownUnitError && e.candidates.length > 1);
  assert.throws(() => units.toSI('1', 'm'), InvalidArgumentError);
});
