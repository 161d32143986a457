// tivolen-units for JavaScript: the library's C interface compiled to
// WebAssembly, with names resolved to codes, memory managed and failures
// thrown as errors. Every number is the C++ library's, bit for bit.
//
// This entry point loads the module and gathers the feature modules: each
// adds its methods to Units (units.js holds the conversions and the
// catalogue, words.js the word service, codes.js other systems' unit
// codes); a new feature is a new module imported here.
import createCore, { buildIdentity } from '../dist/tivolen-units-core.mjs';
import { compileModule } from './core.js';
import { Units } from './units.js';
import './words.js';
import './exact.js';
import { CODE_SYSTEMS } from './codes.js';
import { DIALECTS } from './dialects.js';
import { Profile, ProfileError, ReadError, SYSTEMS } from './field.js';
import { Definitions, DefinitionsError, LevelError } from './definitions.js';

export { Units, CODE_SYSTEMS, DIALECTS, Profile, ProfileError, ReadError, SYSTEMS, Definitions, DefinitionsError, LevelError };
export {
  UnitsError,
  UnknownUnitError,
  AmbiguousUnitError,
  IncompatibleUnitsError,
  UnitParseError,
  UnitNoteError,
  InvalidArgumentError,
} from './errors.js';

/**
 * Loads the module. `options.wasmBinary` (bytes) or `options.wasmUrl` say
 * where the .wasm is when it is not beside the loader; it must be the .wasm
 * of the same build as the loader, or the promise rejects.
 */
export async function load(options = {}) {
  const module = await compileModule(
    options.wasmBinary
      ? { wasmBinary: options.wasmBinary }
      : { url: options.wasmUrl ? String(options.wasmUrl) : new URL('../dist/tivolen-units-core.wasm', import.meta.url) },
    buildIdentity,
  );
  let refused;
  const failed = new Promise((_, reject) => {
    refused = reject;
  });
  const core = createCore({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), refused);
      return {};
    },
  });
  return new Units(await Promise.race([core, failed]));
}
