// tivolen-units for JavaScript: the library's C interface compiled to
// WebAssembly, with names resolved to codes, memory managed and failures
// thrown as errors. Every number comes from the same C++ code as on the
// desktop, so the answers are the same doubles, bit for bit.
import createCore from '../dist/tivolen-units-core.mjs';

// The C interface's result codes.
const TVU_OK = 0;
const TVU_INCOMPATIBLE_UNITS = 4;
const TVU_DIFFERENT_GROUPS = 5;
const TVU_AMBIGUOUS = 6;
const TVU_RESOLVE_IGNORE_CASE = 1;
const TVU_RESOLVE_EXPRESSIONS = 4;

// No global name comes near this length; a longer text is refused before it
// reaches the module, so hostile input costs nothing in WebAssembly memory.
const MAX_NAME_BYTES = 1024;
// Arrays are converted through a fixed window of the module's memory, so a
// conversion of any length allocates nothing there.
const CHUNK_VALUES = 8192;
// Expressions that parsed are remembered up to this many, then forgotten.
const MAX_REMEMBERED_EXPRESSIONS = 4096;
const SCRATCH_RESULT = 0; // one double
const SCRATCH_DIMENSION = 8; // seven ints
const SCRATCH_NEEDED = 40; // one size_t
const SCRATCH_NAME = 64; // MAX_NAME_BYTES + NUL
const SCRATCH_EXPRESSION = 1096; // a tvu_unit_expression: 2 doubles, 8 ints
const SCRATCH_CHUNK = 2048; // CHUNK_VALUES doubles, 8-aligned
const SCRATCH_BYTES = SCRATCH_CHUNK + CHUNK_VALUES * 8;

/** The base of every error the package throws; `code` names its kind. */
export class UnitsError extends Error {
  constructor(message, code) {
    super(message);
    this.code = code;
  }
}
UnitsError.prototype.name = 'UnitsError';

/**
 * A name, symbol or code that the catalogue does not have, or a text that
 * names several units (then `candidates` lists their codes).
 */
export class UnknownUnitError extends UnitsError {
  constructor(kind, ref, candidates = []) {
    super(
      candidates.length > 0
        ? `ambiguous ${kind}: ${describe(ref)} names ${candidates.length} units`
        : `unknown ${kind}: ${describe(ref)}`,
      'UNKNOWN_UNIT',
    );
    this.unit = ref;
    this.candidates = candidates;
  }
}
UnknownUnitError.prototype.name = 'UnknownUnitError';

/** Two units between which no conversion (or no factor) exists. */
export class IncompatibleUnitsError extends UnitsError {
  constructor(message, from, to) {
    super(message, 'INCOMPATIBLE_UNITS');
    this.from = from;
    this.to = to;
  }
}
IncompatibleUnitsError.prototype.name = 'IncompatibleUnitsError';

/** A value text that cannot be read; `offset` is where reading stopped. */
export class UnitParseError extends UnitsError {
  constructor(message, text, offset) {
    super(message, 'PARSE_ERROR');
    this.text = text;
    this.offset = offset;
  }
}
UnitParseError.prototype.name = 'UnitParseError';

/** An argument of the wrong type (a string where a number belongs, say). */
export class InvalidArgumentError extends UnitsError {
  constructor(message) {
    super(message, 'INVALID_ARGUMENT');
  }
}
InvalidArgumentError.prototype.name = 'InvalidArgumentError';

function describe(ref) {
  if (typeof ref === 'string') {
    return JSON.stringify(ref.length > 64 ? `${ref.slice(0, 64)}…` : ref);
  }
  if (typeof ref === 'number' && Number.isInteger(ref) && ref >= 0) {
    return `0x${ref.toString(16)}`;
  }
  return String(ref);
}

function checkNumber(value) {
  if (typeof value !== 'number') {
    throw new InvalidArgumentError(`value must be a number, not ${typeof value}`);
  }
}

function isCode(ref) {
  return Number.isInteger(ref) && ref >= -0x80000000 && ref <= 0x7fffffff;
}

// The number formats of format(), by the names the library gives them.
const NUMBER_FORMATS = ['Exponential', 'exponential', 'FixedPoint', 'General', 'general', 'Number'];

