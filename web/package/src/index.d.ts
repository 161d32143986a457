// Declarations of the tivolen-units JavaScript API.

/**
 * A unit: its code, a global name or alias, a symbol ("ft", "degC"), or an
 * expression ("kN/m^2", "W/(m2·K)") where a function takes one.
 */
export type UnitRef = string | number;
/** A group: its code or its global name ("Length"). */
export type GroupRef = string | number;

/** Seven exponents: length, mass, time, current, temperature, amount, luminous intensity. */
export type Dimension = [number, number, number, number, number, number, number];

export interface Named {
  code: number;
  name: string;
}

export interface SymbolInfo extends Named {
  /** How the symbol is displayed: "°C", "ft". */
  text: string;
}

export interface UnitInfo extends Named {
  /** The unit's usual display text: "ft" for Foot. */
  text: string;
  /** A second global name with the same code, or null. */
  alias: string | null;
  /** The symbol the library shows for the unit. */
  preferredSymbol: SymbolInfo | undefined;
  group: Named;
  symbols: SymbolInfo[];
  dimension: Dimension;
  /** SI value = value * factor + offset. */
  factor: number;
  offset: number;
  /** Where the unit's value departs from common references (Markdown), or "". */
  note: string;
  /** For a unit read from a text, the notes of the atoms it was read from. */
  notes: AtomNote[];
}

/** A unit in brief, as errors and suggestions list them. */
export interface UnitBrief {
  code: number;
  name: string;
  /** Its display text: "ft", "°C". */
  symbol: string;
  /** Its group's name. */
  group: string;
}

/** The note of one atom of a unit text. */
export interface AtomNote {
  atom: string;
  note: string;
}

export interface ResolveOptions {
  /** The quantity (a group) the text is expected to be: decides a word of several ("t" as a mass is the tonne). */
  expected?: GroupRef;
  /** Throw UnitNoteError when an atom of the text carries a note. */
  throwOnNote?: boolean;
}

/** The languages parseUnit reads: this library's own, UCUM codes, UDUNITS-2/CF strings. */
export type Dialect = 'default' | 'ucum' | 'udunits';

export interface ParseUnitOptions extends ResolveOptions {
  /** The language the text is written in ("10*3/uL" in UCUM, "kg m-2 s-1" in UDUNITS). */
  dialect?: Dialect;
}

export type NumberFormat = 'Exponential' | 'exponential' | 'FixedPoint' | 'General' | 'general' | 'Number';

export interface FormatOptions {
  /** Default "Number": the shortest text that reads back as the same double. */
  format?: NumberFormat;
  /** 0-99 digits, or the denominator (2, 4, ... 256) of the fraction forms; default the form's (16 for the fraction forms, else 6). */
  precision?: number;
}

export interface UnitExpressionInfo {
  /** SI value = value * factor + offset. */
  factor: number;
  offset: number;
  dimension: Dimension;
  /** The catalogue unit equal to the expression exactly, or null. */
  unit: UnitInfo | null;
  /** The group registered for its dimension, or null. */
  group: Named | null;
  /** The notes of its atoms. */
  notes: AtomNote[];
}

export interface LoadOptions {
  /** The module's bytes (of this package's own .wasm), when it is not to be fetched beside the loader. */
  wasmBinary?: ArrayBuffer | Uint8Array;
  /** Where to fetch the .wasm from. */
  wasmUrl?: string | URL;
}

/**
 * Loads the module. The .wasm must be the one built with this loader (the
 * package's own dist/tivolen-units-core.wasm); one of another build rejects
 * with a UnitsError (code FAILED) naming both build identities.
 */
export function load(options?: LoadOptions): Promise<Units>;

/**
 * How a conversion is computed: by default the contract path (the library's
 * bits, which hosts store); `exact: true` gives the double nearest the true
 * value instead (100 degC is 212 degF, not 211.99999999999997).
 */
export interface ConvertOptions {
  exact?: boolean;
  /** The language both unit texts are written in, as parseUnit reads them; codes and units are taken as they are. */
  dialect?: Dialect;
}

