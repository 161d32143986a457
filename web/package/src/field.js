// Value fields and display profiles in JavaScript: what a person types, read
// in any unit of a field's quantity, and values shown through a saved
// display profile. Every answer is the C call's (tvu_read_value,
// tvu_format_value, tvu_round, tvu_usual_units, tvu_profile_*), so texts and
// bits are what C, C++ and Python give.
import { Units } from './units.js';
import { TVU, LAYOUTS, coreOf, encoder } from './core.js';
import { InvalidArgumentError, UnitsError } from './errors.js';

const READ_ERROR = LAYOUTS.tvu_read_error;
const PROFILE_ERROR = LAYOUTS.tvu_profile_error;

/** The TVU_READ_ reasons by number: ReadError.reason names them. */
const READ_REASONS = Object.freeze(
  Object.fromEntries(
    Object.entries(TVU)
      .filter(([name]) => name.startsWith('READ_') && name !== 'READ_DECIMAL_COMMA')
      .map(([name, value]) => [value, name.slice('READ_'.length)]),
  ),
);
const PROFILE_REASONS = Object.freeze(
  Object.fromEntries(
    Object.entries(TVU)
      .filter(([name]) => name.startsWith('PROFILE_'))
      .map(([name, value]) => [value, name.slice('PROFILE_'.length)]),
  ),
);

/** The systems of usualUnits(). */
export const SYSTEMS = Object.freeze({
  si: TVU.SYSTEM_SI,
  metric: TVU.SYSTEM_METRIC,
  us: TVU.SYSTEM_US,
  imperial: TVU.SYSTEM_IMPERIAL,
});
const ROUNDINGS = { nearest: TVU.ROUND_NEAREST, up: TVU.ROUND_UP, down: TVU.ROUND_DOWN };
const GROUPINGS = {
  none: 0,
  comma: TVU.FORMAT_GROUP_COMMA,
  period: TVU.FORMAT_GROUP_PERIOD,
  space: TVU.FORMAT_GROUP_SPACE,
  apostrophe: TVU.FORMAT_GROUP_APOSTROPHE,
};

/**
 * A typed text a field refused: `reason` ("INCHES_OVER_FOOT"), `why` (the
 * library's words), `offset` and `length` in UTF-16 units of the text, and
 * for a unit of another quantity `group`, that quantity's name (or null).
 */
export class ReadError extends UnitsError {
  constructor(text, reason, why, offset, length, group) {
    super(`cannot read ${JSON.stringify(text)}: ${why}${group ? ` (${group})` : ''} at ${offset}`, 'READ_REFUSED');
    this.text = text;
    this.reason = reason;
    this.why = why;
    this.offset = offset;
    this.length = length;
    this.group = group;
  }
}
ReadError.prototype.name = 'ReadError';

/** A profile's JSON refused: `reason` ("BAD_VERSION"), `key` ("groups.Length.precision"). */
export class ProfileError extends UnitsError {
  constructor(reason, key, offset) {
    super(`profile refused: ${reason} at ${JSON.stringify(key)} (byte ${offset})`, 'PROFILE_REFUSED');
    this.reason = reason;
    this.key = key;
    this.offset = offset;
  }
}
ProfileError.prototype.name = 'ProfileError';

function checkText(text) {
  if (typeof text !== 'string') {
    throw new InvalidArgumentError(`a text is a string, not ${typeof text}`);
  }
}

// UTF-16 offsets of a byte span of the text's UTF-8.
function span(text, offset, length) {
  const bytes = encoder.encode(text);
  const decode = (n) => new TextDecoder().decode(bytes.subarray(0, n)).length;
  const start = decode(offset);
  return [start, decode(offset + length) - start];
}

// Reads with `call(textAt, errorAt)`; a NUL or lone surrogate is refused as
// malformed text where it stands.
function readWith(units, text, call) {
  checkText(text);
  const core = coreOf(units);
  const block = core.allocate(16 + READ_ERROR.size);
  try {
    const errorAt = block + 16;
    const code = core.withText(
      text,
      (at) => call(at, block, errorAt),
      () => -1,
    );
    if (code === TVU.OK) {
      return { value: core.double(block), si: core.double(block + 8) };
    }
    let reason = TVU.READ_MALFORMED_TEXT;
    let offset = Math.max(text.indexOf('\0'), text.search(/\p{Cs}/u), 0);
    let length = 1;
    if (code !== -1) {
      reason = core.int(errorAt + READ_ERROR.fields.reason.offset);
      [offset, length] = span(
        text,
        core.size(errorAt + READ_ERROR.fields.offset.offset),
        core.size(errorAt + READ_ERROR.fields.length.offset),
      );
    }
    let group = null;
    if (reason === TVU.READ_OTHER_QUANTITY) {
      try {
        group = units.unit(text.slice(offset, offset + length)).group.name;
      } catch {
        group = null;
      }
    }
    const why = core.string(core.c.tvu_read_reason(reason));
    throw new ReadError(text, READ_REASONS[reason] ?? String(reason), why, offset, length, group);
  } finally {
    core.free(block);
  }
}