// A block of the module's memory, or NO_MEMORY.
function allocate(core, size) {
  const at = core._malloc(size);
  if (at === 0) {
    throw new UnitsError('out of WebAssembly memory', 'NO_MEMORY');
  }
  return at;
}

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { fatal: true });

/**
 * Loads the module. `options.wasmBinary` (bytes) or `options.wasmUrl` say
 * where the .wasm is when it is not beside the loader.
 */
export async function load(options = {}) {
  const coreOptions = {};
  if (options.wasmBinary) {
    coreOptions.wasmBinary = options.wasmBinary;
  } else if (options.wasmUrl) {
    const url = String(options.wasmUrl);
    coreOptions.locateFile = () => url;
  }
  return new Units(await createCore(coreOptions));
}

/** The catalogue and its conversions, over one instance of the module. */
export class Units {
  #core;
  #convert;
  #f64;
  #scratch;
  #codes = new Map();
  #names = new Map();
  #lastFrom;
  #lastFromCode;
  #lastTo;
  #lastToCode;
  #groups;
  #search;
  #expressions = new Set();

  constructor(core) {
    this.#core = core;
    this.#scratch = allocate(core, SCRATCH_BYTES);
    // The loader's wrappers replace themselves with the module's own
    // functions on their first call; one call with a null output, which
    // the C interface refuses harmlessly, leaves the direct function for the
    // per-value path.
    core._tvu_convert(0, 0, 0, 0);
    this.#convert = core._tvu_convert;
    this.#f64 = core.HEAPF64;
  }

