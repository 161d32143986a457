// The library's word service in JavaScript: suggestions for a text that
// names no unit, search over the catalogue's words, and the notes of the
// atoms a unit text is read from. Every answer comes from the C calls;
// nothing here keeps an index of its own.
import { Units } from './units.js';
import { NOTES_OF, WORD_NOTE, coreOf } from './core.js';
import { InvalidArgumentError } from './errors.js';

// Suggestions are few by nature; at most this many are listed.
const SUGGESTIONS = 8;

function checkText(text, what) {
  if (typeof text !== 'string') {
    throw new InvalidArgumentError(`${what} must be a string`);
  }
}

// The codes a tvu_suggest-like call answers for `text` (the count, then
// the codes), as the enumerations answer theirs.
function codesFor(core, fn, text) {
  return core.withText(text, (name) => core.list(fn, name), () => []);
}

Object.assign(Units.prototype, {
  /**
   * Units whose names are near `text` (a misspelling, a plural, another
   * case), best first, as { code, name, symbol, group }: what "did you mean"
   * offers.
   */
  suggest(text) {
    checkText(text, 'the text to suggest for');
    const core = coreOf(this);
    if (text.trim() === '') return [];
    // A unit suggested by its name and by a symbol is listed once.
    const seen = new Set();
    return codesFor(core, core.c.tvu_suggest, text)
      .slice(0, SUGGESTIONS)
      .map((code) => this.brief(code))
      .filter((u) => !seen.has(u.code) && seen.add(u.code));
  },

  /**
   * Units whose names, symbols or display texts contain `text`, ignoring
   * case ("°F" finds the Fahrenheit units), in code order, as `unit()`
   * describes them.
   */
  search(text) {
    checkText(text, 'search text');
    const core = coreOf(this);
    if (text.trim() === '') return [];
    return codesFor(core, core.c.tvu_search, text).map((code) => this.unit(code));
  },

  /**
   * The notes of every atom of a unit text ({ atom, note }): where a word's
   * value departs from the usual one, or a reader could take it for another
   * unit. [] when none has a note.
   */
  notes(text) {
    checkText(text, 'a unit text');
    return this[NOTES_OF](text);
  },

  // The notes of the words of a text, one line each from the library:
  // "<word as written>: <note>".
  [NOTES_OF](text) {
    const core = coreOf(this);
    const { c } = core;
    const lines = core.withText(
      text,
      (at) => core.textOut((buffer, size, needed) => c.tvu_unit_notes(at, buffer, size, needed)),
      () => undefined,
    );
    return (lines ?? '')
      .split('\n')
      .filter((line) => line !== '')
      .map((line) => {
        const colon = line.indexOf(': ');
        return colon < 0 ? { atom: text, note: line } : { atom: line.slice(0, colon), note: line.slice(colon + 2) };
      });
  },

  // Why the word service reads a word as it does (an ambiguous word's reason).
  [WORD_NOTE](word) {
    const core = coreOf(this);
    const { c } = core;
    return (
      core.withText(
        word,
        (at) => core.textOut((buffer, size, needed) => c.tvu_word_note(at, buffer, size, needed)),
        () => undefined,
      ) ?? ''
    );
  },
});
