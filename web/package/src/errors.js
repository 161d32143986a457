// The errors the package throws: one base class with a `code` naming the kind.

/** The base of every error the package throws; `code` names its kind. */
export class UnitsError extends Error {
  constructor(message, code) {
    super(message);
    this.code = code;
  }
}
UnitsError.prototype.name = 'UnitsError';

/** Shows a unit argument in a message: texts quoted and cut, codes in hexadecimal. */
export function describe(ref) {
  if (typeof ref === 'string') {
    return JSON.stringify(ref.length > 64 ? `${ref.slice(0, 64)}…` : ref);
  }
  if (typeof ref === 'number' && Number.isInteger(ref) && ref >= 0) {
    return `0x${ref.toString(16)}`;
  }
  return String(ref);
}

const listed = (units) => units.map((u) => `${u.name} (${u.symbol}, ${u.group})`).join(', ');

/**
 * A name, symbol or code that the catalogue does not have. `suggestions`
 * lists units whose names are near the text, as { code, name, symbol, group }.
 */
export class UnknownUnitError extends UnitsError {
  constructor(kind, ref, { suggestions = [], message, code = 'UNKNOWN_UNIT' } = {}) {
    super(
      message ??
        `unknown ${kind}: ${describe(ref)}` +
          (suggestions.length > 0 ? `; did you mean ${listed(suggestions.slice(0, 5))}?` : ''),
      code,
    );
    this.unit = ref;
    this.suggestions = suggestions;
    this.candidates = [];
  }
}
UnknownUnitError.prototype.name = 'UnknownUnitError';

/**
 * A text that names several units: `candidates` lists them as
 * { code, name, symbol, group }; `note` says why the word is not read as one.
 */
export class AmbiguousUnitError extends UnknownUnitError {
  constructor(kind, ref, candidates, note = '') {
    super(kind, ref, {
      code: 'AMBIGUOUS_UNIT',
      message:
        (candidates.length === 0
          ? `ambiguous ${kind}: ${describe(ref)}`
          : `ambiguous ${kind}: ${describe(ref)} names ${candidates.length} units: ${listed(candidates)}`) +
        (note ? ` (${note})` : ''),
    });
    this.candidates = candidates;
    this.note = note;
  }
}
AmbiguousUnitError.prototype.name = 'AmbiguousUnitError';

/** Two units between which no conversion (or no factor) exists. */
export class IncompatibleUnitsError extends UnitsError {
  constructor(message, from, to) {
    super(message, 'INCOMPATIBLE_UNITS');
    this.from = from;
    this.to = to;
  }
}
IncompatibleUnitsError.prototype.name = 'IncompatibleUnitsError';

/** A text that cannot be read; `offset` is where reading stopped, as an index into `text`. */
export class UnitParseError extends UnitsError {
  constructor(message, text, offset) {
    super(message, 'PARSE_ERROR');
    this.text = text;
    this.offset = offset;
  }
}
UnitParseError.prototype.name = 'UnitParseError';

/** A unit whose atoms carry notes, where the caller asked for notes to be refused. */
export class UnitNoteError extends UnitsError {
  constructor(ref, notes) {
    super(`${describe(ref)} has notes: ${notes.map((n) => `${n.atom}: ${n.note}`).join('; ')}`, 'UNIT_NOTE');
    this.unit = ref;
    this.notes = notes;
  }
}
UnitNoteError.prototype.name = 'UnitNoteError';

/** An argument of the wrong type (a string where a number belongs, say). */
export class InvalidArgumentError extends UnitsError {
  constructor(message) {
    super(message, 'INVALID_ARGUMENT');
  }
}
InvalidArgumentError.prototype.name = 'InvalidArgumentError';
