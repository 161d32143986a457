// The declarations as a TypeScript user meets them: `tsc -p test/types`
// (run by npm test) must accept every line and refuse each line marked as
// an expected error, so that a declaration that drifts from the API fails.
import {
  load,
  Units,
  UnitsError,
  UnknownUnitError,
  AmbiguousUnitError,
  IncompatibleUnitsError,
  UnitParseError,
  UnitNoteError,
  InvalidArgumentError,
  type UnitInfo,
  type UnitBrief,
  type AtomNote,
  type Dimension,
  type UnitExpressionInfo,
  type CodeReference,
  type CodeSystem,
  type Dialect,
  CODE_SYSTEMS,
  DIALECTS,
  Profile,
  ReadError,
  ProfileError,
  SYSTEMS,
  type FieldValue,
} from 'tivolen-units';

const units: Units = await load({ wasmUrl: new URL('https://example.invalid/tivolen-units-core.wasm') });
const metres: number = units.convert(12, 'ft', 'm');
const byCode: number = units.convert(12, 0x2017, 0x2001);
const step: number = units.convertDifference(10, 'DegF', 'K');
const strict: number = units.convertStrict(1, 'km', 'm');
const si: number = units.toSI(100, 'degC') + units.fromSI(373.15, 'degC');
const array: Float64Array = units.convertArray(new Float64Array([1, 2]), 'mi', 'km', new Float64Array(2));
const steps: Float64Array = units.convertDifferenceArray(new Float64Array([10]), 'DegF', 'K');
const parsed: UnitExpressionInfo = units.parseUnit('W/(m2·K)', { throwOnNote: false });
const group: string | undefined = parsed.group?.name;
const equal: UnitInfo | null = parsed.unit;
const factor: number = units.factor('in', 'ft');
const code: number = units.code('t', { expected: 'Mass' });
const info: UnitInfo = units.unit('degC', { expected: 0x2a000 });
const notes: AtomNote[] = info.notes.concat(units.notes('lb/ft3'), parsed.notes);
const dimension: Dimension = units.dimension('N');
const [length]: Dimension = dimension;
const suggestions: UnitBrief[] = units.suggest('furlongs');
const found: UnitInfo[] = units.search('psi');
const brief: UnitBrief = units.brief(0x2017);
const texts: string[] = [
  units.version,
  units.name(0x2017),
  units.symbolText('degC', { ascii: true }),
  units.format(63.5, 'Inch_FootPrimeDashInchDoublePrime_Fraction', { format: 'FixedPoint', precision: 2 }),
  info.text,
  info.alias ?? '',
  info.preferredSymbol?.text ?? '',
  brief.symbol,
];
const read: number = units.parseValue(`5'-3 1/2"`, 'Inch_FootPrimeDashInchDoublePrime_Fraction');
const groups: number = units.groups().length + units.units('Pressure').length + units.groupCode('Length');
const si2: UnitInfo | null = units.siUnit('Pressure');
const ofDimension: string | undefined = units.groupOfDimension([1, 0, 0, 0, 0, 0, 0])?.name;
const symbol: number = units.symbolCode('ft');

try {
  units.convert(1, 'ton', 'kg');
} catch (e) {
  if (e instanceof AmbiguousUnitError) {
    const names: string[] = e.candidates.map((c) => `${c.name} ${c.symbol} ${c.group}`);
    const why: string = e.note;
    console.log(names, why, e.code satisfies 'AMBIGUOUS_UNIT');
  } else if (e instanceof UnknownUnitError) {
    const near: UnitBrief[] = e.suggestions;
    console.log(near, e.unit);
  } else if (e instanceof UnitParseError) {
    const at: number = e.offset;
    console.log(at, e.text);
  } else if (e instanceof IncompatibleUnitsError) {
    console.log(e.from, e.to);
  } else if (e instanceof UnitNoteError) {
    const atoms: string[] = e.notes.map((n) => n.atom);
    console.log(atoms);
  } else if (e instanceof InvalidArgumentError || e instanceof UnitsError) {
    console.log(e.code, e.message);
  }
}

const ucum: string | null = units.unitCode('ft', 'ucum');
const named: UnitInfo = units.unitFromCode('MTR', 'rec20');
const reference: CodeReference | null = units.codeReference('Acre', 'ifc');
const mark: 'exact' | 'approximate' | 'label-only' | undefined = reference?.exactness;
const systems: CodeSystem[] = Object.keys(CODE_SYSTEMS) as CodeSystem[];
console.log(ucum, named, mark, systems, CODE_SYSTEMS.ucum satisfies number);
// @ts-expect-error the code systems are named
units.unitCode('ft', 'iso');

const lab: UnitExpressionInfo = units.parseUnit('10*3/uL', { dialect: 'ucum' });
const cf: number = units.parseUnit('kg m-2 s-1', { dialect: 'udunits', throwOnNote: true }).factor;
const dialects: Dialect[] = Object.keys(DIALECTS) as Dialect[];
console.log(lab, cf, dialects, DIALECTS.ucum satisfies number);
// @ts-expect-error the dialects are named
units.parseUnit('m', { dialect: 'si' });

// @ts-expect-error a value is a number
units.convert('12', 'ft', 'm');
// @ts-expect-error a unit is a name, a symbol, a code or an expression
units.convert(12, null, 'm');
// @ts-expect-error the number formats are named
units.format(1, 'm', { format: 'Fancy' });
// @ts-expect-error arrays are Float64Array
units.convertArray([1, 2], 'ft', 'm');
// @ts-expect-error a dimension has seven exponents, read only by index
const eighth: number = dimension[7];
// @ts-expect-error Units is made by load()
new Units({});

console.log(metres, byCode, step, strict, si, array, steps, group, equal, factor, code, notes, length,
  suggestions, found, texts, read, groups, si2, ofDimension, symbol, eighth);

// Value fields and display profiles.
const fieldRead: FieldValue = units.readValue("5' 3 1/2\"", 'Inch_FootPrimeDashInchDoublePrime_Fraction');
const shown: string = units.profile('us-architectural').formatSI(fieldRead.si, 'Length');
const typedBack: number = units.profileFromJSON(units.profile('si').toJSON()).readSI(shown, 'Length');
const rounded: number = units.roundToStep(typedBack, 0.0625, 'nearest');
const menu: UnitInfo[] = units.usualUnits('Length', 'us');
const written: string = units.formatValue(rounded, 'ft', { ascii: true, grouping: 'comma' });
const profileObject: Profile = units.profile('imperial');
const systemCount: number = SYSTEMS.metric + menu.length + written.length;
void [profileObject, systemCount, ReadError, ProfileError];
// @ts-expect-error a rounding mode is one of three names
units.roundToStep(1, 1, 'half-even');