export class Units {
  private constructor(core: unknown);
  readonly version: string;
  convert(value: number, from: UnitRef, to: UnitRef, options?: ConvertOptions): number;
  convertDifference(value: number, from: UnitRef, to: UnitRef, options?: ConvertOptions): number;
  convertStrict(value: number, from: UnitRef, to: UnitRef): number;
  toSI(value: number, unit: UnitRef): number;
  fromSI(value: number, unit: UnitRef): number;
  siUnit(group: GroupRef): UnitInfo | null;
  convertArray(values: Float64Array, from: UnitRef, to: UnitRef, out?: Float64Array, options?: ConvertOptions): Float64Array;
  convertDifferenceArray(values: Float64Array, from: UnitRef, to: UnitRef, out?: Float64Array, options?: ConvertOptions): Float64Array;
  parseUnit(text: string, options?: ParseUnitOptions): UnitExpressionInfo;
  factor(from: UnitRef, to: UnitRef): number;
  code(unit: UnitRef, options?: ResolveOptions): number;
  groupCode(group: GroupRef): number;
  name(code: number): string;
  unit(unit: UnitRef, options?: ResolveOptions): UnitInfo;
  brief(code: number): UnitBrief;
  dimension(unit: UnitRef): Dimension;
  groupOfDimension(exponents: ArrayLike<number>): Named | null;
  groups(): Named[];
  units(group: GroupRef): UnitInfo[];
  search(text: string): UnitInfo[];
  /** Units whose names are near the text, best first: "did you mean". */
  suggest(text: string): UnitBrief[];
  /** The notes of every atom of a unit text. */
  notes(text: string): AtomNote[];
  symbolCode(symbol: UnitRef): number;
  symbolText(symbol: UnitRef, options?: { ascii?: boolean }): string;
  format(value: number, symbol: UnitRef, options?: FormatOptions): string;
  parseValue(text: string, symbol: UnitRef): number;
  /** The unit's code in another system ("[ft_i]" in UCUM), or null when it has none there. */
  unitCode(unit: UnitRef, system: CodeSystem): string | null;
  /** The unit another system's code names, matched exactly; UnknownUnitError when none has it. */
  unitFromCode(code: string, system: CodeSystem): UnitInfo;
  /** What the system states for the unit's code, or null when it has none there. */
  codeReference(unit: UnitRef, system: CodeSystem): CodeReference | null;
  /** What a person typed into a field (a unit, or a symbol whose form it takes); throws ReadError. */
  readValue(text: string, field: UnitRef, options?: { decimalComma?: boolean }): FieldValue;
  /** A value written with display options (tvu_format_value). */
  formatValue(value: number, symbol: UnitRef, options?: FormatValueOptions): string;
  /** `value` rounded to a multiple of `step`, bit for bit MathUtilities::_round. */
  roundToStep(value: number, step: number, mode?: 'nearest' | 'up' | 'down'): number;
  /** The usual units of a group in a system, in menu order. */
  usualUnits(group: GroupRef, system: UnitSystem): UnitInfo[];
  /** A preset display profile. */
  profile(name: 'si' | 'metric-engineering' | 'us-architectural' | 'us-engineering' | 'imperial' | string): Profile;
  /** A display profile from its JSON; throws ProfileError with the key and reason. */
  profileFromJSON(text: string): Profile;
  /** A definitions object (units a host defines), loaded from `text` when given. */
  definitions(text?: string): Definitions;
  /** A level to its linear quantity and back, or between levels; throws LevelError. */
  convertLevel(value: number, from: string, to: string): number;
}
/** Units a host defines: the same codes and bits as the C interface. */
export class Definitions {
  private constructor();
  load(text: string): void;
  readonly codes: number[];
  code(word: string | number): number;
  name(unit: string | number): string | null;
  symbol(unit: string | number): string | null;
  note(unit: string | number): string | null;
  convert(value: number, from: string | number, to: string | number): number;
  convertDifference(value: number, from: string, to: string): number;
  factor(from: string | number, to: string | number): number;
  toSI(value: number, unit: string | number): number;
  fromSI(value: number, unit: string | number): number;
  /** `unit` is the defined code when the text is one defined word, else the catalogue code or 0. */
  parseUnit(text: string): { factor: number; offset: number; dimension: Dimension; unit: number };
  format(value: number, unit: string | number, options?: { format?: NumberFormat; precision?: number }): string;
  free(): void;
}

/** What a field read: the value in the field's unit, and in SI. */
export interface FieldValue {
  value: number;
  si: number;
}

export interface FormatValueOptions extends FormatOptions {
  ascii?: boolean;
  /** false leaves the symbol out. */
  symbol?: boolean;
  decimalComma?: boolean;
  grouping?: 'none' | 'comma' | 'period' | 'space' | 'apostrophe';
  /** false leaves zero feet out (6″ rather than 0′-6″). */
  zeroFeet?: boolean;
  /** false leaves zero inches out (5′ rather than 5′-0″). */
  zeroInches?: boolean;
}

export type UnitSystem = 'si' | 'metric' | 'us' | 'imperial';
/** The systems of usualUnits() with their TVU_SYSTEM_ values. */
export const SYSTEMS: Readonly<Record<UnitSystem, number>>;

