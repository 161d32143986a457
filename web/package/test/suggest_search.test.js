// Suggestions and search through the package, against the table the C and
// Python tests read too (tests/words/suggest_search.tsv): the same texts give
// the same units in every surface.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { load } from 'tivolen-units';

const units = await load();
const tableFile = new URL('../../../tests/words/suggest_search.tsv', import.meta.url);
const TYPE_MASK = 0xfffff;

const listed = (codes) => (codes === '-' ? [] : codes.split(',').map((c) => parseInt(c, 16)));

// Each row a string can carry: \uNNNN is a UTF-16 unit (a lone surrogate);
// rows with \xNN bytes are malformed UTF-8, which a string cannot hold.
const rows = readFileSync(tableFile, 'utf8')
  .split('\n')
  .filter((line) => line !== '' && !line.startsWith('#'))
  .map((line) => line.split('\t'))
  .filter(([text]) => !text.includes('\\x'))
  .map(([text, repeat, suggested, found, what]) => ({
    text: text.replace(/\\u([0-9A-Fa-f]{4})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16))).repeat(Number(repeat)),
    suggested: listed(suggested),
    found: listed(found),
    what,
  }));

test('suggest and search answer what the table lists', () => {
  assert.ok(rows.length >= 30, `${rows.length} rows`);
  for (const { text, suggested, found, what } of rows) {
    const label = `${what}: ${JSON.stringify(text.length > 80 ? `${text.slice(0, 20)}…` : text)}`;
    // Each unit once, in the library's order; a symbol's suggestion is its unit.
    const once = [...new Set(suggested.map((code) => code & TYPE_MASK))];
    assert.deepEqual(units.suggest(text).map((u) => u.code), once, label);
    assert.deepEqual(units.search(text).map((u) => u.code), found, label);
  }
});
