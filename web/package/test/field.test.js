// Value fields and display profiles in JavaScript: the cross-surface table
// (the file the C++ and Python runners read too), the errors, and the
// default precisions.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { load, ReadError, ProfileError, InvalidArgumentError } from 'tivolen-units';

const units = await load();
const table = JSON.parse(
  readFileSync(new URL('../../../tests/field/cross_surface.json', import.meta.url), 'utf8'),
);

const bits = (value) => {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, value);
  return Array.from(new Uint8Array(view.buffer), (b) => b.toString(16).padStart(2, '0')).join('');
};
const double = (hex) => {
  const view = new DataView(new ArrayBuffer(8));
  hex.match(/../g).forEach((b, i) => view.setUint8(i, parseInt(b, 16)));
  return view.getFloat64(0);
};

function profiles() {
  const found = {};
  for (const name of Object.keys(table.presets)) found[name] = units.profile(name);
  for (const [name, text] of Object.entries(table.profiles)) found[name] = units.profileFromJSON(text);
  return found;
}

test('the presets write the table JSON', () => {
  for (const [name, text] of Object.entries(table.presets)) {
    assert.equal(units.profile(name).toJSON(), text);
  }
});

test('the table formats byte for byte and reads bit for bit', () => {
  const found = profiles();
  for (const [name, group, siBits, text] of table.format) {
    if (text === null) {
      assert.throws(() => found[name].formatSI(double(siBits), group), InvalidArgumentError);
    } else {
      assert.equal(found[name].formatSI(double(siBits), group), text, `${name} ${group}`);
    }
  }
  for (const [name, group, text, siBits, reason] of table.read) {
    if (siBits === null) {
      assert.throws(() => found[name].readSI(text, group), (e) => e instanceof ReadError && TVU_REASON(e) === reason);
    } else {
      assert.equal(bits(found[name].readSI(text, group)), siBits, `${name} ${text}`);
    }
  }
  for (const [field, options, text, valueBits, siBits, reason] of table.field) {
    if (valueBits === null) {
      assert.throws(
        () => units.readValue(text, field, { decimalComma: options === 1 }),
        (e) => e instanceof ReadError && TVU_REASON(e) === reason,
      );
    } else {
      const read = units.readValue(text, field, { decimalComma: options === 1 });
      assert.deepEqual([bits(read.value), bits(read.si)], [valueBits, siBits], text);
    }
  }
  for (const [text, reason, key] of table.refused) {
    assert.throws(() => units.profileFromJSON(text), (e) => e instanceof ProfileError && e.key === key);
    void reason;
  }
});

// The reason numbers of the table, from the names ReadError gives.
const REASONS = [
  'OK', 'EMPTY', 'NOT_A_NUMBER', 'UNKNOWN_UNIT', 'AMBIGUOUS_UNIT', 'OTHER_QUANTITY', 'BAD_UNIT',
  'INCHES_OVER_FOOT', 'PART_OVER_SIXTY', 'FRACTIONAL_PART', 'BAD_FRACTION', 'BAD_BEARING',
  'OUT_OF_RANGE', 'DECIMAL_SEPARATOR', 'TOO_LONG', 'MALFORMED_TEXT', 'UNKNOWN_FIELD', 'NOT_LOADED',
];
function TVU_REASON(error) {
  return REASONS.indexOf(error.reason);
}

test('a refusal names its reason, its place and the other quantity', () => {
  assert.throws(
    () => units.readValue(`5'-13"`, 'Inch_FootPrimeDashInchDoublePrime_Fraction'),
    (e) => e.reason === 'INCHES_OVER_FOOT' && e.why === 'inches must be under 12' && e.offset === 3,
  );
  assert.throws(() => units.readValue('3 kg', 'Meter'), (e) => e.group === 'Mass' && e.offset === 2);
  // Offsets count UTF-16 units of the text, not bytes.
  assert.throws(() => units.readValue('½ 3 kg', 'Meter'), (e) => e.reason === 'NOT_A_NUMBER');
  assert.throws(() => units.readValue('1\0', 'Meter'), (e) => e.reason === 'MALFORMED_TEXT' && e.offset === 1);
  assert.throws(() => units.readValue(12, 'Meter'), InvalidArgumentError);
  assert.deepEqual(units.readValue('1,5 m', 'Meter', { decimalComma: true }), { value: 1.5, si: 1.5 });
});

test('format writes every form with its default precision', () => {
  const symbol = 'Inch_FootPrimeDashInchDoublePrime_Fraction';
  assert.equal(units.format(63.5, symbol), '5′-3 1/2″');
  assert.equal(units.format(63.5, symbol, { format: 'FixedPoint' }), '5′-3 1/2″');
  assert.equal(units.format(1.5, 'm', { format: 'FixedPoint' }), '1.500000 m');
  assert.equal(units.formatValue(63.5, symbol, { ascii: true }), `5'-3 1/2"`);
  assert.equal(units.formatValue(6, symbol, { zeroFeet: false }), '6″');
  assert.equal(units.formatValue(1234567.891, 'm', { format: 'FixedPoint', precision: 2, grouping: 'comma' }), '1,234,567.89 m');
});

test('rounding to a step, usual units and profile objects', () => {
  assert.equal(units.roundToStep(63.53, 0.0625), 63.5);
  assert.equal(units.roundToStep(-2.5, 1), -2);
  assert.equal(units.roundToStep(2.4, 1, 'up'), 3);
  assert.throws(() => units.roundToStep(1, 1, 'half-even'), InvalidArgumentError);
  assert.deepEqual(
    units.usualUnits('Pressure', 'us').slice(0, 2).map((u) => u.name),
    ['PoundPerSquareInch', 'PoundPerSquareFoot'],
  );
  assert.throws(() => units.profile('SI'), InvalidArgumentError);
  const p = units.profile('metric-engineering');
  assert.equal(p.symbol('Length').name, 'MilliMeter');
  p.free();
  assert.throws(() => p.toJSON(), InvalidArgumentError);
  assert.throws(() => units.profileFromJSON('{'), (e) => e instanceof ProfileError && e.reason === 'NOT_JSON');
});
