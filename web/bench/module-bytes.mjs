// What the WebAssembly module's bytes are: its sections, and its data by
// table (its bytes kept and the headers of the segments that start in it).
// Links the module once more as the wasm preset builds it, with the
// linker's map, and counts for each table the bytes the module keeps of it
// (the optimiser drops runs of zeros from the data, not their addresses).
//   node web/bench/module-bytes.mjs [build/wasm] [tables to list]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const buildDir = resolve(process.argv[2] ?? 'build/wasm');
const listed = Number(process.argv[3] ?? 25);
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;

// The module's link, as the build runs it, writing elsewhere and printing its map.
const commands = execFileSync('ninja', ['-C', buildDir, '-t', 'commands', 'tivolen-units-wasm'], { encoding: 'utf8' });
const link = commands
  .trim()
  .split('\n')
  .at(-1)
  .split(' && ')
  .find((part) => / -o \S+\.mjs\b/.test(part));
if (link === undefined) throw new Error('no link of the module in the build');
const scratch = mkdtempSync(join(tmpdir(), 'tivolen-units-module-bytes-'));
let wasm;
let map;
try {
  const relinked = link.replace(/ -o \S+\.mjs\b/, ` -o ${join(scratch, 'module.mjs')} -Wl,--print-map`);
  map = execFileSync('sh', ['-c', relinked], { cwd: buildDir, encoding: 'utf8', maxBuffer: 1 << 28 });
  wasm = readFileSync(join(scratch, 'module.wasm'));
} finally {
  rmSync(scratch, { recursive: true, force: true });
}

// The module: its sections, and its memory as its data segments write it.
function leb(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (byte < 0x80) return [value, at];
  }
}
const SECTIONS = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start', 'element', 'code', 'data', 'data count'];
const sections = [];
const segments = [];
for (let at = 8; at < wasm.length; ) {
  const id = wasm[at];
  const [size, body] = leb(wasm, at + 1);
  sections.push([SECTIONS[id] ?? `section ${id}`, size]);
  if (id === 11) {
    let [count, p] = leb(wasm, body);
    for (; count > 0; --count) {
      let flags;
      const start = p;
      [flags, p] = leb(wasm, p);
      if (flags !== 0 || wasm[p] !== 0x41) throw new Error('a data segment that is not active at a constant');
      let offset;
      [offset, p] = leb(wasm, p + 1); // i32.const, a non-negative address here
      if (wasm[p] !== 0x0b) throw new Error('a data segment offset that is not one constant');
      let length;
      [length, p] = leb(wasm, p + 1);
      // A segment's own bytes before its data: flags, offset, end, length.
      segments.push([offset, wasm.subarray(p, p + length), p - start]);
      p += length;
    }
  }
  at = body + size;
}
const end = Math.max(...segments.map(([o, d]) => o + d.length));
const memory = new Uint8Array(end);
const kept = new Uint8Array(end);
// Where each segment starts, and the bytes of its header, charged to the
// table it starts in.
const headerAt = new Map();
for (const [offset, data, header] of segments) {
  memory.set(data, offset);
  kept.fill(1, offset, offset + data.length);
  headerAt.set(offset, header);
}

// The map's input sections in the data: address, size, section name.
const lines = map.split('\n');
const dataStart = lines.findIndex((l) => / DATA$/.test(l));
const tables = [];
for (const line of lines.slice(dataStart + 1)) {
  // An input section is indented one level under its output section, a
  // symbol two: "file:(section)" and "name", which may hold "::(".
  const m = line.match(/^\s*([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+) {9}\S[^(]*:\((.*)\)$/);
  if (m === null) {
    if (/^\s+-\s+[0-9a-f]+\s+[0-9a-f]+\s+\S+$/.test(line)) break; // the next output section
    continue;
  }
  const address = parseInt(m[1], 16);
  const size = parseInt(m[2], 16);
  let bytes = 0;
  let headers = 0;
  for (let i = address; i < Math.min(address + size, end); ++i) {
    bytes += kept[i];
    headers += headerAt.get(i) ?? 0;
  }
  tables.push({ address, size, bytes, headers, section: m[3] });
}

// Names people read: demangled where c++filt is at hand.
// (Link-time optimisation numbers some local names: ".234".)
const mangled = tables.map((t) => t.section.replace(/^\.(rodata|data\.rel\.ro|data|bss)\./, '').replace(/\.\d+$/, ''));
let names = mangled;
try {
  names = execFileSync('c++filt', { input: mangled.join('\n'), encoding: 'utf8' }).split('\n');
} catch {
  // raw names then
}
const wide = (t) => {
  for (let i = t.address; i + 3 < t.address + t.size; i += 4) {
    if (memory[i + 2] !== 0 || memory[i + 3] !== 0) return false;
  }
  return t.size % 4 === 0;
};
tables.forEach((t, i) => {
  t.name = names[i].replace(/tivolen::platform::core::units::/g, '').replace(/\(anonymous namespace\)::/g, '');
  if (/^\.L\.str/.test(mangled[i])) t.group = wide(t) ? 'string literals, wide characters' : 'string literals';
  else if (t.section === '.rodata') t.group = 'string literals, UTF-8 (merged)';
  // The catalogue's rows, one table per group (the tables evaluated from them apart).
  else if (/^catalogue::k(?!Evaluated)\w+$/.test(t.name)) t.group = 'catalogue rows';
  else t.group = t.name;
});

console.log(`${wasm.length} bytes (${kib(wasm.length)}):`);
for (const [name, size] of sections) console.log(`  ${name.padEnd(12)} ${String(size).padStart(8)}  ${kib(size)}`);
const total = tables.reduce((s, t) => s + t.bytes, 0);
const headers = segments.reduce((s, [, , h]) => s + h, 0);
console.log(`data kept by table: ${total} bytes (${kib(total)}), and ${segments.length} segments' headers ${headers} bytes (${kib(headers)})`);
console.log('     bytes       kept   headers  table');
const groups = new Map();
for (const t of tables) {
  const g = groups.get(t.group) ?? { bytes: 0, headers: 0 };
  g.bytes += t.bytes;
  g.headers += t.headers;
  groups.set(t.group, g);
}
const sum = (g) => g.bytes + g.headers;
for (const [group, g] of [...groups].sort((p, q) => sum(q[1]) - sum(p[1])).slice(0, listed)) {
  console.log(`  ${String(sum(g)).padStart(8)} ${kib(g.bytes).padStart(10)} ${kib(g.headers).padStart(9)}  ${group}`);
}
