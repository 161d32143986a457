// Other systems' codes for the catalogue's units in JavaScript: UCUM, UN/ECE
// Rec 20, QUDT, IFC and UDUNITS, each marked by how exactly it names its
// unit. Every answer comes from the C calls (tvu_unit_code_in,
// tvu_unit_from_code, tvu_unit_code_reference); the table is the library's
// own, generated from QUDT.org's data (CC BY 4.0) and the buildingSMART IFC
// 4.3 tables.
import { Units } from './units.js';
import { TVU, coreOf } from './core.js';
import { InvalidArgumentError, UnknownUnitError } from './errors.js';

/** The code systems by the names the package takes. */
export const CODE_SYSTEMS = Object.freeze({
  ucum: TVU.CODES_UCUM,
  rec20: TVU.CODES_REC20,
  qudt: TVU.CODES_QUDT,
  ifc: TVU.CODES_IFC,
  udunits: TVU.CODES_UDUNITS,
});

const EXACTNESS = {
  [TVU.CODE_EXACT]: 'exact',
  [TVU.CODE_APPROXIMATE]: 'approximate',
  [TVU.CODE_LABEL_ONLY]: 'label-only',
};

function systemOf(system) {
  if (typeof system !== 'string' || !Object.hasOwn(CODE_SYSTEMS, system)) {
    throw new InvalidArgumentError(
      `a code system is one of ${Object.keys(CODE_SYSTEMS).join(', ')}, not ${
        typeof system === 'string' ? JSON.stringify(system.slice(0, 40)) : typeof system
      }`,
    );
  }
  return CODE_SYSTEMS[system];
}

Object.assign(Units.prototype, {
  /**
   * The unit's code in a system (its first where the system has several),
   * or null when it has none there: unitCode('ft', 'ucum') is '[ft_i]',
   * unitCode('MilliMeter', 'ifc') is 'MILLI METRE'.
   */
  unitCode(ref, system) {
    const number = systemOf(system);
    const core = coreOf(this);
    const code = this.code(ref);
    return (
      core.textOut((buffer, size, needed) => core.c.tvu_unit_code_in(code, number, buffer, size, needed)) ??
      null
    );
  },

  /**
   * The catalogue unit another system's code names, matched exactly, as
   * unit() describes it: unitFromCode('[ft_i]', 'ucum') is Foot. Throws
   * UnknownUnitError for a code no unit has.
   */
  unitFromCode(text, system) {
    const number = systemOf(system);
    if (typeof text !== 'string') {
      throw new InvalidArgumentError(`a code is a string, not ${typeof text}`);
    }
    const core = coreOf(this);
    const found = core.withText(
      text,
      (at) => (core.c.tvu_unit_from_code(at, number, core.at.result, 0) === TVU.OK ? core.int(core.at.result) : 0),
      () => 0,
    );
    if (found === 0) {
      throw new UnknownUnitError(`${system} code`, text);
    }
    return this.unit(found);
  },

  /**
   * What a system states for the unit's code, or null when it has none:
   * { code, exactness ('exact', 'approximate' or 'label-only'), factor,
   * offset (SI = value * factor + offset), relativeDifference ((factor -
   * catalogue factor) / catalogue factor) }.
   */
  codeReference(ref, system) {
    const number = systemOf(system);
    const text = this.unitCode(ref, system);
    if (text === null) return null;
    const core = coreOf(this);
    const code = this.code(ref);
    const at = core.at.result; // two doubles
    const more = core.at.dimension; // seven ints: room for an int and two doubles
    if (core.c.tvu_unit_code_reference(code, number, more, at, at + 8, more + 8) !== TVU.OK) return null;
    return {
      code: text,
      exactness: EXACTNESS[core.int(more)],
      factor: core.double(at),
      offset: core.double(at + 8),
      relativeDifference: core.double(more + 8),
    };
  },
});
