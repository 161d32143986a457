// Other systems' unit codes in JavaScript: the same answers as the C calls
// for every unit and system, the round trip, the marks and the refusals.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { load, CODE_SYSTEMS, UnitsError, UnknownUnitError, InvalidArgumentError } from 'tivolen-units';

const units = await load();
const all = units.groups().flatMap((g) => units.units(g.code));

test('every unit with a code comes back from it, in every system', () => {
  const counted = Object.fromEntries(Object.keys(CODE_SYSTEMS).map((s) => [s, 0]));
  for (const unit of all) {
    for (const system of Object.keys(CODE_SYSTEMS)) {
      const code = units.unitCode(unit.code, system);
      const reference = units.codeReference(unit.code, system);
      if (code === null) {
        assert.equal(reference, null);
        continue;
      }
      counted[system] += 1;
      assert.equal(units.unitFromCode(code, system).code, unit.code, `${unit.name} ${system} ${code}`);
      assert.equal(reference.code, code);
      assert.ok(['exact', 'approximate', 'label-only'].includes(reference.exactness));
      if (reference.exactness === 'exact') assert.ok(Math.abs(reference.relativeDifference) <= 1e-12);
    }
  }
  for (const [system, count] of Object.entries(counted)) assert.ok(count > 50, `${system}: ${count}`);
});

test('known codes and their marks', () => {
  const cases = [
    ['ft', 'ucum', '[ft_i]', 'exact'],
    ['degC', 'ucum', 'Cel', 'exact'],
    ['Meter', 'rec20', 'MTR', 'exact'],
    ['MilliMeter', 'ifc', 'MILLI METRE', 'exact'],
    ['Acre', 'ifc', 'acre', 'approximate'],
    ['RevolutionPerMinute', 'qudt', 'REV-PER-MIN', 'label-only'],
    ['DegreeCelsius', 'udunits', '°C', 'exact'],
  ];
  for (const [unit, system, code, exactness] of cases) {
    assert.equal(units.unitCode(unit, system), code);
    assert.equal(units.unitFromCode(code, system).code, units.unit(unit).code);
    assert.equal(units.codeReference(unit, system).exactness, exactness);
  }
  const acre = units.codeReference('Acre', 'ifc');
  assert.equal(acre.factor, 4046.86);
  assert.equal(acre.relativeDifference, (4046.86 - units.unit('Acre').factor) / units.unit('Acre').factor);
  assert.equal(units.codeReference('degC', 'ucum').offset, 273.15);
  // The 500 g Pound is the Pfund, never [lb_av].
  assert.equal(units.unitCode('Pound', 'ucum'), null);
  assert.equal(units.unitCode('Pound', 'qudt'), 'PFUND');
});

test('refusals', () => {
  for (const [code, system] of [
    ['[ft_x]', 'ucum'],
    ['MTR', 'ucum'],
    ['mtr', 'rec20'],
    ['m\0', 'ucum'],
    ['\ud800', 'ucum'],
    ['M'.repeat(1 << 20), 'qudt'],
  ]) {
    assert.throws(() => units.unitFromCode(code, system), UnknownUnitError, code.slice(0, 8));
  }
  assert.throws(() => units.unitFromCode('m', 'UCUM'), InvalidArgumentError);
  assert.throws(() => units.unitFromCode(1, 'ucum'), InvalidArgumentError);
  assert.throws(() => units.unitCode('ft', 1), InvalidArgumentError);
  assert.throws(() => units.unitCode('no such unit here', 'ucum'), UnitsError);
});
