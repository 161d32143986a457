// Writes the JavaScript side of the C interface from tivolen_units.h, so that
// the package never retypes what the header declares:
//   capi.js      the TVU_ constants, every function's parameter and result
//                types, and the struct layouts of the WebAssembly target
//   exports.json the functions the module exports (emcc -sEXPORTED_FUNCTIONS=@)
//   check.c      static assertions compiled into the module: each function's
//                type as read here is its type in the header, and each struct
//                field sits at the offset written into capi.js
// and gives the npm package the project's version, from the one file that
// holds it (VERSION): its package.json and lock file are rewritten when they
// say another.
// Usage: node generate.mjs HEADER VERSION CAPI_JS EXPORTS_JSON CHECK_C PACKAGE_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [header, versionFile, capiOut, exportsOut, checkOut, packageDir] = process.argv.slice(2);
if (!packageDir) {
  console.error('usage: generate.mjs HEADER VERSION CAPI_JS EXPORTS_JSON CHECK_C PACKAGE_DIR');
  process.exit(2);
}

const fail = (message) => {
  console.error(`${header}: ${message}`);
  process.exit(1);
};

const source = readFileSync(header, 'utf8')
  .replace(/\/\*[\s\S]*?\*\//g, ' ')
  .replace(/\/\/[^\n]*/g, ' ');

// The scalar types of the wasm32 target: size and alignment, and how a value
// crosses into JavaScript (i32: a number, also for every pointer; f64: a double).
const SCALARS = {
  char: [1, 1, 'i32'],
  int: [4, 4, 'i32'],
  unsigned: [4, 4, 'i32'],
  'unsigned int': [4, 4, 'i32'],
  size_t: [4, 4, 'i32'],
  double: [8, 8, 'f64'],
  void: [0, 1, 'void'],
};

// "const char*" -> { base: 'char', pointers: 1, text: 'const char*' }
function typeOf(text, where) {
  const pointers = (text.match(/\*/g) ?? []).length;
  const base = text.replace(/\*/g, ' ').replace(/\bconst\b/g, ' ').trim().replace(/\s+/g, ' ');
  // A pointer crosses as an address, whatever it points to.
  if (pointers === 0 && !(base in SCALARS)) fail(`${where}: type "${text.trim()}" is not one the bindings know`);
  const [size, align, kind] = pointers > 0 ? [4, 4, 'i32'] : SCALARS[base];
  return { c: text.trim().replace(/\s+/g, ' ').replace(/\s*\*/g, '*'), base, pointers, size, align, kind };
}

// ---- Constants: #define TVU_X value and enum { TVU_X = value, ... } ----
const constants = {};
const evaluate = (expression, where) => {
  const replaced = expression.replace(/\bTVU_(\w+)\b/g, (_, name) => {
    if (!(name in constants)) fail(`${where}: ${name} is used before it is defined`);
    return String(constants[name]);
  });
  if (!/^[\s0-9a-fA-FxX()+\-*|&~<>]+$/.test(replaced)) fail(`${where}: cannot evaluate "${expression}"`);
  const value = Function(`"use strict"; return (${replaced});`)();
  if (!Number.isInteger(value)) fail(`${where}: "${expression}" is not an integer`);
  return value;
};
for (const [, name, value] of source.matchAll(/^[ \t]*#define[ \t]+TVU_(\w+)[ \t]+([^\n]+)$/gm)) {
  const v = value.trim();
  if (name === 'API') continue; // the export macro
  constants[name] = v.startsWith('"') ? JSON.parse(v) : evaluate(v, `#define TVU_${name}`);
}
for (const [, body] of source.matchAll(/\benum\s*\{([^}]*)\}/g)) {
  for (const entry of body.split(',')) {
    const m = entry.match(/^\s*TVU_(\w+)\s*=\s*(.+?)\s*$/s);
    if (!m) {
      if (entry.trim() !== '') fail(`enum entry "${entry.trim()}" has no explicit value`);
      continue;
    }
    constants[m[1]] = evaluate(m[2], `TVU_${m[1]}`);
  }
}
if (typeof constants.VERSION_STRING !== 'string') fail('no TVU_VERSION_STRING');

// ---- Structs: typedef struct name { fields } name; ----
const layouts = {};
for (const [, name, body] of source.matchAll(/typedef\s+struct\s+(\w+)\s*\{([^}]*)\}\s*\w+\s*;/g)) {
  let offset = 0;
  let align = 1;
  const fields = {};
  for (const declaration of body.split(';').map((d) => d.trim()).filter(Boolean)) {
    const m = declaration.match(/^(.*?)\b(\w+)\s*(?:\[(\d+)\])?$/s);
    if (!m) fail(`${name}: cannot read field "${declaration}"`);
    const type = typeOf(m[1], `${name}.${m[2]}`);
    const count = m[3] === undefined ? 1 : Number(m[3]);
    offset = Math.ceil(offset / type.align) * type.align;
    fields[m[2]] = { offset, type: type.c, kind: type.kind, ...(m[3] === undefined ? {} : { count }) };
    offset += type.size * count;
    align = Math.max(align, type.align);
  }
  layouts[name] = { size: Math.ceil(offset / align) * align, align, fields };
}

