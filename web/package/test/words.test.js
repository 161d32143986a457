// The word service through the package, against the table of real-world
// unit texts that the C, tool and Python tests read too (tests/words/
// real_world_texts.tsv): each text names its unit, equals its expression,
// is refused as ambiguous with its candidates, or is unknown.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { load, AmbiguousUnitError, UnknownUnitError, UnitsError } from 'tivolen-units';
import { FUNCTIONS } from '../src/core.js';

const units = await load();
const tableFile = new URL('../../../tests/words/real_world_texts.tsv', import.meta.url);
const haveWords = 'tvu_suggest' in FUNCTIONS;

function thrown(call) {
  try {
    call();
  } catch (error) {
    return error;
  }
  return undefined;
}

test('real-world unit texts, as every surface answers them', { skip: !existsSync(tableFile) && 'no table' }, () => {
  const rows = readFileSync(tableFile, 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'));
  assert.ok(rows.length >= 200, `${rows.length} rows`);
  const bits = (d) => new BigUint64Array(new Float64Array([d]).buffer)[0];
  for (const [text, expect, answer] of rows) {
    const label = `${JSON.stringify(text)} (${expect} ${answer})`;
    if (expect === 'unit') {
      assert.equal(units.unit(text).name, answer, label);
    } else if (expect === 'expression') {
      const ours = units.parseUnit(text);
      const theirs = units.parseUnit(answer);
      assert.equal(bits(ours.factor), bits(theirs.factor), label);
      assert.deepEqual(ours.dimension, theirs.dimension, label);
      assert.equal(units.factor(text, answer), 1, label);
    } else if (expect === 'ambiguous') {
      const error = thrown(() => units.unit(text));
      assert.ok(error instanceof AmbiguousUnitError, `${label}: ${error}`);
      assert.deepEqual(error.candidates.map((c) => c.name).sort(), answer.split(',').sort(), label);
      assert.ok(error.candidates.every((c) => c.symbol !== undefined && c.group !== ''), label);
    } else {
      assert.equal(expect, 'unknown', label);
      const error = thrown(() => units.unit(text));
      assert.ok(error instanceof UnitsError && !(error instanceof AmbiguousUnitError), `${label}: ${error}`);
    }
  }
});

test('suggestions, search and the expected quantity come from the library', { skip: !haveWords && 'no word service' }, () => {
  assert.equal(units.suggest('furlongs')[0]?.name, 'Furlong');
  assert.deepEqual(units.suggest('   '), []);
  const unknown = thrown(() => units.convert(1, 'furlongs', 'm'));
  assert.ok(unknown instanceof UnknownUnitError);
  assert.equal(unknown.suggestions[0].name, 'Furlong');
  assert.match(unknown.message, /did you mean Furlong \(fur, Length\)/);
  // The one search: "°F" finds the units written with it.
  const fahrenheit = units.search('°F').map((u) => u.name);
  assert.ok(fahrenheit.includes('DegreeFahrenheit'), fahrenheit.join(' '));
  assert.equal(units.unit('t', { expected: 'Mass' }).group.name, 'Mass');
  assert.equal(units.unit('ton', { expected: 'Power' }).name, 'TonOfRefrigeration');
  assert.throws(() => units.unit('ft', { expected: 'Mass' }), { name: 'IncompatibleUnitsError' });
  const ton = thrown(() => units.unit('ton'));
  assert.ok(ton instanceof AmbiguousUnitError);
  assert.notEqual(ton.note, ''); // why the word is not read as one unit
  assert.ok(ton.candidates.some((c) => c.group === 'Power') && ton.candidates.some((c) => c.group === 'Mass'));
  assert.throws(() => units.convert(1, 'ton', 'kg'), AmbiguousUnitError);
});
