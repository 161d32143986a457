// The catalogue and its conversions over one instance of the module. Unit
// arguments are resolved once and remembered (in bounded caches); a pair's
// numbers are fetched once and the arithmetic is then done here, in the
// order and with the roundings of the library's own conversion step, so the
// answers stay the library's bits (each plan is checked against the module
// when it is made, and the tests compare every native case).
import {
  Core,
  CHUNK_VALUES,
  CHUNKED,
  FAIL,
  NOTES_OF,
  OPERAND_TEXT,
  TVU,
  WITH_OPTIONS,
  WORD_NOTE,
  attachCore,
  characterOffset,
  encoder,
} from './core.js';
import {
  AmbiguousUnitError,
  IncompatibleUnitsError,
  InvalidArgumentError,
  UnitNoteError,
  UnitParseError,
  UnitsError,
  UnknownUnitError,
  describe,
} from './errors.js';

// Each cache forgets everything once it holds this many entries, so that
// hostile or endless streams of distinct texts cost bounded memory.
const MAX_REMEMBERED = 4096;

const UNITLESS = 0x1001;
const TYPE_MASK = 0xfffff; // the group and unit fields of a code
const sameUnitType = (a, b) => (a & TYPE_MASK) === (b & TYPE_MASK);

// The number formats of format(), by the names the library gives them.
const NUMBER_FORMATS = ['Exponential', 'exponential', 'FixedPoint', 'General', 'general', 'Number'];

// How a pair converts. ARITHMETIC is the library's step, done here: value ×
// source factor, + source offset (a linear source), − target offset (a
// linear target), ÷ target factor, each rounded on its own. Where only one
// side is linear, the other side's offset step is one that changes nothing:
// + (−0) and − (+0) leave every double as it is, −0 and NaN included. The
// pass-through is × 1 ÷ 1, which changes nothing either.
const ARITHMETIC = 0;
const BY_CODES = 1; // the module converts the codes (tvu_convert)
const BY_TEXTS = 2; // the module converts the texts (tvu_convert_expression)
const INCOMPATIBLE = 3;
const BY_DIFFERENCE = 4; // the module converts the difference (tvu_convert_difference)
const NO_SOURCE_OFFSET = -0;
const NO_TARGET_OFFSET = 0;

// A plan is checked against the module on these values before it is used:
// signed zeros, subnormals, the largest doubles, NaN and the infinities.
const PROBES = [
  0, -0, 1, -1, 0.1, 1 / 3, 12.5, -40, 273.15, 123456.789, -9.87654321e15, 1e-300, 5e-324,
  -2.225073858507201e-308, 1e300, 1.7976931348623157e308, -1.7976931348623157e308, NaN, Infinity, -Infinity,
];

function checkNumber(value) {
  if (typeof value !== 'number') {
    throw new InvalidArgumentError(`value must be a number, not ${typeof value}`);
  }
}

function isCode(ref) {
  return Number.isInteger(ref) && ref >= -0x80000000 && ref <= 0x7fffffff;
}

// Texts longer than this are read each time they come, never remembered,
// so that the caches hold at most MAX_REMEMBERED short keys.
const LONGEST_REMEMBERED = 1024;
const rememberable = (ref) => typeof ref !== 'string' || ref.length <= LONGEST_REMEMBERED;

// A Map that forgets everything at MAX_REMEMBERED entries.
function remember(map, key, value) {
  if (!rememberable(key)) return value;
  if (map.size >= MAX_REMEMBERED) map.clear();
  map.set(key, value);
  return value;
}

// The arithmetic of a plan, as convert() inlines it.
function step(plan, value) {
  const si = plan.linear === 1 ? value * plan.a + plan.sourceOffset - plan.targetOffset : value * plan.a;
  return plan.byReciprocal === 1 ? si * plan.reciprocal : si / plan.b;
}

// 1 / b where multiplying by it is dividing by b for every double: b a
// power of two (a normal double with no fraction bits) whose reciprocal is
// finite; 1.0 for b = 1, whose division leaves every value as it is. 0 else.
const bits = new Float64Array(1);
const words = new Uint32Array(bits.buffer);
function exactReciprocal(b) {
  bits[0] = b;
  const high = words[1]; // little-endian: sign, exponent, top of the fraction
  const exponent = (high >>> 20) & 0x7ff;
  const fractionZero = (high & 0xfffff) === 0 && words[0] === 0;
  const r = 1 / b;
  return fractionZero && exponent !== 0 && exponent !== 0x7ff && Number.isFinite(r) ? r : 0;
}

