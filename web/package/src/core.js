// The module's C interface as JavaScript sees it: the functions, constants
// and struct layouts generated from tivolen_units.h (dist/capi.js), the
// module's memory, and the few ways texts and lists cross it. Every feature
// module of the package (units.js, words.js, ...) talks to C through this.
import { TVU, FUNCTIONS, LAYOUTS } from '../dist/capi.js';
import { UnitsError } from './errors.js';

export { TVU, FUNCTIONS, LAYOUTS };

// Texts up to this many bytes go through a fixed block of the module's
// memory; longer ones (expressions of up to the C limit) through a block of
// their own for the length of the call.
export const SCRATCH_TEXT_BYTES = 1024;
// Arrays are converted through a fixed window of the module's memory, so a
// conversion of any length allocates nothing there.
export const CHUNK_VALUES = 8192;
// The C interface reads no text longer than this (4 MiB); a longer one is
// refused here, at that offset, without being copied into the module.
export const LONGEST_TEXT_BYTES = 4 * 1024 * 1024;

// The fixed scratch block: a few results, a text, then the array window.
const SCRATCH = {
  result: 0, // two doubles
  dimension: 16, // seven ints
  needed: 48, // one size_t
  count: 52, // one size_t
  expression: 56, // one struct tvu_unit_expression
  text: 128, // SCRATCH_TEXT_BYTES + NUL
  chunk: 2048, // CHUNK_VALUES doubles, 8-aligned
};
const SCRATCH_BYTES = SCRATCH.chunk + CHUNK_VALUES * 8;
if (LAYOUTS.tvu_unit_expression.size > SCRATCH.text - SCRATCH.expression) {
  throw new Error('tvu_unit_expression outgrew its scratch slot');
}

export const encoder = new TextEncoder();
export const decoder = new TextDecoder('utf-8', { fatal: true });

/** The character index of byte offset `byte` of `bytes`, the UTF-8 of a string. */
export function characterOffset(bytes, byte) {
  return decoder.decode(bytes.subarray(0, Math.min(byte, bytes.length)), { stream: true }).length;
}

// The custom section web/bindings/identity.mjs writes into the .wasm.
const BUILD_SECTION = 'tivolen-units-build';

/**
 * The module compiled from `wasmBinary` (bytes), or fetched from `url`, once
 * it carries the build identity of the loader (`expected`); a module of
 * another build (another package version, a cache's older .wasm) would be
 * called by names its loader does not know it by, so it is refused here,
 * before any call into it, with an error naming both identities.
 */
export async function compileModule({ wasmBinary, url }, expected) {
  let module;
  if (wasmBinary) {
    module = await WebAssembly.compile(wasmBinary);
  } else {
    const response = await fetch(url, { credentials: 'same-origin' });
    if (!response.ok) {
      throw new UnitsError(`cannot fetch the WebAssembly module ${url}: HTTP ${response.status}`, 'FAILED');
    }
    // Streaming needs the wasm media type; a server that sends another gets the bytes compiled.
    module =
      typeof WebAssembly.compileStreaming === 'function' && response.headers.get('content-type') === 'application/wasm'
        ? await WebAssembly.compileStreaming(response)
        : await WebAssembly.compile(await response.arrayBuffer());
  }
  const sections = WebAssembly.Module.customSections(module, BUILD_SECTION);
  const found = sections.length === 1 ? new TextDecoder().decode(sections[0]) : undefined;
  if (found !== expected) {
    const shown = found === undefined ? 'no build identity' : `build ${JSON.stringify(found.slice(0, 64))}`;
    throw new UnitsError(
      `the WebAssembly module is not the one this loader was built for: the module carries ${shown}, ` +
        `the loader expects build "${expected}"; serve the tivolen-units-core.wasm of the same tivolen-units ` +
        'package version as its loader',
      'FAILED',
    );
  }
  return module;
}

/** One instance of the module: its functions by their C names, its memory, scratch space. */
export class Core {
  constructor(module) {
    this.module = module;
    /** Every function the header declares, by its C name: c.tvu_convert(...). */
    this.c = {};
    for (const name of Object.keys(FUNCTIONS)) {
      const fn = module[`_${name}`];
      if (typeof fn !== 'function') {
        throw new UnitsError(`the WebAssembly module does not export ${name}`, 'FAILED');
      }
      this.c[name] = fn;
    }
    this.base = this.allocate(SCRATCH_BYTES);
    this.at = Object.fromEntries(Object.entries(SCRATCH).map(([k, v]) => [k, this.base + v]));
  }

  // The views of the module's memory: growing it replaces the buffer.
  get u8() {
    return this.module.HEAPU8;
  }
  get i32() {
    return this.module.HEAP32;
  }
  get u32() {
    return this.module.HEAPU32;
  }
  get f64() {
    return this.module.HEAPF64;
  }

  /** A block of the module's memory, or a NO_MEMORY error. */
  allocate(size) {
    const at = this.module._malloc(size);
    if (at === 0) {
      throw new UnitsError('out of WebAssembly memory', 'NO_MEMORY');
    }
    return at;
  }

  free(at) {
    this.module._free(at);
  }

  int(at) {
    return this.module.HEAP32[at >>> 2];
  }
  size(at) {
    return this.module.HEAPU32[at >>> 2];
  }
  double(at) {
    return this.module.HEAPF64[at >>> 3];
  }

