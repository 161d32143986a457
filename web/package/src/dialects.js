// Units written in another system's language in JavaScript: UCUM codes
// ("10*3/uL", "mm[Hg]", "[degF]") and UDUNITS-2/CF strings ("kg m-2 s-1",
// "degree_Celsius"), read by the C call tvu_parse_unit_dialect through
// parseUnit's `dialect` option, and by the conversions' `dialect` option.
import { Units } from './units.js';
import { TVU, WITH_OPTIONS, characterOffset, coreOf } from './core.js';
import { AmbiguousUnitError, InvalidArgumentError, UnitParseError } from './errors.js';

/** The dialects by the names the package takes. */
export const DIALECTS = Object.freeze({
  default: TVU.DIALECT_DEFAULT,
  ucum: TVU.DIALECT_UCUM,
  udunits: TVU.DIALECT_UDUNITS,
});

const encoder = new TextEncoder();
const parseDefault = Units.prototype.parseUnit;

function dialectOf(dialect) {
  if (typeof dialect !== 'string' || !Object.hasOwn(DIALECTS, dialect)) {
    throw new InvalidArgumentError(
      `a dialect is one of ${Object.keys(DIALECTS).join(', ')}, not ${
        typeof dialect === 'string' ? JSON.stringify(dialect.slice(0, 40)) : typeof dialect
      }`,
    );
  }
  return DIALECTS[dialect];
}

// The C call's reading of a text: { status, expression } or { status, offset }
// (the offset as an index into the string).
function readIn(core, text, number) {
  const at = core.at.expression;
  const offsetAt = core.at.needed;
  return core.withText(
    text,
    (name, bytes) => {
      core.u32[offsetAt >>> 2] = 0;
      const status = core.c.tvu_parse_unit_dialect(name, number, at, offsetAt);
      if (status === TVU.OK) return { status, expression: core.expression(at) };
      const utf8 = bytes <= 4096 ? core.u8.slice(name, name + bytes) : encoder.encode(text);
      return { status, offset: characterOffset(utf8, core.size(offsetAt)) };
    },
    (offset) => ({ status: TVU.FAILED, offset }),
  );
}

function ambiguous(text, dialect, offset) {
  return new AmbiguousUnitError('unit', text, [], `ambiguous in ${dialect} at ${offset}`);
}

Object.assign(Units.prototype, {
  /**
   * parseUnit with `options.dialect` ('default', 'ucum' or 'udunits'): the
   * text read in that language, answered as parseUnit answers. A text a
   * reader may take for two units ("W/m*K", "10*3", UDUNITS' "gal") throws
   * AmbiguousUnitError, any other refusal UnitParseError with the offset.
   */
  parseUnit(text, options = {}) {
    const dialect = options?.dialect ?? 'default';
    const number = dialectOf(dialect);
    if (typeof text !== 'string') {
      throw new InvalidArgumentError('a unit expression is a string');
    }
    const core = coreOf(this);
    if (number === TVU.DIALECT_DEFAULT) {
      // The package's own reading; of its refusals the C call tells an
      // ambiguous text ("W/m*K", "10*3") from a malformed one.
      try {
        return parseDefault.call(this, text, options);
      } catch (e) {
        if (!(e instanceof UnitParseError)) throw e;
        const read = readIn(core, text, number);
        throw read.status === TVU.AMBIGUOUS ? ambiguous(text, dialect, read.offset) : e;
      }
    }
    const read = readIn(core, text, number);
    if (read.status === TVU.AMBIGUOUS) throw ambiguous(text, dialect, read.offset);
    if (read.expression === undefined) {
      throw new UnitParseError(
        `cannot read ${JSON.stringify(text.slice(0, 80))} as a ${dialect} unit (at ${read.offset})`,
        text,
        read.offset,
      );
    }
    const { factor, offset, dimension, unit } = read.expression;
    return {
      factor,
      offset,
      dimension,
      unit: unit === 0 ? null : this.unit(unit),
      group: this.groupOfDimension(dimension),
      notes: [],
    };
  },
});

// The SI base units in the library's dimension order, each of factor 1.
const BASE = ['m', 'kg', 's', 'A', 'K', 'mol', 'cd'];

// A unit text of a dialect as a unit of the library's language with the
// same factor, offset and dimension to the bit (its factor and the SI base
// units, or the catalogue unit it is when it keeps an offset), as Python's
// dialect reading builds it; codes and other units are taken as they are.
//
// The exact path knows the exact values of catalogue units only, so with
// `exact` a text must be one catalogue unit (or the library's own words):
// its rounded factor would be taken as exact and give the contract's bits.
function inDefault(units, unit, dialect, exact) {
  if (typeof unit !== 'string') return unit;
  const { factor, offset, dimension, unit: named } = units.parseUnit(unit, { dialect });
  if (dialect === 'default') return unit;
  if (exact === true) {
    if (named !== null) return named.code;
    throw new UnitParseError(
      `the ${dialect} unit ${JSON.stringify(unit.slice(0, 80))} is no catalogue unit, so it has no exact ` +
        "value: convert it without exact, or write it in the library's own words",
      unit,
      0,
    );
  }
  if (offset !== 0 && named !== null) return named.code;
  const powers = dimension.flatMap((e, i) => (e === 0 ? [] : [`${BASE[i]}^${e}`]));
  return [String(factor), ...(powers.length > 0 ? [powers.join('*')] : [])].join(' ');
}

const withOptions = Units.prototype[WITH_OPTIONS];

Object.assign(Units.prototype, {
  // convert, convertDifference and their array forms with
  // `{ dialect: 'ucum' }`: both unit texts read in that language.
  [WITH_OPTIONS](kind, value, from, to, options, out) {
    if (options === null || typeof options !== 'object' || options.dialect === undefined) {
      return withOptions.call(this, kind, value, from, to, options, out);
    }
    dialectOf(options.dialect);
    const source = inDefault(this, from, options.dialect, options.exact);
    const target = inDefault(this, to, options.dialect, options.exact);
    const { dialect, ...rest } = options;
    return withOptions.call(this, kind, value, source, target, rest, out);
  },
});