// One shape for every plan, so that convert() reads its fields at one place.
class Plan {
  constructor(from, to, kind, a = 1.5, b = 1.5, sourceOffset = NO_SOURCE_OFFSET, targetOffset = NO_TARGET_OFFSET) {
    this.from = from;
    this.to = to;
    // The arguments again, split by type for convert()'s comparisons; a
    // string never equals fromCode (NaN) and a number never fromKey. The key
    // of a code is '', which the text '' would equal, so a text also needs
    // fromIsText/toIsText (the text '' is no unit and must not take the
    // plan). Not fromText/toText: those hold a BY_TEXTS plan's texts.
    this.fromKey = typeof from === 'string' ? from : '';
    this.toKey = typeof to === 'string' ? to : '';
    this.fromIsText = typeof from === 'string' ? 1 : 0;
    this.toIsText = typeof to === 'string' ? 1 : 0;
    this.fromCode = typeof from === 'number' ? from : NaN;
    this.toCode = typeof to === 'number' ? to : NaN;
    this.kind = kind;
    // 1 or 0 (small integers compare faster than booleans are tested).
    this.linear = !Object.is(sourceOffset, NO_SOURCE_OFFSET) || !Object.is(targetOffset, NO_TARGET_OFFSET) ? 1 : 0;
    // The last step: × the exact reciprocal of b where there is one (see
    // exactReciprocal; dividing by exactly 1 or a power of two), else ÷ b.
    this.reciprocal = exactReciprocal(b) || 0.5;
    this.byReciprocal = exactReciprocal(b) !== 0 ? 1 : 0;
    // Doubles only (1.5 when unused), so that the fields keep one representation.
    this.a = a; // the source factor
    this.b = b; // the target factor
    this.sourceOffset = sourceOffset;
    this.targetOffset = targetOffset;
    this.sourceCode = 0; // BY_CODES: the codes
    this.targetCode = 0;
    this.fromText = ''; // BY_TEXTS: the texts
    this.toText = '';
  }
}

// Never the last pair of a call (its keys match no argument); made with
// offsets that are no small integers, so that the fields hold doubles from
// the first plan on.
const NO_PLAN = new Plan(undefined, undefined, INCOMPATIBLE, 1.5, 1.5, 0.5, 0.5);

// Whether `plan` is the plan of the pair (from, to), compared by type so that
// each comparison sees one type (a comparison fed strings and numbers alike
// is many times slower). Small, so that the compiler inlines it in convert().
export function isPairOf(plan, from, to) {
  return typeof from === 'string'
    ? from === plan.fromKey &&
        plan.fromIsText === 1 &&
        (typeof to === 'string' ? to === plan.toKey && plan.toIsText === 1 : to === plan.toCode)
    : from === plan.fromCode && (typeof to === 'string' ? to === plan.toKey && plan.toIsText === 1 : to === plan.toCode);
}

// The last pair convert() did, for the tests that it takes the quick path.
export const LAST_PLAN = Symbol('last plan');

/** The catalogue and its conversions, over one instance of the module. */
export class Units {
  #core;
  #c;
  // The last pair convert() saw, and the plans of every pair it has seen.
  #last = NO_PLAN;
  #plans = new Map(); // from -> to -> plan
  #differencePlans = new Map();
  #planCount = 0;
  // What a unit argument is: for arithmetic (#operands) and as a catalogue
  // unit (#codes); the two differ for an expression equal to a unit.
  #operands = new Map();
  #codes = new Map();
  #names = new Map();
  #groups;

  constructor(module) {
    const core = new Core(module);
    this.#core = core;
    this.#c = core.c;
    attachCore(this, core);
  }

  /** The library's version, "major.minor.patch". */
  get version() {
    return this.#core.string(this.#c.tvu_version());
  }

  // ---- Conversions ----

  /**
   * `value` from unit `from` into unit `to`, by the contract path; with
   * `{ exact: true }` by the exact path (the double nearest the true value).
   */
  convert(value, from, to, options) {
    if (options !== undefined) return this[WITH_OPTIONS]('convert', value, from, to, options);
    // The last pair done here (only pairs converted here become it).
    const plan = this.#last;
    if (isPairOf(plan, from, to) && typeof value === 'number') {
      const si = plan.linear === 1 ? value * plan.a + plan.sourceOffset - plan.targetOffset : value * plan.a;
      return plan.byReciprocal === 1 ? si * plan.reciprocal : si / plan.b;
    }
    // (The + tells the compiler a number comes back, so the fast path's
    // result stays an unboxed double.)
    return +this.#convertOther(value, from, to);
  }

  [LAST_PLAN]() {
    return this.#last;
  }

