// How the package reads unit arguments: one order for a text (a catalogue
// word exactly, then an expression, then the case rules), expressions
// wherever a unit is taken, answers that do not depend on earlier calls,
// bounded caches, and errors that say what went wrong.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { setFlagsFromString } from 'node:v8';
import { runInNewContext } from 'node:vm';
import {
  load,
  AmbiguousUnitError,
  IncompatibleUnitsError,
  InvalidArgumentError,
  UnitNoteError,
  UnitParseError,
  UnknownUnitError,
} from 'tivolen-units';

const units = await load();

test('a text is a word exactly, then an expression, then a name in another case', () => {
  const cases = [
    // [value, from, to, result]
    [1, 'Mm2', 'm^2', 1e12], // megametre squared, not a millimetre read ignoring case
    [1, 'ca', 'm^2', 1], // the centare
    [1, 'FOOT', 'm', 0.3048], // no word, no expression: the case rules
    [1, 'kN/m^2', 'Pa', 1000],
  ];
  for (const [value, from, to, result] of cases) {
    assert.equal(units.convert(value, from, to), result, `${from} -> ${to}`);
  }
});

test('answers do not depend on earlier calls', async () => {
  // "Zm*1" is an expression (read as one, with the expression arithmetic)
  // wherever it is used, though it equals the catalogue's ZettaMeter.
  const fresh = await load();
  const expected = fresh.convert(12.5, 'Zm*1', 'Zm');
  assert.equal(expected, 12.499999999999998);
  const used = await load();
  assert.equal(used.toSI(1, 'Zm*1'), 1e21);
  assert.equal(used.unit('Zm*1').code, used.unit('Zm').code);
  assert.equal(used.convert(12.5, 'Zm*1', 'Zm'), expected);
  assert.equal(used.factor('Zm*1', 'Zm'), fresh.factor('Zm*1', 'Zm'));
});

test('factor, toSI, fromSI, dimension, convertStrict and unit take expressions', () => {
  assert.equal(units.factor('ft^4', 'm^4'), 0.008630974841241602);
  assert.equal(units.factor('in', 'ft*1'), units.convert(1, 'in', 'ft*1'));
  assert.deepEqual(units.dimension('ft^4'), [4, 0, 0, 0, 0, 0, 0]);
  assert.equal(units.toSI(2, 'ft^4'), 2 * 0.3048 ** 4);
  assert.equal(units.fromSI(units.toSI(2, 'ft^4'), 'ft^4'), 2);
  assert.equal(units.toSI(100, 'degC'), 373.15);
  assert.equal(units.convertStrict(1, 'kN/m^2', 'Pa'), 1000);
  assert.throws(() => units.convertStrict(1, 'kN*m', 'NewtonMeter_Torque'), IncompatibleUnitsError);
  assert.throws(() => units.convertStrict(1, 'kN/m^2', 'm'), IncompatibleUnitsError);
  assert.equal(units.unit('N/m^2').name, 'Pascal');
  assert.throws(() => units.factor('degC', 'K*1'), IncompatibleUnitsError); // different zero points
  // A display text of a linear unit keeps its zero point.
  assert.throws(() => units.factor('°C', 'K'), IncompatibleUnitsError);
  assert.equal(units.factor('°C', 'degC'), 1);
  assert.equal(units.toSI(0, '°C'), 273.15);
  assert.equal(units.fromSI(273.15, '°C'), 0);
  assert.equal(units.convert(100, '°C', '°F'), units.convert(100, 'degC', 'degF'));
  assert.throws(() => units.factor('ft^4', 'm^3'), IncompatibleUnitsError);
});

test('expressions of any length the library reads', () => {
  // Longer than the longest catalogue name, and than the package's scratch text.
  const long = '(Kilogram*Meter^2/(Second^3*Ampere)/Volt)*(Pascal/(Newton/Meter^2))*Meter';
  assert.ok(long.length > 56);
  assert.equal(units.factor(long, 'm'), 1);
  assert.equal(units.toSI(3, long), 3);
  assert.deepEqual(units.dimension(long), [1, 0, 0, 0, 0, 0, 0]);
  const huge = `${'(m/m)*'.repeat(400)}ft`;
  assert.ok(huge.length > 2048);
  const feet = units.convert(1, 'ft*1', 'in');
  assert.equal(units.convert(1, huge, 'in'), feet);
  assert.equal(units.factor(huge, 'in'), feet);
  assert.deepEqual(units.convertArray(new Float64Array([1]), huge, 'in'), new Float64Array([feet]));
  // Beyond what C reads: refused, where C stops reading, without a copy into the module.
  const tooLong = 'm'.repeat(4 * 1024 * 1024 + 1);
  assert.throws(() => units.convert(1, tooLong, 'm'), UnknownUnitError);
  assert.throws(() => units.parseUnit(tooLong), { name: 'UnitParseError', offset: 4 * 1024 * 1024 });
});

test('an ambiguous text lists its candidates as units', () => {
  const error = thrown(() => units.code('N*m'));
  assert.ok(error instanceof AmbiguousUnitError && error instanceof UnknownUnitError);
  assert.equal(error.code, 'AMBIGUOUS_UNIT');
  assert.deepEqual(
    error.candidates.map((c) => [c.name, c.symbol, c.group]),
    [
      ['Joule', 'J', 'Energy'],
      ['NewtonMeter', 'N·m', 'Energy'],
      ['NewtonMeter_Torque', 'N·m', 'Torque'],
    ],
  );
  assert.ok(error.candidates.every((c) => Number.isInteger(c.code)));
  assert.match(error.message, /Joule \(J, Energy\)/);
});