/** A display profile: per group the unit, format, precision, step and text options. */
export class Profile {
  private constructor();
  /** The profile's JSON text, the same in every surface. */
  toJSON(): string;
  /** An SI value as the profile shows the group. */
  formatSI(si: number, group: GroupRef): string;
  /** What a person typed for the group, into SI; throws ReadError. */
  readSI(text: string, group: GroupRef): number;
  /** The symbol the profile shows the group with. */
  symbol(group: GroupRef): UnitInfo;
  /** Frees the profile now rather than when it is collected. */
  free(): void;
}

/** The code systems: UCUM, UN/ECE Rec 20, QUDT, IFC and UDUNITS. */
export type CodeSystem = 'ucum' | 'rec20' | 'qudt' | 'ifc' | 'udunits';
/** The code systems with their TVU_CODES_ values. */
export const CODE_SYSTEMS: Readonly<Record<CodeSystem, number>>;
export const DIALECTS: Readonly<Record<Dialect, number>>;

/** A system's statement about a unit's code: SI = value * factor + offset in its terms. */
export interface CodeReference {
  code: string;
  /** 'exact' (within 1e-12), 'approximate' (the same unit, another factor) or 'label-only'. */
  exactness: 'exact' | 'approximate' | 'label-only';
  factor: number;
  offset: number;
  /** (factor - catalogue factor) / catalogue factor. */
  relativeDifference: number;
}

export type UnitsErrorCode =
  | 'UNKNOWN_UNIT'
  | 'AMBIGUOUS_UNIT'
  | 'UNIT_NOTE'
  | 'INCOMPATIBLE_UNITS'
  | 'INVALID_ARGUMENT'
  | 'PARSE_ERROR'
  | 'NO_MEMORY'
  | 'READ_REFUSED'
  | 'PROFILE_REFUSED'
  | 'DEFINITIONS_REFUSED'
  | 'LEVEL_REFUSED'
  | 'FAILED';

export class UnitsError extends Error {
  readonly code: UnitsErrorCode;
}
export class UnknownUnitError extends UnitsError {
  readonly code: 'UNKNOWN_UNIT' | 'AMBIGUOUS_UNIT';
  readonly unit: unknown;
  /** Units whose names are near the text. */
  readonly suggestions: UnitBrief[];
  /** For a text that names several units, those units (empty otherwise). */
  readonly candidates: UnitBrief[];
}
/** A text that names several units: read none of them. */
export class AmbiguousUnitError extends UnknownUnitError {
  readonly code: 'AMBIGUOUS_UNIT';
  /** Why the word is not read as one of them. */
  readonly note: string;
}
export class UnitNoteError extends UnitsError {
  readonly code: 'UNIT_NOTE';
  readonly unit: unknown;
  readonly notes: AtomNote[];
}
export class IncompatibleUnitsError extends UnitsError {
  readonly code: 'INCOMPATIBLE_UNITS';
  readonly from: unknown;
  readonly to: unknown;
}
export class UnitParseError extends UnitsError {
  readonly code: 'PARSE_ERROR';
  readonly text: string;
  /** Where reading stopped, as an index into `text`. */
  readonly offset: number;
}
export class InvalidArgumentError extends UnitsError {
  readonly code: 'INVALID_ARGUMENT';
}
/** A typed text a field refused. */
export class ReadError extends UnitsError {
  readonly code: 'READ_REFUSED';
  readonly text: string;
  /** The TVU_READ_ reason without its prefix: "INCHES_OVER_FOOT". */
  readonly reason: string;
  /** The reason in words ("inches must be under 12"). */
  readonly why: string;
  /** Where, as an index into `text`, and how long. */
  readonly offset: number;
  readonly length: number;
  /** For a unit of another quantity, that quantity's group name. */
  readonly group: string | null;
}
/** A profile's JSON refused. */
export class ProfileError extends UnitsError {
  readonly code: 'PROFILE_REFUSED';
  /** The TVU_PROFILE_ reason without its prefix: "BAD_VERSION". */
  readonly reason: string;
  /** The key, as "groups.Length.precision". */
  readonly key: string;
  readonly offset: number;
}
/** A definitions text refused. */
export class DefinitionsError extends UnitsError {
  readonly code: 'DEFINITIONS_REFUSED';
  /** From 1; 0 for the whole text. */
  readonly line: number;
  /** From 1, in characters. */
  readonly column: number;
  /** The TVU_DEFINITION_ problem without its prefix: "WORD_IN_USE". */
  readonly problem: string;
  readonly reason: string;
}
/** A level conversion refused. */
export class LevelError extends UnitsError {
  readonly code: 'LEVEL_REFUSED';
  /** The TVU_LEVEL_ problem without its prefix: "ARITHMETIC". */
  readonly problem: string;
  readonly reason: string;
}
