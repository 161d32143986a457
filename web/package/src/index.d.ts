// Declarations of the tivolen-units JavaScript API.

/** A unit: its code, a global name or alias, or a symbol ("ft", "degC"). */
export type UnitRef = string | number;
/** A group: its code or its global name ("Length"). */
export type GroupRef = string | number;

/** Seven exponents: length, mass, time, current, temperature, amount, luminous intensity. */
export type Dimension = [number, number, number, number, number, number, number];

export interface Named {
  code: number;
  name: string;
}

export interface UnitInfo extends Named {
  group: Named;
  symbols: Named[];
  dimension: Dimension;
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
  convertArray(values: Float64Array, from: UnitRef, to: UnitRef, out?: Float64Array): Float64Array;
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
}

export type UnitsErrorCode =
  | 'UNKNOWN_UNIT'
  | 'INCOMPATIBLE_UNITS'
  | 'INVALID_ARGUMENT'
  | 'NO_MEMORY'
  | 'FAILED';

export class UnitsError extends Error {
  readonly code: UnitsErrorCode;
}
export class UnknownUnitError extends UnitsError {
  readonly code: 'UNKNOWN_UNIT';
  readonly unit: unknown;
}
export class IncompatibleUnitsError extends UnitsError {
  readonly code: 'INCOMPATIBLE_UNITS';
  readonly from: unknown;
  readonly to: unknown;
}
export class InvalidArgumentError extends UnitsError {
  readonly code: 'INVALID_ARGUMENT';
}
