// A .wasm of another build than the loader is refused by load(), never
// called: the loader reaches the module's functions by names each build
// shortens its own way. The other builds here are copies of the real module
// with their identity section altered, left out or doubled (each still valid
// WebAssembly), given as bytes and fetched over HTTP.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { load, UnitsError } from 'tivolen-units';
import { buildIdentity } from '../dist/tivolen-units-core.mjs';

const real = readFileSync(new URL('../dist/tivolen-units-core.wasm', import.meta.url));
const SECTION = 'tivolen-units-build';

// The identity section: its start, and where its payload (the identity) lies.
function identitySection(bytes) {
  const name = Buffer.from(SECTION);
  const at = bytes.indexOf(Buffer.concat([Buffer.from([name.length]), name]));
  assert.ok(at > 2 && bytes[at - 2] === 0, 'the module carries its identity section');
  const size = bytes[at - 1];
  return { start: at - 2, payload: at + 1 + name.length, end: at + size };
}

const { start, payload, end } = identitySection(real);
const identityInModule = real.subarray(payload, end).toString();

const altered = Buffer.from(real);
// Another hash of the same length: the copy stays valid WebAssembly.
altered.write(identityInModule.endsWith('0') ? '1' : '0', end - 1);
const otherIdentity = altered.subarray(payload, end).toString();
const withoutSection = Buffer.concat([real.subarray(0, start), real.subarray(end)]);
const doubled = Buffer.concat([real, real.subarray(start, end)]);

test('the loader and the module of one build carry one identity', async () => {
  assert.match(buildIdentity, /^\d+\.\d+\.\d+-[0-9a-f]{16}$/);
  assert.equal(identityInModule, buildIdentity);
  assert.equal(end, real.length, 'the section is the last of the module');
  assert.notEqual(otherIdentity, buildIdentity);
  for (const bytes of [altered, withoutSection, doubled]) assert.ok(WebAssembly.validate(bytes));
  const units = await load({ wasmBinary: real });
  assert.equal(units.convert(12, 'ft', 'm'), 3.6576000000000004);
});

const refusals = [
  ['another identity', altered, `build "${otherIdentity}"`],
  ['no identity', withoutSection, 'no build identity'],
  ['two identities', doubled, 'no build identity'],
];

const refusedAs = (shown) => (error) => {
  assert.ok(error instanceof UnitsError, String(error));
  assert.equal(error.code, 'FAILED');
  assert.ok(error.message.includes(shown), error.message);
  assert.ok(error.message.includes(`expects build "${buildIdentity}"`), error.message);
  assert.match(error.message, /same tivolen-units package version/);
  return true;
};

test('load({ wasmBinary }) refuses a module of another build', async () => {
  for (const [what, bytes, shown] of refusals) {
    await assert.rejects(load({ wasmBinary: bytes }), refusedAs(shown), what);
    await assert.rejects(load({ wasmBinary: new Uint8Array(bytes).buffer }), refusedAs(shown), `${what}, as an ArrayBuffer`);
  }
});

test('load({ wasmUrl }) refuses a fetched module of another build and takes its own', async (t) => {
  const served = { '/real.wasm': real, '/altered.wasm': altered, '/without.wasm': withoutSection };
  const server = createServer((request, response) => {
    const [path, type] = request.url.split('?type=');
    const body = served[path];
    if (body === undefined) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': type ?? 'application/wasm' }).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  t.after(() => server.close());
  const base = `http://127.0.0.1:${server.address().port}`;

  await assert.rejects(load({ wasmUrl: `${base}/altered.wasm` }), refusedAs(`build "${otherIdentity}"`));
  await assert.rejects(load({ wasmUrl: new URL(`${base}/without.wasm`) }), refusedAs('no build identity'));
  await assert.rejects(load({ wasmUrl: `${base}/missing.wasm` }), (error) => {
    assert.ok(error instanceof UnitsError && /HTTP 404/.test(error.message), String(error));
    return true;
  });
  // Streamed with the wasm media type, and compiled from the bytes under another.
  for (const url of [`${base}/real.wasm`, `${base}/real.wasm?type=application/octet-stream`]) {
    const units = await load({ wasmUrl: url });
    assert.equal(units.convert(1, 'mi', 'km'), 1.609344, url);
  }
});