// A field named by a symbol keeps the symbol (its form); any other unit
// argument is its unit's code.
function fieldCode(units, field) {
  if (typeof field === 'string') {
    const core = coreOf(units);
    const symbol = core.withText(
      field,
      (at) => (core.c.tvu_symbol_code(at, core.at.result) === TVU.OK ? core.int(core.at.result) : 0),
      () => 0,
    );
    if (symbol !== 0) {
      return symbol;
    }
  }
  if (typeof field === 'number' && coreOf(units).c.tvu_is_symbol(field)) {
    return field;
  }
  return units.code(field);
}

// A unit as units.unit() describes it, shown with the symbol `code` when it
// is one (the feet-and-inches form of Inch, say).
function shownAs(units, code) {
  const unit = units.unit(code);
  const symbol = unit.symbols.find((s) => s.code === code);
  return symbol ? { ...unit, preferredSymbol: symbol } : unit;
}

const freeing = new FinalizationRegistry(({ core, handle }) => core.c.tvu_profile_free(handle));

/** A display profile (units.profile(name), units.profileFromJSON(text)). */
export class Profile {
  #units;
  #core;
  #handle;

  constructor(units, handle) {
    this.#units = units;
    this.#core = coreOf(units);
    this.#handle = handle;
    freeing.register(this, { core: this.#core, handle }, this);
  }

  #live() {
    if (this.#handle === 0) {
      throw new InvalidArgumentError('the profile was freed');
    }
    return this.#handle;
  }

  /** The profile's JSON text, the same for the same profile in every surface. */
  toJSON() {
    const handle = this.#live();
    return this.#core.textOut((at, size, needed) => this.#core.c.tvu_profile_to_json(handle, at, size, needed));
  }

  /** An SI value as the profile shows the group ("Length" or a code). */
  formatSI(si, group) {
    const handle = this.#live();
    if (typeof si !== 'number') {
      throw new InvalidArgumentError(`a value is a number, not ${typeof si}`);
    }
    const code = this.#units.groupCode(group);
    const text = this.#core.textOut((at, size, needed) =>
      this.#core.c.tvu_profile_format_si(handle, si, code, at, size, needed),
    );
    if (text === undefined) {
      throw new InvalidArgumentError(`${si} cannot be shown for ${group}`);
    }
    return text;
  }

  /** What a person typed for the group, into SI; throws ReadError. */
  readSI(text, group) {
    const handle = this.#live();
    const code = this.#units.groupCode(group);
    return readWith(this.#units, text, (at, out, errorAt) =>
      this.#core.c.tvu_profile_read_si(handle, at, code, out + 8, errorAt),
    ).si;
  }