  #convertOther(value, from, to) {
    checkNumber(value);
    const plan = this.#planOf(from, to);
    if (plan.kind === ARITHMETIC) {
      this.#last = plan;
      return step(plan, value);
    }
    return this.#convertInModule(value, plan);
  }

  #convertInModule(value, plan) {
    const c = this.#c;
    const out = this.#core.at.result;
    let rc;
    if (plan.kind === BY_CODES) {
      rc = c.tvu_convert(value, plan.sourceCode, plan.targetCode, out);
    } else if (plan.kind === BY_TEXTS) {
      rc = this.#core.withTexts(plan.fromText, plan.toText, (f, t) => c.tvu_convert_expression(value, f, t, out));
    } else if (plan.kind === BY_DIFFERENCE) {
      rc = this.#core.withTexts(plan.fromText, plan.toText, (f, t) => c.tvu_convert_difference(value, f, t, out));
    } else {
      rc = TVU.INCOMPATIBLE_UNITS;
    }
    if (rc !== TVU.OK) this.#fail(rc, plan.from, plan.to);
    return this.#core.double(out);
  }

  // The plan of a pair, from the cache or made now (differences have plans
  // of their own, kept under the same bound).
  #planOf(from, to, difference = false) {
    const plans = difference ? this.#differencePlans : this.#plans;
    let plan = plans.get(from)?.get(to);
    if (plan === undefined) {
      plan = this.#makePlan(from, to, difference);
      if (rememberable(from) && rememberable(to)) {
        if (this.#planCount >= MAX_REMEMBERED) {
          this.#plans.clear();
          this.#differencePlans.clear();
          this.#planCount = 0;
        }
        let byTarget = plans.get(from);
        if (byTarget === undefined) plans.set(from, (byTarget = new Map()));
        byTarget.set(to, plan);
        this.#planCount++;
      }
    }
    return plan;
  }

  // A difference leaves every offset out: value × source factor ÷ target
  // factor, with the pass-throughs of convert.
  #makePlan(from, to, difference) {
    const source = this.#operand(from);
    const target = this.#operand(to);
    const c = this.#c;
    const core = this.#core;
    const byCodes = source.code !== undefined && target.code !== undefined;
    // What the module makes of the pair: the plan when ours is not sure.
    const plan = new Plan(from, to, byCodes ? BY_CODES : BY_TEXTS);
    plan.sourceCode = byCodes ? source.code : 0;
    plan.targetCode = byCodes ? target.code : 0;
    plan.fromText = source.text;
    plan.toText = target.text;
    // The module's answers for the probes, in one array call.
    const window = core.at.chunk;
    core.f64.set(PROBES, window >>> 3);
    const rc = difference
      ? core.withTexts(source.text, target.text, (f, t) =>
          c.tvu_convert_difference_array(window, f, window, t, PROBES.length),
        )
      : byCodes
        ? c.tvu_convert_array(window, source.code, window, target.code, PROBES.length)
        : core.withTexts(source.text, target.text, (f, t) =>
            c.tvu_convert_expression_array(window, f, window, t, PROBES.length),
          );
    if (difference) plan.kind = BY_DIFFERENCE;
    if (rc === TVU.INCOMPATIBLE_UNITS) return new Plan(from, to, INCOMPATIBLE);
    if (rc !== TVU.OK) return plan;
    const answers = new BigUint64Array(core.f64.slice(window >>> 3, (window >>> 3) + PROBES.length).buffer);
    let ours;
    if (byCodes && (sameUnitType(source.code, target.code) || sameUnitType(source.code, UNITLESS) ||
        sameUnitType(target.code, UNITLESS))) {
      ours = new Plan(from, to, ARITHMETIC, 1, 1); // the pass-through
    } else if (!byCodes && this.#mayPassThrough(source, target)) {
      // Two texts the library may read as single catalogue words (display
      // texts, say) of one unit type, or one of them Unitless: it would pass
      // the value through as their codes, where expressions equal to them
      // take the arithmetic. Left to the module.
      return plan;
    } else {
      const s = this.#numbersOf(source);
      const t = this.#numbersOf(target);
      if (s === undefined || t === undefined) return plan;
      ours = difference
        ? new Plan(from, to, ARITHMETIC, s.factor, t.factor)
        : new Plan(from, to, ARITHMETIC, s.factor, t.factor,
            s.linear ? s.offset : NO_SOURCE_OFFSET, t.linear ? t.offset : NO_TARGET_OFFSET);
    }
    // Any bit of difference from the module on the probes leaves the pair to it.
    const mine = new BigUint64Array(Float64Array.from(PROBES, (v) => step(ours, v)).buffer);
    return mine.every((bits, i) => bits === answers[i]) ? ours : plan;
  }

  #mayPassThrough(source, target) {
    const a = source.code ?? source.unit;
    const b = target.code ?? target.unit;
    return a !== 0 && b !== 0 && (sameUnitType(a, b) || sameUnitType(a, UNITLESS) || sameUnitType(b, UNITLESS));
  }

  // SI = value × factor (+ offset for a linear unit) of an operand.
  #numbersOf(operand) {
    if (operand.code === undefined) {
      // Only a text of one linear unit ("°C") has an offset.
      return { factor: operand.factor, offset: operand.offset, linear: operand.offset !== 0 };
    }
    const at = this.#core.at.result;
    if (this.#c.tvu_unit_factor(operand.code, at, at + 8) !== TVU.OK) return undefined;
    const factor = this.#core.double(at);
    const offset = this.#core.double(at + 8);
    return { factor, offset, linear: offset !== 0 };
  }

  /**
   * A difference of values (a temperature step, say) from `from` into `to`,
   * leaving every offset out: 10 degF of difference is 5.555555555555555 K.
   */
  convertDifference(value, from, to, options) {
    if (options !== undefined) return this[WITH_OPTIONS]('convertDifference', value, from, to, options);
    checkNumber(value);
    const plan = this.#planOf(from, to, true);
    return plan.kind === ARITHMETIC ? step(plan, value) : this.#convertInModule(value, plan);
  }

  /**
   * Every value of `values` from unit `from` into unit `to`, each bit for
   * bit what `convert` gives. The results go into `out` (a Float64Array of
   * the same length, which may be `values` itself or overlap it) or a new array.
   */
  convertArray(values, from, to, out, options) {
    if (options !== undefined) return this[WITH_OPTIONS]('convertArray', values, from, to, options, out);
    const source = this.#operand(from);
    const target = this.#operand(to);
    const c = this.#c;
    if (source.code !== undefined && target.code !== undefined) {
      return this.#chunked(values, out, from, to, (at, n) => c.tvu_convert_array(at, source.code, at, target.code, n));
    }
    return this.#withOperandTexts(from, to, (f, t) =>
      this.#chunked(values, out, from, to, (at, n) => c.tvu_convert_expression_array(at, f, at, t, n)),
    );
  }

  /** convertDifference() for every value of `values`, as convertArray() takes them. */
  convertDifferenceArray(values, from, to, out, options) {
    if (options !== undefined) {
      return this[WITH_OPTIONS]('convertDifferenceArray', values, from, to, options, out);
    }
    return this.#withOperandTexts(from, to, (f, t) =>
      this.#chunked(values, out, from, to, (at, n) => this.#c.tvu_convert_difference_array(at, f, at, t, n)),
    );
  }

  // An array conversion through the fixed window of the module's memory:
  // `convert(at, n)` converts n values in place there. Where `out` overlaps
  // `values` further on in the same buffer, the chunks go from the end, so
  // that no result overwrites a value before it is read.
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
    const window = core.at.chunk;
    const first = window >>> 3;
    const chunks = Math.ceil(values.length / CHUNK_VALUES);
    const backwards = out.buffer === values.buffer && out.byteOffset > values.byteOffset;
    for (let k = 0; k < chunks; ++k) {
      const start = (backwards ? chunks - 1 - k : k) * CHUNK_VALUES;
      const end = Math.min(start + CHUNK_VALUES, values.length);
      core.f64.set(values.subarray(start, end), first);
      const rc = convert(window, end - start);
      if (rc !== TVU.OK) {
        this.#fail(rc, from, to);
      }
      out.set(core.f64.subarray(first, first + (end - start)), start);
    }
    return out;
  }

  /** The factor f with value-in-from * f = value-in-to. */
  factor(from, to) {
    const source = this.#operand(from);
    const target = this.#operand(to);
    const core = this.#core;
    let factor = 0;
    if (source.code !== undefined && target.code !== undefined) {
      factor = this.#c.tvu_factor(source.code, target.code);
    } else {
      // As the library relates expressions: one dimension, and the same zero.
      const s = this.#numbersOf(source);
      const t = this.#numbersOf(target);
      const out = core.at.result;
      const rc = this.#withOperandTexts(from, to, (f, t2) => this.#c.tvu_convert_expression(1, f, t2, out));
      if (rc === TVU.OK && s.offset === 0 && t.offset === 0) {
        factor = core.double(out); // 1 × a ÷ b, as the library rounds it
      } else if (rc === TVU.OK && s.offset === t.offset) {
        factor = s.factor / t.factor;
      }
    }
    if (factor === 0) {
      throw new IncompatibleUnitsError(
        `no factor from ${describe(from)} to ${describe(to)}` + ' (different dimensions or different zero points)',
        from,
        to,
      );
    }
    return factor;
  }

  /** `value` in the coherent SI unit of the unit's dimension (value * factor + offset). */
  toSI(value, unit) {
    checkNumber(value);
    const operand = this.#operand(unit);
    if (operand.code === undefined) {
      return operand.offset === 0 ? value * operand.factor : value * operand.factor + operand.offset;
    }
    return this.#valueCall(this.#c.tvu_to_si, value, operand.code, unit);
  }

  /** A value given in the coherent SI unit, in `unit`. */
  fromSI(value, unit) {
    checkNumber(value);
    const operand = this.#operand(unit);
    if (operand.code === undefined) {
      return operand.offset === 0 ? value / operand.factor : (value - operand.offset) / operand.factor;
    }
    return this.#valueCall(this.#c.tvu_from_si, value, operand.code, unit);
  }

  #valueCall(fn, value, code, unit) {
    const out = this.#core.at.result;
    const rc = fn(value, code, out);
    if (rc !== TVU.OK) {
      this.#fail(rc, unit, unit);
    }
    return this.#core.double(out);
  }

  /**
   * convert(), refusing units of different groups even when their
   * dimensions agree (torque and energy), and the Unitless pass-through. An
   * expression belongs to the group of its dimension, where one group has it.
   */
  convertStrict(value, from, to) {
    checkNumber(value);
    const source = this.#operand(from);
    const target = this.#operand(to);
    if (source.code !== undefined && target.code !== undefined) {
      const out = this.#core.at.result;
      const rc = this.#c.tvu_convert_strict(value, source.code, target.code, out);
      if (rc === TVU.DIFFERENT_GROUPS) this.#differentGroups(from, to);
      if (rc !== TVU.OK) this.#fail(rc, from, to);
      return this.#core.double(out);
    }
    const groups = [source, target].map((o) => this.#groupOfOperand(o));
    if (groups[0] === null || groups[0] !== groups[1]) {
      const result = this.convert(value, from, to); // incompatible units say so first
      if (groups[0] === null || groups[1] === null || groups[0] !== groups[1]) this.#differentGroups(from, to);
      return result;
    }
    return this.convert(value, from, to);
  }

  #groupOfOperand(operand) {
    if (operand.code !== undefined) {
      const at = this.#core.at.result;
      this.#c.tvu_group_of_unit(this.#typeCode(operand.code), at);
      return this.#core.int(at);
    }
    return this.groupOfDimension(operand.dimension)?.code ?? null;
  }

  #differentGroups(from, to) {
    throw new IncompatibleUnitsError(`${describe(from)} and ${describe(to)} are of different groups`, from, to);
  }

  // ---- Unit arguments ----

  /**
   * What a unit argument is for arithmetic: a catalogue unit ({ code, text:
   * its global name }) or an expression ({ text, factor, offset, dimension,
   * unit: the catalogue unit it equals, or 0 }). Texts are read in the library's order: a catalogue word
   * exactly, then an expression, then the case rules.
   */
  #operand(ref) {
    let operand = this.#operands.get(ref);
    if (operand !== undefined) return operand;
    if (typeof ref === 'number') {
      const code = this.#checkedCode(ref);
      operand = { code, text: this.name(code) };
    } else if (typeof ref !== 'string') {
      throw new InvalidArgumentError(`a unit is a name, a code or an expression, not ${typeof ref}`);
    } else {
      operand = this.#readOperand(ref);
    }
    return remember(this.#operands, ref, operand);
  }

  #readOperand(text) {
    // A word several units stand for is refused as ambiguous, unless the
    // text reads as an expression (an SI prefix on a unit of several groups,
    // "kJ", converts as the expression it is).
    let ambiguous;
    try {
      const exact = this.#resolve(text, TVU.RESOLVE_EXACT);
      if (exact !== undefined) return { code: exact, text };
    } catch (error) {
      if (!(error instanceof AmbiguousUnitError)) throw error;
      ambiguous = error;
    }
    const parsed = this.#parse(text);
    if (parsed.expression !== undefined) {
      const e = parsed.expression;
      // A parse with a catalogue unit may be a word the library reads as that
      // unit (a display text), or an expression equal to it.
      return { text, factor: e.factor, offset: e.offset, dimension: e.dimension, unit: e.unit };
    }
    if (ambiguous !== undefined) throw ambiguous;
    this.#ambiguousAtom(text, parsed.offset);
    const folded = this.#resolve(text, TVU.RESOLVE_IGNORE_CASE);
    if (folded !== undefined) return { code: folded, text: this.name(folded) };
    throw this.#notAUnit(text, parsed.offset, parsed.twoWays);
  }

  // A text refused where one of its words names several units ("lb/ft3",
  // "ton"): AmbiguousUnitError with that word's candidates.
  #ambiguousAtom(text, offset) {
    const word = offset === undefined ? undefined : text.slice(offset).match(/^[^\s*/^·⋅×()]+/u)?.[0];
    if (word === undefined) return;
    try {
      // The case rule reads a text of one word only, as the library's does.
      this.#resolve(word, word === text ? TVU.RESOLVE_IGNORE_CASE : TVU.RESOLVE_EXACT);
    } catch (error) {
      if (!(error instanceof AmbiguousUnitError)) throw error;
      throw new AmbiguousUnitError('unit', text, error.candidates, error.note);
    }
  }

  // An unreadable unit text: an unknown word, with suggestions, or an
  // expression that cannot be read, with the offset where reading stopped.
  #notAUnit(text, offset, twoWays = false) {
    if (twoWays) {
      // Both readings, and the units they name, as the C interface gives them.
      let candidates = [];
      try {
        this.#resolve(text, TVU.RESOLVE_EXPRESSIONS);
      } catch (error) {
        if (error instanceof AmbiguousUnitError) candidates = error.candidates;
      }
      return new AmbiguousUnitError('unit', text, candidates,
        this.#readings(text) ?? `it reads two ways at ${offset}; write the parentheses or the power`);
    }
    if (/^[\p{L}\p{M}_'"°µ]+$/u.test(text.trim()) || offset === undefined) {
      return new UnknownUnitError('unit', text, { suggestions: this.suggest(text) });
    }
    return new UnitParseError(`cannot read ${describe(text)} as a unit (at ${offset})`, text, offset);
  }

  // The texts of two operands, for the module's expression calls.
  [OPERAND_TEXT](ref) {
    return this.#operand(ref).text;
  }

  [CHUNKED](values, out, from, to, convert) {
    return this.#chunked(values, out, from, to, convert);
  }

  [FAIL](rc, from, to) {
    this.#fail(rc, from, to);
  }

  #withOperandTexts(from, to, use) {
    return this.#core.withTexts(this.#operand(from).text, this.#operand(to).text, use);
  }

  #checkedCode(ref) {
    const c = this.#c;
    if (isCode(ref) && (c.tvu_is_unit(ref) || c.tvu_is_symbol(ref))) {
      return ref;
    }
    throw new UnknownUnitError('unit', ref);
  }

  /**
   * The code of the catalogue unit a unit argument names: a code, a global
   * name, alias or symbol, an expression equal to a catalogue unit ("N/m^2"
   * is Pascal), or a name matched by the case rules. `options.expected` (a
   * group) decides a word that names units of several quantities.
   */
  code(ref, options = {}) {
    if (typeof ref === 'number') {
      return this.#checkedCode(ref);
    }
    if (typeof ref !== 'string') {
      throw new InvalidArgumentError(`a unit is a name or a code, not ${typeof ref}`);
    }
    const expected = options.expected === undefined ? 0 : this.groupCode(options.expected);
    const key = expected === 0 ? ref : `${expected}\0${ref}`;
    const known = this.#codes.get(key);
    if (known !== undefined) {
      return known;
    }
    const code = this.#resolveUnit(ref, expected);
    return remember(this.#codes, key, code);
  }

  // The library's reading of a text as one catalogue unit, of the expected
  // group when one is given.
  #resolveUnit(text, expected) {
    const c = this.#c;
    // The library's one order: words, expressions, the case rule.
    const all = TVU.RESOLVE_EXPRESSIONS | TVU.RESOLVE_IGNORE_CASE;
    const code = this.#resolve(text, all, expected);
    if (code !== undefined) {
      const group = this.#groupOfOperand({ code });
      if (expected !== 0 && group !== expected) this.#otherGroup(text, group, expected);
      return code;
    }
    const parsed = this.#parse(text);
    if (parsed.expression !== undefined) {
      throw new UnknownUnitError('unit', text, {
        message: `${describe(text)} is an expression no catalogue unit equals; parseUnit() describes it`,
      });
    }
    this.#ambiguousAtom(text, parsed.offset);
    throw this.#notAUnit(text, parsed.offset, parsed.twoWays);
  }

  #otherGroup(text, group, expected) {
    throw new IncompatibleUnitsError(
      `${describe(text)} names a unit of ${this.name(group)}, not of ${this.name(expected)}`,
      text,
      this.name(expected),
    );
  }

  // tvu_resolve (or tvu_resolve_for with an expected group): the code, or
  // undefined when nothing matches; a text that names several units throws
  // AmbiguousUnitError with them.
  #resolve(text, options, expected = 0) {
    const core = this.#core;
    const c = this.#c;
    const at = core.at;
    const call = (name, candidates, capacity) =>
      expected !== 0
        ? c.tvu_resolve_for(name, options, expected, at.result, candidates, capacity, at.count)
        : c.tvu_resolve(name, options, at.result, candidates, capacity, at.count);
    const found = core.withText(
      text,
      (name) => {
        const rc = call(name, 0, 0);
        if (rc === TVU.OK) return core.int(at.result);
        if (rc === TVU.OTHER_GROUP) return { otherGroup: core.int(at.result) };
        if (rc !== TVU.AMBIGUOUS) return undefined;
        const n = core.size(at.count);
        const list = core.allocate(Math.max(n, 1) * 4);
        try {
          call(name, list, n);
          return { candidates: Array.from(core.i32.subarray(list >>> 2, (list >>> 2) + n)) };
        } finally {
          core.free(list);
        }
      },
      () => undefined,
    );
    if (found?.otherGroup !== undefined) {
      this.#otherGroup(text, found.otherGroup, expected);
    }
    if (typeof found === 'object') {
      throw new AmbiguousUnitError('unit', text, found.candidates.map((code) => this.brief(code)), this.#ambiguityNote(text));
    }
    return found;
  }

  // Why a word is refused as ambiguous, as the word service says, or the
  // two readings of a text the language reads two ways.
  #ambiguityNote(text) {
    return this[WORD_NOTE](text) || (this.#readings(text) ?? '');
  }

  // "W/m·K: it may be (W/m)·K or W/(m·K); write the parentheses", from
  // tvu_unit_notes, or undefined for a text not read two ways.
  #readings(text) {
    const core = this.#core;
    const c = this.#c;
    return core.withText(
      text,
      (at) =>
        core.textOut((buffer, size, needed) => {
          if (c.tvu_unit_notes(at, buffer, size, needed) !== TVU.AMBIGUOUS) return TVU.FAILED;
          return needed === 0 || core.size(needed) <= size ? TVU.OK : TVU.FAILED;
        }),
      () => undefined,
    );
  }

  /** A unit in brief: { code, name, symbol (its display text), group (its name) }. */
  brief(code) {
    const c = this.#c;
    const core = this.#core;
    const type = this.#typeCode(code);
    c.tvu_group_of_unit(type, core.at.result);
    const group = core.int(core.at.result);
    const symbol = core.textOut((buffer, size, needed) => c.tvu_unit_text(type, buffer, size, needed)) ?? '';
    return { code: type, name: this.name(type), symbol, group: this.name(group) };
  }

  #typeCode(code) {
    const c = this.#c;
    if (c.tvu_is_symbol(code)) {
      c.tvu_unit_of_symbol(code, this.#core.at.result);
      return this.#core.int(this.#core.at.result);
    }
    return code;
  }

  // Parses an expression: { expression } on success, else { offset } (in the
  // JavaScript string) where it failed.
  #parse(text) {
    const core = this.#core;
    const at = core.at.expression;
    const offsetAt = core.at.needed;
    return core.withText(
      text,
      (name, bytes) => {
        core.u32[offsetAt >>> 2] = 0;
        if (this.#c.tvu_parse_unit(name, at, offsetAt) === TVU.OK) {
          return { expression: core.expression(at) };
        }
        const byte = core.size(offsetAt);
        // The offset as an index into the string; the text is still at `name`.
        const utf8 = bytes <= 4096 ? core.u8.slice(name, name + bytes) : encoder.encode(text);
        // A text the language reads two ways ("W/m*K", "10*3") is ambiguous.
        const twoWays = this.#c.tvu_parse_unit_dialect(name, TVU.DIALECT_DEFAULT, at, offsetAt) === TVU.AMBIGUOUS;
        return { offset: characterOffset(utf8, byte), twoWays };
      },
      (offset) => ({ offset }),
    );
  }

  /**
   * A unit expression ("kN/m^2", "W/(m2·K)", "ft*lbf"): SI value = value *
   * factor + offset, its dimension, the catalogue unit equal to it exactly
   * (or null), the group of its dimension (or null), and the notes of its
   * atoms ({ atom, note }). `options.throwOnNote` refuses a noted text with
   * UnitNoteError.
   */
  parseUnit(text, options = {}) {
    if (typeof text !== 'string') {
      throw new InvalidArgumentError('a unit expression is a string');
    }
    if (options.expected !== undefined) return this.#parseExpected(text, options);
    const parsed = this.#parse(text);
    if (parsed.expression === undefined) {
      this.#ambiguousAtom(text, parsed.offset);
      // An unknown word gets suggestions, as unit() and convert() give them;
      // a text refused past its start (over-long, malformed) its offset.
      if (parsed.offset === 0 || parsed.twoWays) throw this.#notAUnit(text, parsed.offset, parsed.twoWays);
      throw new UnitParseError(`cannot read ${describe(text)} as a unit (at ${parsed.offset})`, text, parsed.offset);
    }
    const { factor, offset, dimension, unit } = parsed.expression;
    const notes = this.#notes(text, options);
    return {
      factor,
      offset,
      dimension,
      unit: unit === 0 ? null : this.unit(unit),
      group: this.groupOfDimension(dimension),
      notes,
    };
  }

  // parseUnit where a unit of `options.expected` is meant, as Python's
  // Unit(text, expected=) reads it: the unit tvu_resolve_for chooses ("ton"
  // where a Power is expected), or the expression when no catalogue unit
  // equals it and its dimension is the group's; a unit or an expression of
  // another quantity is refused.
  #parseExpected(text, options) {
    const { expected, ...rest } = options;
    const group = this.groupCode(expected);
    let code;
    try {
      code = this.code(text, { expected: group });
    } catch (e) {
      if (!(e instanceof UnknownUnitError) || e instanceof AmbiguousUnitError) throw e;
    }
    if (code !== undefined) {
      const chosen = this.unit(code);
      return {
        factor: chosen.factor,
        offset: chosen.offset,
        dimension: chosen.dimension,
        unit: chosen,
        group: this.groupOfDimension(chosen.dimension),
        notes: this.#notes(text, rest),
      };
    }
    const plain = this.parseUnit(text, rest);
    const like = this.siUnit(group) ?? this.unit(this.units(group)[0].code);
    if (plain.dimension.some((e, i) => e !== like.dimension[i])) {
      throw new IncompatibleUnitsError(
        `${describe(text)} is not of ${this.name(group)}`,
        text,
        this.name(group),
      );
    }
    return plain;
  }

  // The notes of a text's atoms, or UnitNoteError when the caller refuses them.
  #notes(text, options) {
    const notes = this[NOTES_OF](text);
    if (options.throwOnNote && notes.length > 0) {
      throw new UnitNoteError(text, notes);
    }
    return notes;
  }

  /** The code of a group: a code or a global name. */
  groupCode(ref) {
    if (typeof ref === 'number') {
      if (isCode(ref) && this.#c.tvu_is_group(ref) && this.#c.tvu_units(ref, 0, 0) > 0) {
        return ref;
      }
      throw new UnknownUnitError('group', ref);
    }
    if (typeof ref !== 'string') {
      throw new InvalidArgumentError(`a group is a name or a code, not ${typeof ref}`);
    }
    const code = this.#lookUp(this.#c.tvu_group_code, ref);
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
      name = this.#core.textOut((buffer, size, needed) => this.#c.tvu_name(code, buffer, size, needed));
      if (name === undefined) {
        throw new UnknownUnitError('code', code);
      }
      remember(this.#names, code, name);
    }
    return name;
  }

  /**
   * Everything about a unit: its unit-type code and name, its symbols, its
   * group and its dimension (exponents of length, mass, time, current,
   * temperature, amount and luminous intensity), its note and, for a text,
   * the notes of the atoms it was read from. `options.expected` (a group)
   * decides a word of several quantities; `options.throwOnNote` refuses a
   * noted text with UnitNoteError.
   */
  unit(ref, options = {}) {
    const core = this.#core;
    const c = this.#c;
    const code = this.#typeCode(this.code(ref, options));
    c.tvu_group_of_unit(code, core.at.result);
    const group = core.int(core.at.result);
    const symbols = core.list(c.tvu_symbols, code).map((s) => ({
      code: s,
      name: this.name(s),
      text: this.symbolText(s),
    }));
    const at = core.at.result;
    c.tvu_unit_factor(code, at, at + 8);
    const factor = core.double(at);
    const offset = core.double(at + 8);
    c.tvu_preferred_symbol(code, at);
    const preferred = core.int(at);
    const text = (write) => core.textOut((buffer, size, needed) => write(code, buffer, size, needed));
    return {
      code,
      name: this.name(code),
      alias: text(c.tvu_alias) ?? null,
      text: text(c.tvu_unit_text) ?? '',
      preferredSymbol: symbols.find((s) => s.code === preferred) ?? symbols[0],
      group: { code: group, name: this.name(group) },
      symbols,
      dimension: this.#dimensionOfCode(code, code),
      factor,
      offset,
      note: text(c.tvu_unit_note) ?? '',
      notes: typeof ref === 'string' ? this.#notes(ref, options) : [],
    };
  }

  /** The group's coherent SI unit (factor 1, offset 0), or null when it has none. */
  siUnit(group) {
    const code = this.groupCode(group);
    if (this.#c.tvu_si_unit(code, this.#core.at.result) !== TVU.OK) {
      return null;
    }
    return this.unit(this.#core.int(this.#core.at.result));
  }

  /**
   * The code of a symbol: a symbol code or name, or for a unit (a code or a
   * name) its first symbol, the one its global name writes.
   */
  symbolCode(ref) {
    const c = this.#c;
    if (typeof ref === 'string') {
      const symbol = this.#lookUp(c.tvu_symbol_code, ref);
      if (symbol !== undefined) {
        return symbol;
      }
    }
    const code = this.code(ref);
    if (c.tvu_is_symbol(code)) {
      return code;
    }
    const [first] = this.#core.list(c.tvu_symbols, code);
    if (first === undefined) {
      throw new UnknownUnitError('symbol', ref);
    }
    return first;
  }

  /** How a symbol is displayed ("°C", "ft"), or its ASCII form ("deg C"). */
  symbolText(symbol, { ascii = false } = {}) {
    const code = this.symbolCode(symbol);
    const text = this.#core.textOut((at, size, needed) => this.#c.tvu_symbol_text(code, ascii ? 1 : 0, at, size, needed));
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
   * `precision` is 0-99 digits, or the denominator of the fraction forms;
   * by default the form's own (sixteenths for the fraction forms, else 6).
   */
  format(value, symbol, { format = 'Number', precision } = {}) {
    checkNumber(value);
    const numberFormat = NUMBER_FORMATS.indexOf(format);
    if (precision === undefined) {
      const code = this.symbolCode(symbol);
      const text = this.#core.textOut((at, size, needed) =>
        this.#c.tvu_format_value(value, code, numberFormat < 0 ? -1 : numberFormat, -1, 0, at, size, needed),
      );
      if (numberFormat >= 0 && text !== undefined) {
        return text;
      }
      precision = 6; // refused below with the usual message
    }
    if (numberFormat < 0 || !Number.isInteger(precision)) {
      throw new InvalidArgumentError(`format is one of ${NUMBER_FORMATS.join(', ')}, with an integer precision`);
    }
    // A precision C's int cannot hold goes in as -1, which every format but
    // Number refuses (and Number does not use), never as its low 32 bits.
    const p = isCode(precision) ? precision : -1;
    const code = this.symbolCode(symbol);
    const text = this.#core.textOut((at, size, needed) =>
      this.#c.tvu_format(value, code, numberFormat, p, at, size, needed),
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
    const out = core.at.result;
    const offsetAt = core.at.needed;
    const result = core.withText(
      text,
      (at, bytes) => {
        core.u32[offsetAt >>> 2] = 0;
        if (this.#c.tvu_parse_value(at, code, out, offsetAt) === TVU.OK) {
          return { value: core.double(out) };
        }
        const utf8 = bytes <= 4096 ? core.u8.slice(at, at + bytes) : encoder.encode(text);
        return { offset: characterOffset(utf8, core.size(offsetAt)) };
      },
      (offset) => ({ offset }),
    );
    if (result.value !== undefined) return result.value;
    throw new UnitParseError(
      `cannot read ${describe(text)} as a value in ${describe(symbol)} (at ${result.offset})`,
      text,
      result.offset,
    );
  }

  /** The dimension of a unit or an expression as seven exponents. */
  dimension(ref) {
    const operand = this.#operand(ref);
    return operand.code === undefined ? [...operand.dimension] : this.#dimensionOfCode(operand.code, ref);
  }

  #dimensionOfCode(code, ref) {
    const core = this.#core;
    const at = core.at.dimension;
    if (this.#c.tvu_dimension(code, at) !== TVU.OK) {
      throw new IncompatibleUnitsError(`${describe(ref)} has no dimension`, ref, ref);
    }
    return Array.from(core.i32.subarray(at >>> 2, (at >>> 2) + 7));
  }

  /** The group registered for exactly this dimension, or null. */
  groupOfDimension(exponents) {
    if (!exponents || exponents.length !== 7 || !Array.from(exponents).every(isCode)) {
      throw new InvalidArgumentError('a dimension is seven integer exponents');
    }
    const core = this.#core;
    const at = core.at.dimension;
    core.i32.set(exponents, at >>> 2);
    const group = this.#c.tvu_group_of_dimension(at);
    return group === 0 ? null : { code: group, name: this.name(group) };
  }

  /** The groups, ascending by code: { code, name }. */
  groups() {
    this.#groups ??= this.#core.list(this.#c.tvu_groups).map((code) => ({ code, name: this.name(code) }));
    return this.#groups.map((g) => ({ ...g }));
  }

  /** The units of a group (a name or a code), as `unit()` describes them. */
  units(group) {
    return this.#core.list(this.#c.tvu_units, this.groupCode(group)).map((code) => this.unit(code));
  }

  #fail(rc, from, to) {
    if (rc === TVU.INCOMPATIBLE_UNITS) {
      throw new IncompatibleUnitsError(`cannot convert ${describe(from)} to ${describe(to)}`, from, to);
    }
    throw new UnitsError(`conversion failed (${rc})`, 'FAILED');
  }

  // A name looked up by a tvu_*_code function; undefined when it is none.
  #lookUp(fn, text) {
    const at = this.#core.at.result;
    return this.#core.withText(
      text,
      (name) => (fn(name, at) === TVU.OK ? this.#core.int(at) : undefined),
      () => undefined,
    );
  }
}
