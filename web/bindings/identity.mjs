// Stamps a linked module and its loader with one build identity, so that the
// package refuses a .wasm of another build instead of calling it: the loader
// reaches the module's functions by names the link shortens differently in
// every build, and another build's module would answer the wrong calls.
//
// The identity is the project's version and a hash of what the two must agree
// on: the header the bindings were generated from, the loader as emcc wrote
// it, and the module's imports and exports by name and kind. It is written
//   into the .wasm   as a custom section, tivolen-units-build (read by the
//                    package with WebAssembly.Module.customSections before
//                    the module is instantiated)
//   into the loader  as `export const buildIdentity = "...";`
// Run after every link; running it again on stamped files rewrites the same
// identity.
// Usage: node identity.mjs HEADER VERSION LOADER_MJS WASM
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const SECTION = 'tivolen-units-build';

const [header, versionFile, loaderFile, wasmFile] = process.argv.slice(2);
if (!wasmFile) {
  console.error('usage: identity.mjs HEADER VERSION LOADER_MJS WASM');
  process.exit(2);
}

const uleb = (value) => {
  const bytes = [];
  do {
    let byte = value & 0x7f;
    value >>>= 7;
    if (value !== 0) byte |= 0x80;
    bytes.push(byte);
  } while (value !== 0);
  return bytes;
};

// The module's top-level sections without a stamp of an earlier run.
function unstamped(bytes) {
  const kept = [bytes.subarray(0, 8)];
  let at = 8;
  while (at < bytes.length) {
    const start = at;
    const id = bytes[at++];
    let size = 0;
    for (let shift = 0; ; shift += 7) {
      const byte = bytes[at++];
      size += (byte & 0x7f) * 2 ** shift;
      if (byte < 0x80) break;
    }
    const end = at + size;
    let stamp = false;
    if (id === 0) {
      let nameLength = 0;
      let p = at;
      for (let shift = 0; ; shift += 7) {
        const byte = bytes[p++];
        nameLength += (byte & 0x7f) * 2 ** shift;
        if (byte < 0x80) break;
      }
      stamp = Buffer.from(bytes.subarray(p, p + nameLength)).toString('utf8') === SECTION;
    }
    if (!stamp) kept.push(bytes.subarray(start, end));
    at = end;
  }
  return Buffer.concat(kept);
}

const STAMP_LINE = /\nexport const buildIdentity = "[^"\n]*";\n$/;

const wasm = unstamped(readFileSync(wasmFile));
const loader = readFileSync(loaderFile, 'utf8').replace(STAMP_LINE, '');
const version = readFileSync(versionFile, 'utf8').trim();
const module = new WebAssembly.Module(wasm);
const interfaceOf = {
  imports: WebAssembly.Module.imports(module).map(({ module: from, name, kind }) => `${from}.${name}:${kind}`),
  exports: WebAssembly.Module.exports(module).map(({ name, kind }) => `${name}:${kind}`),
};
const hash = createHash('sha256');
for (const part of [readFileSync(header), Buffer.from(loader), Buffer.from(JSON.stringify(interfaceOf))]) {
  hash.update(`${part.length}:`);
  hash.update(part);
}
const identity = `${version}-${hash.digest('hex').slice(0, 16)}`;

const name = Buffer.from(SECTION);
const payload = Buffer.from(identity);
const body = [...uleb(name.length), ...name, ...payload];
const stamped = Buffer.concat([wasm, Buffer.from([0, ...uleb(body.length), ...body])]);
const stampedLoader = `${loader}\nexport const buildIdentity = ${JSON.stringify(identity)};\n`;

if (!readFileSync(wasmFile).equals(stamped)) writeFileSync(wasmFile, stamped);
if (readFileSync(loaderFile, 'utf8') !== stampedLoader) writeFileSync(loaderFile, stampedLoader);
