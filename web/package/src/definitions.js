// Units a host defines, and levels, in JavaScript: a Definitions object over
// the C calls tvu_definitions_* and their _in twins, and convertLevel over
// tvu_convert_level. The same text gives the same codes and bits as C, C++
// and Python: a code is a hash of the unit's name (see the README).
import { Units } from './units.js';
import { TVU, coreOf } from './core.js';
import { InvalidArgumentError, UnitsError, IncompatibleUnitsError } from './errors.js';

const FORMATS = ['Exponential', 'exponential', 'FixedPoint', 'General', 'general', 'Number'];

function reasons(prefix) {
  return Object.fromEntries(
    Object.entries(TVU)
      .filter(([name]) => name.startsWith(prefix))
      .map(([name, value]) => [value, name.slice(prefix.length)]),
  );
}
const DEFINITION_PROBLEMS = reasons('DEFINITION_');
const LEVEL_PROBLEMS = reasons('LEVEL_');

/** A definitions text refused: line and column from 1 (0 for the whole text), the problem and why. */
export class DefinitionsError extends UnitsError {
  constructor(line, column, problem, reason) {
    super(`line ${line}, column ${column}: ${reason}`, 'DEFINITIONS_REFUSED');
    this.line = line;
    this.column = column;
    this.problem = problem;
    this.reason = reason;
  }
}
DefinitionsError.prototype.name = 'DefinitionsError';

/** A level conversion refused, with the problem (TVU_LEVEL_ name) and why. */
export class LevelError extends UnitsError {
  constructor(problem, reason) {
    super(reason, 'LEVEL_REFUSED');
    this.problem = problem;
    this.reason = reason;
  }
}
LevelError.prototype.name = 'LevelError';

function checkText(text, what = 'a text') {
  if (typeof text !== 'string') {
    throw new InvalidArgumentError(`${what} is a string, not ${typeof text}`);
  }
}

const freeing = new FinalizationRegistry(({ core, handle }) => core.c.tvu_definitions_free(handle));

export class Definitions {
  #core;
  #handle;

  constructor(units, text) {
    this.#core = coreOf(units);
    this.#handle = this.#core.c.tvu_definitions_new();
    if (this.#handle === 0) {
      throw new UnitsError('out of WebAssembly memory', 'NO_MEMORY');
    }
    freeing.register(this, { core: this.#core, handle: this.#handle }, this);
    if (text !== undefined) {
      this.load(text);
    }
  }

  #live() {
    if (this.#handle === 0) {
      throw new InvalidArgumentError('the definitions were freed');
    }
    return this.#handle;
  }

  /** Reads a definitions text; throws DefinitionsError, leaving the object as it was. */
  load(text) {
    checkText(text, 'a definitions text');
    const core = this.#core;
    const handle = this.#live();
    const status = core.withText(
      text,
      (at) => core.c.tvu_definitions_load(handle, at, core.at.result, core.at.result + 4),
      () => -1,
    );
    if (status === TVU.OK) return;
    if (status === -1) {
      throw new DefinitionsError(0, 0, 'MALFORMED_TEXT', 'malformed text (a NUL or a lone surrogate)');
    }
    const line = core.size(core.at.result);
    const column = core.size(core.at.result + 4);
    const reason = core.textOut((buffer, size, needed) =>
      core.c.tvu_definitions_error(handle, core.at.count, buffer, size, needed),
    );
    const problem = core.int(core.at.count);
    throw new DefinitionsError(line, column, DEFINITION_PROBLEMS[problem] ?? String(problem), reason ?? '');
  }

  /** The object's own units' codes, in text order. */
  get codes() {
    const handle = this.#live();
    return this.#core.list(this.#core.c.tvu_definitions_units, handle);
  }

  /** The code of a name or symbol (defined, built in, or a catalogue word); throws for an unknown word. */
  code(word) {
    if (typeof word === 'number') return word;
    checkText(word, 'a word');
    const core = this.#core;
    const handle = this.#live();
    const code = core.withText(
      word,
      (at) => (core.c.tvu_definitions_code(handle, at, core.at.result) === TVU.OK ? core.int(core.at.result) : 0),
      () => 0,
    );
    if (code === 0) {
      throw new InvalidArgumentError(`no unit is called ${JSON.stringify(word.slice(0, 40))}`);
    }
    return code;
  }

  #copy(fn, unit) {
    const core = this.#core;
    const handle = this.#live();
    const code = this.code(unit);
    return core.textOut((buffer, size, needed) => fn(handle, code, buffer, size, needed)) ?? null;
  }

  name(unit) {
    return this.#copy(this.#core.c.tvu_name_in, unit);
  }