  // The current view of the module's memory: growing the memory detaches
  // the old buffer, which leaves old views empty.
  #heapF64() {
    if (this.#f64.length === 0) {
      this.#f64 = this.#core.HEAPF64;
    }
    return this.#f64;
  }

  /** The library's version, "major.minor.patch". */
  get version() {
    return this.#string(this.#core._tvu_version());
  }

  /** `value` from unit `from` into unit `to`. */
  convert(value, from, to) {
    checkNumber(value);
    // Most callers convert between the same two units again and again.
    const f = from === this.#lastFrom ? this.#lastFromCode : this.#fromCode(from);
    const t = to === this.#lastTo ? this.#lastToCode : this.#toCode(to);
    if (typeof f === 'string' || typeof t === 'string') {
      return this.#convertTexts(this.#core._tvu_convert_expression, value, f, t, from, to);
    }
    const rc = this.#convert(value, f, t, this.#scratch);
    if (rc !== TVU_OK) {
      this.#fail(rc, from, to);
    }
    return this.#heapF64()[this.#scratch >>> 3];
  }

  /**
   * A difference of values (a temperature step, say) from `from` into `to`,
   * leaving every offset out: 10 degF of difference is 5.555555555555555 K.
   */
  convertDifference(value, from, to) {
    checkNumber(value);
    const f = this.#operand(from);
    const t = this.#operand(to);
    return this.#convertTexts(this.#core._tvu_convert_difference, value, f, t, from, to);
  }

  /**
   * A unit expression ("kN/m^2", "W/(m2·K)", "ft*lbf"): SI value = value *
   * factor + offset, its dimension, the catalogue unit equal to it exactly
   * (or null) and the group of its dimension (or null).
   */
  parseUnit(text) {
    if (typeof text !== 'string') {
      throw new InvalidArgumentError('a unit expression is a string');
    }
    const at = this.#scratch + SCRATCH_EXPRESSION;
    const offset = this.#parseExpression(text, at);
    if (offset !== undefined) {
      throw new UnitParseError(`cannot read ${describe(text)} as a unit (at ${offset})`, text, offset);
    }
    const core = this.#core;
    const dimension = Array.from(core.HEAP32.subarray((at + 16) >>> 2, (at + 44) >>> 2));
    const unit = core.HEAP32[(at + 44) >>> 2];
    return {
      factor: core.HEAPF64[at >>> 3],
      offset: core.HEAPF64[(at + 8) >>> 3],
      dimension,
      unit: unit === 0 ? null : this.unit(unit),
      group: this.groupOfDimension(dimension),
    };
  }

  /**
   * Every value of `values` from unit `from` into unit `to`, each bit for
   * bit what `convert` gives. The results go into `out` (a Float64Array of
   * the same length, which may be `values` itself) or a new array.
   */
  convertArray(values, from, to, out) {
    const f = this.#operand(from);
    const t = this.#operand(to);
    const core = this.#core;
    if (typeof f === 'number' && typeof t === 'number') {
      return this.#chunked(values, out, from, to, (at, n) => core._tvu_convert_array(at, f, at, t, n));
    }
    return this.#withTexts(f, t, (fromText, toText) =>
      this.#chunked(values, out, from, to, (at, n) =>
        core._tvu_convert_expression_array(at, fromText, at, toText, n),
      ),
    );
  }

  /** convertDifference() for every value of `values`, as convertArray() takes them. */
  convertDifferenceArray(values, from, to, out) {
    const f = this.#operand(from);
    const t = this.#operand(to);
    const core = this.#core;
    return this.#withTexts(f, t, (fromText, toText) =>
      this.#chunked(values, out, from, to, (at, n) =>
        core._tvu_convert_difference_array(at, fromText, at, toText, n),
      ),
    );
  }

  // An array conversion through the fixed window of the module's memory:
  // `convert(at, n)` converts n values in place there.
  #chunked(values, out, from, to, convert) {
    if (!(values instanceof Float64Array)) {
      throw new InvalidArgumentError('values must be a Float64Array');
    }
    if (out === undefined) {
      out = new Float64Array(values.length);
    } else if (!(out instanceof Float64Array) || out.length !== values.length) {
      throw new InvalidArgumentError('out must be a Float64Array as long as values');
    }
    const core = this.#core;
    const window = this.#scratch + SCRATCH_CHUNK;
    const first = window >>> 3;
    for (let start = 0; start < values.length; start += CHUNK_VALUES) {
      const end = Math.min(start + CHUNK_VALUES, values.length);
      core.HEAPF64.set(values.subarray(start, end), first);
      const rc = convert(window, end - start);
      if (rc !== TVU_OK) {
        this.#fail(rc, from, to);
      }
      out.set(core.HEAPF64.subarray(first, first + (end - start)), start);
    }
    return out;
  }

  /** The factor f with value-in-from * f = value-in-to. */
  factor(from, to) {
    const f = this.code(from);
    const t = this.code(to);
    const factor = this.#core._tvu_factor(f, t);
    if (factor === 0) {
      throw new IncompatibleUnitsError(
        `no factor from ${describe(from)} to ${describe(to)}` +
          ' (different dimensions or different zero points)',
        from,
        to,
      );
    }
    return factor;
  }

  /**
   * The code of a unit: a code, a global name or alias, or a symbol; a name
   * that matches only when case is ignored is taken if it is one unit's.
   */
  code(ref) {
    if (typeof ref === 'number') {
      const core = this.#core;
      if (isCode(ref) && (core._tvu_is_unit(ref) || core._tvu_is_symbol(ref))) {
        return ref;
      }
      throw new UnknownUnitError('unit', ref);
    }
    if (typeof ref !== 'string') {
      throw new InvalidArgumentError(`a unit is a name or a code, not ${typeof ref}`);
    }
    const known = this.#codes.get(ref);
    if (known !== undefined) {
      return known;
    }
    const code = this.#resolve(ref, TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS);
    if (code === undefined) {
      throw new UnknownUnitError('unit', ref);
    }
    this.#codes.set(ref, code);
    return code;
  }

  /** The code of a group: a code or a global name. */
  groupCode(ref) {
    if (typeof ref === 'number') {
      if (isCode(ref) && this.#core._tvu_is_group(ref) && this.#core._tvu_units(ref, 0, 0) > 0) {
        return ref;
      }
      throw new UnknownUnitError('group', ref);
    }
    if (typeof ref !== 'string') {
      throw new InvalidArgumentError(`a group is a name or a code, not ${typeof ref}`);
    }
    const code = this.#lookUp(this.#core._tvu_group_code, ref);
    if (code === undefined) {
      throw new UnknownUnitError('group', ref);
    }
    return code;
  }

  /** The global name of a group, unit or symbol code. */
  name(code) {
    if (!isCode(code)) {
      throw new UnknownUnitError('code', code);
    }
    let name = this.#names.get(code);
    if (name === undefined) {
      name = this.#nameOf(code);
      if (name === undefined) {
        throw new UnknownUnitError('code', code);
      }
      this.#names.set(code, name);
    }
    return name;
  }

  /**
   * Everything about a unit: its unit-type code and name, its symbols, its
   * group and its dimension (exponents of length, mass, time, current,
   * temperature, amount and luminous intensity).
   */
  unit(ref) {
    const core = this.#core;
    let code = this.code(ref);
    if (core._tvu_is_symbol(code)) {
      core._tvu_unit_of_symbol(code, this.#scratch);
      code = core.HEAP32[this.#scratch >>> 2];
    }
    core._tvu_group_of_unit(code, this.#scratch);
    const group = core.HEAP32[this.#scratch >>> 2];
    const symbols = this.#list(core._tvu_symbols, code).map((s) => ({
      code: s,
      name: this.name(s),
      text: this.symbolText(s),
    }));
    const at = this.#scratch + SCRATCH_RESULT;
    core._tvu_unit_factor(code, at, at + 8);
    const [factor, offset] = this.#heapF64().subarray(at >>> 3, (at >>> 3) + 2);
    core._tvu_preferred_symbol(code, this.#scratch);
    const preferred = core.HEAP32[this.#scratch >>> 2];
    const text = (write) => this.#textOut((buffer, size, needed) => write(code, buffer, size, needed));
    return {
      code,
      name: this.name(code),
      alias: text(core._tvu_alias) ?? null,
      text: text(core._tvu_unit_text) ?? '',
      preferredSymbol: symbols.find((s) => s.code === preferred) ?? symbols[0],
      group: { code: group, name: this.name(group) },
      symbols,
      dimension: this.dimension(code),
      factor,
      offset,
      note: text(core._tvu_unit_note) ?? '',
    };
  }

  /** `value` in the coherent SI unit of the unit's dimension (value * factor + offset). */
  toSI(value, unit) {
    return this.#valueCall(this.#core._tvu_to_si, value, unit);
  }

  /** A value given in the coherent SI unit, in `unit`. */
  fromSI(value, unit) {
    return this.#valueCall(this.#core._tvu_from_si, value, unit);
  }

  /** The group's coherent SI unit (factor 1, offset 0), or null when it has none. */
  siUnit(group) {
    const code = this.groupCode(group);
    if (this.#core._tvu_si_unit(code, this.#scratch) !== TVU_OK) {
      return null;
    }
    return this.unit(this.#core.HEAP32[this.#scratch >>> 2]);
  }

  /**
   * convert(), refusing units of different groups even when their
   * dimensions agree (torque and energy), and the Unitless pass-through.
   */
  convertStrict(value, from, to) {
    checkNumber(value);
    const rc = this.#core._tvu_convert_strict(value, this.code(from), this.code(to), this.#scratch);
    if (rc === TVU_DIFFERENT_GROUPS) {
      throw new IncompatibleUnitsError(`${describe(from)} and ${describe(to)} are of different groups`, from, to);
    }
    if (rc !== TVU_OK) {
      this.#fail(rc, from, to);
    }
    return this.#heapF64()[this.#scratch >>> 3];
  }

  #valueCall(fn, value, unit) {
    checkNumber(value);
    const rc = fn(value, this.code(unit), this.#scratch);
    if (rc !== TVU_OK) {
      this.#fail(rc, unit, unit);
    }
    return this.#heapF64()[this.#scratch >>> 3];
  }

  /**
   * The code of a symbol: a symbol code or name, or for a unit (a code or a
   * name) its first symbol, the one its global name writes.
   */
  symbolCode(ref) {
    const core = this.#core;
    if (typeof ref === 'string') {
      const symbol = this.#lookUp(core._tvu_symbol_code, ref);
      if (symbol !== undefined) {
        return symbol;
      }
    }
    const code = this.code(ref);
    if (core._tvu_is_symbol(code)) {
      return code;
    }
    const [first] = this.#list(core._tvu_symbols, code);
    if (first === undefined) {
      throw new UnknownUnitError('symbol', ref);
    }
    return first;
  }

  /** How a symbol is displayed ("°C", "ft"), or its ASCII form ("deg C"). */
  symbolText(symbol, { ascii = false } = {}) {
    const code = this.symbolCode(symbol);
    const text = this.#textOut((at, size, needed) =>
      this.#core._tvu_symbol_text(code, ascii ? 1 : 0, at, size, needed),
    );
    if (text === undefined) {
      throw new UnknownUnitError('symbol', symbol);
    }
    return text;
  }

  /**
   * `value` (in the symbol's unit) written as the symbol writes it:
   * "1.50 kg/cm²", "5′-3 1/2″". `format` is one of "Exponential",
   * "exponential", "FixedPoint", "General", "general" and "Number" (the
   * shortest text that reads back as the same double, the default);
   * `precision` is 0-99 digits, or the denominator of the fraction forms.
   */
  format(value, symbol, { format = 'Number', precision = 6 } = {}) {
    checkNumber(value);
    const numberFormat = NUMBER_FORMATS.indexOf(format);
    if (numberFormat < 0 || !Number.isInteger(precision)) {
      throw new InvalidArgumentError(
        `format is one of ${NUMBER_FORMATS.join(', ')}, with an integer precision`,
      );
    }
    const code = this.symbolCode(symbol);
    const text = this.#textOut((at, size, needed) =>
      this.#core._tvu_format(value, code, numberFormat, precision, at, size, needed),
    );
    if (text === undefined) {
      throw new InvalidArgumentError(
        `${value} cannot be written for ${describe(symbol)} as ${format} with precision ${precision}`,
      );
    }
    return text;
  }

  /**
   * Reads a value written for a symbol: what format() writes, its ASCII
   * forms (5'-3 1/2") and common typed variants (5 ft 3 in).
   */
  parseValue(text, symbol) {
    if (typeof text !== 'string') {
      throw new InvalidArgumentError('the text to read must be a string');
    }
    const code = this.symbolCode(symbol);
    const core = this.#core;
    const out = this.#scratch + SCRATCH_RESULT;
    const offsetAt = this.#scratch + SCRATCH_NEEDED;
    let offset = text.indexOf('\0');
    if (offset < 0) {
      const bytes = encoder.encode(text);
      const at = allocate(core, bytes.length + 1);
      try {
        core.HEAPU8.set(bytes, at);
        core.HEAPU8[at + bytes.length] = 0;
        core.HEAPU32[offsetAt >>> 2] = 0;
        if (core._tvu_parse_value(at, code, out, offsetAt) === TVU_OK) {
          return core.HEAPF64[out >>> 3];
        }
        // The byte offset, as an index into the JavaScript string.
        const byte = Math.min(core.HEAPU32[offsetAt >>> 2], bytes.length);
        offset = decoder.decode(bytes.subarray(0, byte), { stream: true }).length;
      } finally {
        core._free(at);
      }
    }
    throw new UnitParseError(
      `cannot read ${describe(text)} as a value in ${describe(symbol)} (at ${offset})`,
      text,
      offset,
    );
  }

  /** The dimension of a unit as seven exponents. */
  dimension(ref) {
    const code = this.code(ref);
    const core = this.#core;
    const at = this.#scratch + SCRATCH_DIMENSION;
    if (core._tvu_dimension(code, at) !== TVU_OK) {
      throw new IncompatibleUnitsError(`${describe(ref)} has no dimension`, ref, ref);
    }
    return Array.from(core.HEAP32.subarray(at >>> 2, (at >>> 2) + 7));
  }

  /** The group registered for exactly this dimension, or null. */
  groupOfDimension(exponents) {
    if (!exponents || exponents.length !== 7 || !Array.from(exponents).every(isCode)) {
      throw new InvalidArgumentError('a dimension is seven integer exponents');
    }
    const core = this.#core;
    const at = this.#scratch + SCRATCH_DIMENSION;
    core.HEAP32.set(exponents, at >>> 2);
    const group = core._tvu_group_of_dimension(at);
    return group === 0 ? null : { code: group, name: this.name(group) };
  }

  /** The groups, ascending by code: { code, name }. */
  groups() {
    this.#groups ??= this.#list(this.#core._tvu_groups).map((code) => ({ code, name: this.name(code) }));
    return this.#groups.map((g) => ({ ...g }));
  }

  /** The units of a group (a name or a code), as `unit()` describes them. */
  units(group) {
    return this.#list(this.#core._tvu_units, this.groupCode(group)).map((code) => this.unit(code));
  }

  /**
   * Units whose global name or a symbol contains `text`, ignoring case; the
   * units with an exact match come first.
   */
  search(text) {
    if (typeof text !== 'string') {
      throw new InvalidArgumentError('search text must be a string');
    }
    const needle = text.trim().toLowerCase();
    if (needle === '') {
      return [];
    }
    const exact = [];
    const partial = [];
    for (const entry of this.#catalogue()) {
      if (entry.keys.includes(needle)) {
        exact.push(entry.unit);
      } else if (entry.keys.some((k) => k.includes(needle))) {
        partial.push(entry.unit);
      }
    }
    return exact.concat(partial);
  }

  // Every unit with the lower-case texts that find it.
  #catalogue() {
    this.#search ??= this.groups().flatMap((g) =>
      this.units(g.code).map((u) => ({
        unit: u,
        keys: [u.name, ...u.symbols.map((s) => s.name)].map((k) => k.toLowerCase()),
      })),
    );
    return this.#search;
  }

  // The library's reading of a typed name: a global name, alias or symbol
  // exactly, then one unit's names ignoring case, then (with the option) an
  // expression equal to a catalogue unit. Undefined when nothing matches; a
  // text that names several units throws, with them as candidates.
  #resolve(text, options) {
    if (!this.#putName(text)) {
      return undefined;
    }
    const core = this.#core;
    const name = this.#scratch + SCRATCH_NAME;
    const count = this.#scratch + SCRATCH_NEEDED;
    const rc = core._tvu_resolve(name, options, this.#scratch, 0, 0, count);
    if (rc === TVU_OK) {
      return core.HEAP32[this.#scratch >>> 2];
    }
    if (rc === TVU_AMBIGUOUS) {
      const n = core.HEAPU32[count >>> 2];
      const at = allocate(core, n * 4);
      try {
        core._tvu_resolve(name, options, this.#scratch, at, n, count);
        throw new UnknownUnitError('unit', text, Array.from(core.HEAP32.subarray(at >>> 2, (at >>> 2) + n)));
      } finally {
        core._free(at);
      }
    }
    return undefined;
  }

  // A unit as convert takes it: the code of a catalogue word, or the text of
  // an expression that parses (converted by the library from its text).
  #operand(ref) {
    if (typeof ref !== 'string') {
      return this.code(ref);
    }
    let known = this.#codes.get(ref);
    if (known === undefined && this.#expressions.has(ref)) {
      known = ref;
    }
    if (known !== undefined) {
      return known;
    }
    const code = this.#resolve(ref, TVU_RESOLVE_IGNORE_CASE);
    if (code !== undefined) {
      this.#codes.set(ref, code);
      return code;
    }
    if (this.#parseExpression(ref, this.#scratch + SCRATCH_EXPRESSION) === undefined) {
      if (this.#expressions.size >= MAX_REMEMBERED_EXPRESSIONS) {
        this.#expressions.clear();
      }
      this.#expressions.add(ref);
      return ref;
    }
    throw new UnknownUnitError('unit', ref);
  }

  // Parses an expression into the tvu_unit_expression at `at`; undefined on
  // success, else the offset (in the JavaScript string) where it failed.
  #parseExpression(text, at) {
    if (!this.#putName(text)) {
      return text.includes('\0') ? text.indexOf('\0') : Math.min(text.length, MAX_NAME_BYTES);
    }
    const core = this.#core;
    const name = this.#scratch + SCRATCH_NAME;
    const offsetAt = this.#scratch + SCRATCH_NEEDED;
    core.HEAPU32[offsetAt >>> 2] = 0;
    if (core._tvu_parse_unit(name, at, offsetAt) === TVU_OK) {
      return undefined;
    }
    const byte = core.HEAPU32[offsetAt >>> 2];
    return decoder.decode(encoder.encode(text).subarray(0, byte), { stream: true }).length;
  }

  // An expression conversion: both operands as texts in the module's memory.
  #convertTexts(fn, value, f, t, from, to) {
    return this.#withTexts(f, t, (fromText, toText) => {
      const rc = fn(value, fromText, toText, this.#scratch);
      if (rc !== TVU_OK) {
        this.#fail(rc, from, to);
      }
      return this.#core.HEAPF64[this.#scratch >>> 3];
    });
  }

  // Both operands as NUL-terminated texts in the module's memory (a code as
  // its global name) for the length of `use(fromText, toText)`.
  #withTexts(f, t, use) {
    const core = this.#core;
    const texts = [f, t].map((x) => encoder.encode(typeof x === 'string' ? x : this.name(x)));
    const at = allocate(core, texts[0].length + texts[1].length + 2);
    try {
      const second = at + texts[0].length + 1;
      core.HEAPU8.set(texts[0], at);
      core.HEAPU8[second - 1] = 0;
      core.HEAPU8.set(texts[1], second);
      core.HEAPU8[second + texts[1].length] = 0;
      return use(at, second);
    } finally {
      core._free(at);
    }
  }

  #fromCode(ref) {
    const code = this.#operand(ref);
    this.#lastFrom = ref;
    this.#lastFromCode = code;
    return code;
  }

  #toCode(ref) {
    const code = this.#operand(ref);
    this.#lastTo = ref;
    this.#lastToCode = code;
    return code;
  }

  #fail(rc, from, to) {
    if (rc === TVU_INCOMPATIBLE_UNITS) {
      throw new IncompatibleUnitsError(`cannot convert ${describe(from)} to ${describe(to)}`, from, to);
    }
    throw new UnitsError(`conversion failed (${rc})`, 'FAILED');
  }

  // Writes `text` as NUL-terminated UTF-8 into the scratch name buffer; false
  // when it cannot be a name (too long, or holding a NUL, which C would read
  // as the end of a shorter, different name).
  #putName(text) {
    if (text.length > MAX_NAME_BYTES || text.includes('\0')) {
      return false;
    }
    const at = this.#scratch + SCRATCH_NAME;
    const heap = this.#core.HEAPU8;
    const { read, written } = encoder.encodeInto(text, heap.subarray(at, at + MAX_NAME_BYTES));
    if (read !== text.length) {
      return false;
    }
    heap[at + written] = 0;
    return true;
  }

  #lookUp(fn, text) {
    if (!this.#putName(text)) {
      return undefined;
    }
    if (fn(this.#scratch + SCRATCH_NAME, this.#scratch) !== TVU_OK) {
      return undefined;
    }
    return this.#core.HEAP32[this.#scratch >>> 2];
  }

  #nameOf(code) {
    const core = this.#core;
    const needed = this.#scratch + SCRATCH_NEEDED;
    core._tvu_name(code, 0, 0, needed);
    const size = core.HEAPU32[needed >>> 2];
    if (size === 0 || size > MAX_NAME_BYTES + 1) {
      return undefined;
    }
    const at = this.#scratch + SCRATCH_NAME;
    if (core._tvu_name(code, at, size, 0) !== TVU_OK) {
      return undefined;
    }
    return decoder.decode(core.HEAPU8.subarray(at, at + size - 1));
  }

  // A text a function writes with the tvu_name rules: into the scratch
  // buffer when it fits, else into a block of the size it said it needs.
  #textOut(write) {
    const core = this.#core;
    const needed = this.#scratch + SCRATCH_NEEDED;
    const at = this.#scratch + SCRATCH_NAME;
    core.HEAPU32[needed >>> 2] = 0;
    if (write(at, MAX_NAME_BYTES + 1, needed) === TVU_OK) {
      return decoder.decode(core.HEAPU8.subarray(at, at + core.HEAPU32[needed >>> 2] - 1));
    }
    const size = core.HEAPU32[needed >>> 2];
    if (size <= MAX_NAME_BYTES + 1) {
      return undefined;
    }
    const block = allocate(core, size);
    try {
      if (write(block, size, 0) !== TVU_OK) {
        return undefined;
      }
      return decoder.decode(core.HEAPU8.subarray(block, block + size - 1));
    } finally {
      core._free(block);
    }
  }

  // The codes an enumeration answers: first the count, then the codes.
  #list(fn, ...args) {
    const core = this.#core;
    const count = fn(...args, 0, 0);
    if (count === 0) {
      return [];
    }
    const at = allocate(core, count * 4);
    try {
      fn(...args, at, count);
      return Array.from(core.HEAP32.subarray(at >>> 2, (at >>> 2) + count));
    } finally {
      core._free(at);
    }
  }

  #string(at) {
    const heap = this.#core.HEAPU8;
    const end = heap.indexOf(0, at);
    return decoder.decode(heap.subarray(at, end));
  }
}
