// The JavaScript host of examples/definitions: the same definitions text,
// the same lines, codes and bits as host.c.
//
//     node host.mjs plant.units
import { readFileSync } from 'node:fs';
import { load, DefinitionsError } from 'tivolen-units';

const hex = (n, width) => n.toString(16).toUpperCase().padStart(width, '0');
function bits(value) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, value);
  return `0x${hex(view.getBigUint64(0), 16)}`;
}

const path = process.argv[2] ?? 'plant.units';
const units = await load();
let defs;
try {
  defs = units.definitions(readFileSync(path, 'utf8'));
} catch (e) {
  if (!(e instanceof DefinitionsError)) throw e;
  console.error(`${path}:${e.line}:${e.column}: ${e.reason}`);
  process.exit(1);
}
const out = [];
for (const code of defs.codes) out.push(`unit 0x${hex(code, 5)} ${defs.name(code)} ${defs.symbol(code)}`);
const readings = [
  [1250, 'BOPD', 'm3/h'],
  [37, 'spm', 'L/s'],
  [0.75, 'tank', 'm3'],
  [16, 'degRe', 'degC'],
];
const records = [];
for (const [value, unit, to] of readings) {
  out.push(`convert ${unit} ${to} ${bits(defs.convert(value, unit, to))}`);
  records.push([defs.parseUnit(unit).unit, value]);
}
for (const [code, value] of records) {
  out.push(`record 0x${hex(code, 5)} ${bits(value)} si ${bits(defs.toSI(value, code))} ${defs.format(value, code)}`);
}
out.push(`tank in L ${bits(defs.convert(records[2][1], records[2][0], 'Liter'))}`);
out.push(`level dBm W ${bits(units.convertLevel(43, 'dBm', 'W'))}`);
console.log(out.join('\n'));
defs.free();