  symbol(unit) {
    return this.#copy(this.#core.c.tvu_unit_text_in, unit);
  }

  note(unit) {
    return this.#copy(this.#core.c.tvu_unit_note_in, unit);
  }

  #check(status, from, to) {
    if (status === TVU.INCOMPATIBLE_UNITS) throw new IncompatibleUnitsError(`cannot convert ${String(from)} to ${String(to)}: different dimensions`, from, to);
    if (status !== TVU.OK) throw new UnitsError(`cannot convert ${String(from)} to ${String(to)}`, 'FAILED');
  }

  /** A value from one unit into another: codes by tvu_convert_in, texts as expressions. */
  convert(value, from, to) {
    if (typeof value !== 'number') throw new InvalidArgumentError('a value is a number');
    const core = this.#core;
    const handle = this.#live();
    let status;
    if (typeof from === 'string' && typeof to === 'string') {
      status = core.withTexts(from, to, (a, b) => core.c.tvu_convert_expression_in(handle, value, a, b, core.at.result));
    } else {
      status = core.c.tvu_convert_in(handle, value, this.code(from), this.code(to), core.at.result);
    }
    this.#check(status, from, to);
    return core.double(core.at.result);
  }

  convertDifference(value, from, to) {
    checkText(from);
    checkText(to);
    const core = this.#core;
    const handle = this.#live();
    const status = core.withTexts(from, to, (a, b) =>
      core.c.tvu_convert_difference_in(handle, value, a, b, core.at.result),
    );
    this.#check(status, from, to);
    return core.double(core.at.result);
  }

  factor(from, to) {
    return this.#core.c.tvu_factor_in(this.#live(), this.code(from), this.code(to));
  }

  toSI(value, unit) {
    const core = this.#core;
    this.#check(core.c.tvu_to_si_in(this.#live(), value, this.code(unit), core.at.result), unit, 'SI');
    return core.double(core.at.result);
  }

  fromSI(value, unit) {
    const core = this.#core;
    this.#check(core.c.tvu_from_si_in(this.#live(), value, this.code(unit), core.at.result), 'SI', unit);
    return core.double(core.at.result);
  }

  /** { factor, offset, dimension, unit } of an expression; unit is the defined code of one defined word. */
  parseUnit(text) {
    checkText(text);
    const core = this.#core;
    const handle = this.#live();
    const status = core.withText(
      text,
      (at) => core.c.tvu_parse_unit_in(handle, at, core.at.expression, core.at.count),
      () => -1,
    );
    if (status !== TVU.OK) {
      throw new UnitsError(`cannot read the unit ${JSON.stringify(text.slice(0, 40))}`, 'FAILED');
    }
    return core.expression(core.at.expression);
  }

  /** The value written with the unit's symbol ("42.5 bbld"). */
  format(value, unit, { format = 'Number', precision = 0 } = {}) {
    const index = FORMATS.indexOf(format);
    if (index < 0) throw new InvalidArgumentError(`a format is one of ${FORMATS.join(', ')}`);
    const core = this.#core;
    const handle = this.#live();
    const code = this.code(unit);
    const text = core.textOut((buffer, size, needed) =>
      core.c.tvu_format_in(handle, value, code, index, precision, buffer, size, needed),
    );
    if (text === undefined) throw new InvalidArgumentError(`cannot write ${value} in ${String(unit)}`);
    return text;
  }

  /** Frees the object now (it is freed when collected otherwise). */
  free() {
    if (this.#handle !== 0) {
      this.#core.c.tvu_definitions_free(this.#handle);
      freeing.unregister(this);
      this.#handle = 0;
    }
  }
}

Object.assign(Units.prototype, {
  /** A definitions object, loaded from `text` when given. */
  definitions(text) {
    return new Definitions(this, text);
  },

  /**
   * A level to its linear quantity and back, or between levels of one
   * quantity: convertLevel(30, 'dBm', 'W') is 1. Throws LevelError with the
   * reason ('dBm/Hz': a level is never multiplied or divided).
   */
  convertLevel(value, from, to) {
    if (typeof value !== 'number') throw new InvalidArgumentError('a value is a number');
    checkText(from);
    checkText(to);
    const core = coreOf(this);
    const status = core.withTexts(from, to, (a, b) => core.c.tvu_convert_level(value, a, b, core.at.result));
    if (status === TVU.OK) return core.double(core.at.result);
    const reason = core.withTexts(from, to, (a, b) =>
      core.textOut((buffer, size, needed) => core.c.tvu_level_problem(value, a, b, core.at.count, buffer, size, needed)),
    );
    const problem = core.int(core.at.count);
    throw new LevelError(LEVEL_PROBLEMS[problem] ?? String(problem), reason ?? '');
  },
});