test('a conversion with an unreadable expression says where', () => {
  const cases = [
    ['kN/x', 3],
    ['kN/', 2],
    ['m·ñx', 2], // characters, not bytes
    ['ft\0', 2],
  ];
  for (const [text, offset] of cases) {
    for (const call of [
      () => units.convert(1, text, 'm'),
      () => units.convert(1, 'm', text),
      () => units.factor(text, 'm'),
      () => units.toSI(1, text),
      () => units.convertArray(new Float64Array(1), text, 'm'),
    ]) {
      const error = thrown(call);
      assert.ok(error instanceof UnitParseError, `${text}: ${error}`);
      assert.equal(error.offset, offset, text);
      assert.equal(error.text, text);
    }
  }
  const unknown = thrown(() => units.convert(1, 'nonsense', 'm'));
  assert.ok(unknown instanceof UnknownUnitError && !(unknown instanceof AmbiguousUnitError));
  assert.ok(Array.isArray(unknown.suggestions));
});

test('notes come with what unit() and parseUnit() return, and can be refused', () => {
  const pound = units.unit('Pound');
  assert.equal(pound.notes.length, 1);
  assert.equal(pound.notes[0].atom, 'Pound');
  assert.match(pound.notes[0].note, /500 g/);
  assert.equal(units.unit('m').notes.length, 0);
  assert.deepEqual(units.unit(0x2017).notes, []); // a code is no text
  const error = thrown(() => units.unit('Pound', { throwOnNote: true }));
  assert.ok(error instanceof UnitNoteError);
  assert.equal(error.code, 'UNIT_NOTE');
  assert.match(error.notes[0].note, /500 g/);
  assert.equal(units.unit('m', { throwOnNote: true }).name, 'Meter');
  assert.deepEqual(units.parseUnit('m/s', { throwOnNote: true }).notes, []);
  assert.throws(() => units.parseUnit('Pound/ft^3', { throwOnNote: true }), UnitNoteError);
  // Every noted atom of an expression, as written.
  const notes = units.parseUnit('(Pound/ft^3)*PoundPerCubicFoot').notes;
  assert.deepEqual(notes.map((n) => n.atom), ['Pound', 'PoundPerCubicFoot']);
  assert.deepEqual(units.notes('Pound*m'), [notes[0]]);
});

test('format: a precision beyond 32 bits is refused, not wrapped', () => {
  for (const precision of [2 ** 32 + 3, -(2 ** 32) + 3, 2 ** 53]) {
    assert.throws(() => units.format(1, 'm', { format: 'FixedPoint', precision }), InvalidArgumentError);
  }
  // Number writes the shortest text and takes any precision, as in C.
  assert.equal(units.format(1.5, 'm', { precision: 2 ** 32 + 3 }), '1.5 m');
  assert.equal(units.format(1.5, 'm', { format: 'FixedPoint', precision: 3 }), '1.500 m');
});

test('convertArray: results overlapping the values at an offset, either way', () => {
  const n = 3 * 8192 + 17; // several passes through the module's window
  for (const shift of [1, -1, 8192, -8193]) {
    const buffer = Float64Array.from({ length: n + Math.abs(shift) }, (_, i) => i * 0.5 - 7);
    const original = buffer.slice();
    const values = buffer.subarray(Math.max(0, -shift), Math.max(0, -shift) + n);
    const out = buffer.subarray(Math.max(0, shift), Math.max(0, shift) + n);
    const expected = original.subarray(Math.max(0, -shift), Math.max(0, -shift) + n).map((v) => units.convert(v, 'ft', 'in'));
    units.convertArray(values, 'ft', 'in', out);
    assert.deepEqual(out, expected, `shift ${shift}`);
  }
});

test('the caches stay bounded over many distinct texts', () => {
  setFlagsFromString('--expose-gc');
  const gc = runInNewContext('gc');
  const heap = () => {
    gc();
    return process.memoryUsage().heapUsed;
  };
  const fresh = units; // the caches of one object
  const before = heap();
  // Remembered, 100,000 texts would take about 11 MiB.
  for (let i = 1; i <= 100000; ++i) {
    fresh.code(`m*${i}/${i}`); // each names Meter: the code cache
    fresh.convert(1, `ft*${i}`, 'm'); // expressions and pairs
  }
  // Long texts are read each time, never kept: 24 of 256 KiB would be 6 MiB.
  for (let i = 1; i <= 24; ++i) {
    const long = `${i}*${'(m/m)*'.repeat(43690)}m`;
    assert.equal(fresh.convert(1, long, 'm'), i);
  }
  const grown = heap() - before;
  console.log(`the heap grew by ${(grown / 1048576).toFixed(2)} MiB`);
  assert.ok(grown < 4 * 1024 * 1024, `the heap grew by ${(grown / 1048576).toFixed(1)} MiB`);
});

function thrown(call) {
  try {
    call();
  } catch (error) {
    return error;
  }
  assert.fail(`${call} did not throw`);
}
