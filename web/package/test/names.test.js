// Every global name, alias and symbol identifier of the catalogue looks up
// to a code of that name in the module, whose name indexes it fills at
// start; a name outside the catalogue looks up to none.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { load } from 'tivolen-units';
import { coreOf } from '../src/core.js';

const units = await load();
const core = coreOf(units);
const TVU_OK = 0;
const lookUp = (fn, text) =>
  core.withText(
    text,
    (name) => (fn(name, core.at.result) === TVU_OK ? core.int(core.at.result) : undefined),
    () => undefined,
  );

test('every name looks up to a code of that name', () => {
  let names = 0;
  let symbols = 0;
  // A name given twice answers its first code, which bears the name too.
  const answers = (found, code, name) => found === code || units.name(found) === name;
  for (const group of units.groups()) {
    assert.equal(lookUp(core.c.tvu_group_code, group.name), group.code, group.name);
    for (const unit of units.units(group.code)) {
      for (const name of [unit.name, unit.alias].filter(Boolean)) {
        assert.ok(answers(lookUp(core.c.tvu_unit_code, name), unit.code, name), name);
        names++;
      }
      for (const symbol of unit.symbols) {
        assert.ok(answers(lookUp(core.c.tvu_symbol_code, symbol.name), symbol.code, symbol.name), symbol.name);
        symbols++;
      }
    }
  }
  assert.ok(names > 700 && symbols > 1800, JSON.stringify({ names, symbols }));
});

test('a name outside the catalogue looks up to none', () => {
  for (const fn of [core.c.tvu_group_code, core.c.tvu_unit_code, core.c.tvu_symbol_code]) {
    assert.equal(lookUp(fn, 'NoSuchName'), undefined);
    assert.equal(lookUp(fn, 'meter'), undefined); // names are case-sensitive here
  }
});
