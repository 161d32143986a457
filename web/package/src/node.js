// The Node entry point: the module's bytes are read from the package's own
// folder and handed to the loader, which fetches them only in a browser.
import { readFile } from 'node:fs/promises';
import { load as loadWith } from './index.js';

export * from './index.js';

export async function load(options = {}) {
  if (options.wasmBinary || options.wasmUrl) {
    return loadWith(options);
  }
  const wasmBinary = await readFile(new URL('../dist/tivolen-units-core.wasm', import.meta.url));
  return loadWith({ ...options, wasmBinary });
}