  /**
   * `use(at, bytes)` with `text` as NUL-terminated UTF-8 at `at` (the scratch
   * text when it fits, else a block of its own). A text holding a NUL, which
   * C would read as the end of another text, a lone surrogate, which has no
   * UTF-8, or a text longer than C reads gives `refused(offset)` instead,
   * with the offset of the offending character.
   */
  withText(text, use, refused) {
    if (text.length > LONGEST_TEXT_BYTES) return refused(LONGEST_TEXT_BYTES);
    const nul = text.indexOf('\0');
    if (nul >= 0) return refused(nul);
    const lone = text.search(/\p{Cs}/u);
    if (lone >= 0) return refused(lone);
    if (text.length <= SCRATCH_TEXT_BYTES / 3) {
      // At most 3 bytes a UTF-16 unit: fits the scratch text.
      const { written } = encoder.encodeInto(text, this.module.HEAPU8.subarray(this.at.text, this.at.text + SCRATCH_TEXT_BYTES));
      this.module.HEAPU8[this.at.text + written] = 0;
      return use(this.at.text, written);
    }
    const bytes = encoder.encode(text);
    if (bytes.length <= SCRATCH_TEXT_BYTES) {
      this.module.HEAPU8.set(bytes, this.at.text);
      this.module.HEAPU8[this.at.text + bytes.length] = 0;
      return use(this.at.text, bytes.length);
    }
    const at = this.allocate(bytes.length + 1);
    try {
      this.module.HEAPU8.set(bytes, at);
      this.module.HEAPU8[at + bytes.length] = 0;
      return use(at, bytes.length);
    } finally {
      this.free(at);
    }
  }

  /** `use(atA, atB)` with two NUL-terminated texts in a block of their own. */
  withTexts(a, b, use) {
    const texts = [encoder.encode(a), encoder.encode(b)];
    const at = this.allocate(texts[0].length + texts[1].length + 2);
    try {
      const second = at + texts[0].length + 1;
      const heap = this.module.HEAPU8;
      heap.set(texts[0], at);
      heap[second - 1] = 0;
      heap.set(texts[1], second);
      heap[second + texts[1].length] = 0;
      return use(at, second);
    } finally {
      this.free(at);
    }
  }

  /** A NUL-terminated UTF-8 text at `at`. */
  string(at) {
    const heap = this.module.HEAPU8;
    return decoder.decode(heap.subarray(at, heap.indexOf(0, at)));
  }

  /**
   * A text a function writes with the tvu_name rules, `write(buffer, size,
   * needed)`: into the scratch text when it fits, else into a block of the
   * size it said it needs. Undefined when the function refuses.
   */
  textOut(write) {
    const needed = this.at.needed;
    const at = this.at.text;
    this.module.HEAPU32[needed >>> 2] = 0;
    if (write(at, SCRATCH_TEXT_BYTES + 1, needed) === TVU.OK) {
      return decoder.decode(this.module.HEAPU8.subarray(at, at + this.size(needed) - 1));
    }
    const size = this.size(needed);
    if (size <= SCRATCH_TEXT_BYTES + 1) {
      return undefined;
    }
    const block = this.allocate(size);
    try {
      if (write(block, size, 0) !== TVU.OK) {
        return undefined;
      }
      return decoder.decode(this.module.HEAPU8.subarray(block, block + size - 1));
    } finally {
      this.free(block);
    }
  }

  /** The codes an enumeration answers, `fn(...args, codes, capacity)`: the count, then the codes. */
  list(fn, ...args) {
    const count = fn(...args, 0, 0);
    if (count === 0) {
      return [];
    }
    const at = this.allocate(count * 4);
    try {
      fn(...args, at, count);
      return Array.from(this.module.HEAP32.subarray(at >>> 2, (at >>> 2) + count));
    } finally {
      this.free(at);
    }
  }

  /** The tvu_unit_expression at `at` as JavaScript values. */
  expression(at) {
    const { fields } = LAYOUTS.tvu_unit_expression;
    const d = fields.dimension;
    return {
      factor: this.double(at + fields.factor.offset),
      offset: this.double(at + fields.offset.offset),
      dimension: Array.from(this.module.HEAP32.subarray((at + d.offset) >>> 2, ((at + d.offset) >>> 2) + d.count)),
      unit: this.int(at + fields.unit.offset),
    };
  }
}

/** The methods by which words.js adds notes to what units.js answers. */
export const NOTES_OF = Symbol('notesOf');
export const WORD_NOTE = Symbol('wordNote');
// What feature modules reach of a conversion: an operand's text as the
// expression calls read it, the chunked array loop, the failure a code
// means, and the conversions with options (exact.js).
export const OPERAND_TEXT = Symbol('operandText');
export const CHUNKED = Symbol('chunked');
export const FAIL = Symbol('fail');
export const WITH_OPTIONS = Symbol('withOptions');

// Which Core a Units object uses, for the feature modules.
const cores = new WeakMap();

export function attachCore(units, core) {
  cores.set(units, core);
}

/** The Core behind a Units object. */
export function coreOf(units) {
  const core = cores.get(units);
  if (core === undefined) {
    throw new TypeError('not a Units object');
  }
  return core;
}