  /** The unit the profile shows the group in, as units.unit() describes it, with the symbol shown as its preferredSymbol. */
  symbol(group) {
    const handle = this.#live();
    const core = this.#core;
    if (core.c.tvu_profile_symbol(handle, this.#units.groupCode(group), core.at.result) !== TVU.OK) {
      throw new InvalidArgumentError(`no symbol for ${group}`);
    }
    return shownAs(this.#units, core.int(core.at.result));
  }

  /** Frees the profile now rather than when it is collected. */
  free() {
    if (this.#handle !== 0) {
      freeing.unregister(this);
      this.#core.c.tvu_profile_free(this.#handle);
      this.#handle = 0;
    }
  }
}

Object.assign(Units.prototype, {
  /**
   * Reads what a person typed into a field (a unit or a symbol, whose form
   * the field takes): { value (in the field's unit), si }. A bare number is
   * in the field's unit; any unit of its quantity is converted. Throws
   * ReadError with the reason and where it is.
   */
  readValue(text, field, { decimalComma = false } = {}) {
    const code = fieldCode(this, field);
    const core = coreOf(this);
    const options = decimalComma ? TVU.READ_DECIMAL_COMMA : 0;
    return readWith(this, text, (at, out, errorAt) => core.c.tvu_read_value(at, code, options, out, out + 8, errorAt));
  },

  /**
   * `value` written with display options: { format, precision (default the
   * form's), ascii, symbol (false leaves it out), decimalComma, grouping
   * ("none", "comma", "period", "space", "apostrophe"), zeroFeet,
   * zeroInches (false leaves zero feet or inches out) }.
   */
  formatValue(value, symbol, options = {}) {
    const { format = 'Number', precision = -1, ascii = false, decimalComma = false, grouping = 'none' } = options;
    const names = ['Exponential', 'exponential', 'FixedPoint', 'General', 'general', 'Number'];
    if (typeof value !== 'number' || !names.includes(format) || !Number.isInteger(precision) || !(grouping in GROUPINGS)) {
      throw new InvalidArgumentError('formatValue takes a number, a format name, an integer precision and a grouping');
    }
    const flags =
      (ascii ? TVU.FORMAT_ASCII : 0) |
      (options.symbol === false ? TVU.FORMAT_NO_SYMBOL : 0) |
      (decimalComma ? TVU.FORMAT_DECIMAL_COMMA : 0) |
      (options.zeroFeet === false ? TVU.FORMAT_NO_ZERO_FEET : 0) |
      (options.zeroInches === false ? TVU.FORMAT_NO_ZERO_INCHES : 0) |
      GROUPINGS[grouping];
    const code = this.symbolCode(symbol);
    const p = precision >= -(2 ** 31) && precision < 2 ** 31 ? precision : 1000;
    const core = coreOf(this);
    const text = core.textOut((at, size, needed) =>
      core.c.tvu_format_value(value, code, names.indexOf(format), p, flags, at, size, needed),
    );
    if (text === undefined) {
      throw new InvalidArgumentError(`${value} cannot be written with these options`);
    }
    return text;
  },

  /** `value` rounded to a multiple of `step`, bit for bit MathUtilities::_round. */
  roundToStep(value, step, mode = 'nearest') {
    if (typeof value !== 'number' || typeof step !== 'number' || !(mode in ROUNDINGS)) {
      throw new InvalidArgumentError('roundToStep takes two numbers and "nearest", "up" or "down"');
    }
    const core = coreOf(this);
    core.c.tvu_round(value, step, ROUNDINGS[mode], core.at.result);
    return core.double(core.at.result);
  },

  /**
   * The usual units of a group in a system ("si", "metric", "us",
   * "imperial"), in menu order, as units.unit() describes them; a composite
   * form (feet and inches) is its unit with that symbol as preferredSymbol.
   */
  usualUnits(group, system) {
    if (!(system in SYSTEMS)) {
      throw new InvalidArgumentError(`a system is one of ${Object.keys(SYSTEMS).join(', ')}`);
    }
    const core = coreOf(this);
    return core.list(core.c.tvu_usual_units, this.groupCode(group), SYSTEMS[system]).map((code) => shownAs(this, code));
  },

  /** A preset display profile: "si", "metric-engineering", "us-architectural", "us-engineering", "imperial". */
  profile(name) {
    checkText(name);
    const core = coreOf(this);
    const handle = core.withText(
      name,
      (at) => core.c.tvu_profile_preset(at),
      () => 0,
    );
    if (handle === 0) {
      throw new InvalidArgumentError(`no preset profile ${JSON.stringify(name)}`);
    }
    return new Profile(this, handle);
  },

  /** A profile from its JSON; throws ProfileError with the key and reason. */
  profileFromJSON(text) {
    checkText(text);
    const core = coreOf(this);
    const errorAt = core.allocate(PROFILE_ERROR.size);
    try {
      const handle = core.withText(
        text,
        (at) => core.c.tvu_profile_from_json(at, errorAt),
        () => -1,
      );
      if (handle === -1) {
        throw new ProfileError('NOT_JSON', '', 0);
      }
      if (handle === 0) {
        const reason = core.int(errorAt + PROFILE_ERROR.fields.reason.offset);
        throw new ProfileError(
          PROFILE_REASONS[reason] ?? String(reason),
          core.string(errorAt + PROFILE_ERROR.fields.key.offset),
          core.size(errorAt + PROFILE_ERROR.fields.offset.offset),
        );
      }
      return new Profile(this, handle);
    } finally {
      core.free(errorAt);
    }
  },
});