// ---- Functions: TVU_API type tvu_name(parameters); ----
const functions = {};
for (const [, result, name, parameters] of source.matchAll(/\bTVU_API\s+([\w\s*]+?)\s*\b(tvu_\w+)\s*\(([^)]*)\)\s*;/g)) {
  const params = parameters.trim() === 'void' ? [] : parameters.split(',').map((p, i) => {
    const m = p.trim().match(/^(.*?)\b(\w+)\s*(\[\d*\])?$/s);
    if (!m) fail(`${name}: cannot read parameter ${i + 1} "${p.trim()}"`);
    // An array parameter is a pointer.
    const type = typeOf(m[3] ? `${m[1]}*` : m[1], `${name}(${m[2]})`);
    return { name: m[2], type: type.c, kind: type.kind };
  });
  const returns = typeOf(result, `${name} result`);
  if (name in functions) fail(`${name} is declared twice`);
  functions[name] = { returns: returns.c, kind: returns.kind, params };
}
if (Object.keys(functions).length === 0) fail('no function declarations found');
// Declarations the pattern above did not take apart would be silently lost.
const declared = [...source.matchAll(/\bTVU_API\b[^;]*?\b(tvu_\w+)\s*\(/g)].map((m) => m[1]);
for (const name of declared) if (!(name in functions)) fail(`cannot read the declaration of ${name}`);

// ---- Output ----
const banner = '// Generated from tivolen_units.h by web/bindings/generate.mjs at build time; do not edit.\n';
const json = (value) => JSON.stringify(value);
writeFileSync(
  capiOut,
  `${banner}` +
    '\n/** The TVU_ constants, without their prefix: TVU.OK, TVU.RESOLVE_IGNORE_CASE. */\n' +
    `export const TVU = Object.freeze(${json(constants)});\n` +
    '\n/** Every function the header declares: its result and parameters (kind i32 or f64). */\n' +
    `export const FUNCTIONS = Object.freeze(${json(functions)});\n` +
    '\n/** The structs as the WebAssembly target lays them out (byte offsets). */\n' +
    `export const LAYOUTS = Object.freeze(${json(layouts)});\n`,
);
writeFileSync(exportsOut, `${JSON.stringify(['_malloc', '_free', ...Object.keys(functions).map((f) => `_${f}`)])}\n`);

const check = [
  '/* Generated by web/bindings/generate.mjs; compiled into the WebAssembly module so that',
  '   the bindings it wrote cannot disagree with the header. */',
  '#include <stddef.h>',
  '',
  '#include <tivolen/units/tivolen_units.h>',
  '',
];
for (const [name, f] of Object.entries(functions)) {
  const params = f.params.length === 0 ? 'void' : f.params.map((p) => p.type).join(', ');
  check.push(
    `_Static_assert(__builtin_types_compatible_p(__typeof__(${name}), ${f.returns}(${params})),`,
    `               "${name} is not declared as the bindings read it");`,
  );
}
for (const [name, layout] of Object.entries(layouts)) {
  check.push(`_Static_assert(sizeof(${name}) == ${layout.size}, "the size of ${name}");`);
  for (const [field, { offset }] of Object.entries(layout.fields)) {
    check.push(`_Static_assert(offsetof(${name}, ${field}) == ${offset}, "the offset of ${name}.${field}");`);
  }
}
for (const [name, value] of Object.entries(constants)) {
  if (typeof value === 'number') check.push(`_Static_assert(TVU_${name} == ${value}, "TVU_${name}");`);
}
writeFileSync(checkOut, `${check.join('\n')}\n`);

// Written only when it changes, in npm's own layout.
const version = readFileSync(versionFile, 'utf8').trim();
if (!/^\d+\.\d+\.\d+$/.test(version)) fail(`${versionFile} holds "${version}", not major.minor.patch`);
for (const file of ['package.json', 'package-lock.json']) {
  const path = join(packageDir, file);
  const text = readFileSync(path, 'utf8');
  const data = JSON.parse(text);
  data.version = version;
  if (data.packages?.['']) data.packages[''].version = version;
  const updated = `${JSON.stringify(data, null, 2)}\n`;
  if (updated !== text) writeFileSync(path, updated);
}
