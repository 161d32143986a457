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
}

export type NumberFormat = 'Exponential' | 'exponential' | 'FixedPoint' | 'General' | 'general' | 'Number';

export interface FormatOptions {
  /** Default "Number": the shortest text that reads back as the same double. */
  format?: NumberFormat;
  /** 0-99 digits, or the denominator (2, 4, ... 256) of the fraction forms; default 6. */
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
}

export interface LoadOptions {
  /** The module's bytes, when the .wasm is not to be fetched beside the loader. */
  wasmBinary?: ArrayBuffer | Uint8Array;
  /** Where to fetch the .wasm from. */
  wasmUrl?: string | URL;
}

export function load(options?: LoadOptions): Promise<Units>;

export class Units {
  private constructor(core: unknown);
  readonly version: string;
  convert(value: number, from: UnitRef, to: UnitRef): number;
  convertDifference(value: number, from: UnitRef, to: UnitRef): number;
  convertStrict(value: number, from: UnitRef, to: UnitRef): number;
  toSI(value: number, unit: UnitRef): number;
  fromSI(value: number, unit: UnitRef): number;
  siUnit(group: GroupRef): UnitInfo | null;
  convertArray(values: Float64Array, from: UnitRef, to: UnitRef, out?: Float64Array): Float64Array;
  convertDifferenceArray(values: Float64Array, from: UnitRef, to: UnitRef, out?: Float64Array): Float64Array;
  parseUnit(text: string): UnitExpressionInfo;
  factor(from: UnitRef, to: UnitRef): number;
  code(unit: UnitRef): number;
  groupCode(group: GroupRef): number;
  name(code: number): string;
  unit(unit: UnitRef): UnitInfo;
  dimension(unit: UnitRef): Dimension;
  groupOfDimension(exponents: ArrayLike<number>): Named | null;
  groups(): Named[];
  units(group: GroupRef): UnitInfo[];
  search(text: string): UnitInfo[];
  symbolCode(symbol: UnitRef): number;
  symbolText(symbol: UnitRef, options?: { ascii?: boolean }): string;
  format(value: number, symbol: UnitRef, options?: FormatOptions): string;
  parseValue(text: string, symbol: UnitRef): number;
}

export type UnitsErrorCode =
  | 'UNKNOWN_UNIT'
  | 'INCOMPATIBLE_UNITS'
  | 'INVALID_ARGUMENT'
  | 'PARSE_ERROR'
  | 'NO_MEMORY'
  | 'FAILED';

export class UnitsError extends Error {
  readonly code: UnitsErrorCode;
}
export class UnknownUnitError extends UnitsError {
  readonly code: 'UNKNOWN_UNIT';
  readonly unit: unknown;
  /** For a text that names several units, their codes. */
  readonly candidates: number[];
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
