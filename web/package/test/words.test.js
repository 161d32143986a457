// The word service through the package: against the table of real-world
// unit texts that the C, tool and Python tests read too (tests/words/
// real_world_texts.tsv: each text names its unit, equals its expression, is
// refused as ambiguous with its candidates, or is unknown), and against the
// cross-surface resolution table the native build writes (every catalogue
// word in several cases, every display text, a few hundred expressions, with
// what the C interface answers for each).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { load, AmbiguousUnitError, IncompatibleUnitsError, UnknownUnitError, UnitsError } from 'tivolen-units';

const units = await load();
const tableFile = new URL('../../../tests/words/real_world_texts.tsv', import.meta.url);
const resolutionFile = fileURLToPath(
  new URL(
    `${process.env.TIVOLEN_UNITS_WORDS_DIR ?? '../../../build/default/tests/words'}/resolution_table.tsv`,
    import.meta.url,
  ),
);

function thrown(call) {
  try {
    call();
  } catch (error) {
    return error;
  }
  return undefined;
}

test('real-world unit texts, as every surface answers them', () => {
  const rows = readFileSync(tableFile, 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'));
  assert.ok(rows.length >= 200, `${rows.length} rows`);
  const bits = (d) => new BigUint64Array(new Float64Array([d]).buffer)[0];
  for (const [text, expect, answer] of rows) {
    const label = `${JSON.stringify(text)} (${expect} ${answer})`;
    if (expect === 'unit') {
      // The unit itself, or the first of its group equal to it (N/mm2 is
      // MegaPascal), as the C test reads the row.
      const unit = units.unit(text);
      const want = units.unit(answer);
      assert.equal(unit.group.name, want.group.name, label);
      assert.equal(bits(unit.factor), bits(want.factor), label);
      const parsed = units.parseUnit(text);
      const theirs = units.parseUnit(answer);
      assert.deepEqual([bits(parsed.factor), bits(parsed.offset), parsed.dimension],
        [bits(theirs.factor), bits(theirs.offset), theirs.dimension], label);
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
      const parsing = thrown(() => units.parseUnit(text));
      assert.ok(parsing instanceof AmbiguousUnitError, `${label}: ${parsing}`);
      // In a conversion too, with the candidates of the ambiguous word.
      const converting = thrown(() => units.convert(1, text, text));
      assert.ok(converting instanceof AmbiguousUnitError, `${label}: ${converting}`);
      assert.deepEqual(converting.candidates.map((c) => c.name).sort(), answer.split(',').sort(), label);
    } else {
      assert.equal(expect, 'unknown', label);
      const error = thrown(() => units.unit(text));
      assert.ok(error instanceof UnitsError && !(error instanceof AmbiguousUnitError), `${label}: ${error}`);
      assert.throws(() => units.parseUnit(text), UnitsError, label);
    }
  }
});

test('suggestions, search and the expected quantity come from the library', () => {
  assert.equal(units.suggest('furlongs')[0]?.name, 'Furlong');
  assert.deepEqual(units.suggest('   '), []);
  const unknown = thrown(() => units.convert(1, 'furlongs', 'm'));
  assert.ok(unknown instanceof UnknownUnitError);
  assert.equal(unknown.suggestions[0].name, 'Furlong');
  assert.match(unknown.message, /did you mean Furlong \(fur, Length\)/);
  // parseUnit refuses an unknown word as unit() and convert() do, with suggestions.
  for (const text of ['furlongs', 'FT']) {
    const parsed = thrown(() => units.parseUnit(text));
    assert.ok(parsed instanceof UnknownUnitError, `${text}: ${parsed?.constructor.name}`);
    assert.ok(parsed.suggestions.length > 0, text);
  }
  assert.throws(() => units.parseUnit('kN/m^x'), { name: 'UnitParseError', offset: 5 });
  // A text the language reads two ways is ambiguous wherever a unit is read.
  for (const read of [(t) => units.unit(t), (t) => units.convert(1, t, 'W/(m·K)'), (t) => units.parseUnit(t)]) {
    for (const text of ['W/m·K', 'W/m K', '10*3']) {
      const error = thrown(() => read(text));
      assert.ok(error instanceof AmbiguousUnitError, `${text}: ${error?.constructor.name}`);
      assert.doesNotMatch(error.message, /names 0 units/);
    }
  }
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

test('the cross-surface resolution table (build the default preset first)', () => {
  assert.ok(existsSync(resolutionFile), `missing ${resolutionFile}`);
  const rows = readFileSync(resolutionFile, 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'));
  assert.ok(rows.length > 12000, `${rows.length} rows`);
  assert.ok(rows.every((row) => row.length === 11), 'eleven columns');
  const typeOf = (code) => code & 0xfffff;
  const codes = (list) => list.replace(/-$/, '').split(',').filter(Boolean).map((c) => typeOf(parseInt(c, 16)));
  const counts = { ok: 0, ambiguous: 0, failed: 0, parsed: 0 };
  for (const [text, resolve, code, candidates, parse, unit, factor, offset, dimension, noted, listed] of rows) {
    const label = JSON.stringify(text);
    const lines = listed === '-' ? '' : listed.replaceAll(' \\n ', '\n');
    counts[resolve]++;
    const error = thrown(() => units.code(text));
    if (resolve === 'ok') {
      assert.equal(error, undefined, `${label}: ${error}`);
      assert.equal(units.code(text), parseInt(code, 16), label);
    } else if (resolve === 'ambiguous') {
      assert.ok(error instanceof AmbiguousUnitError, `${label}: ${error}`);
      assert.deepEqual(error.candidates.map((c) => c.code).sort(), codes(candidates).sort(), label);
      // A text read two ways names both readings, as tvu_unit_notes does.
      if (noted === 'ambiguous') assert.equal(error.note, lines, label);
    } else {
      // Refused; the package names the ambiguous word of a text that does
      // not parse for it ("lb/ft3", "′ ″"), where C only refuses the text.
      assert.ok(error instanceof UnitsError, `${label}: ${error}`);
      assert.ok(!(error instanceof AmbiguousUnitError) || parse === 'failed', `${label}: ${error}`);
    }
    if (parse === 'ok') {
      counts.parsed++;
      const parsed = units.parseUnit(text);
      assert.equal(parsed.factor, Number(factor), label);
      assert.equal(parsed.offset, Number(offset), label);
      assert.deepEqual(parsed.dimension, dimension.split(',').map(Number), label);
      assert.equal(parsed.unit?.code ?? 0, typeOf(parseInt(unit, 16)), label);
      assert.equal(parsed.notes.map((n) => `${n.atom}: ${n.note}`).join('\n'), lines, label);
    } else {
      assert.throws(() => units.parseUnit(text), UnitsError, label);
    }
  }
  assert.ok(counts.ok > 1000 && counts.ambiguous > 0 && counts.failed > 0 && counts.parsed > 1000, JSON.stringify(counts));
});

// A text read two ways: both readings as the C interface names them
// (tvu_unit_notes), and the units they name (tvu_resolve), as Python says.
test('a text read two ways names both readings', () => {
  const rows = [
    ['W/m·K', '(W/m)·K', 'W/(m·K)', 'write the parentheses', []],
    ['kg/m*s', '(kg/m)*s', 'kg/(m*s)', 'write the parentheses', ['PascalSecond']],
    ['10*3', '10^3', '30', 'write the power or the number', []],
  ];
  for (const [text, one, other, advice, names] of rows) {
    for (const read of [(t) => units.unit(t), (t) => units.parseUnit(t), (t) => units.convert(1, t, '1')]) {
      const error = thrown(() => read(text));
      assert.ok(error instanceof AmbiguousUnitError, `${text}: ${error}`);
      assert.equal(error.note, `${text}: it may be ${one} or ${other}; ${advice}`, text);
      assert.ok(error.message.includes(error.note), error.message);
      assert.deepEqual(error.candidates.map((c) => c.name), names, text);
    }
  }
});

// The expected quantity, as the C and Python tests read the same rows.
test('an expected quantity answers what expected_texts.tsv says', () => {
  const rows = readFileSync(new URL('../../../tests/words/expected_texts.tsv', import.meta.url), 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'));
  assert.ok(rows.length >= 20);
  for (const [text, group, answer] of rows) {
    const label = `${JSON.stringify(text)} as ${group}`;
    const options = { expected: group };
    if (answer === 'other') {
      assert.throws(() => units.parseUnit(text, options), IncompatibleUnitsError, label);
      assert.throws(() => units.unit(text, options), UnitsError, label);
    } else if (answer === 'expression') {
      const parsed = units.parseUnit(text, options);
      assert.equal(parsed.unit, null, label);
      assert.deepEqual(parsed.dimension, units.siUnit(group).dimension, label);
      assert.throws(() => units.unit(text, options), UnknownUnitError, label);
    } else if (answer.startsWith('ambiguous:')) {
      const names = answer.slice(10).split(',').filter(Boolean);
      for (const read of [(t) => units.unit(t, options), (t) => units.parseUnit(t, options)]) {
        const error = thrown(() => read(text));
        assert.ok(error instanceof AmbiguousUnitError, `${label}: ${error}`);
        assert.deepEqual(error.candidates.map((c) => c.name), names, label);
      }
    } else {
      assert.equal(units.unit(text, options).name, answer, label);
      assert.equal(units.parseUnit(text, options).unit.name, answer, label);
    }
  }
});
