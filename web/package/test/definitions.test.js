// Definitions and levels in JavaScript: the codes and bits C answers for the
// same text (the codes written down here are the C tests' and Python's),
// every refusal with its line and column, levels against published values.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { load, DefinitionsError, LevelError } from 'tivolen-units';

const units = await load();

const TEXT = `# in-house units
bbl_d (bbld, BOPD) = 42 gal_US_fluid/d   # oil barrels a day
stroke = 0.5 L
tank = 120 stroke
degRe = 1.25 K @ 218.52
`;

test('a definitions text converts, formats and keeps its codes', () => {
  const d = units.definitions(TEXT);
  assert.equal(d.codes.length, 4);
  assert.equal(d.code('stroke'), 0xde64d);
  assert.equal(d.code('bbl_d'), 0xf7b6c);
  assert.equal(d.code('BOPD'), d.code('bbl_d'));
  assert.equal(d.convert(1, 'tank', 'L'), 60);
  assert.equal(d.convert(1, 'bbl_d', 'm3/d'), units.convert(1, '42 gal_US_fluid/d', 'm3/d'));
  assert.equal(d.convert(4, d.code('stroke'), 'Liter'), 2);
  assert.equal(d.convertDifference(8, 'degRe', 'K'), 10);
  assert.equal(d.fromSI(d.toSI(3, 'degRe'), 'degRe'), 3);
  assert.equal(d.factor('stroke', 'Liter'), 0.5);
  assert.equal(d.format(42.5, 'bbl_d'), '42.5 bbld');
  assert.equal(d.format(1.5, 'stroke', { format: 'FixedPoint', precision: 2 }), '1.50 stroke');
  assert.equal(d.name(d.code('bbld')), 'bbl_d');
  assert.equal(d.note('bbl_d'), 'oil barrels a day');
  assert.equal(d.parseUnit('degRe').unit, d.code('degRe'));
  d.free();
  assert.throws(() => d.convert(1, 'tank', 'L'), /freed/);
});

test('a refused text leaves the object as it was', () => {
  const d = units.definitions('keep = 3 m\n');
  const cases = [
    ['stroke 0.5 L\n', 'MISSING_EQUALS', 1, 8],
    ['ft = 0.3 m\n', 'WORD_IN_USE', 1, 1],
    ['x = 1 m\nx = 2 m\n', 'DUPLICATE', 2, 1],
    ['x = 2 mxx\n', 'BAD_EXPRESSION', 1, 7],
    ['x = K @ y\n', 'BAD_OFFSET', 1, 9],
    ['ab\u00e9 = 1 m\nqz = 2 zz\n', 'BAD_EXPRESSION', 2, 8],
  ];
  for (const [text, problem, line, column] of cases) {
    assert.throws(
      () => d.load(text),
      (e) => e instanceof DefinitionsError && e.problem === problem && e.line === line && e.column === column && e.reason.length > 0,
      text,
    );
    assert.equal(d.convert(1, 'keep', 'm'), 3);
  }
  assert.throws(() => d.load('x = 1 m\0'), DefinitionsError);
});

test('built-in definitions read through the normal calls', () => {
  assert.equal(units.convert(50, '%', 'Unitless'), 0.5);
  assert.equal(units.definitions().code('%'), 0xc0001);
});

test('levels against published values, and their refusals', () => {
  assert.equal(units.convertLevel(0, 'dBm', 'mW'), 1);
  assert.equal(units.convertLevel(30, 'dBm', 'W'), 1);
  assert.equal(units.convertLevel(20, 'dBµV', 'µV'), 10);
  assert.ok(Math.abs(units.convertLevel(94, 'dB SPL', 'Pa') - 1) < 0.003);
  assert.throws(
    () => units.convertLevel(1, 'dBm/Hz', 'W'),
    (e) => e instanceof LevelError && e.problem === 'ARITHMETIC' && /never multiplied/.test(e.reason),
  );
  assert.throws(() => units.convertLevel(1, 'dB', 'dBm'), (e) => e.problem === 'NO_REFERENCE');
});

test('the example host prints what the C host prints, codes and bits', async () => {
  const { readFileSync, writeFileSync, rmSync } = await import('node:fs');
  const { execFileSync } = await import('node:child_process');
  const { fileURLToPath } = await import('node:url');
  const example = fileURLToPath(new URL('../../../examples/definitions/', import.meta.url));
  // Inside the package, so that it imports 'tivolen-units' as a host does.
  const copy = fileURLToPath(new URL('./example-host.tmp.mjs', import.meta.url));
  writeFileSync(copy, readFileSync(`${example}host.mjs`));
  try {
    const printed = execFileSync(process.execPath, [copy, `${example}plant.units`], { encoding: 'utf8' });
    assert.equal(printed, readFileSync(`${example}expected.txt`, 'utf8'));
  } finally {
    rmSync(copy, { force: true });
  }
});
